#pragma once
// The windowing system the program runs on, chosen before the application object exists.
#include <QByteArray>

namespace zv {

// The platform plugin the program asks Qt for, or empty to leave the choice to Qt. On a Wayland
// session with X11 at hand (XWayland) it is "xcb": finding a running copy by its window title and
// bringing it to the front need X11. A platform the user chose (QT_QPA_PLATFORM) is never overridden.
QByteArray sessionPlatformOverride();

// Puts sessionPlatformOverride() in place for the QApplication about to be created.
void chooseSessionPlatform();

} // namespace zv
