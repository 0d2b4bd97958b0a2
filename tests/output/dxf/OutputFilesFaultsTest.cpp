/*
 * Runs the DXF export once for each disk fault and checks that the user learns the reason, that no
 * file is counted and that the folder's content stays as it was. RunWithDiskFault takes the fault,
 * a function that prepares the folder and the export itself, whose outcome comes back as one text.
 */
#include "model/CJobData.h"
#include "output/dxf/CDxfSettings.h"
#include "output/dxf/DxfJobInput.h"
#include "output/dxf/LayoutDxf.h"
#include "support/CFakeUiServices.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteEarlierOutput(const QString& folder) {
    // Has the name the export will use for its single layout, so a failed export that damaged the
    // earlier drawing would show in the comparison of before and after.
    WriteFixtureFile(folder + "/plate_1_1.dxf", "an earlier drawing\n");
}

class OutputFileFaults : public ::testing::TestWithParam<EDiskFault> {};

TEST_P(OutputFileFaults, DxfExportNamesTheReasonAndCountsNothing) {
    QTemporaryDir dir;
    const CDiskFaultRun run =
        RunWithDiskFault(GetParam(), dir.path(), WriteEarlierOutput, [](const QString& target) {
            CJobData job;
            testjobs::MakeOutputJob(job);
            CScopedFakeUiServices ui;
            const int written =
                RunDxfExport(DxfJobFromModel(job, target + "/plate.anj", false), CDxfSettings());
            return QString::number(written) + "|" + ui->MessageTexts().join("|");
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    const QString target =
        GetParam() == EDiskFault::FolderMissing ? MissingSubfolder(dir.path()) : dir.path();
    const QStringList report = run.report.split('|');
    // The count, the failure and the summary, joined by "|"; a message containing that character
    // would break the split.
    ASSERT_EQ(report.size(), 3) << run.report.toStdString();
    EXPECT_EQ(report[0], "0");
    EXPECT_EQ(report[1], "Unable to create DXF File " + QDir::toNativeSeparators(target + "/plate_1_1.dxf") +
                             "\n" + ExpectedReason(GetParam()));
    EXPECT_TRUE(report[2].startsWith("0 DXF files have been written")) << report[2].toStdString();
    EXPECT_EQ(run.after, run.before);
}

INSTANTIATE_TEST_SUITE_P(Table, OutputFileFaults, ::testing::ValuesIn(AllDiskFaults()),
                         [](const ::testing::TestParamInfo<EDiskFault>& testCase) {
                             // gtest needs these names to be unique and made of letters, digits
                             // and underscores.
                             return std::string(DiskFaultName(testCase.param));
                         });

} // namespace
