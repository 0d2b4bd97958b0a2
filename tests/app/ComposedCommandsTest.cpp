// The program as main() composes it, driven as the user drives it: every
// command of the command table and every item of a grid's right-click menu
// shows its effect (a dialog, a message, a change), so a command that is
// wired to nothing fails here.
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "app/CPrintSetup.h"
#include "app/CommandTable.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CStockPage.h"
#include "foundation/grid/CGridFindDialog.h"
#include "foundation/grid/CSGridWnd.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/QStringPrinter.h"
#include "support/gui/PopupMenuDriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

// The class name comes from Qt's meta-object, so a dialog class without its own Q_OBJECT is noted
// under the name of its nearest base that has one.
struct SeenDialog {
    QString className;
    QString title;
};

// Every modal dialog that opens while the watch lives is noted and answered
// (Cancel unless told otherwise).
class ModalWatch {
public:
    // The answer runs from the timer, inside the dialog's own event loop. A test that needs the
    // dialog to do something passes an answer that fills it in and accepts it.
    explicit ModalWatch(std::function<void(QDialog&)> answer = [](QDialog& d) { d.reject(); })
        : m_answer(std::move(answer)) {
        // A modal dialog blocks the call that opened it, but its nested event loop still runs
        // timers. Polling every 5 ms therefore reaches the dialog while the test itself is stuck
        // in trigger() or a menu choice.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start();
    }
    // Looks through the whole history, so a dialog that was answered and closed long ago still
    // counts.
    bool Saw(const char* className) const {
        for (const SeenDialog& d : seen)
            if (d.className == QLatin1String(className))
                return true;
        return false;
    }

    std::vector<SeenDialog> seen;

private:
    // One tick handles one modal widget. A new one is noted and answered; one that is still there
    // on a later tick is closed by force, so an answer that has no effect cannot hang the test.
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (modal != m_last) {
            // Remembered before the answer runs, so the next tick knows this widget has had its
            // turn and does not note it twice.
            m_last = modal;
            seen.push_back({QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()});
            if (dialog) {
                // Returns after answering to give the dialog until the next tick to close. A modal
                // widget that is no QDialog has no answer and falls through to close() on the same
                // tick.
                m_answer(*dialog);
                return;
            }
        }
        // Still open after its answer, or no dialog at all: closed.
        if (dialog)
            dialog->reject();
        else
            modal->close();
    }

    std::function<void(QDialog&)> m_answer;
    QTimer m_timer;
    // A QPointer turns null when the dialog is deleted, so a later dialog that happens to get the
    // same address is still taken as new.
    QPointer<QWidget> m_last;
};

// The program started on a saved job with a result (plate P1, ring R1, disc
// D1), printing to a PDF file.
class ComposedProgram {
public:
    // Without a main frame the constructor stops early and leaves job null. A constructor cannot
    // report this with ASSERT, so the tests check frame before they use the other members.
    ComposedProgram() {
        frame = bed.StartApp().GetMainFrame();
        if (!frame)
            return;
        // Set before any command runs, so that output sent to this printer lands in the work
        // folder and not on a device.
        QPrinter& printer = bed.App()->GetPrintSetup().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(bed.WorkFolder() + "/printed.pdf");
        // WriteJob() has finished, and its own document is gone, before the program opens the
        // file. The program thus works on what was saved, not on the document that was optimized.
        job = bed.App()->GetDocManager().OpenDocumentFile(WriteJob());
        // Brings the menus up to date with the job just opened; the tests assert right afterwards
        // that their action is enabled.
        frame->UpdateMenus();
    }

    // The suffix follows the job's name without its extension: ".rtf" gives job.rtf and "_1_1.dxf"
    // gives job_1_1.dxf, both next to job.anj.
    QString OutputPath(const char* suffix) const { return bed.WorkFolder() + "/job" + suffix; }
    CJobView& View() const { return *job->GetView(); }
    CAnulexDoc& Doc() const { return job->GetDocument(); }
    int WindowCount() const { return static_cast<int>(bed.App()->GetDocManager().Frames().size()); }
    // A part of the path is enough, so callers need not know the folder. "job.rtf" does not match
    // job_L.rtf, which keeps the two reports apart.
    bool Opened(const QString& part) {
        for (const QString& path : bed.ui->opened)
            if (path.contains(part))
                return true;
        return false;
    }
    bool Said(const QString& part) {
        for (const QString& text : bed.ui->MessageTexts())
            if (text.contains(part))
                return true;
        return false;
    }

    // Declared first and so destroyed last: the frame and job pointers below refer to widgets of
    // the program that the bed runs.
    ShellTestBed bed;
    CMainFrame* frame = nullptr;
    // Turns null once the window is deleted, which is how the FileClose case recognises its
    // effect. View() and Doc() need it to be set.
    QPointer<CChildFrame> job;

private:
    // Uses EXPECT because ASSERT returns without a value and does not compile in a function that
    // returns one. A failed step is reported, but the path is still handed back.
    QString WriteJob() const {
        CAnulexDoc doc;
        AddPlateRingAndDisc(doc);
        EXPECT_EQ(doc.Optimize(), 1);
        const QString path = bed.WorkFolder() + "/job.anj";
        EXPECT_TRUE(doc.Save(path).Ok());
        return path;
    }
};

// Lets the effects of a command finish before they are checked. processEvents() leaves
// deleteLater() requests pending here, so they are sent explicitly; otherwise a closed window
// could still exist and job would not be null.
void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- every command of the command table

struct CommandEffect {
    int id;
    const char* effect; // what the user sees
    // Readies the program for the command (may be null).
    std::function<void(ComposedProgram&)> prepare;
    // Called after the command has run and events have settled, with the watch still alive. Unlike
    // prepare it must be set, since the test calls it without a check.
    std::function<bool(ComposedProgram&, const ModalWatch&)> seen;
};

// GoogleTest finds this overload through the struct's namespace, so it has to stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const CommandEffect& c, std::ostream* os) {
    *os << c.effect;
}

// The lambda keeps only the pointer, and it runs long after the table was built. Pass string
// literals, which live as long as the program; the same goes for the three helpers below that take
// text.
auto Dialog(const char* className) {
    return [className](ComposedProgram&, const ModalWatch& watch) { return watch.Saw(className); };
}

auto Desktop(const char* part) {
    return [part](ComposedProgram& p, const ModalWatch&) { return p.Opened(QString::fromLatin1(part)); };
}

auto Message(const char* part) {
    return [part](ComposedProgram& p, const ModalWatch&) { return p.Said(QString::fromLatin1(part)); };
}

auto OutputFile(const char* suffix) {
    return [suffix](ComposedProgram& p, const ModalWatch&) { return QFile::exists(p.OutputPath(suffix)); };
}

auto HelpShown() {
    return [](ComposedProgram& p, const ModalWatch&) { return !p.bed.ui->helpCalls.empty(); };
}

// Gives the pane commands a known starting point. The queued focus change is settled here, so a
// later change comes from the command.
void FocusTabs(ComposedProgram& p) {
    p.View().GetSheet().TabBar().setFocus();
    Settle();
}

// No focus at all counts as a failure: the command has to land on another widget, not merely take
// the focus from the tabs.
bool FocusLeftTabs(ComposedProgram& p, const ModalWatch&) {
    QWidget* focus = p.frame->focusWidget();
    return focus && focus != &p.View().GetSheet().TabBar();
}

using namespace AppId;

// A command with a handler needs a row here, or the coverage test below fails. The table must stay
// above its INSTANTIATE line: both are initialised at start-up in the order they are written, and
// ValuesIn copies the rows at that moment. The count of 3 for kFileNew means two windows already
// open plus the new one.
const CommandEffect kCommandEffects[] = {
    {kFileNew, "FileNewOpensAnotherJobWindow", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return p.WindowCount() == 3; }},
    {kFileOpen, "FileOpenAsksForAFile", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return p.bed.ui->openRequests.size() == 1; }},
    {kFileClose, "FileCloseClosesTheJobWindow", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return p.job.isNull(); }},
    {kFileSave, "FileSaveWritesTheChangedJob", [](ComposedProgram& p) { p.Doc().SetModifiedFlag(true); },
     [](ComposedProgram& p, const ModalWatch&) { return !p.Doc().IsModified(); }},
    {kFileSaveAs, "FileSaveAsAsksForAName", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return p.bed.ui->saveRequests.size() == 1; }},
    {kSaveAsDefault, "SaveAsDefaultAsksFirst",
     [](ComposedProgram& p) { p.bed.ui->messageAnswers = {MsgAnswer::No}; },
     Message("Current items will be saved as default")},
    {kFilePrint, "PrintShowsThePrintDialog", nullptr, Dialog("QPrintDialog")},
    {kFilePrintPreview, "PrintPreviewShowsThePreview", nullptr, Dialog("QPrintPreviewDialog")},
    {kFilePrintSetup, "PrintSetupShowsThePageSetup", nullptr, Dialog("QPageSetupDialog")},
    {kOptimizeJob, "OptimizeJobEndsOnTheSummaryPage", nullptr,
     [](ComposedProgram& p, const ModalWatch&) {
         // The job was saved with a result, so HasResults() would hold without the command. The
         // move to the summary page is what shows that it ran.
         return p.View().GetSheet().GetActiveIndex() == CSSheet::kSummary && p.Doc().HasResults();
     }},
    {kShowRtfOutput, "ShowRtfOutputWritesAndOpensTheReport", nullptr,
     [](ComposedProgram& p, const ModalWatch& w) { return OutputFile(".rtf")(p, w) && p.Opened("job.rtf"); }},
    {kMultipleLayouts, "MultipleLayoutsWritesAndOpensThePage", nullptr,
     [](ComposedProgram& p, const ModalWatch& w) {
         // The file must both exist and have been handed to the desktop; a page that is written
         // but not shown fails.
         return OutputFile("_L.rtf")(p, w) && p.Opened("job_L.rtf");
     }},
    {kExportDxf, "ExportDxfWritesADrawingPerLayout", nullptr, OutputFile("_1_1.dxf")},
    {kGenerateNc, "GenerateNcWritesAProgramPerLayout", nullptr, OutputFile("_1.PGM")},
    {kFileSendMail, "SendMailAttachesTheJobFile", nullptr,
     [](ComposedProgram& p, const ModalWatch&) {
         // The count is tested first, which keeps mails[0] from being read when no mail was sent.
         return p.bed.ui->mails.size() == 1 && p.bed.ui->mails[0].attachment.endsWith("job.anj");
     }},
    {kAppExit, "ExitClosesTheMainWindow", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return !p.frame->isVisible(); }},
    {kViewToolbar, "ToolbarHidesTheToolBar", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return p.frame->ToolBar()->isHidden(); }},
    {kViewStatusBar, "StatusBarHidesTheStatusBar", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return p.frame->statusBar()->isHidden(); }},
    {kUnitSettings, "UnitSettingsShowsTheUnitsDialog", nullptr, Dialog("CSetMeasureUnitsDlg")},
    {kManageInventory, "ManageInventoryShowsTheInventory", nullptr, Dialog("CStockEditDlg")},
    {kAddStockCustomColumns, "StockCustomColumnsShowsTheColumnsDialog", nullptr,
     Dialog("CCustomColSettingsDlg")},
    {kAddRingCustomColumns, "RingCustomColumnsShowsTheColumnsDialog", nullptr,
     Dialog("CCustomColSettingsDlg")},
    {kRtfOutputSettings, "RtfOutputSettingsShowsTheReportSettings", nullptr, Dialog("CRtfOutputSettings")},
    {kDxfSettings, "DxfSettingsShowsTheDxfDialog", nullptr, Dialog("CDxfInfoDialog")},
    {kDrawingSettings, "DrawingSettingsShowsTheDrawingDialog", nullptr, Dialog("CDrawSetDlg")},
    {kCustomizeHeader, "CustomizeHeaderOpensTheHeaderTemplate", nullptr, Desktop("Header.rtf")},
    {kWindowNew, "NewWindowOpensASecondWindowOnTheJob", nullptr,
     [](ComposedProgram& p, const ModalWatch&) {
         return p.bed.App()->GetDocManager().FramesOf(p.Doc()).size() == 2;
     }},
    {kWindowCascade, "CascadeRestoresTheMaximisedWindows", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return !p.job->isMaximized(); }},
    {kWindowTile, "TileRestoresTheMaximisedWindows", nullptr,
     [](ComposedProgram& p, const ModalWatch&) { return !p.job->isMaximized(); }},
    {kWindowArrange, "ArrangeIconsLinesUpTheIcons",
     [](ComposedProgram& p) {
         // Moves the minimised window to x 300 first, so finding it at x 0 afterwards is the work
         // of the command and not of its first position.
         p.job->showMinimized();
         p.job->move(300, 200);
     },
     [](ComposedProgram& p, const ModalWatch&) { return p.job->pos().x() == 0; }},
    {kNextPane, "NextPaneMovesTheFocus", &FocusTabs, &FocusLeftTabs},
    {kPreviousPane, "PreviousPaneMovesTheFocus", &FocusTabs, &FocusLeftTabs},
    {kHelpFinder, "HelpTopicsShowsTheHelp", nullptr, HelpShown()},
    {kHelp, "HelpShowsTheHelpOfThePage", nullptr, HelpShown()},
    {kContextHelp, "ContextHelpWaitsForTheClick", nullptr,
     [](ComposedProgram&, const ModalWatch&) {
         // The mode is read before it is left. Leaving it matters because it belongs to the whole
         // application and would otherwise swallow clicks in later cases.
         const bool waiting = QWhatsThis::inWhatsThisMode();
         QWhatsThis::leaveWhatsThisMode();
         return waiting;
     }},
    {kTutorials, "TutorialsOpensTheTutorial", nullptr, Desktop("anulex_tutor.html")},
    {kSupportPage, "SupportPageOpensTheWebPage", nullptr, Desktop("anulexver=221")},
    {kDownloadDemos, "DownloadDemosOpensTheWebPage", nullptr, Desktop("anulexver=221")},
    {kTipOfTheDay, "TipOfTheDayShowsATip", nullptr, Dialog("CTipDlg")},
    {kMakerWebSite, "MakerWebSiteOpensTheWebPage", nullptr, Desktop("anulexver=221")},
    {kAppAbout, "AboutShowsTheAboutBox", nullptr, Dialog("CAboutDlg")},
    {kOrderOnline, "OrderOnlineOpensTheWebPage", nullptr, Desktop("anulexver=221")},
};

// Guards the table rather than the commands: it compares ids only, and the parameterised test
// below checks the effects. EXPECT lets one run list all the commands that lack a row.
TEST(ComposedCommands, EveryCommandWithAHandlerHasItsEffectCase) {
    for (const CCommand& command : Commands()) {
        if (!command.handler)
            continue;
        const bool covered = std::any_of(std::begin(kCommandEffects), std::end(kCommandEffects),
                                         [&command](const CommandEffect& c) { return c.id == command.id; });
        EXPECT_TRUE(covered) << command.menuText;
    }
}

// The fixture is empty and only carries the parameter type. Each case builds its own
// ComposedProgram, so no window or document passes from one case to the next.
class CommandEffectTest : public ::testing::TestWithParam<CommandEffect> {};

TEST_P(CommandEffectTest, ChosenAsTheMenuDoesItShowsItsEffect) {
    const CommandEffect& c = GetParam();
    ComposedProgram program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_FALSE(program.job.isNull());
    // The commands act on the active window, so the saved job has to be the one in front before
    // anything is triggered.
    ASSERT_EQ(program.frame->ActiveChild(), program.job.data());
    if (c.prepare)
        c.prepare(program);
    // Drops what was said during start-up and preparation, so that Said() can only find messages
    // of the command itself. Answers queued by prepare are stored elsewhere and stay.
    program.bed.ui->messages.clear();
    QAction* action = program.frame->Action(c.id);
    ASSERT_NE(action, nullptr);
    // trigger() does nothing on a disabled action. Checking here tells a disabled command from one
    // that runs without effect.
    ASSERT_TRUE(action->isEnabled());
    // Must exist before the trigger, because a modal dialog keeps trigger() from returning until
    // the watch has answered it.
    ModalWatch watch;
    action->trigger();
    Settle();
    EXPECT_TRUE(c.seen(program, watch)) << program.bed.ui->MessageTexts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandEffectTest, ::testing::ValuesIn(kCommandEffects),
                         [](const ::testing::TestParamInfo<CommandEffect>& testCase) {
                             // The effect text becomes part of the test's name, so it has to be
                             // unique in the table and made of ASCII letters, digits or
                             // underscores, without blanks.
                             return std::string(testCase.param.effect);
                         });

// ---- the Details page's output buttons are the menu's commands

struct OutputButtonCase {
    // The label must equal the button's text exactly, dots included. The output is a suffix for
    // OutputPath().
    const char* text;
    int command;
    const char* output;
};

void PrintTo(const OutputButtonCase& c, std::ostream* os) {
    *os << c.text;
}

class DetailsButtonTest : public ::testing::TestWithParam<OutputButtonCase> {};

// Checks two things: the click goes through the very action the menu uses, and the output file
// appears. A button with its own copy of the command would write the file but fail the count.
TEST_P(DetailsButtonTest, RunsTheCommandOfTheMenu) {
    const OutputButtonCase& c = GetParam();
    ComposedProgram program;
    ASSERT_NE(program.frame, nullptr);
    CSSheet& sheet = program.View().GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kDetails));
    QPushButton* button = nullptr;
    for (QPushButton* b : sheet.GetPage(CSSheet::kDetails)->findChildren<QPushButton*>())
        if (b->text() == QLatin1String(c.text))
            button = b;
    ASSERT_NE(button, nullptr);
    // The spy has to be connected before the click. A count of exactly 1 also catches a button
    // that is wired twice.
    QSignalSpy ran(program.frame->Action(c.command), &QAction::triggered);
    button->click();
    Settle();
    EXPECT_EQ(ran.count(), 1);
    EXPECT_TRUE(QFile::exists(program.OutputPath(c.output)))
        << program.bed.ui->MessageTexts().join('|').toStdString();
}

const OutputButtonCase kOutputButtons[] = {
    {"Show RTF Output", kShowRtfOutput, ".rtf"},
    {"Multiple layouts on a page", kMultipleLayouts, "_L.rtf"},
    {"Export Layouts as DXF", kExportDxf, "_1_1.dxf"},
    {"Generate NC Code...", kGenerateNc, "_1.PGM"},
};

INSTANTIATE_TEST_SUITE_P(FourOutputs, DetailsButtonTest, ::testing::ValuesIn(kOutputButtons),
                         [](const ::testing::TestParamInfo<OutputButtonCase>& testCase) {
                             // Numbered names (output0 to output3) are used because the button
                             // labels contain blanks and dots, which test names may not.
                             return "output" + std::to_string(testCase.index);
                         });

// ---- the grids' right-click menus

CSGridWnd& PageGrid(CJobView& view, int page) {
    CSSheet& sheet = view.GetSheet();
    // The page is brought to the front first, since the right-click later needs a grid that is
    // shown. EXPECT is used because the function has to return a reference.
    EXPECT_TRUE(sheet.SetActivePage(page));
    if (page == CSSheet::kStocks)
        return *sheet.StockPage().Grid();
    if (page == CSSheet::kDisc)
        return *sheet.DiscPage().Grid();
    // Any page other than the stock and disc pages ends here, so a case for a further page needs
    // its own branch above.
    return *sheet.RingsPage().Grid();
}

// Right-clicks the cell and picks the menu item whose text starts with `item`.
QString ChooseCellItem(CSGridWnd& grid, int row, int col, const QString& item) {
    // This menu is built only to read its texts and is never shown. A menu text may carry a
    // shortcut after a tab, which the cases leave out, so the short name is widened to the full
    // text before choosing.
    std::unique_ptr<QMenu> menu = grid.BuildPopupMenu(col);
    // Stays as given when no item matches, so the lookup itself does not fail; the callers compare
    // the returned text.
    QString text = item;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(item))
            text = action->text();
    // Grid rows and columns count from 1, the Qt model's from 0: cell (1, 1) is index (0, 0).
    // visualRect() gives viewport coordinates, which is why the viewport and not the grid receives
    // the click.
    const QPoint at = grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
    return ChoosePopupItem(grid.viewport(), at, text);
}

struct ExpressionCase {
    const char* name;
    int page;
    int col;
    const char* item;
    const char* title;
    const char* expression;
    const char* result;
};

// The results follow from the sample job's first rows. "$X" is the cell's own value: a ring's
// inner diameter of 100 with "$X + 10" gives 110. "$N" comes out as 1 for the single selected
// cell, so "$X-$N" turns P1 into P1-1. Changing the sample parts means changing these results.
const ExpressionCase kExpressionCases[] = {
    {"StocksLength", CSSheet::kStocks, CStockPage::kLength, "Evaluate Expression...",
     "Input Expression for Selected Cells", "$X * 2", "4000"},
    {"StocksName", CSSheet::kStocks, CStockPage::kName, "Format Expression...", "Edit String Expression",
     "$X-$N", "P1-1"},
    {"DiscOd", CSSheet::kDisc, CPartPage::kOd, "Evaluate Expression...",
     "Input Expression for Selected Cells", "$X * 2", "160"},
    {"DiscName", CSSheet::kDisc, CPartPage::kName, "Format Expression...", "Edit String Expression", "$X-$N",
     "D1-1"},
    {"RingsOd", CSSheet::kRings, CPartPage::kOd, "Evaluate Expression...",
     "Input Expression for Selected Cells", "$X * 2", "600"},
    {"RingsId", CSSheet::kRings, CPartPage::kId, "Evaluate Expression...",
     "Input Expression for Selected Cells", "$X + 10", "110"},
    {"RingsName", CSSheet::kRings, CPartPage::kName, "Format Expression...", "Edit String Expression",
     "$X-$N", "R1-1"},
};

void PrintTo(const ExpressionCase& c, std::ostream* os) {
    *os << c.name;
}

class GridExpressionMenuTest : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(GridExpressionMenuTest, OpensTheExpressionDialogAndFillsTheCell) {
    const ExpressionCase& c = GetParam();
    ComposedProgram program;
    ASSERT_NE(program.frame, nullptr);
    CSGridWnd& grid = PageGrid(program.View(), c.page);
    // The selection decides which cells the expression fills, so it is set before the menu opens.
    grid.SelectRange(CGridRange::Cell(1, c.col));
    const QString expression = QString::fromLatin1(c.expression);
    // Types the expression into the dialog's first line edit and accepts. The default answer would
    // cancel and leave the cell as it was. The text is captured by value, so the answer does not
    // depend on the local variable.
    ModalWatch watch([expression](QDialog& dialog) {
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setText(expression);
        dialog.accept();
    });
    EXPECT_EQ(ChooseCellItem(grid, 1, c.col, QString::fromLatin1(c.item)), QString::fromLatin1(c.item));
    Settle();
    // ASSERT, because the next lines read seen[0]. Exactly one dialog also means that no second
    // one, such as a modal complaint about the expression, came up.
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(watch.seen[0].className, "CEditValueDlg");
    EXPECT_EQ(watch.seen[0].title, QString::fromLatin1(c.title));
    EXPECT_EQ(grid.GetValueRowCol(1, c.col), QString::fromLatin1(c.result));
    // The new value must also count as an edit, not just appear in the cell.
    EXPECT_TRUE(grid.GetModifiedFlag());
}

INSTANTIATE_TEST_SUITE_P(EveryPage, GridExpressionMenuTest, ::testing::ValuesIn(kExpressionCases),
                         [](const ::testing::TestParamInfo<ExpressionCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// Every item of the Disc page's menu, chosen on the first row's name cell.
struct MenuItemCase {
    const char* item;
    const char* effect;
    // Runs after the test has selected cell (1, 1), so it may replace that selection, as the
    // Delete case does with a whole row.
    std::function<void(CSGridWnd&)> prepare;
    std::function<bool(CSGridWnd&, ComposedProgram&, const ModalWatch&)> seen;
};

void PrintTo(const MenuItemCase& c, std::ostream* os) {
    *os << c.effect;
}

const MenuItemCase kMenuItems[] = {
    {"Find In Column...", "FindShowsTheFindDialog", nullptr,
     [](CSGridWnd& grid, ComposedProgram&, const ModalWatch&) {
         // Looked up as a child of the grid and required to be visible still. A modal dialog would
         // have been rejected by the watch by now, so this case also needs the find dialog to be
         // modeless.
         auto* find = grid.findChild<CGridFindDialog*>();
         return find && find->isVisible();
     }},
    {"Cut", "CutTakesTheCellToTheClipboard", nullptr,
     [](CSGridWnd& grid, ComposedProgram&, const ModalWatch&) {
         // Both halves are needed: the clipboard check alone would pass for a plain copy.
         // trimmed() drops white space around the copied text, such as a line end.
         return QApplication::clipboard()->text().trimmed() == "D1" && grid.GetValueRowCol(1, 1).isEmpty();
     }},
    {"Copy", "CopyPutsTheCellOnTheClipboard", [](CSGridWnd&) { QApplication::clipboard()->clear(); },
     [](CSGridWnd&, ComposedProgram&, const ModalWatch&) {
         // The clipboard outlives a case, and the Cut case leaves "D1" on it too. Clearing it in
         // prepare makes sure the text found here was put there by Copy.
         return QApplication::clipboard()->text().trimmed() == "D1";
     }},
    {"Paste", "PasteFillsTheCell", [](CSGridWnd&) { QApplication::clipboard()->setText("D9"); },
     [](CSGridWnd& grid, ComposedProgram&, const ModalWatch&) { return grid.GetValueRowCol(1, 1) == "D9"; }},
    // The page keeps its last row and says so.
    {"Delete", "DeleteOfTheLastRowIsRefused",
     [](CSGridWnd& grid) { grid.SelectRange(CGridRange::Rows(1, 1)); },
     [](CSGridWnd& grid, ComposedProgram& p, const ModalWatch&) {
         // Checks the row as well as the message, so a refusal that is announced after the row has
         // already gone fails.
         return grid.GetValueRowCol(1, 1) == "D1" && p.Said("Cannot Delete Last Row");
     }},
    {"Append Row", "AppendRowAddsARow", nullptr,
     [](CSGridWnd& grid, ComposedProgram&, const ModalWatch&) { return grid.GetRowCount() == 2; }},
    {"Format Expression...", "FormatShowsTheExpressionDialog", nullptr,
     [](CSGridWnd&, ComposedProgram&, const ModalWatch& watch) { return watch.Saw("CEditValueDlg"); }},
};

class GridMenuItemTest : public ::testing::TestWithParam<MenuItemCase> {};

TEST_P(GridMenuItemTest, ChosenOnACellItShowsItsEffect) {
    const MenuItemCase& c = GetParam();
    ComposedProgram program;
    ASSERT_NE(program.frame, nullptr);
    CSGridWnd& grid = PageGrid(program.View(), CSSheet::kDisc);
    // The cases count on a single row: Append Row expects 2 afterwards, and Delete is refused only
    // because the row is the last one.
    ASSERT_EQ(grid.GetRowCount(), 1);
    grid.SelectRange(CGridRange::Cell(1, 1));
    if (c.prepare)
        c.prepare(grid);
    ModalWatch watch;
    // The chosen text may end in a tab and a shortcut; the part before the tab must be the item
    // asked for. This catches a prefix that matched a longer item.
    EXPECT_EQ(ChooseCellItem(grid, 1, 1, QString::fromLatin1(c.item)).section(u'\t', 0, 0),
              QString::fromLatin1(c.item));
    Settle();
    EXPECT_TRUE(c.seen(grid, program, watch)) << program.bed.ui->MessageTexts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryItem, GridMenuItemTest, ::testing::ValuesIn(kMenuItems),
                         [](const ::testing::TestParamInfo<MenuItemCase>& testCase) {
                             return std::string(testCase.param.effect);
                         });

// Works in the opposite direction to the cases above: it starts from the real menu, so an item
// added to the grid without a row in kMenuItems is reported by name.
TEST(GridMenu, EveryEnabledItemOfAPageGridHasItsEffectCase) {
    ComposedProgram program;
    ASSERT_NE(program.frame, nullptr);
    CSGridWnd& grid = PageGrid(program.View(), CSSheet::kDisc);
    // The name column offers every item but "Evaluate Expression..." (covered above).
    const std::unique_ptr<QMenu> menu = grid.BuildPopupMenu(CPartPage::kName);
    for (QAction* action : menu->actions()) {
        // Separators have no effect to test, and a disabled item cannot be chosen, so neither
        // needs a case.
        if (action->isSeparator() || !action->isEnabled())
            continue;
        // Cuts off the shortcut after the tab, because the comparison below is for equality and
        // the table holds bare names.
        const QString item = action->text().section(u'\t', 0, 0);
        const bool covered = std::any_of(std::begin(kMenuItems), std::end(kMenuItems),
                                         [&item](const MenuItemCase& c) { return item == c.item; });
        EXPECT_TRUE(covered) << item.toStdString();
    }
}

} // namespace
