// The main frame's actions, menus and tool bar, all read from the command
// table.
#include "app/CAnulexApp.h"
#include "app/CMainFrame.h"
#include "app/CommandTable.h"
#include "foundation/controls/CExImageList.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

// Makes one action for each row of the command table. Menus, tool bar and shortcuts share that
// action, so enabling or checking it once shows everywhere.
void CMainFrame::CreateActions() {
    for (const CCommand& command : Commands()) {
        auto* action = new QAction(QString::fromLatin1(command.menuText), this);
        action->setData(command.id);
        action->setStatusTip(QString::fromLatin1(command.statusPrompt));
        if (command.shortcut.key() != Qt::Key(0))
            action->setShortcut(QKeySequence(command.shortcut));
        if (command.style == ECommandStyle::Toggle) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // The lambda holds a reference to the table row, so the rows must stay in place as long as
        // the frame lives. A row without a handler is left unconnected, and UpdateActions keeps it
        // greyed.
        if (command.handler)
            connect(action, &QAction::triggered, this, [this, &command] { RunCommand(command); });
        m_actions[command.id] = action;
    }
    UpdateActions();
    // Shortcuts must work while a menu bar without the action is shown.
    for (const auto& [id, action] : m_actions)
        if (!action->shortcut().isEmpty())
            addAction(action);
}

void CMainFrame::RunCommand(const CCommand& command) {
    // The handler runs before the rebuild, so the new menus show what it changed, such as a job
    // opened or closed.
    command.handler(*this);
    if (command.after == EMenuRefresh::Rebuild)
        UpdateMenus();
}

void CMainFrame::UpdateActions() {
    for (const CCommand& command : Commands()) {
        // The handler is tested first, so the enabling rule of a row without one is not called.
        if (QAction* action = Action(command.id))
            action->setEnabled(command.handler && command.enabled(*this));
    }
}

namespace {

// The tool bar's pictures: strips of 32 x 32 images, magenta transparent, for
// the normal look, the button under the mouse and the greyed button.
QIcon ToolBarIcon(int index) {
    // Loaded on the first call and shared by all later ones, so the three strips are read once.
    static const struct Strips {
        CExImageList normal, hot, disabled;
        Strips() {
            constexpr std::uint32_t kMagenta = 0xFF00FF;
            normal.CreateSquare(QStringLiteral(":/app/toolbar.png"), 32, kMagenta);
            hot.CreateSquare(QStringLiteral(":/app/toolbar_hot.png"), 32, kMagenta);
            disabled.CreateSquare(QStringLiteral(":/app/toolbar_disabled.png"), 32, kMagenta);
        }
    } strips;
    QIcon icon;
    const std::pair<const CExImageList*, QIcon::Mode> forms[] = {
        {&strips.normal, QIcon::Normal}, {&strips.hot, QIcon::Active}, {&strips.disabled, QIcon::Disabled}};
    for (const auto& [list, mode] : forms) {
        const QPixmap image = list->Image(index);
        // A missing picture is left out, and QIcon then derives that look from the ones it has.
        if (!image.isNull())
            icon.addPixmap(image, mode);
    }
    return icon;
}

} // namespace

void CMainFrame::AddToolBarCommands() {
    std::vector<const CCommand*> shown;
    for (const CCommand& command : Commands()) {
        if (command.toolBarPicture != kNoToolBarPicture)
            shown.push_back(&command);
    }
    // Buttons stand in the order of their picture numbers, not of the table: rows with pictures 4,
    // 0 and 2 appear as 0, 2, 4. Renumbering a picture therefore also moves its button.
    std::sort(shown.begin(), shown.end(),
              [](const CCommand* a, const CCommand* b) { return a->toolBarPicture < b->toolBarPicture; });
    for (const CCommand* command : shown) {
        QAction* action = Action(command->id);
        action->setIcon(ToolBarIcon(command->toolBarPicture));
        m_toolBar->addAction(action);
        // Help clicks go to the button widget, not to the action, so eventFilter has to watch the
        // button.
        if (QWidget* button = m_toolBar->widgetForAction(action))
            button->installEventFilter(this);
    }
}

void CMainFrame::OnCommandHelp(int command) {
    const CCommand* row = FindCommand(command);
    m_app.WinHelp(static_cast<unsigned>(row ? row->helpContext : kNoHelpContext), 1);
}

// m_greyedPrompt records that the text in the status bar was put there by this method, so that it
// clears only its own text and not a prompt shown by the menu.
void CMainFrame::ShowGreyedPrompt(QMenu& menu, QEvent& event) {
    // The menu gives a prompt only to the entries it can highlight; a greyed
    // entry under the mouse shows its own as well.
    if (event.type() == QEvent::MouseMove) {
        QAction* action = menu.actionAt(static_cast<QMouseEvent&>(event).position().toPoint());
        if (action && !action->isEnabled() && !action->statusTip().isEmpty()) {
            statusBar()->showMessage(action->statusTip());
            m_greyedPrompt = true;
        } else if (m_greyedPrompt && (!action || action->isSeparator())) {
            // Over a separator or an empty spot nothing else replaces the prompt. Clearing it
            // brings the idle text back through the status bar's messageChanged connection.
            statusBar()->clearMessage();
            m_greyedPrompt = false;
        } else if (action) {
            // An entry the menu can highlight sets its own prompt, so only the flag is dropped;
            // clearing here could wipe that new text.
            m_greyedPrompt = false;
        }
    } else if (event.type() == QEvent::Hide && m_greyedPrompt) {
        // The menu closed with the mouse still on a greyed entry, so no further mouse move will
        // come to clear it.
        statusBar()->clearMessage();
        m_greyedPrompt = false;
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // This only observes: the event goes on to the menu as usual unless it is a help click.
    if (auto* menu = qobject_cast<QMenu*>(watched))
        ShowGreyedPrompt(*menu, *event);
    if (event->type() != QEvent::WhatsThis)
        return QMainWindow::eventFilter(watched, event);
    QAction* action = nullptr;
    if (auto* button = qobject_cast<QToolButton*>(watched))
        action = button->defaultAction();
    else if (auto* menu = qobject_cast<QMenu*>(watched))
        action = menu->actionAt(static_cast<QHelpEvent*>(event)->pos());
    // Actions from the command table carry their number as data. Recent files, window entries and
    // sub-menus carry none and get the default handling.
    if (!action || action->data().isNull())
        return QMainWindow::eventFilter(watched, event);
    OnCommandHelp(action->data().toInt());
    event->accept();
    return true;
}

void CMainFrame::BuildMenus(std::span<const CMenuLayout> menus) {
    for (const CMenuLayout& layout : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(layout.title));
        menu->installEventFilter(this);
        for (int item : layout.items) {
            // The layout mixes command numbers with special values for a separator and the two
            // generated lists. These are tested first, so no command may use one of their numbers.
            if (item == kMenuSeparator)
                menu->addSeparator();
            else if (item == kMenuRecentFiles)
                AddRecentFiles(menu);
            else if (item == kMenuWindowList)
                AddWindowList(menu);
            else
                menu->addAction(Action(item));
        }
    }
}

void CMainFrame::UpdateMenus() {
    // The old menus go once the event that asked for new ones is handled:
    // that event may come from one of their own items.
    for (QAction* entry : menuBar()->actions()) {
        // Deleting a menu also deletes the recent-file and window entries it owns. The command
        // actions belong to the frame and survive to be added to the new menus.
        if (QMenu* menu = entry->menu())
            menu->deleteLater();
    }
    menuBar()->clear();
    BuildMenus(ActiveChild() ? MenusWithJob() : MenusWithoutJob());
    WatchMenusForHelp();
    UpdateActions();
}
