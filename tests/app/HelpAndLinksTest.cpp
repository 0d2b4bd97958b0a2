/*
 * Checks how the program turns help numbers, web addresses, version numbers and start-up arguments
 * into what the user gets. The tests that need a running program start it on a ShellTestBed, whose
 * `ui` records the help calls, opened pages and messages instead of showing them. The others call
 * the parsing and text functions directly and compare the result. The recorded lists keep the
 * order of the calls, so a test's indexes follow the order in which it triggered things.
 */
#include "ShellTestEnvironment.h"
#include "app/AppHelp.h"
#include "app/AppIds.h"
#include "app/AppStrings.h"
#include "app/CAboutDlg.h"
#include "app/CAnulexApp.h"
#include "app/CCommandLineInfo.h"
#include "app/CMainFrame.h"
#include "app/WebLinks.h"
#include "support/QStringPrinter.h"
#include "support/ScopedStringTable.h"

#include <QAction>
#include <QLabel>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// A number may come bare or with a base added: 313 and 0x20000 + 313 both give position 5. A
// number without a position, such as 999, gives 0 and not an error.
TEST(HelpContextTest, NumbersMapToTheirPositionsAfterTheHelpBase) {
    EXPECT_EQ(HelpContextPosition(312), 1);
    EXPECT_EQ(HelpContextPosition(313), 5);
    EXPECT_EQ(HelpContextPosition(0x20000 + 313), 5);
    EXPECT_EQ(HelpContextPosition(0x10000 + 32779), 11);
    EXPECT_EQ(HelpContextPosition(305), 20);
    EXPECT_EQ(HelpContextPosition(999), 0);
}

TEST(HelpContextTest, ContextHelpOpensTheHelpFileAtItsAnchor) {
    ShellTestBed bed;
    CAnulexApp& app = bed.StartApp();
    // 0x20000 + 313 has position 5, which becomes the anchor "context-5". 4242 has no position, so
    // the second call still opens the help file but with an empty anchor.
    app.WinHelp(0x20000 + 313, kHelpContextCommand);
    app.WinHelp(4242, kHelpContextCommand);
    app.WinHelp(313, 2); // not the context command: nothing
    // Fatal on purpose: the lines below index the list and must not run if it is shorter.
    ASSERT_EQ(bed.ui->helpCalls.size(), 2u);
    EXPECT_EQ(bed.ui->helpCalls[0].path, bed.ProgramFolder() + "/Anulex.html");
    EXPECT_EQ(bed.ui->helpCalls[0].context, "context-5");
    EXPECT_EQ(bed.ui->helpCalls[1].context, "");
}

TEST(WebLinkTest, TheAddressIsTrimmedAndCarriesTheVersion) {
    // Blanks and the line break are cut at both ends, the closing slash stays, and the version is
    // added as the plain number 221, not as 2.21.
    EXPECT_EQ(BuildWebLink("  https://www.kestrane.example/support/ \n", 221),
              "https://www.kestrane.example/support/?anulexver=221");
}

TEST(WebLinkTest, TheHelpMenuPagesOpenInTheBrowser) {
    ShellTestBed bed;
    CAnulexApp& app = bed.StartApp();
    app.OnSupportPage();
    app.OnOrderOnline();
    app.OnDownloadDemos();
    app.OnMakerWebSite();
    app.OnTutorials();
    // The pages land in the list in the order of the five calls above. The last one is a local
    // file, so it has a plain path without the version query.
    ASSERT_EQ(bed.ui->opened.size(), 5);
    EXPECT_EQ(bed.ui->opened[0], "https://www.kestrane.example/support/?anulexver=221");
    EXPECT_TRUE(bed.ui->opened[1].endsWith("/order.html?anulexver=221"));
    EXPECT_TRUE(bed.ui->opened[2].endsWith("/downloads/?anulexver=221"));
    EXPECT_EQ(bed.ui->opened[3], "https://www.kestrane.example/?anulexver=221");
    EXPECT_EQ(bed.ui->opened[4], bed.ProgramFolder() + "/anulex_tutor.html");
}

// Help > Tutorials as the menu runs it: a desktop that cannot open the page
// leaves it to the help window, which shows it from its start.
TEST(WebLinkTest, TutorialsShowInTheHelpWindowWhenTheDesktopCannotOpenThem) {
    ShellTestBed bed;
    bed.StartApp();
    CMainFrame* frame = bed.App()->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    QAction* tutorials = frame->Action(AppId::kTutorials);
    ASSERT_NE(tutorials, nullptr);
    const QString tutorial = bed.ProgramFolder() + "/anulex_tutor.html";

    // The refused attempt is still recorded, so `opened` holds the tutorial even though the
    // desktop did not start it. The help window then gets the same path with no anchor.
    bed.ui->desktopStarts = false;
    tutorials->trigger();
    EXPECT_EQ(bed.ui->opened, QStringList{tutorial});
    ASSERT_EQ(bed.ui->helpCalls.size(), 1u);
    EXPECT_EQ(bed.ui->helpCalls[0].path, tutorial);
    EXPECT_EQ(bed.ui->helpCalls[0].context, "");
    EXPECT_TRUE(bed.ui->messages.empty()) << bed.ui->MessageTexts().join(" | ").toStdString();

    // Where the desktop opens it, the help window is not asked for.
    bed.ui->desktopStarts = true;
    // The second run adds to `opened`, making two, while the help calls stay at the one from the
    // first run.
    tutorials->trigger();
    EXPECT_EQ(bed.ui->opened.size(), 2);
    EXPECT_EQ(bed.ui->helpCalls.size(), 1u);
}

TEST(ProgramVersionTest, VersionAndAboutTitle) {
    // The version is held as a whole number in hundredths: 221 reads as 2.21, and 300 as 3.00 with
    // both zeros kept.
    EXPECT_EQ(CAnulexApp::GetProgramVersion(), 221);
    EXPECT_EQ(CAboutDlg::TitleText("Anulex", 221), "Anulex 2.21");
    EXPECT_EQ(CAboutDlg::TitleText("Anulex", 300), "Anulex 3.00");
    // Declared before the dialog, so it also outlives it: locals are destroyed in reverse order.
    const ScopedStringTable strings(AppStringTable());
    CAboutDlg about(221);
    EXPECT_EQ(about.TitleLabel()->text(), "Anulex 2.21");
    EXPECT_EQ(about.windowTitle(), "About Anulex");
    EXPECT_GE(about.ContactLabel()->font().weight(), QFont::ExtraBold);
}

TEST(ProgramVersionTest, TextsKeepThePointUnderACommaLocale) {
    // Copied into a string because a later setlocale call may overwrite the text the pointer
    // refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null and changes nothing when the locale is not installed, so the skip has
    // nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // Under this locale printf-style formatting would give "2,21". The checks do not stop the test
    // on failure, so the restore below is still reached.
    EXPECT_EQ(CAboutDlg::TitleText("Anulex", 221), "Anulex 2.21");
    EXPECT_EQ(BuildWebLink("https://www.kestrane.example/", 221),
              "https://www.kestrane.example/?anulexver=221");
    // The locale belongs to the whole process; left in place it would reach the tests that run
    // after this one.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// The arguments given and what parsing must make of them. `print` comes last with a default, so
// the cases that do not print can leave it out.
struct CommandLineCase {
    QStringList arguments;
    QStringList files;
    bool splash;
    bool print = false;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, Parses) {
    const CCommandLineInfo info = CCommandLineInfo::Parse(GetParam().arguments);
    EXPECT_EQ(info.files, GetParam().files);
    EXPECT_EQ(info.showSplash, GetParam().splash);
    EXPECT_EQ(info.print, GetParam().print);
}

// A leading slash alone does not make a switch: "/home/a/job.anj" and "/Embedding.anj" stay files.
// The unknown "-x" and "-pt" are dropped without touching the splash or print, so "-pt" is not
// taken for "-p". Letter case does not matter, as "/P" shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(CommandLineCase{{}, {}, true}, CommandLineCase{{"-Embedding"}, {}, false},
                      CommandLineCase{{"/automation", "/home/a/job.anj"}, {"/home/a/job.anj"}, false},
                      CommandLineCase{{"--embedding"}, {}, false},
                      CommandLineCase{
                          {"-x", "job one.anj", "/Embedding.anj"}, {"job one.anj", "/Embedding.anj"}, true},
                      // Printing: the job prints without a window, so without the splash.
                      CommandLineCase{{"-p", "job.anj"}, {"job.anj"}, false, true},
                      CommandLineCase{{"/P", "/home/a/p.anj"}, {"/home/a/p.anj"}, false, true},
                      CommandLineCase{{"--print", "a.anj", "b.anj"}, {"a.anj", "b.anj"}, false, true},
                      CommandLineCase{{"-pt", "a.anj"}, {"a.anj"}, true, false}));

} // namespace
