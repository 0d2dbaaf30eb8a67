#pragma once
// The pauses of a program that works without returning to its message loop: the windows still paint
// meanwhile. On the event loop alone (QtCore), so that the writers that pause need no widgets.

namespace zv {

// Paints what the server asks to be painted now (a window exposed again when one over it went away),
// without input or other clients.
void paintExposedWindows();

// Waits for milliseconds while the windows are exposed and painted as the server asks. Neither input
// nor other clients (sockets) are handled meanwhile; timers fire as they fall due (the clock goes on).
void pauseShowingWindows(int milliseconds);

} // namespace zv
