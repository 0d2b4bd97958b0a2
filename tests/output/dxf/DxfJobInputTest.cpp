/*
 * Checks the step from the job model to the DXF export and the messages the user sees afterwards.
 * FillJob builds a model job with one accepted and one rejected layout, and DxfJobFromModel copies
 * it into the plain CDxfJob that the writer works on. RunDxfExport then writes the files, reports
 * through the UI services and returns the number written. The fake UI services record messages and
 * opened folders, so they are set up before the export runs.
 */
#include "output/dxf/DxfJobInput.h"

#include "model/CJobData.h"
#include "output/dxf/LayoutDxf.h"
#include "support/CFakeUiServices.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two layouts of the output job; the second rejected.
void FillJob(CJobData& job) {
    testjobs::MakeOutputJob(job);
    job.GetDefaults().SetMaterialPerStock(true);
    testjobs::AddOutputLayout(job, false);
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
    // The four margins all differ, so a swapped pair would show.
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
    // The total in the name counts the rejected layout too, hence 1_2. A folder of that name
    // blocks the only accepted layout, so the result is 0, yet the summary still appears and the
    // folder is still opened.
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
    // A desktop that does not start leaves the written file and the returned count of 1 as they
    // are; it only changes what the user is told, so the second message has to name the folder.
    ui->desktopStarts = false;
    EXPECT_EQ(
        RunDxfExport(DxfJobFromModel(job, dir.filePath(QStringLiteral("plate.anj")), false), CDxfSettings()),
        1);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains(QDir::toNativeSeparators(QDir(dir.path()).absolutePath())))
        << ui->messages[1].text.toStdString();
}
