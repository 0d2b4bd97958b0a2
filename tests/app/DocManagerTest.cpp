/*
 * Takes the document manager of a started program through new, open, save, close, save as default
 * and mail, and compares the windows, the messages and the files on disk with what is expected. A
 * test begins with one untitled job, Anulex1, and no recorded messages. Answers to dialogs are
 * queued in bed.ui before the command that asks, and the requests and messages are read from there
 * afterwards. Closed windows go away with a delay, so Settle runs before they are counted.
 */
#include "ShellTestEnvironment.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "model/CAnulexDoc.h"
#include "model/CStock.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class DocManagerTest : public ::testing::Test {
protected:
    // Messages shown while the program starts are dropped, so the tests can count from zero.
    void SetUp() override {
        bed.StartApp();
        docs = &bed.App()->GetDocManager();
        bed.ui->messages.clear();
    }

    // Lets the closed windows go.
    static void Settle() {
        // processEvents alone need not carry out a pending deleteLater, so the deferred deletions
        // are sent by type first; the null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Null for no window as well as for several, so a non-null result also proves that exactly one
    // is open.
    CChildFrame* OnlyFrame() const {
        const auto frames = docs->Frames();
        return frames.size() == 1 ? frames[0] : nullptr;
    }

    ShellTestBed bed;
    CDocManager* docs = nullptr;
};

TEST_F(DocManagerTest, NewJobsAreNumberedAndComeFromTheDefaultsJob) {
    CAnulexDoc defaults;
    ASSERT_TRUE(defaults.Load(bed.WriteJobFile("defaults.anj")).Ok());
    // The defaults must be on disk before OnFileNew. The job from WriteJobFile has one plate,
    // which is the count of 1 expected in the new job, and having it must not make that job
    // modified.
    ASSERT_TRUE(defaults.Save(bed.DefaultJobPath()).Ok());
    CChildFrame* second = docs->OnFileNew();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDocTitle(), "Anulex2");
    EXPECT_EQ(second->GetDocument().GetStockCount(), 1);
    EXPECT_FALSE(second->GetDocument().IsModified());
    EXPECT_EQ(docs->ActiveFrame(), second);
    EXPECT_EQ(docs->Frames().size(), 2u);
}

TEST_F(DocManagerTest, SavingAnUntitledJobAsksForANameAndRenamesTheWindow) {
    CChildFrame* frame = OnlyFrame();
    ASSERT_NE(frame, nullptr);
    const QString path = bed.WorkFolder() + "/saved.anj";
    bed.ui->saveAnswers.push_back(path);
    frame->GetDocument().SetModifiedFlag();
    EXPECT_TRUE(docs->SaveDocument(*frame));
    ASSERT_EQ(bed.ui->saveRequests.size(), 1u);
    EXPECT_EQ(bed.ui->saveRequests[0].defaultSuffix, "anj");
    EXPECT_EQ(bed.ui->saveRequests[0].initialPath, "Anulex1");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(frame->GetDocTitle(), "saved.anj");
    EXPECT_EQ(frame->windowTitle(), "saved.anj");
    EXPECT_FALSE(frame->GetDocument().IsModified());
    EXPECT_EQ(bed.App()->GetRecentFiles().Files().value(0), path);
    // A second save goes to the same file without asking.
    EXPECT_TRUE(docs->SaveDocument(*frame));
    EXPECT_EQ(bed.ui->saveRequests.size(), 1u);
}

TEST_F(DocManagerTest, ACancelledSaveDialogWritesNothing) {
    CChildFrame* frame = OnlyFrame();
    ASSERT_NE(frame, nullptr);
    // No answer is queued, which the fake services treat as a cancelled dialog.
    EXPECT_FALSE(docs->SaveDocumentAs(*frame));
    EXPECT_EQ(frame->GetDocTitle(), "Anulex1");
    EXPECT_TRUE(QDir(bed.WorkFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(DocManagerTest, AFailedSaveIsReportedAndKeepsTheJobModified) {
    CChildFrame* frame = OnlyFrame();
    frame->GetDocument().SetModifiedFlag();
    // A folder with the file's name makes the save fail whatever rights the test runs with, which
    // a write-protected file would not ensure.
    const QString folderInTheWay = bed.WorkFolder() + "/job.anj";
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    bed.ui->saveAnswers.push_back(folderInTheWay);
    EXPECT_FALSE(docs->SaveDocument(*frame));
    EXPECT_EQ(bed.ui->messages.size(), 1u);
    EXPECT_TRUE(frame->GetDocument().IsModified());
    EXPECT_EQ(frame->GetDocTitle(), "Anulex1");
}

struct CloseCase {
    MsgAnswer answer;
    bool closes;
    bool writes;
};

// DocManagerTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class CloseModifiedJobTest : public DocManagerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseModifiedJobTest, TheSaveQuestionDecides) {
    const QString path = bed.WriteJobFile("job.anj");
    CChildFrame* frame = docs->OpenDocumentFile(path);
    ASSERT_NE(frame, nullptr);
    // Makes the job in memory differ from the one on disk: the file has one plate, the job now
    // none. Reading the file again thus gives 0 if it was written (Yes) and 1 if not (No and
    // Cancel).
    frame->GetDocument().DeleteAllStocks();
    frame->GetDocument().SetModifiedFlag();
    // Queued beforehand, because the question is asked inside close().
    bed.ui->messageAnswers.push_back(GetParam().answer);
    const bool closed = frame->close();
    Settle();
    EXPECT_EQ(closed, GetParam().closes);
    ASSERT_EQ(bed.ui->messages.size(), 1u);
    EXPECT_EQ(bed.ui->messages[0].text, "Save changes to job.anj?");
    EXPECT_EQ(bed.ui->messages[0].buttons, MsgButtons::YesNoCancel);
    CAnulexDoc reread;
    ASSERT_TRUE(reread.Load(path).Ok());
    EXPECT_EQ(reread.GetStockCount(), GetParam().writes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseModifiedJobTest,
                         ::testing::Values(CloseCase{MsgAnswer::Yes, true, true},
                                           CloseCase{MsgAnswer::No, true, false},
                                           CloseCase{MsgAnswer::Cancel, false, false}));

TEST_F(DocManagerTest, AnUnmodifiedJobClosesWithoutAQuestion) {
    CChildFrame* frame = OnlyFrame();
    EXPECT_TRUE(frame->close());
    Settle();
    EXPECT_TRUE(bed.ui->messages.empty());
    EXPECT_TRUE(docs->Frames().empty());
    EXPECT_EQ(bed.App()->GetActiveDocument(), nullptr);
}

TEST_F(DocManagerTest, OpeningAnOpenJobActivatesItsWindow) {
    const QString path = bed.WriteJobFile("job.anj");
    CChildFrame* first = docs->OpenDocumentFile(path);
    // Takes the activation away from the first window; otherwise the ActiveFrame check below would
    // prove nothing.
    docs->OnFileNew();
    // The same file in another spelling: the manager must recognise it by more than the plain text
    // of the path.
    CChildFrame* again = docs->OpenDocumentFile(bed.WorkFolder() + "/./job.anj");
    EXPECT_EQ(again, first);
    EXPECT_EQ(docs->ActiveFrame(), first);
    // The three are the job from the start, job.anj and the new one; a second window for job.anj
    // would make four.
    EXPECT_EQ(docs->Frames().size(), 3u);
}

TEST_F(DocManagerTest, ADamagedFileIsRefusedAndForgottenByTheRecentList) {
    const QString path = bed.WorkFolder() + "/damaged.anj";
    // Listed first, so that its absence at the end shows it was removed and not merely never
    // added.
    bed.App()->GetRecentFiles().Add(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a job file at all");
    file.close();
    EXPECT_EQ(docs->OpenDocumentFile(path), nullptr);
    ASSERT_EQ(bed.ui->messages.size(), 1u);
    EXPECT_EQ(bed.ui->messages[0].text, "damaged.anj\nUnexpected file format.");
    EXPECT_EQ(docs->Frames().size(), 1u);
    EXPECT_FALSE(bed.App()->GetRecentFiles().Files().contains(path));
}

TEST_F(DocManagerTest, OpenAsksForAJobFile) {
    const QString path = bed.WriteJobFile("chosen.anj");
    bed.ui->openAnswers.push_back(path);
    CChildFrame* frame = docs->OnFileOpen();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetDocTitle(), "chosen.anj");
    ASSERT_EQ(bed.ui->openRequests.size(), 1u);
    EXPECT_TRUE(bed.ui->openRequests[0].filter.startsWith("Anulex Files (*.anj)|*.anj|"));
    // Cancelled: nothing opens.
    EXPECT_EQ(docs->OnFileOpen(), nullptr);
    EXPECT_EQ(docs->Frames().size(), 2u);
}

TEST_F(DocManagerTest, SaveAsDefaultDeclinedKeepsTheWindow) {
    CChildFrame* frame = OnlyFrame();
    bed.ui->messageAnswers.push_back(MsgAnswer::No);
    docs->SaveAsDefault(*frame);
    Settle();
    EXPECT_EQ(docs->Frames().size(), 1u);
}

TEST_F(DocManagerTest, SaveAsDefaultClosesTheWindowOnlyAfterAGoodSave) {
    CChildFrame* frame = OnlyFrame();
    frame->GetDocument().AddStock(std::make_unique<CStock>("Default plate", 1000.0, 500.0, 1, QString(),
                                                           QString(), 10.0, "steel", QStringList(), 0.0, 0.0,
                                                           0.0, 0.0, 0.0, 1));
    frame->GetDocument().SetModifiedFlag();
    bed.ui->messageAnswers.push_back(MsgAnswer::Yes);
    docs->SaveAsDefault(*frame);
    Settle();
    EXPECT_TRUE(docs->Frames().empty());
    ASSERT_EQ(bed.ui->messages.size(), 1u); // the warning, and no save question after it
    // A new job is made from the default file, so its single plate shows that the plate added
    // above reached the disk before the window closed.
    CChildFrame* next = docs->OnFileNew();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetDocument().GetStockCount(), 1);
}

TEST_F(DocManagerTest, AFailedSaveAsDefaultKeepsTheJobOpen) {
    CChildFrame* frame = OnlyFrame();
    // The default file exists once the program has started, and it has to go before a folder can
    // take its name.
    ASSERT_TRUE(QFile::remove(bed.DefaultJobPath()));
    ASSERT_TRUE(QDir().mkpath(bed.DefaultJobPath())); // a folder where the file should go
    frame->GetDocument().SetModifiedFlag();
    bed.ui->messageAnswers.push_back(MsgAnswer::Yes);
    docs->SaveAsDefault(*frame);
    Settle();
    ASSERT_EQ(docs->Frames().size(), 1u);
    EXPECT_TRUE(frame->GetDocument().IsModified());
    // The first message is the question answered with Yes, the second reports the failed save.
    EXPECT_EQ(bed.ui->messages.size(), 2u);
}

TEST_F(DocManagerTest, SendMailAttachesTheSavedJob) {
    const QString path = bed.WriteJobFile("mailed.anj");
    CChildFrame* frame = docs->OpenDocumentFile(path);
    docs->SendMail(*frame);
    ASSERT_EQ(bed.ui->mails.size(), 1u);
    EXPECT_EQ(bed.ui->mails[0].attachment, path);
}

} // namespace
