/*
 * Covers several windows on one job. The New Window command opens a second frame on the same
 * document object, so the tests compare titles, grid contents and save questions between the two
 * frames. An edit made in one window travels through the shared job and appears in the other when
 * that one is activated. The job lives on until its last window closes, and only then does the
 * save question come up.
 */
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "foundation/grid/CSGridWnd.h"
#include "model/CAnulexDoc.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

class NewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(frame, nullptr);
        first = frame->ActiveChild();
        ASSERT_NE(first, nullptr);
    }
    // Returns the first window again if the command opened nothing, so a caller that needs a
    // second one should compare the two.
    CChildFrame* OpenSecond() {
        frame->Action(AppId::kWindowNew)->trigger();
        return frame->ActiveChild();
    }
    // Also switches the window to its disc page. The window's view must be a CJobView, as the cast
    // result is used directly. EXPECT is used because ASSERT returns without a value and would not
    // compile in a function that returns a reference.
    static CSGridWnd& DiscGrid(CChildFrame& window) {
        CSSheet& sheet = qobject_cast<CJobView*>(window.GetView())->GetSheet();
        EXPECT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
        return *sheet.DiscPage().Grid();
    }
    // Refreshes the menus first, so the list matches the windows open now; it is empty when there
    // is no Window menu.
    QStringList WindowMenu() {
        frame->UpdateMenus();
        QStringList items;
        for (QAction* bar : frame->menuBar()->actions())
            if (bar->text() == "&Window")
                for (QAction* action : bar->menu()->actions())
                    items << action->text();
        return items;
    }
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
    // The addresses are compared: both windows must share one document, not hold equal copies.
    EXPECT_EQ(&second->GetDocument(), &first->GetDocument());
    // The first window gets its number only once there is a second; alone it is plain Anulex1.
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
    grid.SetModifiedFlag(true);
    // Taken before the switch on purpose of order: fetching it later would change the page after
    // activation. The same grid must then show the new values.
    CSGridWnd& firstGrid = DiscGrid(*first);
    // The switch has to do two things: carry the edited row from the second window into the job,
    // giving one ring, and refill the first window's grid from it.
    frame->MdiArea()->setActiveSubWindow(first);
    EXPECT_EQ(first->GetDocument().GetRingCount(), 1);
    EXPECT_EQ(firstGrid.GetValueRowCol(1, CPartPage::kName), "Washer-7");
}

TEST_F(NewWindowTest, OnlyTheLastWindowOfAJobAsksToSave) {
    CChildFrame* second = OpenSecond();
    first->GetDocument().SetModifiedFlag();
    // The job is modified, but the first window still shows it, so nothing would be lost and no
    // question is asked.
    EXPECT_TRUE(second->close());
    Flush();
    EXPECT_TRUE(bed.ui->messages.empty());
    EXPECT_EQ(first->windowTitle(), "Anulex1");
    EXPECT_EQ(bed.App()->GetDocManager().Frames().size(), 1u);

    bed.ui->messageAnswers.push_back(MsgAnswer::Cancel);
    // Cancel keeps the window alive, so the same frame can be closed again below with No as the
    // answer.
    EXPECT_FALSE(first->close());
    ASSERT_EQ(bed.ui->messages.size(), 1u);
    EXPECT_EQ(bed.ui->messages[0].text, "Save changes to Anulex1?");
    bed.ui->messageAnswers.push_back(MsgAnswer::No);
    EXPECT_TRUE(first->close());
    Flush();
    EXPECT_TRUE(bed.App()->GetDocManager().Frames().empty());
}
