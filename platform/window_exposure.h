#pragma once
// A window that works without returning to its message loop (the HTML export's progress window) still
// has to be seen: it waits until the window manager has mapped it and the server exposed it before it
// starts, and its pauses let the windows paint.
#include "platform/paint_pause.h"

#include <functional>

class QWidget;

namespace zv {

// Shows nothing new: returns once the top-level window of widget is exposed and painted, or after
// timeoutMs. No input reaches the program meanwhile. False when the window was never exposed.
bool waitUntilExposed(QWidget *widget, int timeoutMs = 3000);

// Runs work, which may open and close a window over the top-level window of widget, and then waits at
// most timeoutMs until the server has exposed that window again, and paints it. Without a compositor
// what a window paints under another never reaches the screen, and the window manager takes a closed
// window's frame away some time after the window itself went. Only on X11: elsewhere nothing covers.
void runThenRepaintUncovered(QWidget *widget, const std::function<void()> &work, int timeoutMs = 250);

} // namespace zv
