#include "controls/widget_font.h"

#include <cmath>

namespace zv {

FontSpec fontSpecOf(const QFont &font, int dpi)
{
    FontSpec fontSpec;
    fontSpec.face = font.family();
    if (font.pixelSize() > 0)
        fontSpec.height = -font.pixelSize();
    else
        fontSpec.height = -static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
    fontSpec.weight = font.weight();
    fontSpec.italic = font.italic();
    fontSpec.underline = font.underline();
    return fontSpec;
}

} // namespace zv
