#include "ShellTestEnvironment.h"
#include "app/CAnulexApp.h"
#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "app/CTipDlg.h"
#include "foundation/util/Profile.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SplashTest, TheEmbeddingSwitchStartsWithoutSplashOrTip) {
    ShellTestBed bed;
    bed.StartApp({"-Embedding"});
    EXPECT_FALSE(CSplashWnd::IsSplashEnabled());
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // No tip dialog ran, so the tips file position is untouched.
    EXPECT_EQ(GetProfileInt(kTipSection, "FilePos", -1), -1);
}

TEST(SplashTest, AKeyPressClosesTheSplashAndDoesNothingElse) {
    ShellTestBed bed;
    WriteProfileInt(kTipSection, "StartUp", 1); // tips off: no modal dialog
    CAnulexApp& app = bed.StartApp({});
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    const auto framesBefore = app.GetDocManager().Frames().size();
    QTest::keyClick(app.GetMainFrame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    QApplication::processEvents();
    // Ctrl+N did not make a new job.
    EXPECT_EQ(app.GetDocManager().Frames().size(), framesBefore);
    // The tip dialog was made without being shown: the position moved on.
    EXPECT_GT(GetProfileInt(kTipSection, "FilePos", 0), 0);
}

TEST(SplashTest, TheSplashClosesByItselfAfterThreeSeconds) {
    ShellTestBed bed;
    WriteProfileInt(kTipSection, "StartUp", 1);
    bed.StartApp({});
    QPointer<CSplashWnd> splash = CSplashWnd::Current();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, CSplashWnd::kShowMilliseconds + 2000));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    QApplication::processEvents(); // the hand-over to the tip runs within this test
    EXPECT_GT(GetProfileInt(kTipSection, "FilePos", 0), 0);
}

} // namespace
