/*
 * Runs the NC output under each fault listed by AllDiskFaults and checks that the user gets one
 * message with the file and the reason. RunWithDiskFault receives the earlier output to set up and
 * the job to run, and the string returned by the lambda comes back as run.report.
 */
#include "model/CJobData.h"
#include "output/nc/NcJobInput.h"
#include "support/CFakeUiServices.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteEarlierOutput(const QString& folder) {
    WriteFixtureFile(folder + "/plate_1.PGM", "an earlier program\n");
}

class OutputFileFaults : public ::testing::TestWithParam<EDiskFault> {};

TEST_P(OutputFileFaults, NcProgramsNameTheReason) {
    QTemporaryDir dir;
    const CDiskFaultRun run =
        RunWithDiskFault(GetParam(), dir.path(), WriteEarlierOutput, [](const QString& target) {
            CJobData job;
            testjobs::MakeOutputJob(job);
            CScopedFakeUiServices ui;
            const int written = RunNcPrograms(job, target + "/plate.anj");
            // The count and the messages share one string, so a second message would add another
            // bar and fail the comparison below.
            return QString::number(written) + "|" + ui->MessageTexts().join("|");
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    // With the folder missing, the message has to name the subfolder that is not there.
    const QString target =
        GetParam() == EDiskFault::FolderMissing ? MissingSubfolder(dir.path()) : dir.path();
    EXPECT_EQ(run.report, "0|Unable to create NC File " + QDir::toNativeSeparators(target + "/plate_1.PGM") +
                              "\n" + ExpectedReason(GetParam()));
    // A failed run must leave the earlier program as it was.
    EXPECT_EQ(run.after, run.before);
}

INSTANTIATE_TEST_SUITE_P(Table, OutputFileFaults, ::testing::ValuesIn(AllDiskFaults()),
                         [](const ::testing::TestParamInfo<EDiskFault>& testCase) {
                             return std::string(DiskFaultName(testCase.param));
                         });

} // namespace
