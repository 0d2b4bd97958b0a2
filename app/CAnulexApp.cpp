#include "app/CAnulexApp.h"

#include "app/AppHelp.h"
#include "app/AppIds.h"
#include "app/AppStrings.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CCommandLineInfo.h"
#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "app/CTipDlg.h"
#include "app/JobViewSettingsSetup.h"
#include "app/WebLinks.h"
#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/controls/CCustomColSettingsDlg.h"
#include "foundation/controls/ProgramIcon.h"
#include "foundation/grid/CGridControl.h"
#include "foundation/grid/CGxUnitValCtrl.h"
#include "foundation/install/CErrorReporter.h"
#include "foundation/install/CRingsInst.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/units/UnitSystem.h"
#include "foundation/util/CUiServices.h"
#include "inventory/CsDefInventory.h"
#include "inventory/JobInventory.h"
#include "model/CAnulexDoc.h"
#include "output/dialogs/CDrawSetDlg.h"

#include <QApplication>
#include <QMdiArea>

#if defined(ANULEX_HAVE_INVENTORY_DIALOGS) && __has_include("inventory/dialogs/CQtInventoryDialogs.h")
#include "inventory/dialogs/CQtInventoryDialogs.h"
#define ANULEX_INVENTORY_DIALOGS 1
#endif
#if defined(ANULEX_HAVE_INVENTORY_DIALOGS) && __has_include("inventory/dialogs/ActiveJobDocument.h")
#include "inventory/dialogs/ActiveJobDocument.h"
#define ANULEX_ACTIVE_JOB_LOOKUP 1
#endif
#if __has_include("output/dialogs/CRtfOutputSettings.h")
#include "output/dialogs/CRtfOutputSettings.h"
#define ANULEX_REPORT_SETTINGS_DIALOG 1
#endif
#if defined(ANULEX_HAVE_JOB_VIEW) && __has_include("app/pages/CJobView.h")
#include "app/pages/CJobView.h"
#define ANULEX_JOB_VIEW 1
#endif
#if defined(ANULEX_JOB_VIEW) && __has_include("app/pages/PageCustomColumns.h")
#include "app/pages/PageCustomColumns.h"
#define ANULEX_PAGE_CUSTOM_COLUMNS 1
#endif

#ifndef ANULEX_VERSION_MAJOR
#define ANULEX_VERSION_MAJOR 0
#define ANULEX_VERSION_MINOR 0
#endif

namespace {
CAnulexApp* g_app = nullptr;
} // namespace

CAnulexApp::CAnulexApp() {
    g_app = this;
    InitAppResources();
}

CAnulexApp::~CAnulexApp() {
    // The job windows refer to the settings held here: they go first.
    m_mainFrame.reset();
    RemoveJobViewSettings();
#ifdef ANULEX_PAGE_CUSTOM_COLUMNS
    SetPageCustomColumns(nullptr, nullptr);
#endif
    SetTheInventory(nullptr);
    if (g_app == this)
        g_app = nullptr;
}

CAnulexApp* CAnulexApp::Instance() {
    return g_app;
}

CAnulexApp* AnulexApp() {
    return CAnulexApp::Instance();
}

int CAnulexApp::GetProgramVersion() {
    return ANULEX_VERSION_MAJOR * 100 + ANULEX_VERSION_MINOR;
}

bool IsJobUnitInch() {
    return IsLengthUnitInch();
}

void CAnulexApp::LoadSettings() {
    LoadUnitSettings();
    m_recentFiles.Load();
    m_ringColumns.Load();
    m_stockColumns.Load();
    m_reportItems.LoadFromProfile();
    m_layoutFont.Load();
    m_dxfSettings.Load();
    LoadDrawSettings(m_drawSettings);
}

bool CAnulexApp::InitInstance(const QStringList& arguments) {
    // The profile key ("Kestrane"/"Anulex") is set on the toolkit's
    // application object by main() before this runs.
    const CCommandLineInfo commandLine = CCommandLineInfo::Parse(arguments);
    CSplashWnd::EnableSplash(commandLine.showSplash);
    CSplashWnd::SetHideHandler([] {
        if (CAnulexApp* app = CAnulexApp::Instance())
            app->ShowTipAtStartup();
    });
    GridKitInitialize(std::make_unique<CSGxControlFactory>());
    // Windows without a parent (message boxes, file dialogs) show it too.
    QApplication::setWindowIcon(ProgramIcon());
    LoadSettings();
    InstallJobViewSettings(*this);
#ifdef ANULEX_PAGE_CUSTOM_COLUMNS
    SetPageCustomColumns(&m_ringColumns, &m_stockColumns);
#endif
    if (!OpenDataAndInventory())
        return false;

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    m_docManager.SetMdiArea(m_mainFrame->MdiArea());
#ifdef ANULEX_ACTIVE_JOB_LOOKUP
    SetActiveJobLookup([] {
        CAnulexApp* app = CAnulexApp::Instance();
        return app ? app->GetActiveDocument() : nullptr;
    });
#endif
    if (!m_mainFrame->LoadFrame())
        return false;
    if (!ProcessShellCommand(commandLine.files))
        return false;
    m_mainFrame->UpdateMenus();
    m_mainFrame->showMaximized();
    m_mainFrame->update();
    return true;
}

bool CAnulexApp::ProcessShellCommand(const QStringList& files) {
    if (files.isEmpty())
        return m_docManager.OnFileNew() != nullptr;
    for (const QString& path : files) {
        if (!m_docManager.OpenDocumentFile(path))
            return false;
    }
    return true;
}

bool CAnulexApp::OpenDataAndInventory() {
    CRingsInst& inst = RingsInst();
    inst.DefineInstallItems();
    CBoldFontDlg::SetHelpRoute(ShowContextHelp);
    CErrorReporter reporter;
    inst.Install(reporter);
    reporter.Report(QString::fromLatin1(kInstallReportCaption), QString());
    if (reporter.GetErrorCount() > 0)
        return false;
    std::unique_ptr<CsInventoryDialogs> dialogs;
#ifdef ANULEX_INVENTORY_DIALOGS
    dialogs = std::make_unique<CQtInventoryDialogs>();
#endif
    SetTheInventory(std::make_unique<CsDefInventory>(inst.GetInventoryFolder(), std::move(dialogs)));
    UseInventoryDensities();
    m_inventoryOpened = true;
    return true;
}

int CAnulexApp::ExitInstance() {
    if (m_inventoryOpened) {
        SetTheInventory(nullptr);
        m_inventoryOpened = false;
    }
    m_dxfSettings.Save();
    SaveDrawSettings(m_drawSettings);
    m_recentFiles.Save();
    return 0;
}

void CAnulexApp::WinHelp(unsigned data, unsigned command) {
    ShowContextHelp(data, command);
}

CAnulexDoc* CAnulexApp::GetActiveDocument() const {
    CChildFrame* frame = m_mainFrame ? m_mainFrame->ActiveChild() : nullptr;
    return frame ? &frame->GetDocument() : nullptr;
}

QWidget* CAnulexApp::GetActiveView() const {
    CChildFrame* frame = m_mainFrame ? m_mainFrame->ActiveChild() : nullptr;
    return frame ? frame->GetView() : nullptr;
}

void CAnulexApp::ShowTipAtStartup() {
    CTipDlg tip(RingsInst().GetTipsFilePath(), m_mainFrame.get());
    if (tip.ShowAtStartup())
        tip.exec();
}

void CAnulexApp::OnAppAbout() {
    CAboutDlg about(GetProgramVersion(), m_mainFrame.get());
    about.exec();
}

void CAnulexApp::OnTipOfTheDay() {
    CTipDlg tip(RingsInst().GetTipsFilePath(), m_mainFrame.get());
    tip.exec();
}

void CAnulexApp::OnManageInventory() {
    if (CsInventory* inventory = TheInventory())
        inventory->ManageStock();
}

bool CAnulexApp::HasReportSettingsDialog() {
#ifdef ANULEX_REPORT_SETTINGS_DIALOG
    return true;
#else
    return false;
#endif
}

void CAnulexApp::OnRtfOutputSettings() {
#ifdef ANULEX_REPORT_SETTINGS_DIALOG
    // The application's report items have no "Reduce Part features".
    CRtfOutputSettings dialog(m_reportItems, 1);
    if (dialog.DoModal() == QDialog::Accepted && !m_reportItems.SaveToProfile())
        ShowMessageBox(QStringLiteral("The report settings could not be written to the settings file."),
                       MsgButtons::Ok, MsgIcon::Warning);
#endif
}

void CAnulexApp::OnAddStockCustomColumns() {
    auto dialog = MakeCustomColSettingsDlg(m_stockColumns, m_mainFrame.get());
    if (dialog->DoModal() != QDialog::Accepted)
        return;
#ifdef ANULEX_JOB_VIEW
    if (auto* view = qobject_cast<CJobView*>(GetActiveView()))
        view->RefreshStockCustomColumns();
#endif
}

void CAnulexApp::OnAddRingCustomColumns() {
    auto dialog = MakeCustomColSettingsDlg(m_ringColumns, m_mainFrame.get());
    if (dialog->DoModal() != QDialog::Accepted)
        return;
#ifdef ANULEX_JOB_VIEW
    if (auto* view = qobject_cast<CJobView*>(GetActiveView()))
        view->RefreshPartCustomColumns();
#endif
}

void CAnulexApp::OnDrawingSettings() {
    // Kept in memory; the profile gets them at exit.
    CDrawSetDlg dialog(m_drawSettings, m_mainFrame.get());
    dialog.exec();
}

void CAnulexApp::OnTutorials() {
    UiServices().OpenWithDesktop(RingsInst().GetTutorialPath());
}

void CAnulexApp::OnMakerWebSite() {
    OpenWebPage(AppId::kStrMakerWebSite, GetProgramVersion());
}

void CAnulexApp::OnOrderOnline() {
    OpenWebPage(AppId::kStrOrderOnline, GetProgramVersion());
}

void CAnulexApp::OnSupportPage() {
    OpenWebPage(AppId::kStrSupportPage, GetProgramVersion());
}

void CAnulexApp::OnDownloadDemos() {
    OpenWebPage(AppId::kStrDownloadDemos, GetProgramVersion());
}
