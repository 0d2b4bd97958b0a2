/*
 * Tests the main window: its stored place, menus, toolbar, window list, dropped files and help
 * key. Most tests start the application with one open job, trigger a command or change the set of
 * open jobs, and then read the menus or the active child back. Menus are brought up to date by
 * UpdateMenus, so tests that change the jobs call it before reading them. Closed windows must also
 * be deleted first, which is why deferred deletes are sent by hand.
 */
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/WindowSizes.h"
#include "foundation/util/Profile.h"
#include "model/CAnulexDoc.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The titles keep their ampersands, so comparisons against them also fix the access keys.
QStringList MenuTitles(const CMainFrame& frame) {
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

// The title must match exactly, ampersand included; null means that the menu is not in the bar at
// present.
QMenu* FindMenu(const CMainFrame& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Values as stored in the profile, and the rectangle that should come out once unusable ones are
// replaced.
struct SizeCase {
    int x, y, cx, cy;
    QRect expected;
};

class WindowSizesTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizesTest, StoredPlacesAreKeptOnTheScreen) {
    ScopedTestProfile profile;
    const SizeCase c = GetParam();
    WriteProfileInt("WindowSizes", "X", c.x);
    WriteProfileInt("WindowSizes", "Y", c.y);
    WriteProfileInt("WindowSizes", "CX", c.cx);
    WriteProfileInt("WindowSizes", "CY", c.cy);
    EXPECT_EQ(ReadMainWindowRect(), c.expected);
}

// Each value is judged by itself. In the first case x 1500 becomes 0 and the width 150 becomes
// 975, while y 20 and the height 600 stay. In the second y 1025 becomes 0 and the height 199
// becomes 700. The third shows the limits themselves are still accepted: 1024 for a position and
// 200 for a size.
INSTANTIATE_TEST_SUITE_P(Cases, WindowSizesTest,
                         ::testing::Values(SizeCase{1500, 20, 150, 600, QRect(0, 20, 975, 600)},
                                           SizeCase{10, 1025, 800, 199, QRect(10, 0, 800, 700)},
                                           SizeCase{1024, 1024, 200, 200, QRect(1024, 1024, 200, 200)}));

TEST(WindowSizesDefaultTest, AnEmptyProfileGivesTheDefaultPlace) {
    ScopedTestProfile profile;
    EXPECT_EQ(ReadMainWindowRect(), QRect(0, 0, 975, 700));
}

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override { frame = bed.StartApp().GetMainFrame(); }
    ShellTestBed bed;
    CMainFrame* frame = nullptr;
};

TEST_F(MainFrameTest, MenusFollowWhetherAJobIsOpen) {
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(MenuTitles(*frame), QStringList({"&File", "&View", "Tools", "&Window", "&Help"}));
    frame->ActiveChild()->close();
    // The close has only posted the deletion; it must be carried out before UpdateMenus looks for
    // open jobs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame->UpdateMenus();
    EXPECT_EQ(MenuTitles(*frame), QStringList({"&File", "&View", "&Help"}));
    EXPECT_FALSE(frame->Action(AppId::kFileSave)->isEnabled());
}

TEST_F(MainFrameTest, TheWindowMenuListsTheJobCommandsAndCheckForUpdatesStaysGrey) {
    QMenu* window = FindMenu(*frame, "&Window");
    ASSERT_NE(window, nullptr);
    QStringList items;
    for (QAction* action : window->actions())
        items << action->text();
    // The empty text is the separator between the commands and the numbered list of windows.
    EXPECT_EQ(items, QStringList({"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "", "&1 Anulex1"}));
    EXPECT_FALSE(frame->Action(AppId::kCheckForUpdates)->isEnabled());
    EXPECT_TRUE(frame->Action(AppId::kFileSave)->isEnabled());
}

TEST_F(MainFrameTest, TheRecentFilesAppearInTheFileMenu) {
    const QString path = bed.WriteJobFile("recent.anj");
    bed.App()->GetDocManager().OpenDocumentFile(path);
    frame->UpdateMenus();
    QMenu* file = FindMenu(*frame, "&File");
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (QAction* action : file->actions())
        items << action->text();
    EXPECT_TRUE(items.contains("&1 recent.anj")) << items.join("|").toStdString();
    // The recent files are inserted above Exit, which has to stay the last entry.
    EXPECT_EQ(items.last(), "E&xit");
}

TEST_F(MainFrameTest, ToolBarHasItsFourteenButtonsDockedAtTheTop) {
    QToolBar* bar = frame->ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 14);
    EXPECT_EQ(frame->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_EQ(bar->actions().front(), frame->Action(AppId::kFileNew));
    EXPECT_EQ(bar->actions().back(), frame->Action(AppId::kAppAbout));
    EXPECT_FALSE(bar->actions().front()->icon().isNull());
    EXPECT_EQ(frame->statusBar()->currentMessage(), "For Help, press F1");
    // A widget reports itself visible only while its parents are shown too, so this also needs the
    // main window to be on screen.
    EXPECT_TRUE(bar->isVisible());
    frame->Action(AppId::kViewToolbar)->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(frame->Action(AppId::kViewToolbar)->isChecked());
}

TEST_F(MainFrameTest, ClosingWritesThePlaceAndAsksForModifiedJobs) {
    frame->setGeometry(QRect(40, 50, 900, 650));
    frame->showNormal();
    // Set again because showing the window may alter the geometry given before it; the sizes
    // checked below rely on this one.
    frame->setGeometry(QRect(40, 50, 900, 650));
    frame->ActiveChild()->GetDocument().SetModifiedFlag();
    bed.ui->messageAnswers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(frame->close());
    // The place is written even though Cancel kept the window open.
    EXPECT_EQ(GetProfileInt("WindowSizes", "CX", 0), 900);
    EXPECT_EQ(GetProfileInt("WindowSizes", "CY", 0), 650);
    EXPECT_EQ(bed.App()->GetDocManager().Frames().size(), 1u);
    bed.ui->messageAnswers.push_back(MsgAnswer::No);
    EXPECT_TRUE(frame->close());
}

TEST_F(MainFrameTest, NewAndOpenCommandsAddJobWindows) {
    frame->Action(AppId::kFileNew)->trigger();
    EXPECT_EQ(bed.App()->GetDocManager().Frames().size(), 2u);
    EXPECT_EQ(frame->ActiveChild()->GetDocTitle(), "Anulex2");
    // The answer has to be waiting before the trigger, as the open dialog is asked for inside it.
    bed.ui->openAnswers.push_back(bed.WriteJobFile("opened.anj"));
    frame->Action(AppId::kFileOpen)->trigger();
    EXPECT_EQ(frame->ActiveChild()->GetDocTitle(), "opened.anj");
    // Three windows: the start-up job, Anulex2 and opened.anj.
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 3);
}

} // namespace

namespace {

TEST_F(MainFrameTest, DroppedFilesOpenAsJobs) {
    const QString path = bed.WriteJobFile("dropped.anj");
    // The second address is not a local file and is passed over, so only one job is added to the
    // start-up job.
    frame->OpenDroppedFiles({QUrl::fromLocalFile(path), QUrl("https://www.kestrane.example/x.anj")});
    EXPECT_EQ(frame->ActiveChild()->GetDocTitle(), "dropped.anj");
    EXPECT_EQ(bed.App()->GetDocManager().Frames().size(), 2u);
    EXPECT_TRUE(frame->acceptDrops());
}

} // namespace

namespace {

TEST_F(MainFrameTest, TheWindowListNamesEveryJobAndActivatesTheChosenOne) {
    bed.App()->GetDocManager().OpenDocumentFile(bed.WriteJobFile("listed.anj"));
    frame->UpdateMenus();
    QMenu* window = FindMenu(*frame, "&Window");
    ASSERT_NE(window, nullptr);
    QList<QAction*> entries;
    for (QAction* action : window->actions())
        if (action->isCheckable())
            entries << action;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), "&1 Anulex1");
    EXPECT_EQ(entries[1]->text(), "&2 listed.anj");
    // The check mark follows the active window, here the job opened last.
    EXPECT_TRUE(entries[1]->isChecked());
    EXPECT_FALSE(entries[0]->isChecked());
    entries[0]->trigger();
    EXPECT_EQ(frame->ActiveChild()->GetDocTitle(), "Anulex1");
}

} // namespace

namespace {

TEST_F(MainFrameTest, HelpKeyOpensTheHelpOfTheActiveJobPage) {
    frame->Action(AppId::kHelp)->trigger();
    ASSERT_EQ(bed.ui->helpCalls.size(), 1u);
    EXPECT_EQ(bed.ui->helpCalls[0].context, "context-1"); // the Stocks page comes first
    frame->ActiveChild()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With no job window left, the help still opens but has no page to point to, so the anchor is
    // empty.
    frame->Action(AppId::kHelp)->trigger();
    ASSERT_EQ(bed.ui->helpCalls.size(), 2u);
    EXPECT_EQ(bed.ui->helpCalls[1].context, "");
}

} // namespace
