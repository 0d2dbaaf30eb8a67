#pragma once
// Ending the program from inside a window: the quit message that ends every running modal loop as
// soon as control returns to it, so that the program ends when its start-up returns.
namespace zv {

// Seam::quit sees the request in its place.
void postQuitMessage(int exitCode = 0);

} // namespace zv
