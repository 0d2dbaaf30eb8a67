#pragma once
// The bitmaps and icons built into the program, addressed by their resource numbers:
// bitmap 152 (the message box), icons 128 (the window), 138 (the author button), 142 and 143 (the
// detailed-view toggle, normal and under the pointer).
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zv {

// The bitmap with that number as it is stored (bitmap 152: 493 x 168, 24 bits per pixel); a null
// image for a number the program has no bitmap for.
QImage bitmapResource(int id);
// The icon with every size drawn for it; a null icon for an unknown number.
QIcon iconResource(int id);
// The icon at its natural size (the first size drawn for it), as LoadIcon would give it.
QPixmap iconPixmap(int id);

} // namespace zv
