#include "output/nc/NcJobInput.h"

#include "model/CJobData.h"
#include "support/CFakeUiServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two entries, one plate 1000 x 500 with margins, and two layouts of a ring
// holding a disc; the second layout rejected.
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
    job.GetDefaults().SetMaterialPerStock(true);
    for (bool accepted : {true, false}) {
        CPatternRingArray parts;
        auto ring = std::make_unique<CPatternRing>(60.0, 60.0, 0);
        ring->AddNested(std::make_unique<CPatternRing>(60.0, 60.0, 1));
        parts.push_back(std::move(ring));
        job.GetResult().AddLayout(
            std::make_unique<CLayout>(&job, job.GetStocks().front().get(), 3, std::move(parts), accepted));
    }
}

} // namespace

TEST(NcLayouts, CopyThePlacedPartsAndDiameters) {
    CJobData job;
    FillJob(job);
    const std::vector<CNcPartEntry> entries = NcPartEntries(job);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_DOUBLE_EQ(entries[0].outerDiameter, 100.0);
    EXPECT_DOUBLE_EQ(entries[0].innerDiameter, 50.0);
    const std::vector<CNcLayout> layouts = NcLayouts(job);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_FALSE(layouts[1].accepted);
    ASSERT_EQ(layouts[0].parts.size(), 1u);
    EXPECT_DOUBLE_EQ(layouts[0].parts[0].x, 60.0);
    ASSERT_EQ(layouts[0].parts[0].nested.size(), 1u);
    EXPECT_EQ(layouts[0].parts[0].nested[0].partIndex, 1);
}

TEST(RunNcPrograms, WritesQuietlyAndReportsFailuresByName) {
    QTemporaryDir dir;
    CJobData job;
    FillJob(job);
    CScopedFakeUiServices ui;
    EXPECT_EQ(RunNcPrograms(job, dir.filePath(QStringLiteral("plate.anj"))), 1);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plate_1.PGM"))));

    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("plate_1.PGM")));
    EXPECT_EQ(RunNcPrograms(job, other.filePath(QStringLiteral("plate.anj"))), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("Unable to create NC File ")));
}
