#include "app/window_placement.h"

namespace zv {

namespace {

// The stored rectangle comes from a file anybody can edit: its sizes wrap around as the 32-bit
// arithmetic always did instead of overflowing.
int wrappingDifference(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

RestoredPlacement restoredPlacement(const WindowRect &stored, const ScreenMetrics &screen)
{
    const int usableRight = screen.width - screen.iconWidth;
    const int usableBottom = screen.height - screen.iconHeight;
    RestoredPlacement placement;
    placement.normalRight = stored.right < usableRight ? stored.right : usableRight;
    placement.normalBottom = stored.bottom < usableBottom ? stored.bottom : usableBottom;

    const int h = wrappingDifference(stored.bottom, stored.top);
    const int w = wrappingDifference(stored.right, stored.left);
    placement.x = stored.left < 0 ? 0 : wrappingDifference(placement.normalRight, w);
    placement.y = stored.top < 0 ? 0 : wrappingDifference(placement.normalBottom, h);
    placement.height = h >= usableBottom ? screen.height : h;
    placement.width = w >= usableRight ? screen.width : w;
    placement.centre = placement.height == screen.height || placement.width == screen.width;
    return placement;
}

QPoint centredPosition(QSize window, const QRect &area)
{
    return {area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2};
}

std::int32_t showCommandFor(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized) return ShowMinimised;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return ShowMaximised;
    return ShowNormal;
}

WindowRect windowRectFrom(const QRect &frame)
{
    return {frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
}

void savePlacement(SettingsStore &store, const WindowRect &normal, std::int32_t showCommand)
{
    // A failed write is not reported; the next close tries again.
    store.openKey(settings::KeyPath, false);
    store.writeRect(settings::WindowRectName, normal);
    store.writeInteger(settings::ShowCommandName, showCommand);
}

std::optional<RestoredPlacement> restorePlacement(SettingsStore &store, const ScreenMetrics &screen)
{
    store.openKey(settings::KeyPath, false);
    WindowRect stored;
    if (!store.readRect(settings::WindowRectName, stored)) return std::nullopt;
    return restoredPlacement(stored, screen);
}

} // namespace zv
