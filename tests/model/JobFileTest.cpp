/*
 * Pins the job file format down to the byte. Most tests read a fixture into a CJobData through
 * Read, look at its fields, and write it again through Written to compare the bytes; others build
 * a job in code and send it through the same pair. These two work in memory, while the last tests
 * go through SaveJobFile and LoadJobFile and so cover real files and their error messages. A
 * change to what WriteJob puts out shows up here as a fixture that no longer matches.
 */
#include "model/JobFile.h"

#include "JobFixtures.h"
#include "foundation/numeric/Archive.h"
#include "model/CJobData.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Taking the bytes out of the archive gives tests a plain vector that they can compare with a
// fixture or hand straight to Read.
std::vector<std::uint8_t> Written(const CJobData& job) {
    CArchiveWriter ar;
    WriteJob(ar, job);
    return ar.TakeBytes();
}

bool Read(const std::vector<std::uint8_t>& bytes, CJobData& job) {
    CArchiveReader ar(bytes);
    return ReadJob(ar, job);
}

// 5 March 2014, the date of every fixture's default settings.
constexpr double kFixtureDay = 41703.0;

} // namespace

TEST(JobFile, DefaultJobImage) {
    CJobData job;
    // The date is stored with the settings, so it is set to the fixture's day; otherwise the bytes
    // could not be compared with a file made earlier.
    job.GetSetting().SetDate(COleDate(kFixtureDay, COleDate::EStatus::Valid));
    const auto bytes = Written(job);
    EXPECT_EQ(bytes, ReadFixture("default.anj"));
    // The file opens with the format number, low byte first: 0xDD is 221, the number the full
    // example reports as well.
    const std::vector<std::uint8_t> head = {0xDD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x05};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
}

TEST(JobFile, FullExampleReadsEveryField) {
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("two_rings.anj"), job));
    // The format number is not kept in the job: it is global and belongs to the file read last, so
    // it has to be asked for before another file is read.
    EXPECT_EQ(GetArchiveFormatNumber(), 221);
    EXPECT_EQ(job.GetMarginMode(), 4);
    EXPECT_TRUE(job.GetStockCostFlag());
    EXPECT_FALSE(job.GetInventoryUpdated());
    EXPECT_TRUE(job.GetDefaults().IsMaterialPerStock());

    ASSERT_EQ(job.GetRings().size(), 2u);
    const CRing& r1 = *job.GetRings()[0];
    EXPECT_EQ(r1.GetName(), "R1");
    EXPECT_EQ(r1.GetOuterDiameter(), 500.0);
    EXPECT_EQ(r1.GetInnerDiameter(), 300.0);
    // 300 units are too many for a one-byte length, so this text also exercises the longer length
    // form, where 0x2C 0x01 stands for 44 + 256 = 300.
    EXPECT_EQ(r1.GetRemarks(), QString(300, u'x'));
    EXPECT_EQ(r1.GetNestedQuantity(), 2);
    EXPECT_EQ(r1.GetCustomValues().value(7), "last");
    const CRing& d1 = *job.GetRings()[1];
    EXPECT_EQ(d1.GetKind(), EPartKind::Disc);
    EXPECT_EQ(d1.GetPriority(), 2);
    EXPECT_EQ(d1.GetValue(), 1.5);

    ASSERT_EQ(job.GetStocks().size(), 2u);
    const CStock& p1 = *job.GetStocks()[0];
    EXPECT_EQ(p1.GetSpareNumber(), 7.25);
    EXPECT_EQ(p1.GetUsableArea(), 1900800.0);
    EXPECT_EQ(job.GetStocks()[1]->GetCostPerPlate(), -1.0);

    const CSetting& s = job.GetSetting();
    EXPECT_EQ(s.GetNestingMode(), CSetting::kConcentric);
    EXPECT_EQ(s.GetKerf(), 2.5);
    EXPECT_EQ(s.GetCustomer(), QString::fromUtf8("M\u00fcller & Co"));
    EXPECT_EQ(s.GetNotes(), "line1\r\nline2");
    // Half a day past kFixtureDay, which shows that the time of day is kept too. The fraction .5
    // is exact in a double, so plain equality holds.
    EXPECT_EQ(s.GetDate().GetDays(), 41703.5);
    EXPECT_EQ(s.GetSpareNumber(), 3.0);

    const CResult& result = job.GetResult();
    ASSERT_EQ(result.GetLayoutCount(), 2);
    const CLayout& first = *result.GetLayoutAt(0);
    // Pointers are compared, not names: a layout must refer to the job's own plate object and not
    // to an equal copy.
    EXPECT_EQ(first.GetStock(), job.GetStocks()[0].get());
    EXPECT_EQ(first.GetDocument(), &job);
    EXPECT_EQ(first.GetPlacedPartCount(), 3);
    EXPECT_EQ(first.GetPlacedParts()[0]->GetNested()[0]->GetPartIndex(), 1);
    // A layout that is not accepted is still stored, together with its flag.
    EXPECT_FALSE(result.GetLayoutAt(1)->IsAccepted());
    EXPECT_EQ(result.GetPartCount(), 6);
}

TEST(JobFile, FullExampleWritesBackByteForByte) {
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("two_rings.anj"), job));
    EXPECT_EQ(Written(job), ReadFixture("two_rings.anj"));
}

TEST(JobFile, StoredTotalsMatchRecalculation) {
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("two_rings.anj"), job));
    // Take the totals as the file gave them before Recalculate overwrites them. They are compared
    // without a tolerance, so even a different order of summing that changes the last bit would
    // fail here.
    const double utilization = job.GetResult().GetUtilization();
    const double partArea = job.GetResult().GetPartArea();
    job.GetResult().Recalculate();
    EXPECT_EQ(job.GetResult().GetUtilization(), utilization);
    EXPECT_EQ(job.GetResult().GetPartArea(), partArea);
    EXPECT_EQ(job.GetResult().GetStockArea(), 2 * 1900800.0);
}

// Classes and objects share one numbering that starts at 1. "CRing" takes 1 and its two entries 2
// and 3, "CStock" takes 4 and its two plates 5 and 6, so "CLayout" gets 7. A later object of a
// known class is written with a short tag, the class number with the top bit set: 0x8001 for a
// part entry, stored as 0x01 0x80. Writing one object more or fewer shifts every number after it.
TEST(JobFile, ClassIndicesRunThroughTheWholeFile) {
    const auto bytes = ReadFixture("two_rings.anj");
    // Finds the pattern anywhere in the file, so it proves that the bytes occur but not where.
    auto contains = [&](std::vector<std::uint8_t> pattern) {
        return std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()) != bytes.end();
    };
    // Two entries: the count, the class record of "CRing", later the short tag.
    EXPECT_TRUE(
        contains({0x02, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'R', 'i', 'n', 'g', 0xFF, 0xFE}));
    EXPECT_TRUE(contains({0x02, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00, 'C', 'S', 't', 'o', 'c', 'k'}));
    // A part entry's eight custom values.
    EXPECT_TRUE(contains({0x08, 0x00, 0xFF, 0xFE, 0xFF, 0x07, 'G', 0}));
    // Second entry after "CRing" (1) and the first entry (2).
    EXPECT_TRUE(contains({0x01, 0x80, 0xFF, 0xFE, 0xFF, 0x02, 'D', 0}));
    // Second plate: "CStock" took 4.
    EXPECT_TRUE(contains({0x04, 0x80, 0xFF, 0xFE, 0xFF, 0x07, 'P', 0}));
    // Second layout: "CLayout" took 7.
    EXPECT_TRUE(contains({0x07, 0x80, 0xFF, 0xFE, 0xFF, 0x07, 'P', 0}));
    // The name length is 0x0C, 12 letters for "CPatternRing"; the pattern stops after the first
    // four.
    EXPECT_TRUE(contains({0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00, 'C', 'P', 'a', 't'}));
    // A 300-character text.
    EXPECT_TRUE(contains({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01, 'x', 0}));
}

TEST(JobFile, Format209HasNoSpareNumberAndIsWrittenInTheCurrentForm) {
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("format209.anj"), job));
    EXPECT_EQ(GetArchiveFormatNumber(), 209);
    // The field is missing from this older format, so the job gets zero for it and the fields that
    // follow must still be read from the right place.
    EXPECT_EQ(job.GetSetting().GetSpareNumber(), 0.0);
    EXPECT_EQ(job.GetSetting().GetNotes(), "line1\r\nline2");
    EXPECT_EQ(job.GetResult().GetLayoutCount(), 2);
    // Writing does not keep the old format, which is why the expected bytes are in a fixture of
    // their own and not in the file just read.
    EXPECT_EQ(Written(job), ReadFixture("format209_written.anj"));
}

TEST(JobFile, BigClassTagReadsLikeTheShortForm) {
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("big_class_tag.anj"), job));
    EXPECT_EQ(job.GetRings()[1]->GetName(), "D1");
    // The long tag is accepted on reading but not kept: the job writes back exactly as the file
    // with short tags.
    EXPECT_EQ(Written(job), ReadFixture("two_rings.anj"));
}

TEST(JobFile, EightBitTextsReadAsWindows1252) {
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("narrow_texts.anj"), job));
    ASSERT_EQ(job.GetRings().size(), 1u);
    // The euro sign is what tells the code pages apart: Windows-1252 has it at 0x80, where Latin-1
    // has a control character.
    EXPECT_EQ(job.GetRings()[0]->GetName(), QString::fromUtf8("Caf\u00e9 \u20ac"));
    EXPECT_EQ(job.GetRings()[0]->GetCustomValues(), QStringList(8, QStringLiteral("a")));
}

TEST(JobFile, NestingUpToTheDepthBoundReads) {
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("deep64.anj"), job));
    // The parts inside holes count as well, so a chain of 64 gives 64 although it is nested and
    // not side by side.
    EXPECT_EQ(job.GetResult().GetLayoutAt(0)->GetPlacedPartCount(), 64);
    EXPECT_EQ(Written(job), ReadFixture("deep64.anj"));
}

TEST(JobFile, NestedQuantitiesAreDroppedWithoutLayouts) {
    CJobData source;
    source.GetRings().push_back(std::make_unique<CRing>());
    // The job has a count of 5 but no layout that could account for it, so after the round trip
    // the count is back to 0.
    source.GetRings()[0]->SetNestedQuantity(5);
    CJobData job;
    ASSERT_TRUE(Read(Written(source), job));
    EXPECT_EQ(job.GetRings()[0]->GetNestedQuantity(), 0);
}

TEST(JobFile, CustomValuesArePaddedAfterReading) {
    CJobData source;
    source.GetRings().push_back(std::make_unique<CRing>());
    // Short lists are set through the reference on purpose. A part comes back with eight values,
    // here "a", "b" and six empty ones, and a plate with four, even from an empty list.
    source.GetRings()[0]->GetCustomValues() = QStringList{"a", "b"};
    source.GetStocks().push_back(std::make_unique<CStock>());
    source.GetStocks()[0]->GetCustomValues().clear();
    CJobData job;
    ASSERT_TRUE(Read(Written(source), job));
    EXPECT_EQ(job.GetRings()[0]->GetCustomValues(), (QStringList{"a", "b", "", "", "", "", "", ""}));
    EXPECT_EQ(job.GetStocks()[0]->GetCustomValues(), QStringList(4, QString()));
}

TEST(JobFile, LocationAndUsedQuantityAreNotStored) {
    CJobData source;
    source.GetStocks().push_back(std::make_unique<CStock>("S", 10, 20, 1, "", "Rack 4", 5, "steel",
                                                          QStringList{}, 2.0, 0, 0, 0, 0, 0));
    source.GetStocks()[0]->SetUsedQuantity(3);
    CJobData job;
    ASSERT_TRUE(Read(Written(source), job));
    EXPECT_EQ(job.GetStocks()[0]->GetLocation(), QString());
    EXPECT_EQ(job.GetStocks()[0]->GetUsedQuantity(), 0);
    // The cost is the control: it survives the round trip, so the two lost values are left out by
    // design and not because the plate failed to read.
    EXPECT_EQ(job.GetStocks()[0]->GetCostPerPlate(), 2.0);
}

// A text may begin with the units a decoder takes for a byte-order mark
// (pasted from a file that had one): every unit is kept, none is swapped.
TEST(JobFile, TextsBeginningLikeAByteOrderMarkKeepEveryUnit) {
    const QString marked = QString(QChar(0xFEFF)) + QStringLiteral("R1");
    const QString swapped = QString(QChar(0xFFFE)) + QStringLiteral("ab");
    CJobData job;
    job.GetRings().push_back(std::make_unique<CRing>(marked, 100.0, 50.0, 1, QStringLiteral("steel"), 10.0,
                                                     swapped, QStringList(), 0.0, EPartKind::Ring, 0));
    // A text made of nothing but the mark would come back empty if a decoder dropped it.
    job.GetSetting().SetProject(QString(QChar(0xFEFF)));
    const auto bytes = Written(job);
    CJobData read;
    ASSERT_TRUE(Read(bytes, read));
    EXPECT_EQ(read.GetRings()[0]->GetName(), marked);
    EXPECT_EQ(read.GetRings()[0]->GetRemarks(), swapped);
    EXPECT_EQ(read.GetSetting().GetProject(), QString(QChar(0xFEFF)));
    EXPECT_EQ(Written(read), bytes);
}

TEST(JobFile, SaveAndLoadThroughFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("job.anj");
    CJobData job;
    ASSERT_TRUE(Read(ReadFixture("two_rings.anj"), job));
    ASSERT_TRUE(SaveJobFile(path, job).Ok());

    CJobData loaded;
    const CJobFileResult result = LoadJobFile(path, loaded);
    ASSERT_TRUE(result.Ok()) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());
    // Comparing the written bytes covers all stored fields at once, including those no test asks
    // for by name.
    EXPECT_EQ(Written(loaded), ReadFixture("two_rings.anj"));
    // The layouts point at the job they were loaded into.
    EXPECT_EQ(loaded.GetResult().GetLayoutAt(0)->GetDocument(), &loaded);
    EXPECT_EQ(loaded.GetResult().GetLayoutAt(0)->GetStock(), loaded.GetStocks()[0].get());
}

TEST(JobFile, EmptyFileOpensAsEmptyJob) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.anj");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CJobData job;
    // The job is filled first, so the test also shows that loading an empty file replaces the old
    // content instead of leaving it in place.
    ASSERT_TRUE(Read(ReadFixture("two_rings.anj"), job));
    ASSERT_TRUE(LoadJobFile(path, job).Ok());
    EXPECT_TRUE(job.GetRings().empty());
    EXPECT_EQ(job.GetResult().GetLayoutCount(), 0);
    EXPECT_EQ(job.GetDefaults().GetMaterial(), "steel");
}

TEST(JobFile, MissingFileNamesTheFile) {
    QTemporaryDir dir;
    CJobData job;
    const CJobFileResult result = LoadJobFile(dir.filePath("gone.anj"), job);
    EXPECT_EQ(result.status, EJobFileStatus::NotFound);
    // The message carries the bare file name without its folder, so the text is the same wherever
    // the temporary folder lies.
    EXPECT_EQ(result.message,
              "gone.anj\nCannot find this file.\nVerify that the correct path and file name are given.");
}

TEST(JobFile, SaveIntoMissingFolderFailsAndSaysSo) {
    QTemporaryDir dir;
    CJobData job;
    const CJobFileResult result = SaveJobFile(dir.filePath("no/such/folder/job.anj"), job);
    EXPECT_EQ(result.status, EJobFileStatus::WriteFailed);
    // The real reason, not a read-only file that is not there.
    EXPECT_EQ(result.message, "Failed to save document.\nThe folder does not exist.");
}
