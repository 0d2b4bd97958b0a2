/*
 * Checks how the program starts and ends under different surroundings. Each test builds a
 * ShellTestBed, removes or adds files while nothing runs yet, and then calls StartApp, which goes
 * through InitInstance. Results are read from the application object, the messages recorded by the
 * fake UI and the stored settings. Changes to the files must come before StartApp, because the
 * start is what looks at them.
 */
#include "ShellTestEnvironment.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "foundation/util/Profile.h"
#include "inventory/CsInventory.h"
#include "model/CAnulexDoc.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Searches text and caption of the recorded messages for a case-sensitive part, so a test need not
// know the full wording.
bool AnyMessageContains(const CFakeUiServices& ui, const QString& text) {
    for (const CMessageRequest& m : ui.messages)
        if (m.text.contains(text) || m.caption.contains(text))
            return true;
    return false;
}

TEST(StartUpTest, AllInPlaceStartsWithOneNewUntitledJob) {
    ShellTestBed bed;
    CAnulexApp& app = bed.StartApp();
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.IsInventoryOpened());
    EXPECT_NE(TheInventory(), nullptr);
    const auto frames = app.GetDocManager().Frames();
    // Fatal on purpose: frames[0] below needs an entry.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->GetDocTitle(), "Anulex1");
    EXPECT_TRUE(frames[0]->GetDocument().GetPathName().isEmpty());
    EXPECT_EQ(app.GetActiveDocument(), &frames[0]->GetDocument());
    EXPECT_TRUE(bed.ui->messages.empty()) << bed.ui->MessageTexts().join("|").toStdString();
}

TEST(StartUpTest, AnErrorOfTheDataCheckIsListedAndEndsTheStart) {
    ShellTestBed bed;
    ASSERT_TRUE(QFile::remove(bed.TipsPath()));
    // Starts as true, so a false afterwards can only come from StartApp.
    bool started = true;
    CAnulexApp& app = bed.StartApp({"-Embedding"}, &started);
    EXPECT_FALSE(started);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    EXPECT_FALSE(app.IsInventoryOpened());
    // Nothing was installed (asking TheInventory() now would be a fault).
    EXPECT_EQ(InstallInventory(nullptr), nullptr);
    EXPECT_TRUE(AnyMessageContains(*bed.ui, "Tips.txt")) << bed.ui->MessageTexts().join("|").toStdString();
}

TEST(StartUpTest, WarningsAloneAreListedAndTheProgramStarts) {
    ShellTestBed bed;
    ASSERT_TRUE(QFile::remove(bed.DataFolder() + "/Data/Header.rtf"));
    CAnulexApp& app = bed.StartApp();
    EXPECT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.IsInventoryOpened());
    EXPECT_TRUE(AnyMessageContains(*bed.ui, "Header.rtf")) << bed.ui->MessageTexts().join("|").toStdString();
}

TEST(StartUpTest, ExitWithoutAnInventoryStillWritesTheSettings) {
    ShellTestBed bed;
    ASSERT_TRUE(QFile::remove(bed.TipsPath()));
    bool started = true;
    bed.StartApp({"-Embedding"}, &started);
    ASSERT_FALSE(started);
    // Ends the program explicitly, since the settings are read while the bed still holds the test
    // profile.
    bed.StopApp();
    QSettings settings(QSettings::UserScope, "Kestrane", "Anulex");
    EXPECT_TRUE(settings.childGroups().contains("DxfSettings"));
    EXPECT_TRUE(settings.childGroups().contains("DrawSettings"));
}

TEST(StartUpTest, FilesOnTheCommandLineOpenInsteadOfANewJob) {
    ShellTestBed bed;
    const QString first = bed.WriteJobFile("first.anj");
    const QString second = bed.WriteJobFile("second.anj");
    CAnulexApp& app = bed.StartApp({"-Embedding", first, second});
    const auto frames = app.GetDocManager().Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->GetDocTitle(), "first.anj");
    EXPECT_EQ(frames[1]->GetDocTitle(), "second.anj");
    // Counts entries, not pieces: WriteJobFile stores one plate entry with quantity 2, which gives
    // 1.
    EXPECT_EQ(frames[0]->GetDocument().GetStockCount(), 1);
    // The recent list has the newest file first, so the one opened last is at index 0.
    EXPECT_EQ(app.GetRecentFiles().Files().value(0), second);
}

TEST(StartUpTest, AFileOnTheCommandLineThatDoesNotOpenEndsTheStart) {
    ShellTestBed bed;
    bool started = true;
    bed.StartApp({"-Embedding", bed.WorkFolder() + "/missing.anj"}, &started);
    EXPECT_FALSE(started);
    // Exactly one message: the failed file is reported once and nothing else follows it.
    ASSERT_EQ(bed.ui->messages.size(), 1u);
    EXPECT_TRUE(bed.ui->messages[0].text.contains("missing.anj"));
}

TEST(StartUpTest, TheProgramRunsItsLoopAndQuitsCleanly) {
    ShellTestBed bed;
    CAnulexApp& app = bed.StartApp();
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // exec() blocks below, so the close has to come from a timer that fires inside the loop.
    QTimer::singleShot(50, frame, [frame] { frame->close(); });
    // A safety net only, gone with the test so it cannot end a later loop.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    // Exit code 3 tells a loop that hung for 5 seconds from a normal quit with 0.
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QApplication::exit(3); });
    safetyNet.start(5000);
    // This connection hangs on qApp, which outlives the test; without the disconnect below,
    // closing the last window in a later test would call exit too.
    const auto quit =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { QApplication::exit(0); });
    EXPECT_EQ(QApplication::exec(), 0);
    QObject::disconnect(quit);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(app.GetDocManager().Frames().empty());
    // The bed calls ExitInstance again when it stops the program, so it has to bear a second call.
    EXPECT_EQ(app.ExitInstance(), 0);
    // The default -1 cannot equal a width, so a missing entry fails as well.
    EXPECT_EQ(GetProfileInt("WindowSizes", "CX", -1), frame->normalGeometry().width());
}

} // namespace
