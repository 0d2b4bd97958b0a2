// What the manual says of the job window, its commands, the outputs and the
// start-up switch, checked against the program as main() composes it: each
// test runs the command and looks for the message it showed, or the state it
// left, in the section of the manual that tells of it.
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "app/CPrintSetup.h"
#include "app/KeyLockState.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "foundation/controls/CMeasureEdit.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/QStringPrinter.h"
#include "support/help/HelpFileText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The text comes back without markup, so a sentence can be looked for as the reader sees it. The
// manual is read again on each call, which is why tests that need a section repeatedly keep it in
// a local.
QString ManualSection(const QString& id) {
    return SectionPlainText(ReadProgramFile(QStringLiteral("Anulex.html")), id);
}

// Caps Lock on and the other two off, or (with `reported` false) nothing
// known, as on a desktop that does not tell.
class CCapsLockOnly : public CKeyLockState {
public:
    explicit CCapsLockOnly(bool reported) : m_reported(reported) {}
    std::optional<bool> IsLocked(ELockKey key) const override {
        // An empty optional means "not known", which is different from false, "known to be off".
        // The status bar has to cope with both.
        if (!m_reported)
            return std::nullopt;
        return key == ELockKey::Caps;
    }

private:
    bool m_reported;
};

// Finds an entry by the text the user reads: the ampersand of the access key and whatever follows
// a tab are cut, so "&Tile\tCtrl+T" would match "Tile". The cut works on a copy, so the action
// keeps its text. Only the entries directly in a menu are searched, not those of submenus. The
// first match wins; with none the result is null, which callers check before they use it.
QAction* MenuEntry(CMainFrame& frame, const QString& text) {
    for (QAction* menu : frame.menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text().remove(u'&').section(u'\t', 0, 0) == text)
                    return a;
    return nullptr;
}

// A file that cannot be opened gives an empty array, the same as an empty file. A before-and-after
// comparison therefore also works for a file that does not exist yet: if something writes it in
// between, the bytes differ.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program with the saved job "flanges.anj" (one plate, a ring and a disc,
// optimised) open in its window.
class JobWindowClaims : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests use `frame` and `job`
    // without checking them again.
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        job = bed.App()->GetDocManager().OpenDocumentFile(WriteJob());
        ASSERT_NE(job, nullptr);
        // Run() goes through QAction::trigger(), which does nothing on a disabled action, so the
        // menus are brought up to date with the newly opened job first. Messages from the start
        // are then dropped, so that tests see just their own.
        frame->UpdateMenus();
        bed.ui->messages.clear();
    }

    QString JobPath() const { return bed.WorkFolder() + QStringLiteral("/flanges.anj"); }
    QString OutputPath(const char* suffix) const { return bed.WorkFolder() + "/flanges" + suffix; }

    // Builds the job in a document of its own, apart from the running program, and leaves just the
    // file behind. The checks are EXPECT because the ASSERT macros return without a value and so
    // cannot stand in a function that returns a string.
    QString WriteJob() const {
        CAnulexDoc doc;
        AddPlateRingAndDisc(doc);
        EXPECT_EQ(doc.Optimize(), 1);
        EXPECT_TRUE(doc.Save(JobPath()).Ok());
        return JobPath();
    }

    // Puts the text in the field without storing it: the document does not have it until a command
    // or a page change stores the page. An ASSERT that fails here leaves this helper, not the
    // calling test.
    void TypeKerf(const QString& text) {
        ASSERT_TRUE(job->GetView()->GetSheet().SetActivePage(CSSheet::kSetting));
        job->GetView()->GetSheet().SettingPage().KerfEdit()->setText(text);
    }

    // Runs the command and returns the messages it showed.
    QStringList Run(int command) {
        // Cleared first, so the returned list holds the messages of this command alone. Events the
        // command posted are handled before the list is read; windows waiting for deferred
        // deletion are not covered by that and need their own flush.
        bed.ui->messages.clear();
        frame->Action(command)->trigger();
        QApplication::processEvents();
        return bed.ui->MessageTexts();
    }

    ShellTestBed bed;
    // Both pointers refer to windows of the running program and own nothing. Once a test has
    // closed the job's windows, `job` must not be used again.
    CMainFrame* frame = nullptr;
    CChildFrame* job = nullptr;
};

} // namespace

// Save, Save As Default and Send store the page first and stop with its
// message; nothing is written.
TEST_F(JobWindowClaims, CommandsThatReadTheJobStopWithThePagesMessage) {
    // Taken before the commands run, to be compared byte for byte afterwards. The defaults file
    // may be absent, in which case this is empty and must still be empty later.
    const QByteArray before = FileBytes(JobPath());
    const QByteArray defaults = FileBytes(bed.DefaultJobPath());
    job->GetDocument().SetModifiedFlag(true);
    // Ten times the limit of 100000000 mm that the message names, so the page refuses to store it.
    TypeKerf(QStringLiteral("1000000000"));
    const QString refusal =
        QStringLiteral("Kerf \"1000000000\" is more than 100000000 mm. Please enter a valid length.");
    // The refused text stays in the field, so each command in turn meets the same refusal.
    // Comparing with a list of one also rules out a second message, such as a report of success.
    for (int command : {AppId::kFileSave, AppId::kSaveAsDefault, AppId::kFileSendMail}) {
        EXPECT_EQ(Run(command), QStringList{refusal}) << command;
    }
    EXPECT_EQ(FileBytes(JobPath()), before);
    EXPECT_EQ(FileBytes(bed.DefaultJobPath()), defaults);
    EXPECT_TRUE(bed.ui->mails.empty());
    EXPECT_TRUE(ManualSection(QStringLiteral("context-4")).contains(u'"' + refusal + u'"'));
    const QString window = ManualSection(QStringLiteral("context-7"));
    EXPECT_TRUE(window.contains(QStringLiteral(
        "Every command that reads the job first stores the page you are on, so it uses what you typed there: "
        "Save, Save As..., \"Save As Default...\", Send...,")));
    EXPECT_TRUE(
        window.contains(QStringLiteral("the command does nothing: no file is saved, printed or written")));

    // Closing: the question, and a Yes that keeps the window to mend the page.
    bed.ui->messages.clear();
    // The answer is queued before the call because the question is put and answered inside it.
    bed.ui->messageAnswers = {MsgAnswer::Yes};
    EXPECT_FALSE(bed.App()->GetDocManager().CanCloseFrame(*job));
    const QStringList asked = bed.ui->MessageTexts();
    // Two messages in a fixed order: the page's refusal comes first, since the page is stored
    // before the question is put, and then the question. The queued Yes answers the question, yet
    // the result is false because the refused edit is not in the document.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], refusal);
    EXPECT_TRUE(window.contains(u'"' + asked[1] + u'"')) << asked[1].toStdString();
    EXPECT_TRUE(window.contains(
        QStringLiteral("when the page has just refused its edits, Yes keeps the window open")));
}

// A file that cannot be written keeps its old bytes and says why.
TEST_F(JobWindowClaims, ASaveThatFailsNamesTheReason) {
    // A folder now stands where the file was. Writing to that name fails for any user, while a
    // read-only file could still be written by an account that ignores permissions.
    ASSERT_TRUE(QFile::remove(JobPath()));
    ASSERT_TRUE(QDir(bed.WorkFolder()).mkdir(QStringLiteral("flanges.anj")));
    job->GetDocument().SetModifiedFlag(true);
    const QStringList shown = Run(AppId::kFileSave);
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = shown.front().split(u'\n');
    // The message has two lines, what failed and why. The manual's sentence is put together from
    // these very lines, so a change of wording in the program or in the manual breaks the match.
    ASSERT_EQ(lines.size(), 2);
    // After a failed save the job still counts as changed; otherwise it could be closed without a
    // question and the edits would be lost.
    EXPECT_TRUE(job->GetDocument().IsModified());
    EXPECT_TRUE(
        ManualSection(QStringLiteral("context-7"))
            .contains(QStringLiteral("\"%1\" and the reason, for example \"%2\"").arg(lines[0], lines[1])))
        << shown.front().toStdString();
}

// A damaged file is refused with its name and the format message.
TEST_F(JobWindowClaims, ADamagedJobFileIsRefusedAsQuoted) {
    // A folder of its own lets the damaged copy have the name flanges.anj while the file of the
    // open job stays whole.
    QTemporaryDir other;
    const QString path = other.path() + QStringLiteral("/flanges.anj");
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Keeps the first 300 bytes. The job file must be longer than that, or the copy would be
    // complete and would open.
    damaged.write(FileBytes(JobPath()).left(300));
    // Closing writes out what QFile still holds in its buffer, so the program reads all 300 bytes.
    damaged.close();
    bed.ui->messages.clear();
    EXPECT_EQ(bed.App()->GetDocManager().OpenDocumentFile(path), nullptr);
    ASSERT_EQ(bed.ui->messages.size(), 1u);
    const QStringList lines = bed.ui->messages.front().text.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(ManualSection(QStringLiteral("context-7"))
                    .contains(QStringLiteral("\"%1\" and \"%2\"").arg(lines[0], lines[1])));
}

// Save As Default writes the defaults job and closes the job's windows
// without the save question.
TEST_F(JobWindowClaims, SaveAsDefaultClosesTheJobWithAllItsWindows) {
    // Counts by the document title, which is the same in all windows of a job. The window titles
    // would not do, as they carry ":1" and ":2" while two are open.
    const auto framesOfTheJob = [this] {
        int n = 0;
        for (CChildFrame* f : bed.App()->GetDocManager().Frames())
            n += f->GetDocTitle() == QStringLiteral("flanges.anj") ? 1 : 0;
        return n;
    };
    frame->Action(AppId::kWindowNew)->trigger();
    ASSERT_EQ(framesOfTheJob(), 2);
    EXPECT_EQ(frame->ActiveChild()->windowTitle(), QStringLiteral("flanges.anj:2"));
    // With unsaved changes, closing the windows would normally bring up the save question, so its
    // absence below means something.
    job->GetDocument().SetModifiedFlag(true);
    bed.ui->messageAnswers = {MsgAnswer::Yes};
    const QStringList shown = Run(AppId::kSaveAsDefault);
    // Exactly one message, the one answered with Yes. A save question for either window would make
    // it two or more.
    ASSERT_EQ(shown.size(), 1);
    // Closed windows are deleted later through a posted event, which processEvents() in Run() does
    // not deliver here. Without this line they could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(framesOfTheJob(), 0);
    const QString window = ManualSection(QStringLiteral("context-7"));
    EXPECT_TRUE(window.contains(u'"' + shown.front() + u'"'));
    EXPECT_TRUE(window.contains(QStringLiteral("a job shown in two windows has \":1\" and \":2\" after it")));
    EXPECT_TRUE(window.contains(
        QStringLiteral("On Yes the job is written as the defaults job and then closes with all its windows, "
                       "without asking to save it under its own name")));
}

// Outputs that cannot be written name the file and the reason, as the
// Outputs section quotes them.
TEST_F(JobWindowClaims, OutputsThatCannotBeWrittenSayWhy) {
    const QString outputs = ManualSection(QStringLiteral("outputs"));
    // Folders take the names of the report, the DXF file and the NC file, so each output fails for
    // the same reason. The names must match to the letter, including the capitals of ".PGM", on
    // file systems that tell case apart.
    for (const char* suffix : {".rtf", "_1_1.dxf", "_1.PGM"})
        ASSERT_TRUE(QDir(bed.WorkFolder()).mkdir(QStringLiteral("flanges") + suffix));

    const QStringList report = Run(AppId::kShowRtfOutput);
    ASSERT_EQ(report.size(), 1);
    const QStringList lines = report.front().split(u'\n');
    // Three lines: the path, a sentence followed by the reason, and a closing line.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QDir::toNativeSeparators(OutputPath(".rtf")));
    // Everything after the first ". " is the reason, so a reason that itself holds several
    // sentences stays in one piece. Its wording comes from the system and is not spelled out here.
    const QString reason = lines[1].section(QStringLiteral(". "), 1);
    // Cuts the reason and the blank before it but keeps the full stop. With "No file. Is a
    // folder." the line has 21 characters and the reason 12, so left(8) gives "No file.".
    EXPECT_TRUE(outputs.contains(QStringLiteral("\"%1\" with the reason and \"%2\"")
                                     .arg(lines[1].left(lines[1].size() - reason.size() - 1), lines[2])))
        << report.front().toStdString();
    EXPECT_TRUE(outputs.contains(QStringLiteral("for example \"The disk is full.\" or \"%1\"").arg(reason)));

    // Both commands must give the reason already found for the report. Just the first message of
    // each is examined, so further ones do not fail the test.
    for (const auto& [command, text] : {std::pair{AppId::kExportDxf, "Unable to create DXF File"},
                                        std::pair{AppId::kGenerateNc, "Unable to create NC File"}}) {
        const QStringList shown = Run(command);
        ASSERT_FALSE(shown.isEmpty()) << text;
        EXPECT_TRUE(shown.front().startsWith(QString::fromLatin1(text) + u' '))
            << shown.front().toStdString();
        // section with 1 as its start takes all that follows the first line break, so the reason
        // must fill the rest of the message.
        EXPECT_EQ(shown.front().section(u'\n', 1), reason);
    }
    EXPECT_TRUE(
        outputs.contains(QStringLiteral("\"Unable to create DXF File\" or \"Unable to create NC File\", "
                                        "the file's path and on the next line the reason")));
}

// Printing into a PDF file that cannot be written says so, as quoted.
TEST_F(JobWindowClaims, APdfFileThatCannotBeWrittenIsReportedAsQuoted) {
    const QString pdf = OutputPath(".pdf");
    ASSERT_TRUE(QDir(bed.WorkFolder()).mkdir(QStringLiteral("flanges.pdf")));
    // The program's own printer is set to write a PDF before the command runs, so the print dialog
    // starts from these settings and no real printer is needed.
    QPrinter& printer = bed.App()->GetPrintSetup().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The print dialog blocks inside Run() until it is closed, so the click on its button has to
    // be queued beforehand. The timer fires in the dialog's own event loop. The cast gives null if
    // there is no modal window or it is of another kind, and then nothing is accepted.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    const QStringList shown = Run(AppId::kFilePrint);
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = shown.front().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QDir::toNativeSeparators(pdf));
    // Keeps the first sentence with its full stop: in "No file. Is a folder." the ". " is at 7, so
    // left(8) gives "No file.". Without a ". " the index is -1 and the result is empty.
    const QString start = lines[1].left(lines[1].indexOf(QStringLiteral(". ")) + 1);
    EXPECT_TRUE(ManualSection(QStringLiteral("context-7"))
                    .contains(QStringLiteral("\"flanges.pdf\" (its path), \"%1\" with the reason and \"%2\"")
                                  .arg(start, lines[2])))
        << shown.front().toStdString();
}

// The status bar's lock indicators and prompt, and the menus the job window
// section names.
TEST_F(JobWindowClaims, TheStatusBarAndTheMenusAreAsTheSectionSays) {
    const QString window = ManualSection(QStringLiteral("context-7"));
    QStringList indicators;
    // The indicators stand in the order Caps Lock, Num Lock, Scroll Lock, the order in which the
    // manual's sentence names them. Their own texts are put into the sentence.
    for (int i = 0; i < 3; ++i)
        indicators << frame->LockIndicator(i)->text();
    EXPECT_TRUE(
        window.contains(QStringLiteral("\"%1\", \"%2\" and \"%3\" are shown dark while Caps Lock, Num Lock "
                                       "or Scroll Lock is on")
                            .arg(indicators[0], indicators[1], indicators[2])));
    // The frame takes ownership of the state object. The indicators are checked directly
    // afterwards with no events handled in between, so the call itself must refresh them.
    frame->SetKeyLockState(std::make_unique<CCapsLockOnly>(true));
    EXPECT_TRUE(frame->LockIndicator(0)->isEnabled());
    EXPECT_FALSE(frame->LockIndicator(1)->isEnabled());
    EXPECT_FALSE(frame->LockIndicator(2)->isEnabled());
    // Now no key's state is known, and all three must go grey, including the Caps Lock indicator
    // that was lit a moment ago.
    frame->SetKeyLockState(std::make_unique<CCapsLockOnly>(false));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(frame->LockIndicator(i)->isEnabled()) << i;
    EXPECT_TRUE(window.contains(QStringLiteral(
        "on a desktop that does not tell the program the state of these keys, all three stay grey")));

    // Gathers the entries of all menus in one list, cleaned as in MenuEntry(). The check below
    // therefore shows that an entry exists, not which menu holds it.
    QStringList entries;
    for (QAction* menu : frame->menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                entries << a->text().remove(u'&').section(u'\t', 0, 0);
    for (const char* entry : {"New Window", "Cascade", "Tile", "Arrange Icons", "Toolbar", "Status Bar"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(entry))) << entry;
    EXPECT_TRUE(window.contains(QStringLiteral(
        "Window holds \"New Window\" (a second window of the same job: both show the same job and result and "
        "follow each other's changes), \"Cascade\", \"Tile\", \"Arrange Icons\" and the open windows")));

    // The recent file's prompt.
    QAction* recent = nullptr;
    // A recent file's entry is found by its prompt, because its text depends on the file. The
    // entry is there because SetUp opened the job and then updated the menus.
    for (QAction* menu : frame->menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->statusTip().startsWith(QStringLiteral("Open the job")))
                    recent = a;
    ASSERT_NE(recent, nullptr);
    const QString prompt = recent->statusTip();
    // The path is shown with the separators of the platform, so the expected text has to be
    // converted in the same way.
    EXPECT_EQ(prompt, QStringLiteral("Open the job ") + QDir::toNativeSeparators(JobPath()));
    EXPECT_TRUE(window.contains(QStringLiteral("for a recent file \"Open the job\" and its path")));
}

// The Help menu as the job window section lists it, and the keys the manual
// names for the context help and the panes.
TEST_F(JobWindowClaims, TheHelpMenuAndItsKeysAreAsTheManualSays) {
    const QString window = ManualSection(QStringLiteral("context-7"));
    for (const char* entry : {"Help Topics", "Tutorials", "Tip of the Day...", "About Anulex...",
                              "Support Page", "Download Demo Movies", "Kestrane on Web", "Order Online"}) {
        QAction* action = MenuEntry(*frame, QString::fromLatin1(entry));
        // Fatal, so that the lines below and the later use of "Support Page" can rely on the entry
        // being there.
        ASSERT_NE(action, nullptr) << entry;
        EXPECT_TRUE(action->isEnabled()) << entry;
        EXPECT_TRUE(window.contains(u'"' + QString::fromLatin1(entry) + u'"')) << entry;
    }
    // The web pages are left to the desktop: without a browser nothing is said.
    bed.ui->desktopStarts = false;
    bed.ui->messages.clear();
    // The desktop refuses the page, and here silence is right. That differs from Tutorials, which
    // falls back to the help window.
    MenuEntry(*frame, QStringLiteral("Support Page"))->trigger();
    EXPECT_TRUE(bed.ui->messages.empty());
    EXPECT_TRUE(
        window.contains(QStringLiteral("on a desktop without one they open nothing and say nothing")));
    bed.ui->desktopStarts = true;

    QAction* updates = MenuEntry(*frame, QStringLiteral("Check for updates..."));
    ASSERT_NE(updates, nullptr);
    // The entry must exist and be disabled; a missing entry would not match a manual that calls it
    // greyed.
    EXPECT_FALSE(updates->isEnabled());
    EXPECT_TRUE(window.contains(QStringLiteral("\"Check for updates...\" is greyed")));

    const QString top =
        SectionPlainText(ReadProgramFile(QStringLiteral("Anulex.html")), QStringLiteral("top"));
    EXPECT_EQ(frame->Action(AppId::kContextHelp)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    EXPECT_TRUE(
        top.contains(QStringLiteral("Shift+F1 (or the tool bar's arrow with a question mark) and then a "
                                    "click on a tool-bar button or a menu entry opens the help of that "
                                    "command")));
    EXPECT_EQ(frame->Action(AppId::kHelp)->shortcut(), QKeySequence(Qt::Key_F1));

    const QString tables = ManualSection(QStringLiteral("tables"));
    // The shortcuts are read from the actions themselves, so a changed key fails here even if the
    // manual still names the old one.
    EXPECT_EQ(frame->Action(AppId::kNextPane)->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(frame->Action(AppId::kPreviousPane)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    EXPECT_TRUE(tables.contains(QStringLiteral("F6 and Shift+F6 move to the next and previous pane")));
}

// The print switch: its spellings, the file it proposes without a printer,
// and the message when it names no job.
TEST(PrintSwitchClaims, TheSwitchPrintsAsTheJobWindowSectionSays) {
    const QString window = ManualSection(QStringLiteral("context-7"));
    {
        // The block ends this bed, and the program on it, before the next one is set up; each
        // start gets its own messages and folders.
        ShellTestBed bed;
        // Set to true beforehand, so a false afterwards shows that StartApp() really reported it.
        bool started = true;
        // The capital spelling with no job after it: there is nothing to print, so the start ends
        // with one message.
        bed.StartApp({QStringLiteral("-P")}, &started);
        EXPECT_FALSE(started);
        ASSERT_EQ(bed.ui->messages.size(), 1u);
        EXPECT_TRUE(window.contains(u'"' + bed.ui->messages.front().text + u'"'));
    }
    for (const char* spelling : {"-p", "/p", "--print"}) {
        ShellTestBed bed;
        // Written before the program starts, because the switch prints the job during the start
        // and `started` comes back false.
        const QString job = bed.WriteJobFile(QStringLiteral("flanges.anj"));
        bed.ui->saveAnswers = {QString()};
        bool started = true;
        bed.StartApp({QString::fromLatin1(spelling), job}, &started);
        EXPECT_FALSE(started) << spelling;
        // Without a printer the program asks for a PDF file, and that request is recorded. With
        // one there is no request to look at, so only the start-up result is checked for this
        // spelling.
        if (bed.ui->saveRequests.size() != 1u)
            continue; // a printer is installed: the pages went to it
        // The proposal is the job's own path with .anj replaced by .pdf.
        EXPECT_EQ(bed.ui->saveRequests[0].initialPath, bed.WorkFolder() + QStringLiteral("/flanges.pdf"));
        EXPECT_TRUE(
            window.contains(QStringLiteral("a \"%1\" dialog asks for a PDF file, proposing \"flanges.pdf\" "
                                           "beside the job")
                                .arg(bed.ui->saveRequests[0].title)));
    }
    EXPECT_TRUE(
        window.contains(QStringLiteral("start the program with the switch -p (also /p or --print) before "
                                       "the job files, for example anulex -p flanges.anj")));
    // ANULEX_SOURCE_DIR must be defined by the build as a quoted string, since it is joined to the
    // literal beside it. The file is read from the source tree, not from the program folder.
    QFile entry(QStringLiteral(ANULEX_SOURCE_DIR "/resources/desktop/anulex.desktop.in"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
    const QString desktop = QString::fromUtf8(entry.readAll());
    // The name has to follow the group header directly, with plain line feeds. Another key in
    // between would break the match even though the desktop entry would still be valid.
    EXPECT_TRUE(desktop.contains(QStringLiteral("[Desktop Action Print]\nName=Print\n")));
    EXPECT_TRUE(window.contains(QStringLiteral("the file manager's \"Print\" action")));
}
