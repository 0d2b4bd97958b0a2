/*
 * Filters key presses of the watched menus and turns F1 on a highlighted command into a call of
 * the route given at construction.
 */
#include "app/CMenuHelpKey.h"

#include "app/AppHelp.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

CMenuHelpKey::CMenuHelpKey(HelpRoute route, QObject* parent) : QObject(parent), m_route(std::move(route)) {}

void CMenuHelpKey::Watch(QMenu* menu) {
    menu->installEventFilter(this);
}

bool CMenuHelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    QAction* action = menu ? menu->activeAction() : nullptr;
    // Entries without a command number, such as recent files, convert to 0 and are passed over.
    if (!action || action->menu() || action->data().toInt() <= 0)
        return false;
    // Copied before the menus close, so nothing afterwards touches the action.
    const unsigned command = action->data().toUInt();
    // The help window comes up over the program, not under an open menu.
    for (QWidget* w = menu; auto* open = qobject_cast<QMenu*>(w); w = open->parentWidget())
        open->close();
    if (m_route)
        m_route(command + kHelpCommandBase, kHelpContextCommand);
    return true;
}
