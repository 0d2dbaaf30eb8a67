#pragma once
// What screen readers (Orca over AT-SPI) learn about the controls the program paints itself. The
// labels and buttons keep their text where Qt's own interfaces find it; the link, the clock and the
// progress bar, whose meaning the painting alone shows, get interfaces of their own here.

namespace zv {

// Registers those interfaces with Qt's accessibility; the program does it once before its first
// window. Calling it again does nothing.
void installControlAccessibility();

} // namespace zv
