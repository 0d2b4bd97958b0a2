/*
 * Runs the step between a job and its NC programs: the job is copied into plain entries and
 * layouts, then written to disk with failures shown through the UI services. FillJob gives both
 * tests the same job with one accepted and one rejected layout. A full run therefore writes a
 * single program.
 */
#include "output/nc/NcJobInput.h"

#include "model/CJobData.h"
#include "support/CFakeUiServices.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QFile>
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
    // Messages of both runs below collect in this one fake, so the first run has to leave it empty
    // for the later count of one to hold.
    CScopedFakeUiServices ui;
    EXPECT_EQ(RunNcPrograms(job, dir.filePath(QStringLiteral("plate.anj"))), 1);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plate_1.PGM"))));

    QTemporaryDir other;
    // A folder that already has the program's name makes the write fail.
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("plate_1.PGM")));
    EXPECT_EQ(RunNcPrograms(job, other.filePath(QStringLiteral("plate.anj"))), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("Unable to create NC File ")));
}
