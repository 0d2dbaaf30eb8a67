#pragma once
// Finding a program's main window on the desktop by its title and bringing it to the front, as the
// second copy of a program does with the first. On X11 the windows of every client are searched by
// their _NET_WM_NAME (or WM_NAME); where there is no X11, a window announced with
// announceTopLevelWindow is reached through a local socket named after its title.
#include <QString>

#include <cstdint>

class QWidget;

namespace zv {

struct TopLevelWindow {
    std::uint32_t xid = 0; // the X11 window, or 0
    QString socketPath;    // the announcing window's socket, where there is no X11 window
    explicit operator bool() const { return xid != 0 || !socketPath.isEmpty(); }
};

// The first top-level window with exactly this title; an empty result when there is none.
TopLevelWindow findTopLevelWindow(const QString &title);
// Restores the window when it is minimised and brings it to the front. False when it is gone.
bool activateWindow(const TopLevelWindow &window);

// Makes the window findable by its title without X11: it listens on the title's socket (in
// $XDG_RUNTIME_DIR) and comes to the front when another copy asks. Lives as long as the window.
void announceTopLevelWindow(QWidget *window);

// Where the socket for a title lies.
QString topLevelWindowSocket(const QString &title);

} // namespace zv
