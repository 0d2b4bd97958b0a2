/*
 * Runs the program from start to exit. InitInstance loads the settings, checks the data folder,
 * opens the inventory, builds the main window and then opens or prints the files named on the
 * command line; ExitInstance writes settings back and runs even when the start failed. One
 * settings object is shared by reference with the document manager and, through it, with the job
 * windows, so the dialogs opened by the commands here edit what those windows use.
 */
#include "app/CAnulexApp.h"

#include "app/AppHelp.h"
#include "app/AppIds.h"
#include "app/AppStrings.h"
#include "app/CAboutDlg.h"
#include "app/CAppContext.h"
#include "app/CChildFrame.h"
#include "app/CCommandLineInfo.h"
#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "app/CTipDlg.h"
#include "app/KeyLockState.h"
#include "app/WebLinks.h"
#include "app/pages/CJobView.h"
#include "app/pages/JobPrinting.h"
#include "foundation/controls/CCustomColSettingsDlg.h"
#include "foundation/controls/ProgramIcon.h"
#include "foundation/install/CErrorReporter.h"
#include "foundation/install/CRingsInst.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/units/UnitSystem.h"
#include "foundation/util/CUiServices.h"
#include "inventory/JobInventory.h"
#include "model/CAnulexDoc.h"
#include "output/dialogs/CDrawSetDlg.h"
#include "output/dialogs/CRtfOutputSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>

// The document manager is given references to m_recentFiles and m_settings, so both must stay
// declared before it in the class: members are built in that order and destroyed in reverse.
CAnulexApp::CAnulexApp(CAppContext& context)
    : m_context(context), m_docManager(m_recentFiles, m_settings, &InventoryDensity) {
    InitAppResources();
    m_settings.printerPage = [this] { return m_printSetup.Page(); };
}

// reset() clears the pointer before it deletes the window, so GetActiveDocument and GetActiveView
// answer null while the job windows are being destroyed.
CAnulexApp::~CAnulexApp() {
    // The job windows refer to the settings held here: they go first.
    m_mainFrame.reset();
    // Does nothing after ExitInstance has closed the inventory; it matters when the application is
    // destroyed without that call.
    m_context.CloseInventory();
}

void CAnulexApp::SetKeyLockState(std::unique_ptr<CKeyLockState> state) {
    m_keyLockState = std::move(state);
}

int CAnulexApp::GetProgramVersion() {
    // The minor number has to stay below 100 for versions to remain distinct: 2.5 gives 205 and
    // 3.0 gives 300, which 2.100 would give too.
    return ANULEX_VERSION_MAJOR * 100 + ANULEX_VERSION_MINOR;
}

// Called before the first early return of InitInstance, because ExitInstance saves even after a
// failed start.
void CAnulexApp::LoadSettings() {
    m_settings.units.LoadUnitSettings();
    m_settings.Load();
    m_recentFiles.Load();
    m_layoutFont.Load();
}

bool CAnulexApp::InitInstance(const QStringList& arguments) {
    // The profile key ("Kestrane"/"Anulex") is set on the toolkit's
    // application object by main() before this runs.
    const CCommandLineInfo commandLine = CCommandLineInfo::Parse(arguments);
    CSplashWnd::EnableSplash(commandLine.showSplash);
    // Windows without a parent (message boxes, file dialogs) show it too.
    QApplication::setWindowIcon(ProgramIcon());
    LoadSettings();
    if (!OpenDataAndInventory())
        return false;

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    m_mainFrame->SetKeyLockState(std::move(m_keyLockState));
    // Has to come before any file is opened: without an area, AddFrame creates a job window but
    // places and shows it nowhere.
    m_docManager.SetMdiArea(m_mainFrame->MdiArea());
    if (!m_mainFrame->LoadFrame())
        return false;
    // False here does not mean failure. It keeps the message loop from starting once the jobs are
    // printed, and the main window has not been shown yet.
    if (commandLine.print) {
        PrintFiles(commandLine.files);
        return false;
    }
    if (!ProcessShellCommand(commandLine.files))
        return false;
    m_mainFrame->UpdateMenus();
    m_mainFrame->showMaximized();
    m_mainFrame->update();
    return true;
}

// The first file that cannot be opened ends the start-up, and the names after it are not tried.
// Without names an untitled job is made.
bool CAnulexApp::ProcessShellCommand(const QStringList& files) {
    if (files.isEmpty())
        return m_docManager.OnFileNew() != nullptr;
    for (const QString& path : files) {
        if (!m_docManager.OpenDocumentFile(path))
            return false;
    }
    return true;
}

// Works through all the names: a file that fails to open or print is reported and the next one is
// taken. An empty list only shows the message.
void CAnulexApp::PrintFiles(const QStringList& files) {
    if (files.isEmpty())
        ShowMessageBox(QStringLiteral("No job file was named to print."), MsgButtons::Ok, MsgIcon::Warning);
    for (const QString& path : files) {
        CChildFrame* job = m_docManager.OpenDocumentFile(path);
        if (!job)
            continue; // the reason has been shown
        const QFileInfo file(job->GetDocument().GetPathName());
        // The PDF goes beside the job file and replaces only the last suffix: /jobs/ring.v2.dat
        // leads to /jobs/ring.v2.pdf.
        const QString pdf = file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".pdf");
        if (m_printSetup.PrepareDirectPrint(pdf) &&
            !PrintJobViewDirect(*job->GetView(), job->GetDocTitle(), m_printSetup.Printer()))
            ShowMessageBox(QStringLiteral("%1 could not be printed.").arg(job->GetDocTitle()), MsgButtons::Ok,
                           MsgIcon::Warning);
        // Printing must not stop at a question about saving, so the window closes without one.
        job->CloseWithoutAsking();
    }
}

bool CAnulexApp::OpenDataAndInventory() {
    CRingsInst& inst = m_settings.paths;
    inst.DefineInstallItems();
    CErrorReporter reporter;
    inst.Install(reporter);
    // Reported before the count is tested, so the list is handed over whether or not the start
    // goes on. The inventory is opened only after a check without errors.
    reporter.Report(QString::fromLatin1(kInstallReportCaption), QString());
    if (reporter.GetErrorCount() > 0)
        return false;
    m_context.OpenInventory(inst.GetInventoryFolder());
    m_inventoryOpened = true;
    return true;
}

int CAnulexApp::ExitInstance() {
    // The flag is still false when the start ended before the inventory was opened.
    if (m_inventoryOpened) {
        m_context.CloseInventory();
        m_inventoryOpened = false;
    }
    m_settings.dxf.Save();
    SaveDrawSettings(m_settings.draw);
    m_recentFiles.Save();
    return 0;
}

// Only the low 16 bits of data choose the topic. 0x20138 has the low word 312, first in the
// context table, and leads to "context-1"; 0x10000 + 32771 leads to "context-10".
void CAnulexApp::WinHelp(unsigned data, unsigned command) {
    ShowContextHelp(m_settings.paths, data, command);
}

// The main window is null until InitInstance makes it, yet the lookups that call this are
// installed earlier, so the test is needed as well as the one for an active job window.
CAnulexDoc* CAnulexApp::GetActiveDocument() const {
    CChildFrame* frame = m_mainFrame ? m_mainFrame->ActiveChild() : nullptr;
    return frame ? &frame->GetDocument() : nullptr;
}

CJobView* CAnulexApp::GetActiveView() const {
    CChildFrame* frame = m_mainFrame ? m_mainFrame->ActiveChild() : nullptr;
    return frame ? frame->GetView() : nullptr;
}

// The dialog is built first because it holds the switch that says whether to show it;
// OnTipOfTheDay shows it regardless.
void CAnulexApp::ShowTipAtStartup() {
    CTipDlg tip(m_settings.paths.GetTipsFilePath(), m_mainFrame.get());
    if (tip.ShowAtStartup())
        tip.exec();
}

void CAnulexApp::OnAppAbout() {
    CAboutDlg about(GetProgramVersion(), m_mainFrame.get());
    about.exec();
}

void CAnulexApp::OnTipOfTheDay() {
    CTipDlg tip(m_settings.paths.GetTipsFilePath(), m_mainFrame.get());
    tip.exec();
}

void CAnulexApp::OnManageInventory() {
    // Null while no inventory is open; the command then does nothing.
    if (CsInventory* inventory = TheInventory())
        inventory->ManageStock();
}

void CAnulexApp::OnRtfOutputSettings() {
    // The application's report items have no "Reduce Part features".
    CRtfOutputSettings dialog(m_settings.reportItems, 1);
    // Accepted changes are written at once, unlike the drawing settings, which wait for
    // ExitInstance.
    if (dialog.DoModal() == QDialog::Accepted && !m_settings.reportItems.SaveToProfile())
        ShowMessageBox(QStringLiteral("The report settings could not be written to the settings file."),
                       MsgButtons::Ok, MsgIcon::Warning);
}

// The dialog edits the same column object that CAppContext hands to the pages, so after OK the
// open view only has to be refreshed. Cancel skips the refresh.
void CAnulexApp::OnAddStockCustomColumns() {
    auto dialog = MakeCustomColSettingsDlg(m_settings.stockColumns, m_mainFrame.get());
    if (dialog->DoModal() != QDialog::Accepted)
        return;
    if (CJobView* view = GetActiveView())
        view->RefreshStockCustomColumns();
}

void CAnulexApp::OnAddRingCustomColumns() {
    auto dialog = MakeCustomColSettingsDlg(m_settings.partColumns, m_mainFrame.get());
    if (dialog->DoModal() != QDialog::Accepted)
        return;
    if (CJobView* view = GetActiveView())
        view->RefreshPartCustomColumns();
}

void CAnulexApp::OnDrawingSettings() {
    // Kept in memory; the profile gets them at exit.
    CDrawSetDlg dialog(m_settings.draw, m_mainFrame.get());
    dialog.exec();
}

void CAnulexApp::OnTutorials() {
    // The tutorial is a page of our own help: where the desktop has no
    // browser for it, the help window shows it as well as its own link does.
    const QString tutorial = m_settings.paths.GetTutorialPath();
    if (!UiServices().OpenWithDesktop(tutorial))
        UiServices().ShowHelp(tutorial, QString());
}

void CAnulexApp::OnMakerWebSite() {
    // Passes the number of a string-table entry, not an address, together with the program
    // version.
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
