#pragma once
// Saving and restoring the main window's placement in the settings. The arithmetic is kept apart from
// the window so that the screen and icon sizes are plain inputs.
#include "app/settings_store.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <cstdint>
#include <optional>

namespace zv {

struct ScreenMetrics {
    int width = 0; // the screen in pixels
    int height = 0;
    int iconWidth = 0; // the system's icon size
    int iconHeight = 0;
};

struct RestoredPlacement {
    int normalRight = 0;  // the stored right edge, pulled back out of the last icon-wide strip
    int normalBottom = 0; // the same for the bottom edge
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool centre = false; // as large as the screen: centre it after placing it
};

// Where a window whose stored normal rectangle is stored goes on this screen.
RestoredPlacement restoredPlacement(const WindowRect &stored, const ScreenMetrics &screen);

// The top left corner that centres a window of this size in area (integer halves, toward zero).
QPoint centredPosition(QSize window, const QRect &area);

// The show states of a window placement as the registry keeps them.
enum ShowCommand : std::int32_t { ShowNormal = 1, ShowMinimised = 2, ShowMaximised = 3 };
std::int32_t showCommandFor(Qt::WindowStates states);

// A frame rectangle in the stored form: right and bottom just outside.
WindowRect windowRectFrom(const QRect &frame);

// Writes "okno" and "showCmd" into the program's key if it exists; never creates it.
void savePlacement(SettingsStore &store, const WindowRect &normal, std::int32_t showCommand);
// Reads "okno" from the program's key and places it on the screen; nothing when it cannot be read.
std::optional<RestoredPlacement> restorePlacement(SettingsStore &store, const ScreenMetrics &screen);

} // namespace zv
