#pragma once

#include <QList>
#include <QMainWindow>
#include <QUrl>
#include <array>
#include <map>
#include <memory>
#include <span>

class CAnulexApp;
class CKeyLockState;
struct CCommand;
struct CMenuLayout;
class CChildFrame;
class CMenuHelpKey;
class QAction;
class QLabel;
class QImage;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

inline constexpr char kIdleStatusText[] = "For Help, press F1";
inline constexpr char kToolbarStateEntry[] = "ToolbarState";

// The main window: the job windows in a multiple-document area, the menu bar
// (one set of menus while no job is open, the full set with one), the tool
// bar and the status bar. It remembers its restored place and size, and
// before it closes lets every job page hand its edits to its job.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CAnulexApp& app);
    ~CMainFrame() override;

    // Creation: tool bar, status bar, the restored rectangle of the profile,
    // then the splash window.
    bool LoadFrame();

    CAnulexApp& App() const { return m_app; }
    QMdiArea* MdiArea() const { return m_area; }
    CChildFrame* ActiveChild() const;
    QToolBar* ToolBar() const { return m_toolBar; }
    // The action of a command number, or null.
    QAction* Action(int command) const;
    // Runs a command as its menu entry does, when it can be chosen now.
    void TriggerCommand(int command);
    // Rebuilds the menu bar for the current job windows.
    void UpdateMenus();

    void OnHelpFinder();
    // F1: the help of the active job page (the job view's form when the page
    // is not known), else the help file's first topic.
    void OnContextHelp();
    // The dialog, page or command number F1 asks help for; 0 for none.
    int CurrentHelpNumber() const;
    // The help of a command: its context of the command table, else the help
    // file's first topic.
    void OnCommandHelp(int command);

    // The source of the CAP, NUM and SCRL indicators (none: always greyed);
    // they follow it from then on.
    void SetKeyLockState(std::unique_ptr<CKeyLockState> state);
    // Each indicator shown when its lock is on, greyed when it is off or unknown.
    void UpdateLockIndicators();
    QLabel* LockIndicator(int index) const { return m_lockIndicators.at(static_cast<std::size_t>(index)); }

    // Files dropped on the window open as jobs, each as if chosen in Open.
    void OpenDroppedFiles(const QList<QUrl>& urls);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Shift+F1, then a click on a tool bar button or menu item: its command's help.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void RunCommand(const CCommand& command);
    // Each command's enabling rule, applied to its action.
    void UpdateActions();
    void CreateToolBar();
    void AddToolBarCommands();
    void CreateStatusBar();
    void BuildMenus(std::span<const CMenuLayout> menus);
    void AddRecentFiles(QMenu* menu);
    // One entry per job window, the active one checked.
    void AddWindowList(QMenu* menu);
    // F1 on a highlighted command of the menu bar's menus opens its help.
    void WatchMenusForHelp();
    void ShowGreyedPrompt(QMenu& menu, QEvent& event);

    CAnulexApp& m_app;
    QMdiArea* m_area = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::map<int, QAction*> m_actions;
    CMenuHelpKey* m_menuHelp = nullptr;
    bool m_greyedPrompt = false; // the status bar shows a greyed entry's prompt
    std::array<QLabel*, 3> m_lockIndicators{};
    std::unique_ptr<CKeyLockState> m_lockState;
};
