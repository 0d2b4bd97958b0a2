/*
 * Checks that a file written through WriteWholeFile or CCheckedFile either appears complete at its
 * path or leaves the old content alone, and that a failure carries a fault and a sentence for the
 * user. A write runs in the order Open, any number of Write calls, Commit, and the target must
 * stay unchanged until Commit. The plain tests work in a temporary folder directly. The
 * parameterized ones take the same path inside RunWithDiskFault, which hands back a text report
 * and the folder's content before and after.
 */
#include "foundation/util/CCheckedFile.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The old content uses another letter than the 'n' of the new content, so a mixed or shortened
// file shows up in a comparison.
const QByteArray kOld(3000, 'o');

// A file that cannot be opened reads as "<missing>", which keeps it apart from a file that exists
// but is empty.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hidden entries and folders are listed too, so a temporary file left beside the target makes the
// comparison fail.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(CheckedFile, WritesANewFileAndReplacesAnOldOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    EXPECT_TRUE(WriteWholeFile(path, QByteArray("first")).Ok());
    EXPECT_EQ(ReadAll(path), "first");
    // Pieces larger than the writer's own buffer, and many small ones.
    CCheckedFile file(path);
    ASSERT_TRUE(file.Open());
    QByteArray expected;
    for (int i = 0; i < 3000; ++i) {
        // For i = 0, 1000 and 2000 the piece is over 200000 bytes; every other piece is the number
        // and a line break, 2 to 5 bytes.
        const QByteArray piece = QByteArray::number(i) + (i % 1000 == 0 ? QByteArray(200000, 'x') : "\n");
        ASSERT_TRUE(file.Write(piece));
        expected += piece;
    }
    // All pieces are written by now, yet a reader of the path must still get the old content,
    // because only Commit replaces it.
    EXPECT_EQ(ReadAll(path), "first");
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(file.Result().Ok());
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_EQ(Entries(dir.path()), QStringList{"f.bin"});
}

TEST(CheckedFile, AnEmptyFileIsAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty");
    // Writing no bytes must still create the file, so both its existence and its size are checked.
    ASSERT_TRUE(WriteWholeFile(path, QByteArray()).Ok());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
}

TEST(CheckedFile, CancelledOrAbandonedWritesLeaveTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    WriteFixtureFile(path, kOld);
    {
        CCheckedFile file(path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write(QByteArray(100000, 'n')));
        file.Cancel();
        // Commit must refuse after Cancel, although Open and every Write succeeded.
        EXPECT_FALSE(file.Commit());
    }
    {
        CCheckedFile file(path);
        ASSERT_TRUE(file.Open());
        // Here the object goes out of scope with neither Commit nor Cancel; its destruction must
        // discard the bytes and any temporary file.
        ASSERT_TRUE(file.Write(QByteArray(10, 'n')));
    }
    EXPECT_EQ(ReadAll(path), kOld);
    EXPECT_EQ(Entries(dir.path()), QStringList{"f.bin"});
}

TEST(CheckedFile, AFolderInTheWayIsNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("f.bin"));
    const CWriteResult r = WriteWholeFile(dir.filePath("f.bin"), QByteArray("x"));
    EXPECT_EQ(r.fault, EWriteFault::FolderInTheWay);
    EXPECT_EQ(r.reason, "A folder of this name is in the way.");
}

TEST(CheckedFile, ErrorNumbersNameTheirFaults) {
    struct Case {
        int error;
        EWriteFault fault;
        const char* text;
    };
    const Case cases[] = {
        {ENOSPC, EWriteFault::DiskFull, "The disk is full."},
        {EDQUOT, EWriteFault::DiskFull, "The disk is full."},
        {EFBIG, EWriteFault::TooLarge, "The file would be larger than the system allows."},
        {EACCES, EWriteFault::NoRight, "You have no right to write in this folder."},
        {EPERM, EWriteFault::NoRight, "You have no right to write in this folder."},
        {EROFS, EWriteFault::ReadOnlyDisk, "The disk is read-only."},
        {ENOENT, EWriteFault::FolderMissing, "The folder does not exist."},
        {ENOTDIR, EWriteFault::FolderMissing, "The folder does not exist."},
        {EISDIR, EWriteFault::FolderInTheWay, "A folder of this name is in the way."},
        {EIO, EWriteFault::Failed, "The system reports: Input/output error."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFaultOfErrno(c.error), c.fault) << c.error;
        // The system's own text is passed just for EIO, because Failed quotes it after the colon;
        // the other faults have fixed sentences.
        EXPECT_EQ(WriteFaultText(c.fault, c.error == EIO ? QString("Input/output error") : QString()), c.text)
            << c.error;
    }
    EXPECT_EQ(WriteFaultText(EWriteFault::ReadOnlyFile), "The file is read-only.");
    // Without a system text, Failed falls back to a sentence that has no colon.
    EXPECT_EQ(WriteFaultText(EWriteFault::Failed), "The system reports an error.");
    EXPECT_TRUE(WriteFaultText(EWriteFault::None).isEmpty());
    // The phrase form lowers the first letter and drops the full stop, so that it fits inside a
    // longer sentence.
    EXPECT_EQ(WriteReasonPhrase("The disk is full."), "the disk is full");
}

// One fault combined with one size of new content; inPieces selects many writes of 100 bytes
// instead of a single one.
struct FaultCase {
    EDiskFault fault;
    qsizetype newBytes;
    bool inPieces;
};

class CheckedFileFaults : public ::testing::TestWithParam<FaultCase> {};

// Sizes below and above the 16 KiB that QSaveFile buffers itself: below
// it, its commit used to report success for an empty file.
TEST_P(CheckedFileFaults, FailWithTheirReasonAndKeepTheOldFile) {
    const FaultCase c = GetParam();
    QTemporaryDir dir;
    // The first lambda puts the old file in place and the second attempts the write, returning its
    // outcome as text of the form committed|fault|reason.
    const CDiskFaultRun run = RunWithDiskFault(
        c.fault, dir.path(), [](const QString& folder) { WriteFixtureFile(folder + "/old.bin", kOld); },
        [&c](const QString& target) {
            CCheckedFile file(target + "/old.bin");
            bool ok = file.Open();
            const QByteArray bytes(c.newBytes, 'n');
            // A failed Write clears ok and ends the loop. With 15000 bytes in pieces this makes
            // 150 calls; otherwise the step is the full size and there is one call.
            for (qsizetype at = 0; ok && at < bytes.size(); at += c.inPieces ? 100 : bytes.size())
                ok = file.Write(bytes.mid(at, c.inPieces ? 100 : bytes.size()));
            // Commit is not tried after a failed Open or Write; the fault and reason are read from
            // the object in either case.
            const bool committed = ok && file.Commit();
            return QString("%1|%2|%3")
                .arg(committed)
                .arg(static_cast<int>(file.Fault()))
                .arg(file.Result().reason);
        });
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    // The leading 0 is the committed flag: whichever step met the fault, the sequence as a whole
    // must not report success.
    EXPECT_EQ(run.report, QString("0|%1|%2")
                              .arg(static_cast<int>(ExpectedWriteFault(c.fault)))
                              .arg(WriteFaultText(ExpectedWriteFault(c.fault))));
    EXPECT_EQ(run.before, (QMap<QString, QByteArray>{{"old.bin", kOld}}));
    EXPECT_EQ(run.after, run.before);
}

// Each fault gets three sizes below 16384 bytes and one far above it; only the 15000-byte case is
// written in pieces.
std::vector<FaultCase> FaultCases() {
    std::vector<FaultCase> cases;
    for (EDiskFault fault : AllDiskFaults())
        for (qsizetype bytes : {qsizetype(100), qsizetype(1500), qsizetype(15000), qsizetype(300000)})
            cases.push_back({fault, bytes, bytes == 15000});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, CheckedFileFaults, ::testing::ValuesIn(FaultCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& testCase) {
                             // Test names must be unique within the suite, so the sizes listed for
                             // one fault have to differ.
                             return std::string(DiskFaultName(testCase.param.fault)) + "_" +
                                    std::to_string(testCase.param.newBytes);
                         });

} // namespace
