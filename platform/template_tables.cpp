#include "platform/template_tables.h"

namespace zv {

QRect dialogUnitsToPixels(const QRect &units)
{
    return {dialogUnitsToPixelsX(units.x()), dialogUnitsToPixelsY(units.y()),
            dialogUnitsToPixelsX(units.width()), dialogUnitsToPixelsY(units.height())};
}

QSize dialogUnitsToPixels(const QSize &units)
{
    return {dialogUnitsToPixelsX(units.width()), dialogUnitsToPixelsY(units.height())};
}

} // namespace zv
