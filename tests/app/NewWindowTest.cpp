/*
 * Checks that several windows on one job behave as views of a single document. The fixtures start
 * the program on a test bed, open a second window through the menu command, change something in
 * one window and read what the other shows. Edits go into a grid first and reach the document when
 * the page is left or another window is activated; from there they reach the other window. Closed
 * windows go away by deferred deletion, so Flush() must come before titles or window counts are
 * read.
 */
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/grid/CSGridWnd.h"
#include "model/CAnulexDoc.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Starts the program with the untitled job window it opens by itself. `first` is that window; it
// belongs to the program and must not be used after a test has closed it.
class NewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        first = frame->ActiveChild();
        ASSERT_NE(first, nullptr);
    }
    // Relies on the new window becoming the active one. If the command opened nothing, the old
    // window comes back, so tests compare the result with the window they had.
    CChildFrame* OpenSecond() {
        frame->Action(AppId::kWindowNew)->trigger();
        return frame->ActiveChild();
    }
    // Not a plain getter: it turns the window to its Disc page, which also leaves the page shown
    // before. It does not activate the window. EXPECT is used because a function that returns a
    // reference cannot hold an ASSERT.
    static CSGridWnd& DiscGrid(CChildFrame& window) {
        CSSheet& sheet = qobject_cast<CJobView*>(window.GetView())->GetSheet();
        EXPECT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
        return *sheet.DiscPage().Grid();
    }
    QStringList WindowMenu() {
        // The list of open windows is brought up to date before it is read. The texts keep their
        // ampersands, so an entry reads "&1 Anulex1:1".
        frame->UpdateMenus();
        QStringList items;
        for (QAction* bar : frame->menuBar()->actions())
            if (bar->text() == "&Window")
                for (QAction* action : bar->menu()->actions())
                    items << action->text();
        return items;
    }
    // Delivers the pending deferred deletions at once, as no event loop runs here to do it.
    void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ShellTestBed bed;
    CMainFrame* frame = nullptr;
    CChildFrame* first = nullptr;
};

} // namespace

TEST_F(NewWindowTest, ASecondWindowShowsTheSameJobAndBothAreNumbered) {
    EXPECT_TRUE(frame->Action(AppId::kWindowNew)->isEnabled());
    CChildFrame* second = OpenSecond();
    ASSERT_NE(second, first);
    // Compares addresses: both windows must hold the very same document, not equal copies.
    EXPECT_EQ(&second->GetDocument(), &first->GetDocument());
    // The first window is renamed too; its number appears once a second window exists.
    EXPECT_EQ(first->windowTitle(), "Anulex1:1");
    EXPECT_EQ(second->windowTitle(), "Anulex1:2");
    EXPECT_EQ(bed.App()->GetDocManager().Frames().size(), 2u);
    EXPECT_TRUE(WindowMenu().contains("&1 Anulex1:1"));
    EXPECT_TRUE(WindowMenu().contains("&2 Anulex1:2"));
}

TEST_F(NewWindowTest, AWindowShowsTheJobAsItStandsWhenActivated) {
    CChildFrame* second = OpenSecond();
    CSGridWnd& grid = DiscGrid(*second);
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kName), QStringLiteral("Washer-7"));
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kOd), QStringLiteral("40"));
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kQty), QStringLiteral("3"));
    // The values were set by code and not typed, so the grid is marked as edited by hand for the
    // page to have something to store.
    grid.SetModifiedFlag(true);
    // Fetched before the window is activated, so the first window's Disc page is already on show
    // and the activation itself has to bring in the new row.
    CSGridWnd& firstGrid = DiscGrid(*first);
    // Does two things the checks rely on: the second window's edit is stored in the document, and
    // the first window then shows the job as it stands.
    frame->MdiArea()->setActiveSubWindow(first);
    EXPECT_EQ(first->GetDocument().GetRingCount(), 1);
    EXPECT_EQ(firstGrid.GetValueRowCol(1, CPartPage::kName), "Washer-7");
}

TEST_F(NewWindowTest, OnlyTheLastWindowOfAJobAsksToSave) {
    CChildFrame* second = OpenSecond();
    // The flag belongs to the shared document, so both windows now have unsaved changes. Closing
    // the second still asks nothing, because the job stays open in the first.
    first->GetDocument().SetModifiedFlag();
    EXPECT_TRUE(second->close());
    Flush();
    EXPECT_TRUE(bed.ui->messages.empty());
    // With one window left the number goes again, from "Anulex1:1" back to "Anulex1".
    EXPECT_EQ(first->windowTitle(), "Anulex1");
    EXPECT_EQ(bed.App()->GetDocManager().Frames().size(), 1u);

    // Cancel keeps the window open, so close() returns false and the same window can be closed
    // again below, this time with No.
    bed.ui->messageAnswers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(first->close());
    ASSERT_EQ(bed.ui->messages.size(), 1u);
    EXPECT_EQ(bed.ui->messages[0].text, "Save changes to Anulex1?");
    bed.ui->messageAnswers.push_back(MsgAnswer::No);
    EXPECT_TRUE(first->close());
    Flush();
    EXPECT_TRUE(bed.App()->GetDocManager().Frames().empty());
}

namespace {

// Two windows on a job that has a result; the second is active.
class TwoWindowsTest : public NewWindowTest {
protected:
    void SetUp() override {
        NewWindowTest::SetUp();
        job = bed.App()->GetDocManager().OpenDocumentFile(bed.WriteJobFile(QStringLiteral("two.anj")));
        ASSERT_NE(job, nullptr);
        // The newly opened job is active now; the menus must follow it before the optimise action
        // is triggered, as a disabled action ignores trigger().
        frame->UpdateMenus();
        frame->Action(AppId::kOptimizeJob)->trigger();
        ASSERT_TRUE(job->GetDocument().HasResults());
        // Opened after the job has its result, so the new window starts out showing it.
        second = OpenSecond();
        ASSERT_NE(second, job);
    }
    static CSSheet& Sheet(CChildFrame& window) { return window.GetView()->GetSheet(); }
    // The cast is unchecked and holds as long as the sheet keeps a CSummaryPage at kSummary.
    static CSummaryPage& Summary(CChildFrame& window) {
        return static_cast<CSummaryPage&>(*Sheet(window).GetPage(CSSheet::kSummary));
    }
    // What a window shows of the result: the two tabs and the Summary page's totals and tables.
    static QStringList Shown(CChildFrame& window) {
        CSSheet& sheet = Sheet(window);
        CSummaryPage& summary = Summary(window);
        // The page may not have been shown in this window yet; it has to be set up before its
        // fields and grids are read.
        summary.EnsureInitialized();
        QStringList shown{sheet.GetTabText(CSSheet::kSummary), sheet.GetTabText(CSSheet::kDetails)};
        for (int f = 0; f < CSummaryPage::kFieldCount; ++f)
            shown << summary.TotalField(CSummaryPage::Field(f))->text();
        // Rows and columns count from 1. An empty grid adds nothing, so a missing row changes the
        // length of the list and two windows compare equal only if they agree cell by cell.
        for (CSGridWnd* grid : {summary.LayoutGrid(), summary.RingGrid(), summary.StockGrid()})
            for (int r = 1; r <= grid->GetRowCount(); ++r)
                for (int c = 1; c <= grid->GetColCount(); ++c)
                    shown << grid->GetValueRowCol(r, c);
        return shown;
    }

    CChildFrame* job = nullptr;
    CChildFrame* second = nullptr;
};

} // namespace

// An edit, an optimisation and an accept in one window reach the other at
// once: the result tabs' marks and the Summary's contents agree all along.
TEST_F(TwoWindowsTest, BothWindowsShowTheSameResultAfterEveryChange) {
    ASSERT_TRUE(Sheet(*job).SetActivePage(CSSheet::kSummary));
    ASSERT_EQ(Shown(*job), Shown(*second));
    EXPECT_EQ(Sheet(*job).GetTabText(CSSheet::kSummary), "Summary");

    // An edit stored in the second window drops the result everywhere.
    CSGridWnd& grid = DiscGrid(*second);
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kName), QStringLiteral("Washer-7"));
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kOd), QStringLiteral("40"));
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kQty), QStringLiteral("3"));
    grid.SetModifiedFlag(true);
    // Leaving the Disc page stores the edit, and that is what drops the result. The job window is
    // not touched, yet its tabs must gain the "-x" and its table must empty.
    ASSERT_TRUE(Sheet(*second).SetActivePage(CSSheet::kSetting));
    EXPECT_FALSE(job->GetDocument().HasResults());
    EXPECT_EQ(Sheet(*job).GetTabText(CSSheet::kSummary), "Summary-x");
    EXPECT_EQ(Sheet(*job).GetTabText(CSSheet::kDetails), "Details-x");
    EXPECT_EQ(Summary(*job).LayoutGrid()->GetRowCount(), 0);
    EXPECT_EQ(Summary(*job).TotalField(CSummaryPage::kSheets)->text(), "0");

    // An optimisation in the second window brings it back in both.
    second->GetView()->OnOptimizeJob();
    ASSERT_TRUE(job->GetDocument().HasResults());
    EXPECT_EQ(Sheet(*job).GetTabText(CSSheet::kSummary), "Summary");
    EXPECT_EQ(Sheet(*job).GetTabText(CSSheet::kDetails), "Details");
    // Optimising also turns the window it was started from to its Summary page.
    EXPECT_EQ(Sheet(*second).GetActiveIndex(), CSSheet::kSummary);
    EXPECT_EQ(Shown(*job), Shown(*second));
    EXPECT_NE(Summary(*job).TotalField(CSummaryPage::kSheets)->text(), "0");

    // Rejecting the layout on the second window's Details page.
    ASSERT_TRUE(Sheet(*second).SetActivePage(CSSheet::kDetails));
    auto& details = static_cast<CDetailsPage&>(*Sheet(*second).GetActivePage());
    // Kept to show that the rejection really changes something; two windows that both failed to
    // update would still equal each other.
    const QStringList before = Shown(*job);
    details.OnRejectLayout();
    ASSERT_TRUE(Sheet(*second).SetActivePage(CSSheet::kSummary));
    EXPECT_NE(Shown(*job), before);
    EXPECT_EQ(Shown(*job), Shown(*second));
    // Row 1 is the rejected layout, seen in the window that did not reject it; its confirm column
    // now reads 0.
    EXPECT_EQ(Summary(*job).LayoutGrid()->GetValueRowCol(1, CSummaryPage::kLayoutConfirm), "0");
    // The message text is read only if the check fails, and then the list has a first entry.
    EXPECT_TRUE(bed.ui->messages.empty()) << bed.ui->messages.front().text.toStdString();
}

// The other window's Details page lets go of the layouts the result dropped.
TEST_F(TwoWindowsTest, TheDetailsPageOfTheOtherWindowForgetsADroppedLayout) {
    ASSERT_TRUE(Sheet(*job).SetActivePage(CSSheet::kDetails));
    auto& details = static_cast<CDetailsPage&>(*Sheet(*job).GetActivePage());
    ASSERT_NE(details.GetCurrentLayout(), nullptr);
    // The Details page of the other window holds a pointer to a layout. It must move to the first
    // layout of the new result and not keep the replaced one.
    second->GetView()->OnOptimizeJob(); // new layouts replace the shown one
    EXPECT_EQ(details.GetCurrentLayout(), job->GetDocument().GetJob().GetResult().GetLayoutAt(0));
    CSGridWnd& grid = DiscGrid(*second);
    grid.SetValueRange(CGridRange::Cell(1, CPartPage::kName), QStringLiteral("Washer-8"));
    grid.SetModifiedFlag(true);
    // Leaving the Disc page stores the new name and drops the result without a new one, so the
    // pointer must become null this time.
    ASSERT_TRUE(Sheet(*second).SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(details.GetCurrentLayout(), nullptr);
    EXPECT_FALSE(details.NumberEdit()->isEnabled());
    // Nothing of the dropped layout stays on show.
    EXPECT_EQ(details.UtilizationField()->text(), "0");
    EXPECT_EQ(details.PartsGrid()->GetValueRowCol(1, 1), "");
    EXPECT_FALSE(details.PlateLabel()->text().contains(QStringLiteral("Plate A")));
    // Renders the view at once, so painting that still used the dropped layout would show up here
    // and not in some later test.
    job->GetView()->grab(); // paints without the dropped layout
    EXPECT_TRUE(bed.ui->messages.empty());
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct WindowStateCase {
    const char* name;
    bool cascade;
};
// WithParamInterface adds just the parameter. TestWithParam would bring in ::testing::Test a
// second time, as NewWindowTest already derives from it.
class NewWindowStateTest : public NewWindowTest, public ::testing::WithParamInterface<WindowStateCase> {};

TEST_P(NewWindowStateTest, ANewWindowOpensAsTheWindowItCameFrom) {
    // The frame is given a size and shown, so that the sub-windows have real positions and sizes
    // to compare.
    frame->resize(1024, 768);
    frame->show();
    if (GetParam().cascade)
        frame->Action(AppId::kWindowCascade)->trigger();
    ASSERT_EQ(first->isMaximized(), !GetParam().cascade);
    // (The area shows one window maximised at a time: the one it activates.)
    CChildFrame* second = OpenSecond();
    EXPECT_EQ(second->isMaximized(), !GetParam().cascade);
    if (GetParam().cascade) {
        // A cascaded window has the same size as its source and lies lower, but must still fit
        // inside the visible area.
        EXPECT_EQ(second->size(), first->size());
        EXPECT_GT(second->pos().y(), first->pos().y());
        EXPECT_TRUE(frame->MdiArea()->viewport()->rect().contains(second->geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(States, NewWindowStateTest,
                         ::testing::Values(WindowStateCase{"Maximised", false},
                                           WindowStateCase{"Cascaded", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// F6 and Shift+F6 go round the panes of the job window: the page tabs and
// each table of the page in reading order.
TEST_F(TwoWindowsTest, NextAndPreviousPaneGoRoundThePage) {
    ASSERT_TRUE(Sheet(*second).SetActivePage(CSSheet::kSummary));
    // Reading order depends on where the tables lie, so the page has to be laid out before the
    // panes are walked.
    QApplication::processEvents(); // laid out, as the user sees it
    CSummaryPage& summary = Summary(*second);
    QAction* next = frame->Action(AppId::kNextPane);
    QAction* previous = frame->Action(AppId::kPreviousPane);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(previous->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    summary.LayoutGrid()->setFocus();
    // Starting from the layout table, the walk passes the other two tables and the tabs and ends
    // where it began, so going round is covered too.
    const QWidget* order[] = {summary.RingGrid(), summary.StockGrid(), &Sheet(*second).TabBar(),
                              summary.LayoutGrid()};
    for (const QWidget* expected : order) {
        next->trigger();
        // focusWidget() of the frame tells which child has its focus even if the desktop has not
        // made the frame the active window.
        EXPECT_EQ(frame->focusWidget(), expected);
    }
    previous->trigger();
    EXPECT_EQ(frame->focusWidget(), &Sheet(*second).TabBar());

    // A page without a table is one pane, entered at its first field.
    ASSERT_TRUE(Sheet(*second).SetActivePage(CSSheet::kSetting));
    // Starts from the tabs, so the next step must enter the page and the one after it must come
    // straight back, whatever the number of fields.
    Sheet(*second).TabBar().setFocus();
    next->trigger();
    QWidget* field = frame->focusWidget();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(Sheet(*second).GetActivePage()->isAncestorOf(field));
    next->trigger();
    EXPECT_EQ(frame->focusWidget(), &Sheet(*second).TabBar());
}
