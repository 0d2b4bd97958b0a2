/*
 * Sets up the main window and ties the job windows, menus, tool bar and status bar to the document
 * manager. The constructor makes the area and the actions; LoadFrame then adds the bars and the
 * first menus, which need those actions. Opening a file, whether dropped or picked from the recent
 * list, goes through the document manager and then UpdateMenus, so the menus follow the jobs.
 * Closing runs the other way: the window stores its layout, collects the active job's edits and
 * closes only if the document manager could close every job window.
 */
#include "app/CMainFrame.h"

#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMenuHelpKey.h"
#include "app/CSplashWnd.h"
#include "app/KeyLockState.h"
#include "app/WindowSizes.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "foundation/util/Profile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>
#include <iterator>

CMainFrame::CMainFrame(CAnulexApp& app) : m_app(app) {
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Anulex"));
    setWindowIcon(QIcon(QStringLiteral(":/app/anulex.png")));
    m_area = new QMdiArea(this);
    setCentralWidget(m_area);
    setAcceptDrops(true);
    // The signal carries null when no job window is active, and the cast passes that on. The
    // document manager goes first, so that edits have moved between windows of one job before the
    // enabling rules are evaluated again.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        m_app.GetDocManager().OnFrameActivated(qobject_cast<CChildFrame*>(window));
        UpdateMenus();
    });
    // Needed before the first UpdateMenus, which hands every new menu to this object.
    m_menuHelp = new CMenuHelpKey(
        [this](unsigned helpData, unsigned command) { m_app.WinHelp(helpData, command); }, this);
    // Last, because creating the actions also evaluates their enabling rules on this frame, and
    // ActiveChild reads the area.
    CreateActions();
}

// The job windows go with the area; the menus must not follow them then.
CMainFrame::~CMainFrame() {
    // The area is a child widget and is deleted by the base class, after members such as m_actions
    // are gone. A late activation signal would reach them through UpdateMenus.
    disconnect(m_area, nullptr, this, nullptr);
}

bool CMainFrame::LoadFrame() {
    CreateToolBar();
    CreateStatusBar();
    UpdateMenus();
    // The restored rectangle; the window itself opens maximised.
    setGeometry(ReadMainWindowRect());
    CSplashWnd::ShowSplash(this, [this] { m_app.ShowTipAtStartup(); });
    return true;
}

void CMainFrame::TriggerCommand(int command) {
    // A disabled action ignores trigger(), so a command that is greyed in the menus does nothing
    // here either.
    if (QAction* action = Action(command))
        action->trigger();
}

CChildFrame* CMainFrame::ActiveChild() const {
    return qobject_cast<CChildFrame*>(m_area->activeSubWindow());
}

QAction* CMainFrame::Action(int command) const {
    // Looked up with find, since indexing the map would add a null action for an unknown number.
    const auto found = m_actions.find(command);
    return found != m_actions.end() ? found->second : nullptr;
}

void CMainFrame::OnHelpFinder() {
    m_app.WinHelp(0, 1);
}

int CMainFrame::CurrentHelpNumber() const {
    CChildFrame* child = ActiveChild();
    if (!child)
        return 0;
    // The pages in the sheet's order: Stocks, Disc, Rings, Setting, Summary, Details.
    static constexpr int kPageHelp[] = {312, 304, 309, 310, 313, 303};
    if (CJobView* view = child->GetView()) {
        const int page = view->GetSheet().GetActiveIndex();
        // The table follows the sheet's page order: page index 1 (Disc) gives 304. An index
        // outside 0 to 5, such as -1 for no page, falls through to the form's number.
        if (page >= 0 && page < static_cast<int>(std::size(kPageHelp)))
            return kPageHelp[page];
    }
    return AppId::kJobViewForm;
}

void CMainFrame::OnContextHelp() {
    m_app.WinHelp(static_cast<unsigned>(CurrentHelpNumber()), 1);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Stored before the save questions, so the layout is kept even when the user then cancels the
    // close.
    WriteProfileBinary(QString::fromLatin1(kToolbarStateEntry), QStringLiteral("State"), saveState());
    // While maximised or minimised, geometry() is not the restored rectangle, so the normal one is
    // stored instead.
    WriteMainWindowRect(isMaximized() || isMinimized() ? normalGeometry() : geometry());
    // Every job window's page hands over its edits before its save question
    // (the active one first, as it is the one being edited).
    if (CChildFrame* active = ActiveChild())
        active->StoreViewData();
    if (!m_app.GetDocManager().CloseAllFrames()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    OpenDroppedFiles(event->mimeData()->urls());
}

void CMainFrame::OpenDroppedFiles(const QList<QUrl>& urls) {
    activateWindow();
    // A file that fails to open does not stop the ones after it, and links that are not local
    // files are skipped.
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            m_app.GetDocManager().OpenDocumentFile(url.toLocalFile());
    }
    // Once for the whole drop; failed files also change the recent list, so this does not depend
    // on success.
    UpdateMenus();
}

void CMainFrame::CreateToolBar() {
    m_toolBar = new QToolBar(QStringLiteral("Standard"), this);
    // saveState identifies a tool bar by its object name, so changing the name orphans layouts
    // already stored.
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setMovable(true);
    // Keeps the menu tick right when the bar is hidden by other means than the command. setChecked
    // does not emit triggered, so the command's handler is not run again.
    connect(m_toolBar, &QToolBar::visibilityChanged, this, [this](bool visible) {
        if (QAction* toggle = Action(AppId::kViewToolbar))
            toggle->setChecked(visible);
    });
    AddToolBarCommands();
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->showMessage(QString::fromLatin1(kIdleStatusText));
    // An empty text means that a temporary message has ended. Showing the idle text emits the
    // signal again, but with a text that is not empty, so it stops there.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& text) {
        if (text.isEmpty())
            bar->showMessage(QString::fromLatin1(kIdleStatusText));
    });
    const char* names[] = {"CAP", "NUM", "SCRL"};
    for (std::size_t i = 0; i < m_lockIndicators.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(names[i]), bar);
        label->setEnabled(false);
        bar->addPermanentWidget(label);
        m_lockIndicators[i] = label;
    }
    // The desktop says nothing when a lock key changes: the indicators look
    // again a few times a second, as the status bar would at idle time.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &CMainFrame::UpdateLockIndicators);
    poll->start(250);
    UpdateLockIndicators();
}

void CMainFrame::SetKeyLockState(std::unique_ptr<CKeyLockState> state) {
    m_lockState = std::move(state);
    UpdateLockIndicators();
}

void CMainFrame::UpdateLockIndicators() {
    const ELockKey keys[] = {ELockKey::Caps, ELockKey::Num, ELockKey::Scroll};
    for (std::size_t i = 0; i < m_lockIndicators.size(); ++i) {
        // The labels are null until CreateStatusBar has run, so a lock source may be set before
        // LoadFrame.
        if (!m_lockIndicators[i])
            continue;
        const std::optional<bool> on = m_lockState ? m_lockState->IsLocked(keys[i]) : std::nullopt;
        m_lockIndicators[i]->setEnabled(on.value_or(false));
    }
}

void CMainFrame::AddRecentFiles(QMenu* menu) {
    const QStringList files = m_app.GetRecentFiles().Files();
    int number = 1;
    for (const QString& path : files) {
        // The number is also the access key: the first entry reads "&1 name.anj" and answers to 1.
        // The full path is in the tool tip, as two folders may hold files of the same name.
        QAction* entry =
            menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(QFileInfo(path).fileName()));
        entry->setToolTip(path);
        entry->setStatusTip(QStringLiteral("Open the job %1").arg(QDir::toNativeSeparators(path)));
        connect(entry, &QAction::triggered, this, [this, path] {
            m_app.GetDocManager().OpenDocumentFile(path);
            // Also after a failed open, because the file has then left the recent list.
            UpdateMenus();
        });
    }
    if (!files.isEmpty())
        menu->addSeparator();
}

void CMainFrame::AddWindowList(QMenu* menu) {
    // Creation order keeps each window's number the same while the user switches between windows.
    const QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    menu->addSeparator();
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        auto* child = qobject_cast<CChildFrame*>(window);
        if (!child)
            continue;
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == m_area->activeSubWindow());
        entry->setStatusTip(QStringLiteral("Activate the window %1").arg(child->windowTitle()));
        // A job window can be deleted while this entry still exists; the guarded pointer then
        // turns null and the entry does nothing.
        QPointer<QMdiSubWindow> target = window;
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                m_area->setActiveSubWindow(target);
        });
    }
}

void CMainFrame::WatchMenusForHelp() {
    for (QAction* entry : menuBar()->actions()) {
        if (QMenu* menu = entry->menu())
            m_menuHelp->Watch(menu);
    }
}
