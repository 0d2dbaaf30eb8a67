#include "platform/menu_template.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv {

namespace {

const char *const CommandProperty = "zvCommandId";

void addItems(QWidget *menu, const std::vector<MenuItemTemplate> &items,
              const std::function<void(int)> &onCommand)
{
    for (const MenuItemTemplate &item : items) {
        const QString text = QString::fromUtf8(item.text);
        if (item.flags & mf::Separator) {
            auto *separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
            continue;
        }
        if (!item.items.empty()) {
            auto *popup = new QMenu(text, menu);
            // A separator is drawn where the template puts it, also at the end of a menu.
            popup->setSeparatorsCollapsible(false);
            addItems(popup, item.items, onCommand);
            popup->menuAction()->setEnabled(!(item.flags & mf::Grayed));
            menu->addAction(popup->menuAction());
            continue;
        }
        auto *action = new QAction(text, menu);
        action->setProperty(CommandProperty, item.command);
        action->setCheckable(item.flags & mf::Checkable);
        action->setEnabled(!(item.flags & mf::Grayed));
        const int command = item.command;
        QObject::connect(action, &QAction::triggered, menu, [onCommand, command] {
            if (onCommand) onCommand(command);
        });
        menu->addAction(action);
    }
}

} // namespace

QMenuBar *buildMenuBar(const MenuTemplate &menu, const std::function<void(int)> &onCommand, QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    addItems(bar, menu.items, onCommand);
    return bar;
}

QAction *menuCommand(const QMenuBar *bar, int command)
{
    if (!bar) return nullptr;
    for (QAction *action : bar->findChildren<QAction *>())
        if (commandId(action) == command) return action;
    return nullptr;
}

int commandId(const QAction *action)
{
    const QVariant id = action ? action->property(CommandProperty) : QVariant();
    return id.isValid() ? id.toInt() : 0;
}

} // namespace zv
