/*
 * Defines the main frame's commands as data: one table says how each command looks, when it can be
 * chosen and what it runs, and separate lists of command numbers say where it stands in the two
 * menu bars. Code outside reaches both only through the read-only views and the lookup by number
 * at the end. Every handler has the same plain form taking the frame, so small templates turn
 * functions on a job window, its view or the application into that form. The handlers keep no
 * state; they find the active job, the document manager and the printer through the frame each
 * time they run.
 */
#include "app/CommandTable.h"

#include "app/AppIds.h"
#include "app/ArrangeIconicWindows.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CascadeWindows.h"
#include "app/pages/CJobView.h"
#include "app/pages/JobPrinting.h"

#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>
#include <algorithm>

// Has the signature of the rule with a job although it ignores the frame, so a table row can hold
// either one without a special case.
bool EnabledAlways(const CMainFrame&) {
    return true;
}

// Asks the frame afresh at each call, so the answer is only as current as the moment of asking:
// whoever greys the actions has to ask again when job windows open, close or change.
bool EnabledWithJob(const CMainFrame& frame) {
    return frame.ActiveChild() != nullptr;
}

namespace {
// A command of the active job window.
template <void (*Command)(CMainFrame&, CChildFrame&)>
void OnJob(CMainFrame& frame) {
    // The job is looked up when the command runs, not when the table is built. With no active job
    // the command quietly does nothing, so the handlers wrapped here may take their job reference
    // as valid even if the enabling rule was not asked first.
    if (CChildFrame* job = frame.ActiveChild())
        Command(frame, *job);
}

// A command of the active job window's view.
template <void (CJobView::*Method)()>
void OnView(CMainFrame& frame) {
    // Same guard as for job commands, but the method is called on the view of the active window.
    // The method is a template argument, so each instance is an ordinary function whose address
    // fits the table's handler field.
    if (CChildFrame* job = frame.ActiveChild())
        (job->GetView()->*Method)();
}

// A command of the application that needs no job.
template <void (CAnulexApp::*Method)()>
void OnApp(CMainFrame& frame) {
    (frame.App().*Method)();
}

void FileNew(CMainFrame& frame) {
    frame.App().GetDocManager().OnFileNew();
}

void FileOpen(CMainFrame& frame) {
    frame.App().GetDocManager().OnFileOpen();
}

// Closing goes through the window's close event, which can refuse it, so the job may still be open
// when this returns.
void FileClose(CMainFrame&, CChildFrame& job) {
    job.close();
}

void FileSave(CMainFrame& frame, CChildFrame& job) {
    frame.App().GetDocManager().SaveDocument(job);
}

void FileSaveAs(CMainFrame& frame, CChildFrame& job) {
    frame.App().GetDocManager().SaveDocumentAs(job);
}

void SaveAsDefault(CMainFrame& frame, CChildFrame& job) {
    frame.App().GetDocManager().SaveAsDefault(job);
}

// The page is printed as stored, its last edit and pending cell included;
// a page that refuses what it holds is not printed.
void FilePrint(CMainFrame& frame, CChildFrame& job) {
    if (!job.GetView()->ExchangeActivePage(true))
        return;
    // Uses the one printer shared by the whole run, so what was chosen in Print Setup applies here
    // and in the preview alike.
    PrintJobView(*job.GetView(), job.GetDocTitle(), frame.App().GetPrintSetup().Printer(), &frame);
}

void FilePrintPreview(CMainFrame& frame, CChildFrame& job) {
    // The same exchange as before printing: the preview has to draw the stored values, otherwise
    // it could differ from the printed pages by the cell still being edited.
    if (!job.GetView()->ExchangeActivePage(true))
        return;
    PreviewJobView(*job.GetView(), job.GetDocTitle(), frame.App().GetPrintSetup().Printer(), &frame);
}

void FilePrintSetup(CMainFrame& frame) {
    // The dialog's answer is not needed: it works on the shared printer itself, and the next print
    // or preview takes that printer.
    frame.App().GetPrintSetup().RunPageSetup(&frame);
}

void SendMail(CMainFrame& frame, CChildFrame& job) {
    frame.App().GetDocManager().SendMail(job);
}

void AppExit(CMainFrame& frame) {
    // Closes the frame instead of ending the event loop, so the frame's close event runs and can
    // still keep the program open.
    frame.close();
}

void ViewToolbar(CMainFrame& frame) {
    // Takes the new state from the action's check mark instead of flipping the bar, so the action
    // must already have been toggled when this runs. A frame without a tool bar is left alone.
    if (QToolBar* bar = frame.ToolBar())
        bar->setVisible(frame.Action(AppId::kViewToolbar)->isChecked());
}

void ViewStatusBar(CMainFrame& frame) {
    frame.statusBar()->setVisible(frame.Action(AppId::kViewStatusBar)->isChecked());
}

void WindowNew(CMainFrame& frame, CChildFrame& job) {
    frame.App().GetDocManager().NewWindow(job);
}

// The job goes unused; the parameter is there so that the command passes through the job wrapper
// and does nothing when no job window is active.
void WindowCascade(CMainFrame& frame, CChildFrame&) {
    CascadeWindows(*frame.MdiArea());
}

void WindowTile(CMainFrame& frame, CChildFrame&) {
    frame.MdiArea()->tileSubWindows();
}

void NextPane(CMainFrame&, CChildFrame& job) {
    job.GetView()->FocusPane(true);
}

void PreviousPane(CMainFrame&, CChildFrame& job) {
    job.GetView()->FocusPane(false);
}

void WindowArrange(CMainFrame& frame, CChildFrame&) {
    ArrangeIconicWindows(*frame.MdiArea());
}

void HelpFinder(CMainFrame& frame) {
    frame.OnHelpFinder();
}

void Help(CMainFrame& frame) {
    frame.OnContextHelp();
}

void ContextHelp(CMainFrame&) {
    // Qt switches this mode for the whole application, so the frame is not needed.
    QWhatsThis::enterWhatsThisMode();
}

constexpr QKeyCombination kNoKey{};
constexpr auto kRebuild = EMenuRefresh::Rebuild;
constexpr auto kToggle = ECommandStyle::Toggle;

using namespace AppId;

// Fields are given by position. A row that stops after its handler gets Keep and Plain, so a
// command that changes what the menus show must name kRebuild itself. Each id has to be unique,
// because the lookup stops at the first match. Picture numbers, not row order, set the place on
// the tool bar: Generate NC Code (9) stands before Export DXF Files (10) there, though its row
// comes later. A null handler, as for the update check, keeps a command greyed although its rule
// says always.
const CCommand kCommands[] = {
    // File
    {kFileNew, "&New", Qt::CTRL | Qt::Key_N, 0, "Start a new job from the default job", kNoHelpContext,
     EnabledAlways, &FileNew, kRebuild},
    {kFileOpen, "&Open...", Qt::CTRL | Qt::Key_O, 1, "Open a job file", kNoHelpContext, EnabledAlways,
     &FileOpen, kRebuild},
    {kFileClose, "&Close", kNoKey, kNoToolBarPicture, "Close the active job", kNoHelpContext, EnabledWithJob,
     &OnJob<FileClose>, kRebuild},
    {kFileSave, "&Save", Qt::CTRL | Qt::Key_S, 2, "Save the active job", kNoHelpContext, EnabledWithJob,
     &OnJob<FileSave>, kRebuild},
    {kFileSaveAs, "Save &As...", kNoKey, kNoToolBarPicture, "Save the active job under a new name",
     kNoHelpContext, EnabledWithJob, &OnJob<FileSaveAs>, kRebuild},
    {kSaveAsDefault, "Save As Default...", kNoKey, 3, "Save the active job as the one new jobs start from",
     kNoHelpContext, EnabledWithJob, &OnJob<SaveAsDefault>, kRebuild},
    {kFilePrint, "&Print...", Qt::CTRL | Qt::Key_P, kNoToolBarPicture, "Print the active job", kNoHelpContext,
     EnabledWithJob, &OnJob<FilePrint>},
    {kFilePrintPreview, "Print Pre&view", kNoKey, kNoToolBarPicture,
     "Show the active job's pages as they will be printed", kNoHelpContext, EnabledWithJob,
     &OnJob<FilePrintPreview>},
    {kFilePrintSetup, "P&rint Setup...", kNoKey, kNoToolBarPicture, "Choose the printer and its options",
     kNoHelpContext, EnabledAlways, &FilePrintSetup},
    {kOptimizeJob, "Optimize Job...", kNoKey, 7, "Optimize the job: nest the parts on the stock plates",
     kNoHelpContext, EnabledWithJob, &OnView<&CJobView::OnOptimizeJob>, kRebuild},
    {kShowRtfOutput, "Show RTF Output...", kNoKey, 8, "Write the job's report and open it", kNoHelpContext,
     EnabledWithJob, &OnView<&CJobView::OnShowRtfOutput>, kRebuild},
    {kMultipleLayouts, "Multiple Layouts On Single Page...", kNoKey, kNoToolBarPicture,
     "Draw several layouts to a page and open the pages", kNoHelpContext, EnabledWithJob,
     &OnView<&CJobView::OnMultiLayoutsPage>, kRebuild},
    {kExportDxf, "Export DXF Files...", kNoKey, 10, "Write the layouts as DXF drawings", kNoHelpContext,
     EnabledWithJob, &OnView<&CJobView::OnExportDxfFiles>, kRebuild},
    {kGenerateNc, "Generate NC Code...", kNoKey, 9, "Write the NC programs that cut the layouts",
     kNoHelpContext, EnabledWithJob, &OnView<&CJobView::OnGenerateNcCode>, kRebuild},
    {kFileSendMail, "Sen&d...", kNoKey, kNoToolBarPicture, "Send the active job's file by mail",
     kNoHelpContext, EnabledWithJob, &OnJob<SendMail>, kRebuild},
    {kAppExit, "E&xit", kNoKey, kNoToolBarPicture, "Quit the program, asking to save changed jobs",
     kNoHelpContext, EnabledAlways, &AppExit},
    // View
    {kViewToolbar, "&Toolbar", kNoKey, kNoToolBarPicture, "Show or hide the tool bar", kNoHelpContext,
     EnabledAlways, &ViewToolbar, EMenuRefresh::Keep, kToggle},
    {kViewStatusBar, "&Status Bar", kNoKey, kNoToolBarPicture, "Show or hide the status bar", kNoHelpContext,
     EnabledAlways, &ViewStatusBar, EMenuRefresh::Keep, kToggle},
    // Tools
    {kUnitSettings, "Unit Settings...", kNoKey, kNoToolBarPicture,
     "Choose the units lengths, areas and weights are shown in", kUnitSettings, EnabledWithJob,
     &OnView<&CJobView::OnUnitSettings>, kRebuild},
    {kManageInventory, "Manage Inventory...", kNoKey, 11,
     "Edit the stock plates and materials of the inventory", kManageInventory, EnabledAlways,
     &OnApp<&CAnulexApp::OnManageInventory>},
    {kAddStockCustomColumns, "Add Stock Custom Columns...", kNoKey, kNoToolBarPicture,
     "Name the custom columns of the stock page", kNoHelpContext, EnabledAlways,
     &OnApp<&CAnulexApp::OnAddStockCustomColumns>},
    {kAddRingCustomColumns, "Add Ring Custom Columns...", kNoKey, kNoToolBarPicture,
     "Name the custom columns of the part page", kNoHelpContext, EnabledAlways,
     &OnApp<&CAnulexApp::OnAddRingCustomColumns>},
    {kRtfOutputSettings, "RTF Output Settings...", kNoKey, 6, "Choose what the report shows",
     kRtfOutputSettings, EnabledAlways, &OnApp<&CAnulexApp::OnRtfOutputSettings>},
    {kDxfSettings, "&Dxf Settings...", kNoKey, kNoToolBarPicture,
     "Choose the layers and texts of the DXF drawings", kNoHelpContext, EnabledWithJob,
     &OnView<&CJobView::OnDxfSettings>, kRebuild},
    {kDrawingSettings, "Drawing Settings...", kNoKey, 5, "Choose the colours of the layout drawings",
     kNoHelpContext, EnabledAlways, &OnApp<&CAnulexApp::OnDrawingSettings>},
    {kCustomizeHeader, "&Customize Header...", kNoKey, 4, "Edit the header of the job's report",
     kNoHelpContext, EnabledWithJob, &OnView<&CJobView::OnCustomizeHeader>, kRebuild},
    // Window
    {kWindowNew, "&New Window", kNoKey, kNoToolBarPicture, "Open another window on the active job",
     kNoHelpContext, EnabledWithJob, &OnJob<WindowNew>, kRebuild},
    {kWindowCascade, "&Cascade", kNoKey, kNoToolBarPicture, "Arrange the job windows so that they overlap",
     kNoHelpContext, EnabledWithJob, &OnJob<WindowCascade>, kRebuild},
    {kWindowTile, "&Tile", kNoKey, kNoToolBarPicture, "Arrange the job windows side by side", kNoHelpContext,
     EnabledWithJob, &OnJob<WindowTile>, kRebuild},
    {kWindowArrange, "&Arrange Icons", kNoKey, kNoToolBarPicture, "Arrange the minimized job windows",
     kNoHelpContext, EnabledWithJob, &OnJob<WindowArrange>, kRebuild},
    {kNextPane, "Next Pane", Qt::Key_F6, kNoToolBarPicture, "Move to the next pane of the job window",
     kNoHelpContext, EnabledWithJob, &OnJob<NextPane>},
    {kPreviousPane, "Previous Pane", Qt::SHIFT | Qt::Key_F6, kNoToolBarPicture,
     "Move to the previous pane of the job window", kNoHelpContext, EnabledWithJob, &OnJob<PreviousPane>},
    // Help
    {kHelpFinder, "&Help Topics", kNoKey, kNoToolBarPicture, "List the help topics", kNoHelpContext,
     EnabledAlways, &HelpFinder},
    {kHelp, "Help", Qt::Key_F1, kNoToolBarPicture, "Show the help of the task at hand", kNoHelpContext,
     EnabledAlways, &Help},
    {kContextHelp, "Help on what is clicked next", Qt::SHIFT | Qt::Key_F1, 12,
     "Show the help of the button, menu or window clicked next", kNoHelpContext, EnabledAlways, &ContextHelp},
    {kTutorials, "&Tutorials", kNoKey, kNoToolBarPicture, "Open the tutorials", kNoHelpContext, EnabledAlways,
     &OnApp<&CAnulexApp::OnTutorials>},
    {kSupportPage, "&Support Page", kNoKey, kNoToolBarPicture, "Open the support page on the web",
     kNoHelpContext, EnabledAlways, &OnApp<&CAnulexApp::OnSupportPage>},
    {kDownloadDemos, "&Download Demo Movies", kNoKey, kNoToolBarPicture,
     "Open the web page of the demonstration movies", kNoHelpContext, EnabledAlways,
     &OnApp<&CAnulexApp::OnDownloadDemos>},
    {kTipOfTheDay, "Ti&p of the Day...", kNoKey, kNoToolBarPicture, "Show a tip on using the program",
     kNoHelpContext, EnabledAlways, &OnApp<&CAnulexApp::OnTipOfTheDay>},
    {kCheckForUpdates, "Check for updates...", kNoKey, kNoToolBarPicture,
     "Look for a newer version of the program", kNoHelpContext, EnabledAlways, nullptr},
    {kMakerWebSite, "Kestrane on Web", kNoKey, kNoToolBarPicture, "Open Kestrane's web site", kNoHelpContext,
     EnabledAlways, &OnApp<&CAnulexApp::OnMakerWebSite>},
    {kAppAbout, "&About Anulex...", kNoKey, 13, "Show the program's name and version", kNoHelpContext,
     EnabledAlways, &OnApp<&CAnulexApp::OnAppAbout>},
    {kOrderOnline, "&Order Online", kNoKey, kNoToolBarPicture, "Open the web page to order the program",
     kNoHelpContext, EnabledAlways, &OnApp<&CAnulexApp::OnOrderOnline>},
};

// Separators and the other special entries share the lists with command numbers, so no command may
// be numbered 0, -1 or -2.
constexpr int kSep = kMenuSeparator;

// File menu without a job: New, Open, Print Setup, the recent files, Exit.
constexpr int kFileWithoutJob[] = {kFileNew, kFileOpen,        kSep,    kFilePrintSetup,
                                   kSep,     kMenuRecentFiles, kAppExit};
// No separator is listed between the recent files and Exit because the recent files bring their
// own. With two files the end reads separator, file, file, separator, Exit; with none it reads
// separator, Exit, without a doubled line.
constexpr int kFileWithJob[] = {
    kFileNew,       kFileOpen,     kFileClose,     kFileSave,         kFileSaveAs,     kSep,
    kSaveAsDefault, kSep,          kFilePrint,     kFilePrintPreview, kFilePrintSetup, kSep,
    kOptimizeJob,   kSep,          kShowRtfOutput, kMultipleLayouts,  kExportDxf,      kGenerateNc,
    kSep,           kFileSendMail, kSep,           kMenuRecentFiles,  kAppExit};
// Used by both menu bars, so a change here shows with and without a job.
constexpr int kView[] = {kViewToolbar, kViewStatusBar};
constexpr int kHelpWithoutJob[] = {kHelpFinder, kSep, kAppAbout};
// This menu is offered only with a job, although some of its commands are always enabled. Without
// a job those are left to their tool bar picture, if they have one.
constexpr int kTools[] = {
    kUnitSettings,         kSep, kManageInventory,   kSep,         kAddStockCustomColumns,
    kAddRingCustomColumns, kSep, kRtfOutputSettings, kDxfSettings, kDrawingSettings,
    kCustomizeHeader};
// The window list adds its own separator, so none is written before it. The two pane commands are
// in no menu and are reached by F6 and Shift+F6.
constexpr int kWindow[] = {kWindowNew, kWindowCascade, kWindowTile, kWindowArrange, kMenuWindowList};
constexpr int kHelpWithJob[] = {kHelpFinder,    kTutorials,   kSep,      kSupportPage,
                                kDownloadDemos, kTipOfTheDay, kSep,      kCheckForUpdates,
                                kMakerWebSite,  kSep,         kAppAbout, kOrderOnline};

// The entries only view the number lists above, which must therefore live as long as the program;
// a temporary list would leave a dangling span.
const CMenuLayout kWithoutJob[] = {
    {"&File", kFileWithoutJob},
    {"&View", kView},
    {"&Help", kHelpWithoutJob},
};
const CMenuLayout kWithJob[] = {
    {"&File", kFileWithJob}, {"&View", kView},        {"Tools", kTools},
    {"&Window", kWindow},    {"&Help", kHelpWithJob},
};
} // namespace

// The span points into the static table, so callers may keep it, and pointers to its rows, for the
// whole run.
std::span<const CCommand> Commands() {
    return kCommands;
}

const CCommand* FindCommand(int id) {
    // A plain search from the first row, cheap enough for a table this short, and it lets rows be
    // grouped by menu instead of sorted by number.
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [id](const CCommand& command) { return command.id == id; });
    // An unknown number gives null, and so do the special menu entries, so callers walking a menu
    // list must sort those out or test the result.
    return found != std::end(kCommands) ? found : nullptr;
}

std::span<const CMenuLayout> MenusWithoutJob() {
    return kWithoutJob;
}

std::span<const CMenuLayout> MenusWithJob() {
    return kWithJob;
}
