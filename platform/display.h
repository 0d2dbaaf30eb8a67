#pragma once

namespace zv {

// Bits per pixel of the display the program shows on; Seam::displayBitsPerPixel stands in for another
// display (tests use it for the low-colour branches). Without a screen 24 is assumed.
int displayBitsPerPixel();
// The bits per pixel a display of this screen depth reports: the depth of a bitmap it holds.
int reportedBitsPerPixel(int screenDepth);

} // namespace zv
