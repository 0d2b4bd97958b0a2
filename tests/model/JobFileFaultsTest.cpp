/*
 * Saves a job while the disk fails in a chosen way and checks that the save gives the right status
 * and message and leaves the earlier job file as it was. RunWithDiskFault takes two callbacks: the
 * first writes an old job of three parts, the second tries to save a new job over it and returns
 * its outcome as one string. The test body then compares that string and the folder's state before
 * and after. The cases in kCases are crossed with three job sizes.
 */
#include "foundation/numeric/Archive.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "model/JobFile.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The part count is the only thing that varies, so it alone sets the size of the file and tells
// one job from another when it is read back.
void FillJob(CAnulexDoc& doc, int parts) {
    doc.AddStock(std::make_unique<CStock>("Plate A", 2000.0, 1000.0, 2, QString(), QString(), 10.0, "steel",
                                          QStringList(), 50.0, 0.0, 0.0, 0.0, 0.0, 1));
    for (int i = 0; i < parts; ++i)
        doc.AddRing(std::make_unique<CRing>(QStringLiteral("Ring %1").arg(i), 300.0, 100.0, 4, "steel", 10.0,
                                            QString(), QStringList(), 0.0, EPartKind::Ring, 1));
}

// Measures the job in memory, with no disk involved, so that the test can prove on which side of
// the buffer limit a part count falls.
qsizetype JobBytes(int parts) {
    CAnulexDoc doc;
    FillJob(doc, parts);
    CArchiveWriter ar;
    WriteJob(ar, doc.GetJob());
    return static_cast<qsizetype>(ar.Bytes().size());
}

struct JobFaultCase {
    EDiskFault fault;
    EJobFileStatus status;
    const char* message;
};

const JobFaultCase kCases[] = {
    {EDiskFault::DiskFull, EJobFileStatus::DiskFull, "Destination disk drive is full."},
    {EDiskFault::SizeLimit, EJobFileStatus::WriteFailed,
     "Failed to save document.\nThe file would be larger than the system allows."},
    {EDiskFault::ReadOnlyFile, EJobFileStatus::WriteDenied,
     "Unable to write to job.anj, it is read-only or opened by someone else.\nThe file is read-only."},
    {EDiskFault::ReadOnlyDisk, EJobFileStatus::WriteDenied,
     "Unable to write to job.anj, it is read-only or opened by someone else.\nThe disk is read-only."},
    {EDiskFault::NoRight, EJobFileStatus::WriteDenied,
     "Unable to write to job.anj, it is read-only or opened by someone else.\n"
     "You have no right to write in this folder."},
    {EDiskFault::FolderMissing, EJobFileStatus::WriteFailed,
     "Failed to save document.\nThe folder does not exist."},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// JobFaultCase. Without it a failing case is printed as raw bytes.
void PrintTo(const JobFaultCase& c, std::ostream* os) {
    *os << DiskFaultName(c.fault);
}

class JobFileFaults : public ::testing::TestWithParam<std::tuple<JobFaultCase, int>> {};

// The document's own save, with jobs below the 16 KiB that QSaveFile holds
// back itself (where a full disk used to leave an empty job) and above.
TEST_P(JobFileFaults, SaveFailsWithItsReasonAndTheOldJobStays) {
    const JobFaultCase& c = std::get<0>(GetParam());
    const int parts = std::get<1>(GetParam());
    // Guards the choice of sizes: 1 and 40 parts must stay below 16384 bytes and 400 must not. If
    // the format grows or shrinks past that, this fails instead of quietly testing one side only.
    ASSERT_EQ(JobBytes(parts) < 16 * 1024, parts < 100) << JobBytes(parts);
    QTemporaryDir dir;
    const CDiskFaultRun run = RunWithDiskFault(
        c.fault, dir.path(),
        [](const QString& folder) {
            CAnulexDoc old;
            FillJob(old, 3);
            if (!old.Save(folder + "/job.anj").Ok())
                throw std::runtime_error("old job not saved");
        },
        [parts](const QString& target) {
            CAnulexDoc doc;
            FillJob(doc, parts);
            const CJobFileResult result = doc.Save(target + "/job.anj");
            // The old job still opens whole.
            CAnulexDoc reread;
            const bool reads = reread.Load(target + "/job.anj").Ok();
            // The message goes in last, so a percent sign in it cannot be taken for a later
            // placeholder. The count is -1 when the file does not load.
            return QString("%1|%2|%3")
                .arg(static_cast<int>(result.status))
                .arg(reads ? reread.GetRingCount() : -1)
                .arg(result.message);
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    // The old job has 3 parts, a count none of the new jobs has, so a 3 can only come from the old
    // file. With the folder missing there is nothing to load at the target.
    const int oldParts = c.fault == EDiskFault::FolderMissing ? -1 : 3;
    EXPECT_EQ(run.report, QString("%1|%2|%3").arg(static_cast<int>(c.status)).arg(oldParts).arg(c.message));
    ASSERT_TRUE(run.before.contains("job.anj"));
    EXPECT_EQ(run.after, run.before);
}

// Six faults by three sizes make 18 tests. GoogleTest allows only letters, digits and underscores
// in these names and wants them unique, so DiskFaultName has to keep to that.
INSTANTIATE_TEST_SUITE_P(Table, JobFileFaults,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1, 40, 400)),
                         [](const ::testing::TestParamInfo<std::tuple<JobFaultCase, int>>& testCase) {
                             return std::string(DiskFaultName(std::get<0>(testCase.param).fault)) + "_" +
                                    std::to_string(std::get<1>(testCase.param)) + "Parts";
                         });

} // namespace
