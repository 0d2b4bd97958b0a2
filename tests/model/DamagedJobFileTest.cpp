/*
 * Checks that reading a job refuses damaged or cut files, keeps the job already open, and accepts
 * unusual but permitted numbers. Bytes come from fixture files or from a job written in memory, go
 * through ReadJob or LoadJobFile, and are compared after writing the job again. Comparing the
 * written bytes stands in for comparing two jobs field by field.
 */
#include "JobFixtures.h"
#include "foundation/numeric/Archive.h"
#include "model/ArchiveNumbers.h"
#include "model/CJobData.h"
#include "model/JobFile.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Written(const CJobData& job) {
    CArchiveWriter ar;
    WriteJob(ar, job);
    return ar.TakeBytes();
}

// The file goes away with the temporary folder, so dir must outlive the use of the returned path.
QString WriteTemp(const QTemporaryDir& dir, const std::vector<std::uint8_t>& bytes) {
    const QString path = dir.filePath("damaged.anj");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
}

// A job that is there before the damaged file is opened into it.
void FillJob(CJobData& job) {
    // The added ring and the margin mode make the job differ from the plain default file, so a
    // load that reset it would show up. A failing ASSERT here leaves only this function, not the
    // calling test.
    const auto bytes = ReadFixture("default.anj");
    CArchiveReader ar(bytes);
    ASSERT_TRUE(ReadJob(ar, job));
    job.GetRings().push_back(std::make_unique<CRing>());
    job.SetMarginMode(1);
}

class DamagedJobFile : public testing::TestWithParam<QString> {};

} // namespace

TEST_P(DamagedJobFile, IsRefusedAndLeavesTheJobAlone) {
    const auto bytes = ReadFixture("damaged/" + GetParam());
    // An empty buffer would say nothing about the damage this file is meant to hold.
    ASSERT_FALSE(bytes.empty());
    CJobData fresh;
    CArchiveReader ar(bytes);
    EXPECT_FALSE(ReadJob(ar, fresh));

    CJobData job;
    FillJob(job);
    // Taken before the load, as the job is changed in place if the load gets that far.
    const auto before = Written(job);
    const CJobFileResult result = LoadJobFile(FixturePath("damaged/" + GetParam()), job);
    EXPECT_EQ(result.status, EJobFileStatus::BadFormat);
    // The message names the file without its folder, so the "damaged/" part of the path must not
    // appear in it.
    EXPECT_EQ(result.message, GetParam() + "\nUnexpected file format.");
    EXPECT_EQ(Written(job), before);
}

// The list is read from the folder when the tests are registered, so a file added there becomes a
// test without a change here.
INSTANTIATE_TEST_SUITE_P(Table, DamagedJobFile, testing::ValuesIn([] {
                             QList<QString> names;
                             for (const QString& name :
                                  QDir(FixturePath("damaged")).entryList({"*.anj"}, QDir::Files, QDir::Name))
                                 names.append(name);
                             return names;
                         }()),
                         [](const testing::TestParamInfo<QString>& testCase) {
                             // Cuts off ".anj", since a dot is not allowed in a test name; the
                             // rest of the file name must therefore be letters, digits and
                             // underscores.
                             return testCase.param.chopped(4).toStdString();
                         });

TEST(DamagedJobFileTable, HoldsEveryKindOfDamage) {
    const QStringList names = QDir(FixturePath("damaged")).entryList({"*.anj"}, QDir::Files);
    // As the table follows the folder, lost files would just mean fewer tests. This lower limit
    // makes such a loss fail.
    EXPECT_GE(names.size(), 40);
}

TEST(DamagedJobFileTruncation, EveryShorterFileIsRefused) {
    for (const char* name : {"two_rings.anj", "default.anj", "narrow_texts.anj"}) {
        const auto bytes = ReadFixture(name);
        ASSERT_FALSE(bytes.empty());
        // Tries each cut from one byte up to one byte less than the whole: a file of 10 bytes
        // would be read at lengths 1 to 9. The reader gets the shorter length over the same
        // buffer, so nothing is copied.
        for (std::size_t size = 1; size < bytes.size(); ++size) {
            CJobData job;
            CArchiveReader ar(bytes.data(), size);
            EXPECT_FALSE(ReadJob(ar, job)) << name << " cut at " << size;
        }
    }
}

TEST(DamagedJobFileTruncation, TruncatedFileOnDiskGivesTheMessage) {
    QTemporaryDir dir;
    auto bytes = ReadFixture("two_rings.anj");
    bytes.resize(bytes.size() / 2);
    CJobData job;
    const CJobFileResult result = LoadJobFile(WriteTemp(dir, bytes), job);
    EXPECT_EQ(result.message, "damaged.anj\nUnexpected file format.");
    EXPECT_TRUE(job.GetRings().empty());
}

TEST(DamagedJobFileTruncation, BytesAfterTheResultDoNotMatter) {
    auto bytes = ReadFixture("two_rings.anj");
    const auto original = bytes;
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
    CJobData job;
    CArchiveReader ar(bytes);
    ASSERT_TRUE(ReadJob(ar, job));
    // Equal to the bytes before the insertion, so the five extra ones are neither read into the
    // job nor written back.
    EXPECT_EQ(Written(job), original);
}

// Negative and zero sizes, lengths at the largest a job holds, tiny numbers:
// numbers a plate or part can have (the pages mark the odd ones), read as
// they stand and written back byte for byte.
TEST(ExtremeJobFileTable, EveryFileReadsAndWritesBackUnchanged) {
    const QStringList names = QDir(FixturePath("extreme")).entryList({"*.anj"}, QDir::Files, QDir::Name);
    EXPECT_GE(names.size(), 6);
    for (const QString& name : names) {
        const auto bytes = ReadFixture("extreme/" + name);
        CJobData job;
        CArchiveReader ar(bytes);
        ASSERT_TRUE(ReadJob(ar, job)) << name.toStdString();
        EXPECT_EQ(Written(job), bytes) << name.toStdString();
    }
}

// A length one step past the largest is refused, the largest itself is read
// (a plate's thickness here; every length field goes through the same check).
TEST(ExtremeJobFileTable, TheLengthBoundHoldsBothWays) {
    // The bound is tested with both signs, along with the closest double below it.
    for (const double length : {kMaxJobLength, -kMaxJobLength, std::nextafter(kMaxJobLength, 0.0)}) {
        CJobData job;
        job.GetStocks().push_back(std::make_unique<CStock>());
        job.GetStocks()[0]->SetThickness(length);
        // Writing does not refuse a length, so the out-of-range values further down also reach the
        // reader and the refusal is ReadJob's own.
        const auto bytes = Written(job);
        CJobData read;
        CArchiveReader ar(bytes);
        ASSERT_TRUE(ReadJob(ar, read)) << length;
        EXPECT_EQ(read.GetStocks()[0]->GetThickness(), length);
    }
    // nextafter towards 1e300 gives the very next double above the bound, the smallest step that
    // must be refused.
    for (const double length :
         {std::nextafter(kMaxJobLength, 1e300), -std::nextafter(kMaxJobLength, 1e300)}) {
        CJobData job;
        job.GetStocks().push_back(std::make_unique<CStock>());
        job.GetStocks()[0]->SetThickness(length);
        const auto bytes = Written(job);
        CJobData read;
        CArchiveReader ar(bytes);
        EXPECT_FALSE(ReadJob(ar, read)) << length;
    }
}
