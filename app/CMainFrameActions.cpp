// The commands of the main frame's menus and tool bar, and which of them
// need an open job.
#include "app/AppIds.h"
#include "app/ArrangeIconicWindows.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "foundation/install/CRingsInst.h"
#include "model/CAnulexDoc.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#if defined(ANULEX_HAVE_JOB_VIEW) && __has_include("app/pages/CJobView.h")
#include "app/pages/CJobView.h"
#define ANULEX_JOB_VIEW 1
#endif
#if __has_include("output/report/LayoutPictures.h")
#include "output/report/LayoutPictures.h"
#endif

namespace {
// Commands that only make sense with a job window.
constexpr int kJobCommands[] = {
    AppId::kFileClose,       AppId::kFileSave,      AppId::kFileSaveAs,      AppId::kSaveAsDefault,
    AppId::kOptimizeJob,     AppId::kShowRtfOutput, AppId::kMultipleLayouts, AppId::kExportDxf,
    AppId::kGenerateNc,      AppId::kFileSendMail,  AppId::kUnitSettings,    AppId::kDxfSettings,
    AppId::kCustomizeHeader, AppId::kWindowCascade, AppId::kWindowTile,      AppId::kWindowArrange,
};

#ifdef ANULEX_JOB_VIEW
// The job view command `method`, when the job view is built in.
std::function<void(CChildFrame&)> ViewCommand(void (CJobView::*method)()) {
    return [method](CChildFrame& frame) {
        if (auto* view = qobject_cast<CJobView*>(frame.GetView()))
            (view->*method)();
    };
}
#define JOB_VIEW_COMMAND(method) ViewCommand(&CJobView::method)
#else
#define JOB_VIEW_COMMAND(method) std::function<void(CChildFrame&)>()
#endif
} // namespace

void CMainFrame::OnJobWindow(const std::function<void(CChildFrame&)>& command) {
    if (CChildFrame* frame = ActiveChild())
        command(*frame);
}

void CMainFrame::UpdateJobActions() {
    const bool jobOpen = ActiveChild() != nullptr;
    for (int command : kJobCommands) {
        QAction* action = Action(command);
        // Commands without a handler stay greyed whatever the job state.
        if (action && action->property("handled").toBool())
            action->setEnabled(jobOpen);
    }
}

void CMainFrame::CreateActions() {
    CDocManager& docs = m_app.GetDocManager();
    CAnulexApp& app = m_app;
    auto job = [this](int command, const QString& text, std::function<void(CChildFrame&)> handler,
                      const QKeySequence& shortcut = {}) {
        const bool handled = static_cast<bool>(handler);
        std::function<void()> run;
        if (handled)
            run = [this, handler = std::move(handler)] {
                OnJobWindow(handler);
                UpdateMenus();
            };
        QAction* action = AddAction(command, text, std::move(run), shortcut);
        action->setProperty("handled", handled);
    };

    AddAction(
        AppId::kFileNew, QStringLiteral("&New"),
        [this, &docs] {
            docs.OnFileNew();
            UpdateMenus();
        },
        QKeySequence(Qt::CTRL | Qt::Key_N));
    AddAction(
        AppId::kFileOpen, QStringLiteral("&Open..."),
        [this, &docs] {
            docs.OnFileOpen();
            UpdateMenus();
        },
        QKeySequence(Qt::CTRL | Qt::Key_O));
    job(AppId::kFileClose, QStringLiteral("&Close"), [](CChildFrame& frame) { frame.close(); });
    job(
        AppId::kFileSave, QStringLiteral("&Save"), [&docs](CChildFrame& frame) { docs.SaveDocument(frame); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    job(AppId::kFileSaveAs, QStringLiteral("Save &As..."),
        [&docs](CChildFrame& frame) { docs.SaveDocumentAs(frame); });
    job(AppId::kSaveAsDefault, QStringLiteral("Save As Default..."),
        [&docs](CChildFrame& frame) { docs.SaveAsDefault(frame); });
    // The job view puts nothing of its own on paper: printing is not offered.
    job(AppId::kFilePrint, QStringLiteral("&Print..."), {}, QKeySequence(Qt::CTRL | Qt::Key_P));
    job(AppId::kFilePrintPreview, QStringLiteral("Print Pre&view"), {});
    AddAction(AppId::kFilePrintSetup, QStringLiteral("P&rint Setup..."), {});
    job(AppId::kOptimizeJob, QStringLiteral("Optimize Job..."), JOB_VIEW_COMMAND(OnOptimizeJob));
    job(AppId::kShowRtfOutput, QStringLiteral("Show RTF Output..."), JOB_VIEW_COMMAND(OnShowRtfOutput));
#if __has_include("output/report/LayoutPictures.h")
    job(AppId::kMultipleLayouts, QStringLiteral("Multiple Layouts On Single Page..."),
        [&app](CChildFrame& frame) {
            frame.StoreViewData();
            RunMultiLayoutsPage(frame.GetDocument(), RingsInst().GetRtfHeaderPath(),
                                RingsInst().GetTempFolder(), app.GetDrawSettings());
        });
#else
    job(AppId::kMultipleLayouts, QStringLiteral("Multiple Layouts On Single Page..."), {});
#endif
    job(AppId::kExportDxf, QStringLiteral("Export DXF Files..."), JOB_VIEW_COMMAND(OnExportDxfFiles));
    job(AppId::kGenerateNc, QStringLiteral("Generate NC Code..."), JOB_VIEW_COMMAND(OnGenerateNcCode));
    job(AppId::kFileSendMail, QStringLiteral("Sen&d..."),
        [&docs](CChildFrame& frame) { docs.SendMail(frame); });
    AddAction(AppId::kAppExit, QStringLiteral("E&xit"), [this] { close(); });

    QAction* toolbar = AddAction(AppId::kViewToolbar, QStringLiteral("&Toolbar"), {});
    QAction* statusbar = AddAction(AppId::kViewStatusBar, QStringLiteral("&Status Bar"), {});
    for (QAction* toggle : {toolbar, statusbar}) {
        toggle->setEnabled(true);
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    connect(toolbar, &QAction::triggered, this, [this](bool on) {
        if (m_toolBar)
            m_toolBar->setVisible(on);
    });
    connect(statusbar, &QAction::triggered, this, [this](bool on) { statusBar()->setVisible(on); });

    job(AppId::kUnitSettings, QStringLiteral("Unit Settings..."), JOB_VIEW_COMMAND(OnUnitSettings));
    AddAction(AppId::kManageInventory, QStringLiteral("Manage Inventory..."),
              [&app] { app.OnManageInventory(); });
    AddAction(AppId::kAddStockCustomColumns, QStringLiteral("Add Stock Custom Columns..."),
              [&app] { app.OnAddStockCustomColumns(); });
    AddAction(AppId::kAddRingCustomColumns, QStringLiteral("Add Ring Custom Columns..."),
              [&app] { app.OnAddRingCustomColumns(); });
    AddAction(AppId::kRtfOutputSettings, QStringLiteral("RTF Output Settings..."),
              CAnulexApp::HasReportSettingsDialog()
                  ? std::function<void()>([&app] { app.OnRtfOutputSettings(); })
                  : std::function<void()>());
    job(AppId::kDxfSettings, QStringLiteral("&Dxf Settings..."), JOB_VIEW_COMMAND(OnDxfSettings));
    AddAction(AppId::kDrawingSettings, QStringLiteral("Drawing Settings..."),
              [&app] { app.OnDrawingSettings(); });
    job(AppId::kCustomizeHeader, QStringLiteral("&Customize Header..."), JOB_VIEW_COMMAND(OnCustomizeHeader));

    // One window per job: a second view of the same job is not offered.
    AddAction(AppId::kWindowNew, QStringLiteral("&New Window"), {});
    job(AppId::kWindowCascade, QStringLiteral("&Cascade"),
        [this](CChildFrame&) { m_area->cascadeSubWindows(); });
    job(AppId::kWindowTile, QStringLiteral("&Tile"), [this](CChildFrame&) { m_area->tileSubWindows(); });
    job(AppId::kWindowArrange, QStringLiteral("&Arrange Icons"),
        [this](CChildFrame&) { ArrangeIconicWindows(*m_area); });

    AddAction(AppId::kHelpFinder, QStringLiteral("&Help Topics"), [this] { OnHelpFinder(); });
    AddAction(
        AppId::kHelp, QStringLiteral("Help"), [this] { OnContextHelp(); }, QKeySequence(Qt::Key_F1));
    AddAction(
        AppId::kContextHelp, QStringLiteral("Help on what is clicked next"),
        [] { QWhatsThis::enterWhatsThisMode(); }, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    AddAction(AppId::kTutorials, QStringLiteral("&Tutorials"), [&app] { app.OnTutorials(); });
    AddAction(AppId::kSupportPage, QStringLiteral("&Support Page"), [&app] { app.OnSupportPage(); });
    AddAction(AppId::kDownloadDemos, QStringLiteral("&Download Demos Movies"),
              [&app] { app.OnDownloadDemos(); });
    AddAction(AppId::kTipOfTheDay, QStringLiteral("Ti&p of the Day..."), [&app] { app.OnTipOfTheDay(); });
    AddAction(AppId::kCheckForUpdates, QStringLiteral("Check for updates..."), {});
    AddAction(AppId::kMakerWebSite, QStringLiteral("Kestrane on Web"), [&app] { app.OnMakerWebSite(); });
    AddAction(AppId::kAppAbout, QStringLiteral("&About Anulex..."), [&app] { app.OnAppAbout(); });
    AddAction(AppId::kOrderOnline, QStringLiteral("&Order Online"), [&app] { app.OnOrderOnline(); });
    // Shortcuts must work while a menu bar without the action is shown.
    for (const auto& [command, action] : m_actions)
        if (!action->shortcut().isEmpty())
            addAction(action);
}
