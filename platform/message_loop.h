#pragma once
// Ending the program from inside a window: the quit message that ends every running modal loop as
// soon as control returns to it, so that the program ends when its start-up returns.
#include <functional>

namespace zv {

void postQuitMessage(int exitCode = 0);
// Tests see the request through this hook instead; an empty function restores the real quit.
void setQuitHook(std::function<void(int exitCode)> hook);

} // namespace zv
