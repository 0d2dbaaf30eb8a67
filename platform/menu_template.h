#pragma once
// Menus as tables, like the dialog templates: popups, commands and separators with their command ids,
// built into a QMenuBar. A chosen command reaches the window as its id, as a menu command did.
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace zv {

// Item flags, combined with |.
namespace mf {
inline constexpr unsigned Separator = 1u << 0;
inline constexpr unsigned Checkable = 1u << 1;
inline constexpr unsigned Grayed = 1u << 2; // shown disabled
} // namespace mf

// A command, a separator, or a popup when it has items of its own.
struct MenuItemTemplate {
    int command = 0;
    const char *text = ""; // UTF-8, "&" marks the mnemonic
    unsigned flags = 0;
    std::vector<MenuItemTemplate> items = {};
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> items; // the top level: popups, or commands chosen straight from the bar
};

// The menu bar of a template; each chosen command calls onCommand with its id.
QMenuBar *buildMenuBar(const MenuTemplate &menu, const std::function<void(int command)> &onCommand,
                       QWidget *parent = nullptr);
// The action of a command anywhere in the bar's menus, or nullptr.
QAction *menuCommand(const QMenuBar *bar, int command);
// The id a menu action stands for, or 0.
int commandId(const QAction *action);

} // namespace zv
