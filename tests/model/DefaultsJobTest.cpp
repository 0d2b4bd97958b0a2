/*
 * Checks the defaults file: saving a job as the default and starting new jobs from it. The fixture
 * moves the user's data folder to a temporary one and works out the defaults path there, so the
 * order in SetUp matters. Message boxes go to a fake that takes its answers from a queue and
 * records what was shown. A new job takes the saved content but starts unmodified, without a path
 * and with the current date.
 */
#include "DocTestJob.h"
#include "foundation/install/CRingsInst.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the user's data folder at a fresh one holding the program's folders.
class DefaultsJobTest : public testing::Test {
protected:
    // The variable has to be set before DefineInstallItems, because the defaults path is checked
    // to lie under it. That check stops a test before it could write into the real user's folder.
    void SetUp() override {
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        QDir().mkpath(m_data.filePath("Kestrane/Anulex"));
        m_paths.DefineInstallItems();
        m_defaults = m_paths.GetDefaultJobPath();
        ASSERT_TRUE(m_defaults.startsWith(m_data.path()));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_oldDataHome); }

    void FillJob(CAnulexDoc& doc) {
        doc.AddStock(Plate("P", 1000, 500, 2));
        doc.AddRing(Disc("D", 100, 3));
        doc.GetJob().GetSetting().SetProject("Gearbox");
        // Set so that the save test can see that a new job does not take this flag over from the
        // defaults.
        doc.SetInventoryUpdated(true);
    }

    ScopedTestProfile m_profile;
    CScopedFakeUiServices m_ui;
    QTemporaryDir m_data;
    QByteArray m_oldDataHome;
    QString m_defaults;
    CRingsInst m_paths;
};

} // namespace

TEST_F(DefaultsJobTest, WithoutADefaultsFileANewJobIsEmptyAndUntitled) {
    CAnulexDoc doc;
    EXPECT_TRUE(doc.OnNewDocument(m_paths));
    EXPECT_EQ(doc.GetRingCount(), 0);
    EXPECT_EQ(doc.GetStockCount(), 0);
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_TRUE(m_ui->messages.empty());
}

TEST_F(DefaultsJobTest, SaveAsDefaultAnsweredYesGivesTheNextNewJob) {
    CAnulexDoc doc;
    FillJob(doc);
    // An answer is queued before the call that asks for it; after No, no defaults file may exist.
    m_ui->messageAnswers.push_back(MsgAnswer::No);
    EXPECT_EQ(doc.OnSaveAsDefault(m_paths), CAnulexDoc::SaveAsDefaultOutcome::Declined);
    EXPECT_FALSE(QFile::exists(m_defaults));
    m_ui->messageAnswers.push_back(MsgAnswer::Yes);
    EXPECT_EQ(doc.OnSaveAsDefault(m_paths), CAnulexDoc::SaveAsDefaultOutcome::Saved);
    // Two calls, two messages: the question is all that is shown, and a successful save adds no
    // further one.
    ASSERT_EQ(m_ui->messages.size(), 2u);
    EXPECT_EQ(m_ui->messages[1].text, kSaveAsDefaultWarning);
    EXPECT_EQ(m_ui->messages[1].buttons, MsgButtons::YesNo);

    CAnulexDoc next;
    ASSERT_TRUE(next.OnNewDocument(m_paths));
    EXPECT_EQ(next.GetStockCount(), 1);
    EXPECT_EQ(next.GetRingAt(0)->GetName(), "D");
    EXPECT_EQ(next.GetJob().GetSetting().GetProject(), "Gearbox");
    EXPECT_FALSE(next.GetInventoryUpdated());
    // The job is built from the defaults file but is not tied to it, so it has no path of its own
    // yet.
    EXPECT_TRUE(next.GetPathName().isEmpty());
    EXPECT_FALSE(next.IsModified());
}

TEST_F(DefaultsJobTest, AFailedSaveIsReportedAndKeepsTheJobOpen) {
    // A folder in place of the defaults file cannot be written over.
    ASSERT_TRUE(QDir().mkpath(m_defaults));
    CAnulexDoc doc;
    FillJob(doc);
    m_ui->messageAnswers.push_back(MsgAnswer::Yes);
    EXPECT_EQ(doc.OnSaveAsDefault(m_paths), CAnulexDoc::SaveAsDefaultOutcome::Failed);
    // The first message is the question, the second reports the failure.
    EXPECT_EQ(m_ui->messages.size(), 2u);
    EXPECT_EQ(doc.GetRingCount(), 1);
}

TEST_F(DefaultsJobTest, ADamagedDefaultsFileGivesAnEmptyJobAndSaysSo) {
    {
        // The inner block ends the document that wrote the file before the file is cut to half its
        // size.
        CAnulexDoc doc;
        FillJob(doc);
        ASSERT_TRUE(doc.Save(m_defaults).Ok());
    }
    QFile file(m_defaults);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();
    // Compared with a second listing after the load, so entries that other runs left in the shared
    // temp folder do not matter.
    const QStringList tempBefore = QDir(QDir::tempPath()).entryList({"CSD_*"});

    CAnulexDoc doc;
    // The call still succeeds: damaged defaults cost the user one message, not the new job.
    EXPECT_TRUE(doc.OnNewDocument(m_paths));
    EXPECT_EQ(doc.GetRingCount(), 0);
    EXPECT_EQ(doc.GetStockCount(), 0);
    EXPECT_EQ(m_ui->messages.size(), 1u);
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({"CSD_*"}), tempBefore) << "no copy is left behind";
}

TEST_F(DefaultsJobTest, ANewJobIsDatedNowWhateverDateTheDefaultsHold) {
    // A null date, an invalid one and a valid one from the past, so neither a missing nor a usable
    // saved date may carry over.
    const COleDate kinds[] = {COleDate(0.0, COleDate::EStatus::Null),
                              COleDate(0.0, COleDate::EStatus::Invalid),
                              COleDate::FromParts(2019, 5, 6, 7, 8, 9)};
    for (const COleDate& saved : kinds) {
        {
            CAnulexDoc doc;
            FillJob(doc);
            doc.GetJob().GetSetting().SetDate(saved);
            ASSERT_TRUE(doc.Save(m_defaults).Ok());
        }
        // One second of slack at both ends leaves room for rounding when the date is converted.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        CAnulexDoc next;
        ASSERT_TRUE(next.OnNewDocument(m_paths));
        const COleDate date = next.GetJob().GetSetting().GetDate();
        ASSERT_TRUE(date.IsValid()) << date.GetDays();
        EXPECT_GE(date.ToDateTime(), before) << date.GetDays();
        EXPECT_LE(date.ToDateTime(), QDateTime::currentDateTime().addSecs(1)) << date.GetDays();
        // Shows that the defaults were really loaded, since an empty job would also carry the
        // current date.
        EXPECT_EQ(next.GetJob().GetSetting().GetProject(), "Gearbox");
        // Setting the new date must not count as a change by the user.
        EXPECT_FALSE(next.IsModified());
    }
}
