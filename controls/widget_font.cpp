#include "controls/widget_font.h"

#include <cmath>

namespace zv {

FontSpec fontSpecOf(const QFont &font, int dpi)
{
    FontSpec spec;
    spec.face = font.family();
    if (font.pixelSize() > 0)
        spec.height = -font.pixelSize();
    else
        spec.height = -static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
    spec.weight = font.weight();
    spec.italic = font.italic();
    spec.underline = font.underline();
    return spec;
}

} // namespace zv
