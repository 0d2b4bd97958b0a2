/*
 * Puts one disk fault at a time into a folder the report code writes to, and checks both what the
 * user is told and what is left in that folder. The tests hand RunWithDiskFault a step that
 * prepares the folder and a step that does the writing; the second builds its own document and
 * fake user interface and returns one Outcome string. That string comes back with the folder's
 * contents before and after. ReportFolderFaults and PageFolderFaults put the fault where the
 * document goes, PictureFolderFaults where the pictures go.
 */
#include "model/CAnulexDoc.h"
#include "output/report/CJobReport.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/LayoutPictures.h"
#include "output/report/OutputWriteFailure.h"
#include "support/CFakeUiServices.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kOldReport = "{\\rtf1 an earlier report}";

// Ring "R1" holding disc "D1" on plate "P1", and a second, rejected layout:
// two pictures, a report of some ten kilobytes.
void MakeJob(CAnulexDoc& doc) {
    CJobData& job = doc.GetJob();
    testjobs::MakeRingWithDisc(job);
    // Takes the first stock, so the job has to be filled by the line above before this one runs.
    testjobs::AddLayout(job, job.GetStocks()[0].get(), 0, 300.0, 200.0, -1, false);
}

void SaveJob(const QString& folder) {
    CAnulexDoc doc;
    MakeJob(doc);
    // Throws because a gtest assertion would only leave this helper, and the caller would go on
    // without a job file.
    if (!doc.Save(folder + "/job.anj").Ok())
        throw std::runtime_error("job not saved");
}

// The messages, what was opened and the report's bytes, one per line group.
QString Outcome(bool shown, const CFakeUiServices& ui) {
    QStringList icons;
    for (const CMessageRequest& m : ui.messages)
        icons << QString::number(static_cast<int>(m.icon));
    // The three texts go in with a single arg call, which replaces them in one pass, so a percent
    // sign and digit inside a message are not taken for a placeholder. A failed write with one
    // message and nothing opened gives "0|text|icon|", with nothing after the last bar.
    return QString("%1|%2|%3|%4")
        .arg(shown)
        .arg(ui.MessageTexts().join("#"), icons.join(","), ui.opened.join(","));
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

class ReportFolderFaults : public ::testing::TestWithParam<EDiskFault> {};

// The report sits beside its saved job, so its folder is always there; the
// multiple-layouts page below is given a missing folder as well.
TEST_P(ReportFolderFaults, TellTheRealReasonAndKeepTheEarlierReport) {
    // The faulty folder is dir; the pictures go to the separate temp, so only the report itself
    // can fail.
    QTemporaryDir dir;
    QTemporaryDir temp;
    const QString tempFolder = temp.path();
    OpenToEveryone(tempFolder);
    const CDiskFaultRun run = RunWithDiskFault(
        GetParam(), dir.path(),
        [](const QString& folder) {
            // Both files must be in place for the test to mean anything: the job the report
            // belongs to, and the earlier report whose bytes are compared at the end.
            SaveJob(folder);
            WriteFixtureFile(folder + "/job.rtf", kOldReport);
        },
        [&tempFolder](const QString& target) {
            ScopedTestProfile profile;
            CScopedFakeUiServices ui;
            CAnulexDoc doc;
            MakeJob(doc);
            // The document is built again by MakeJob, so it matches the saved job without being
            // loaded. The report's path follows from this one: job.anj gives job.rtf.
            doc.SetPathName(target + "/job.anj");
            CRingsOutputItems items;
            items.AddItems();
            CReportInputs inputs;
            inputs.tempFolder = tempFolder;
            return Outcome(ShowRtfOutput(doc, items, inputs), *ui);
        });
    // A fault that could not be produced here skips the test. This comes before the other checks,
    // as there is then no outcome to compare.
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    const QString report = Native(dir.path() + "/job.rtf");
    // Only a report that may not be replaced is the "open" file of old.
    const QString expected =
        GetParam() == EDiskFault::ReadOnlyFile
            ? QString("0|%1\n%2\nThe file is read-only.|%3|")
                  .arg(kOutputFileOpenText, report)
                  .arg(static_cast<int>(MsgIcon::Question))
            : QString("0|%1\nThis file could not be written. %2\nAn earlier file of this "
                      "name is unchanged.|%3|")
                  .arg(report, ExpectedReason(GetParam()))
                  .arg(static_cast<int>(MsgIcon::Warning));
    EXPECT_EQ(run.report, expected);
    // Shows that the earlier report was there at the start; without it, two empty folders would
    // pass the comparison below.
    EXPECT_EQ(run.before.value("job.rtf"), kOldReport);
    // Compares the whole folder, so a partly written or temporary file left behind fails as well
    // as a changed report.
    EXPECT_EQ(run.after, run.before);
}

INSTANTIATE_TEST_SUITE_P(Table, ReportFolderFaults,
                         ::testing::Values(EDiskFault::DiskFull, EDiskFault::SizeLimit,
                                           EDiskFault::ReadOnlyFile, EDiskFault::ReadOnlyDisk,
                                           EDiskFault::NoRight),
                         [](const ::testing::TestParamInfo<EDiskFault>& testCase) {
                             // gtest builds the test's name from this text, so it has to be unique
                             // within the table and made of letters, digits and underscores.
                             return std::string(DiskFaultName(testCase.param));
                         });

class PageFolderFaults : public ::testing::TestWithParam<EDiskFault> {};

TEST_P(PageFolderFaults, TellTheRealReasonAndKeepTheEarlierPage) {
    QTemporaryDir dir;
    QTemporaryDir temp;
    const QString tempFolder = temp.path();
    OpenToEveryone(tempFolder);
    // No job is saved here: the page writer is given the job data and the full target path
    // directly.
    const CDiskFaultRun run = RunWithDiskFault(
        GetParam(), dir.path(),
        [](const QString& folder) { WriteFixtureFile(folder + "/job_L.rtf", kOldReport); },
        [&tempFolder](const QString& target) {
            ScopedTestProfile profile;
            CScopedFakeUiServices ui;
            CAnulexDoc doc;
            MakeJob(doc);
            const bool shown = WriteMultiLayoutsPage(doc.GetJob(), target + "/job_L.rtf", QString(),
                                                     tempFolder, CDrawSettings());
            return Outcome(shown, *ui);
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    // For the missing folder the write goes to a subfolder path, and the message must name that
    // path, not the existing folder above it.
    const QString target =
        GetParam() == EDiskFault::FolderMissing ? MissingSubfolder(dir.path()) : dir.path();
    // The wording comes from OutputWriteFailureText, so this test checks that the right fault,
    // reason and path were reported; the previous test spells out the sentences themselves.
    CWriteResult result{ExpectedWriteFault(GetParam()), ExpectedReason(GetParam())};
    const MsgIcon icon = GetParam() == EDiskFault::ReadOnlyFile ? MsgIcon::Question : MsgIcon::Warning;
    EXPECT_EQ(run.report, QString("0|%1|%2|")
                              .arg(OutputWriteFailureText(target + "/job_L.rtf", result))
                              .arg(static_cast<int>(icon)));
    EXPECT_EQ(run.after, run.before);
}

INSTANTIATE_TEST_SUITE_P(Table, PageFolderFaults, ::testing::ValuesIn(AllDiskFaults()),
                         [](const ::testing::TestParamInfo<EDiskFault>& testCase) {
                             return std::string(DiskFaultName(testCase.param));
                         });

// The reverse of the fixtures above: the fault hits the folder for pictures, while the document
// goes to a folder that can be written.
class PictureFolderFaults : public ::testing::TestWithParam<EDiskFault> {};

// A Temp folder that cannot take the pictures: the report is written
// without them, says so in their place, and the user is told before it is
// shown. No empty picture is left behind.
TEST_P(PictureFolderFaults, ReportSaysWhichPicturesAreMissingAndWhy) {
    QTemporaryDir dir;
    QTemporaryDir jobs;
    const QString jobFolder = jobs.path();
    OpenToEveryone(jobFolder);
    // Saved outside the faulty folder and before the run, so the fault cannot touch the job or its
    // report.
    SaveJob(jobFolder);
    // The preparing step does nothing, so a picture file left by the run would show up as a
    // difference between before and after.
    const CDiskFaultRun run = RunWithDiskFault(
        GetParam(), dir.path(), [](const QString&) {},
        [&jobFolder](const QString& target) {
            ScopedTestProfile profile;
            CScopedFakeUiServices ui;
            CAnulexDoc doc;
            MakeJob(doc);
            doc.SetPathName(jobFolder + "/job.anj");
            CRingsOutputItems items;
            items.AddItems();
            CReportInputs inputs;
            inputs.tempFolder = target;
            return Outcome(ShowRtfOutput(doc, items, inputs), *ui);
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    const QString target =
        GetParam() == EDiskFault::FolderMissing ? MissingSubfolder(dir.path()) : dir.path();
    const QString reason = ExpectedReason(GetParam());
    // The leading 1 means the report was shown in spite of the fault. The message gives the folder
    // with native separators, while the opened path is compared as it was put together, with a
    // forward slash.
    EXPECT_EQ(run.report,
              QString("1|The pictures of layouts 1, 2 could not be written into the folder %1.\n%2\n"
                      "The output shows no picture of these layouts.|%3|%4")
                  .arg(Native(target), reason)
                  .arg(static_cast<int>(MsgIcon::Warning))
                  .arg(jobFolder + "/job.rtf"));
    QFile report(jobFolder + "/job.rtf");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The writer puts line feeds into long output, so they are removed before whole sentences are
    // searched for.
    const QByteArray rtf = report.readAll().replace('\n', QByteArray());
    for (const char* picture : {"Layout-1.WMF", "Layout-2.WMF"})
        EXPECT_TRUE(
            rtf.contains(QString("The picture %1 could not be written. %2").arg(picture, reason).toUtf8()))
            << picture;
    // This control word introduces an embedded metafile, so its absence means that neither
    // layout's picture got in.
    EXPECT_FALSE(rtf.contains("\\emfblip"));
    EXPECT_EQ(run.after, run.before);
}

// The same fault met through the multiple-layouts page, which must give the same message and still
// open the page.
TEST_P(PictureFolderFaults, PageIsShownAfterSayingWhichPicturesAreMissing) {
    QTemporaryDir dir;
    QTemporaryDir pages;
    const QString page = pages.filePath("job_L.rtf");
    OpenToEveryone(pages.path());
    const CDiskFaultRun run = RunWithDiskFault(
        GetParam(), dir.path(), [](const QString&) {},
        [&page](const QString& target) {
            ScopedTestProfile profile;
            CScopedFakeUiServices ui;
            CAnulexDoc doc;
            MakeJob(doc);
            return Outcome(WriteMultiLayoutsPage(doc.GetJob(), page, QString(), target, CDrawSettings()),
                           *ui);
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    const QString target =
        GetParam() == EDiskFault::FolderMissing ? MissingSubfolder(dir.path()) : dir.path();
    EXPECT_EQ(run.report,
              QString("1|The pictures of layouts 1, 2 could not be written into the folder %1.\n%2\n"
                      "The output shows no picture of these layouts.|%3|%4")
                  .arg(Native(target), ExpectedReason(GetParam()))
                  .arg(static_cast<int>(MsgIcon::Warning))
                  .arg(page));
    EXPECT_EQ(run.after, run.before);
}

// A read-only picture of an earlier job is removed, not kept, and the size
// limit would stop the report as well: neither is a picture fault alone.
INSTANTIATE_TEST_SUITE_P(Table, PictureFolderFaults,
                         ::testing::Values(EDiskFault::DiskFull, EDiskFault::ReadOnlyDisk,
                                           EDiskFault::NoRight, EDiskFault::FolderMissing),
                         [](const ::testing::TestParamInfo<EDiskFault>& testCase) {
                             return std::string(DiskFaultName(testCase.param));
                         });

} // namespace
