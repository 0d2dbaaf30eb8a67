#pragma once
// The font a control draws with, as the device context selects it.
#include "platform/device_context.h"

#include <QFont>

namespace zv {

// The description of a widget font: a pixel-sized font keeps its em size, a point-sized one is
// converted at the given resolution.
FontSpec fontSpecOf(const QFont &font, int dpi);

} // namespace zv
