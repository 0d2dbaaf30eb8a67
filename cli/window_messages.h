#pragma once
// A command of zorvandel-cli that draws through the program's windows has nobody to answer their
// message boxes. What a window would show in a box goes to standard error instead, and the box is
// answered as if closed at once: OK where that is its only button, otherwise Cancel.
namespace zv {
struct Seam;
}

namespace zv::cli {

// Fills the seam that stands for the desktop while a drawing command runs.
void sendWindowMessagesToStderr(Seam &seam);

} // namespace zv::cli
