#pragma once
#include <QString>

namespace zv {

// Where the program keeps its per-user data: $XDG_DATA_HOME, or ~/.local/share when it is unset
// or not absolute.
QString windowsDirectory();
// The program's data folder: windowsDirectory() + "/Zorvandel".
QString dataFolder();
// Makes the data folder the current folder, creating it when it cannot be entered. False when it
// can be neither entered nor created; the current folder then stays as it was.
bool enterDataFolder();

} // namespace zv
