#include "output/dxf/DxfJobInput.h"

#include "model/CJobData.h"
#include "output/dxf/LayoutDxf.h"
#include "support/CFakeUiServices.h"

#include <QDir>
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

TEST(DxfJobFromModel, CopiesEntriesPlatesAndPlacedParts) {
    CJobData job;
    FillJob(job);
    const CDxfJob dxf = DxfJobFromModel(job, QStringLiteral("/jobs/plate.anj"), true);
    EXPECT_EQ(dxf.jobPath, QStringLiteral("/jobs/plate.anj"));
    EXPECT_TRUE(dxf.inchUnit);
    EXPECT_TRUE(dxf.materialPerStock);
    ASSERT_EQ(dxf.entries.size(), 2u);
    EXPECT_EQ(dxf.entries[0].name, QStringLiteral("R100"));
    EXPECT_DOUBLE_EQ(dxf.entries[0].innerDiameter, 50.0);
    EXPECT_EQ(dxf.entries[0].quantity, 2);
    EXPECT_EQ(dxf.entries[0].remarks, QStringLiteral("flange"));
    EXPECT_DOUBLE_EQ(dxf.entries[1].innerDiameter, 0.0);
    ASSERT_EQ(dxf.layouts.size(), 2u);
    EXPECT_TRUE(dxf.layouts[0].accepted);
    EXPECT_FALSE(dxf.layouts[1].accepted);
    const CDxfLayout& l = dxf.layouts[0];
    EXPECT_EQ(l.plate.name, QStringLiteral("P1"));
    EXPECT_DOUBLE_EQ(l.plate.leftMargin, 10.0);
    EXPECT_DOUBLE_EQ(l.plate.rightMargin, 11.0);
    EXPECT_DOUBLE_EQ(l.plate.topMargin, 20.0);
    EXPECT_DOUBLE_EQ(l.plate.bottomMargin, 21.0);
    EXPECT_EQ(l.timesToCut, 3);
    EXPECT_DOUBLE_EQ(l.utilisation, job.GetResult().GetLayoutAt(0)->GetUtilization());
    ASSERT_EQ(l.parts.size(), 1u);
    ASSERT_EQ(l.parts[0].nested.size(), 1u);
    EXPECT_EQ(l.parts[0].nested[0].partIndex, 1);
    EXPECT_EQ(CountPartsByIndex(l.parts, 1), 1);
}

TEST(RunDxfExport, ReportsFailuresThenTheCountAndOpensTheFolder) {
    QTemporaryDir dir;
    CJobData job;
    FillJob(job);
    const QString jobPath = dir.filePath(QStringLiteral("plate.anj"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("plate_1_2.dxf")));
    CScopedFakeUiServices ui;
    EXPECT_EQ(RunDxfExport(DxfJobFromModel(job, jobPath, false), CDxfSettings()), 0);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("Unable to create DXF File ") +
                  QDir::toNativeSeparators(dir.filePath(QStringLiteral("plate_1_2.dxf"))) +
                  "\nA folder of this name is in the way.");
    EXPECT_TRUE(ui->messages[1].text.startsWith(
        QStringLiteral("0 DXF files have been written into the directory   ")));
    EXPECT_EQ(ui->opened, QStringList{QDir(dir.path()).absolutePath()});
}

TEST(RunDxfExport, SaysSoWhenTheDesktopCannotOpenTheFolder) {
    QTemporaryDir dir;
    CJobData job;
    FillJob(job);
    CScopedFakeUiServices ui;
    ui->desktopStarts = false;
    EXPECT_EQ(
        RunDxfExport(DxfJobFromModel(job, dir.filePath(QStringLiteral("plate.anj")), false), CDxfSettings()),
        1);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains(QDir::toNativeSeparators(QDir(dir.path()).absolutePath())))
        << ui->messages[1].text.toStdString();
}
