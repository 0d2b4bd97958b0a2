#include "model/CJobData.h"
#include "output/nc/NcJobInput.h"
#include "support/CFakeUiServices.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A ring holding a disc on one plate: one DXF drawing and one NC program,
// both far below the 16 KiB that QSaveFile holds back itself.
void FillJob(CJobData& job) {
    job.GetRings().push_back(std::make_unique<CRing>(QStringLiteral("R100"), 100.0, 50.0, 2,
                                                     QStringLiteral("steel"), 10.0, QStringLiteral("flange"),
                                                     QStringList(), 0.0, EPartKind::Ring, 0));
    job.GetRings().push_back(std::make_unique<CRing>(QStringLiteral("D40"), 40.0, 0.0, 5,
                                                     QStringLiteral("steel"), 10.0, QString(), QStringList(),
                                                     0.0, EPartKind::Disc, 0));
    job.GetStocks().push_back(std::make_unique<CStock>(QStringLiteral("P1"), 1000.0, 500.0, 4, QString(),
                                                       QString(), 10.0, QStringLiteral("steel"),
                                                       QStringList(), 0.0, 10.0, 11.0, 20.0, 21.0, 0));
    CPatternRingArray parts;
    auto ring = std::make_unique<CPatternRing>(60.0, 60.0, 0);
    ring->AddNested(std::make_unique<CPatternRing>(60.0, 60.0, 1));
    parts.push_back(std::move(ring));
    job.GetResult().AddLayout(
        std::make_unique<CLayout>(&job, job.GetStocks().front().get(), 3, std::move(parts), true));
}

void WriteOldOutputs(const QString& folder) {
    WriteFixtureFile(folder + "/plate_1_1.dxf", "an earlier drawing\n");
    WriteFixtureFile(folder + "/plate_1.PGM", "an earlier program\n");
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

class OutputFileFaults : public ::testing::TestWithParam<EDiskFault> {};

TEST_P(OutputFileFaults, NcProgramsNameTheReason) {
    QTemporaryDir dir;
    const CDiskFaultRun run =
        RunWithDiskFault(GetParam(), dir.path(), WriteOldOutputs, [](const QString& target) {
            CJobData job;
            FillJob(job);
            CScopedFakeUiServices ui;
            const int written = RunNcPrograms(job, target + "/plate.anj");
            return QString::number(written) + "|" + ui->MessageTexts().join("|");
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    const QString target =
        GetParam() == EDiskFault::FolderMissing ? MissingSubfolder(dir.path()) : dir.path();
    EXPECT_EQ(run.report, "0|Unable to create NC File " + Native(target + "/plate_1.PGM") + "\n" +
                              ExpectedReason(GetParam()));
    EXPECT_EQ(run.after, run.before);
}

INSTANTIATE_TEST_SUITE_P(Table, OutputFileFaults, ::testing::ValuesIn(AllDiskFaults()),
                         [](const ::testing::TestParamInfo<EDiskFault>& testCase) {
                             return std::string(DiskFaultName(testCase.param));
                         });

} // namespace
