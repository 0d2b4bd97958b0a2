#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <memory>

// Right-clicks `target` at `at` (in its own coordinates) as the mouse would
// and, once a pop-up menu is up, picks the enabled item `item` with the
// keyboard (Escape when there is none). Returns the item's text when it was
// chosen, "<no menu>" when no menu came up and "<no item>" when the menu
// lacked it.
inline QString ChoosePopupItem(QWidget* target, const QPoint& at, const QString& item) {
    auto outcome = std::make_shared<QString>(QStringLiteral("<no menu>"));
    QTimer::singleShot(0, [outcome, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        *outcome = QStringLiteral("<no item>");
        for (QAction* action : menu->actions()) {
            if (action->text() == item && action->isEnabled()) {
                menu->setActiveAction(action);
                *outcome = item;
                break;
            }
        }
        QKeyEvent key(QEvent::KeyPress, *outcome == item ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &key);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // Without a menu the timer has not run yet; it must not outlive this call.
    QApplication::processEvents();
    return *outcome;
}
