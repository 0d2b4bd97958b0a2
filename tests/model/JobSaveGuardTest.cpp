#include "foundation/units/NumberLimits.h"
#include "model/CJobData.h"
#include "model/CLayout.h"
#include "model/JobFile.h"
#include "model/JobNumberCheck.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

// Whatever a job holds, a save never writes a file its own reader refuses:
// a number beyond the reader's limits is named and the save refused before
// anything is written, and anything else the reader would refuse is caught
// by reading the new file back first. The file already there stays whole.

namespace {

// The numbers of a small job, each of which a case replaces.
struct JobNumbers {
    double defaultThickness = 10.0;
    double od = 300.0, id = 100.0, partThickness = 10.0, value = 5.0;
    double length = 2000.0, width = 1000.0, margins[4] = {5.0, 5.0, 5.0, 5.0}, plateThickness = 10.0;
    double cost = 50.0;
    double kerf = 2.0, allowance = 1.0;
    double x = 150.0, y = 150.0, nestedX = 150.0;
};

void MakeJob(CJobData& job, const JobNumbers& n) {
    job.GetDefaults().SetThickness(n.defaultThickness);
    job.GetRings().push_back(std::make_unique<CRing>("D1", n.od, n.id, 2, "steel", n.partThickness, QString(),
                                                     QStringList(), n.value, EPartKind::Ring, 1));
    job.GetStocks().push_back(std::make_unique<CStock>(
        "S1", n.length, n.width, 1, QString(), QString(), n.plateThickness, "steel", QStringList(), n.cost,
        n.margins[0], n.margins[1], n.margins[2], n.margins[3], 1));
    job.GetSetting().SetKerf(n.kerf);
    job.GetSetting().SetAllowance(n.allowance);
    auto part = std::make_unique<CPatternRing>(n.x, n.y, 0);
    part->AddNested(std::make_unique<CPatternRing>(n.nestedX, n.y, 0));
    CPatternRingArray parts;
    parts.push_back(std::move(part));
    job.GetResult().AddLayout(
        std::make_unique<CLayout>(&job, job.GetStocks()[0].get(), 1, std::move(parts), true));
}

struct NumberField {
    const char* what; // as the message names it
    bool length;      // held to the length bound, else only to being finite
    std::function<void(JobNumbers&, double)> set;
};

const NumberField kFields[] = {
    {"The default thickness", true, [](JobNumbers& n, double v) { n.defaultThickness = v; }},
    {"The OD of part \"D1\"", true, [](JobNumbers& n, double v) { n.od = v; }},
    {"The ID of part \"D1\"", true, [](JobNumbers& n, double v) { n.id = v; }},
    {"The thickness of part \"D1\"", true, [](JobNumbers& n, double v) { n.partThickness = v; }},
    {"The value of part \"D1\"", false, [](JobNumbers& n, double v) { n.value = v; }},
    {"The length of plate \"S1\"", true, [](JobNumbers& n, double v) { n.length = v; }},
    {"The width of plate \"S1\"", true, [](JobNumbers& n, double v) { n.width = v; }},
    {"The left margin of plate \"S1\"", true, [](JobNumbers& n, double v) { n.margins[0] = v; }},
    {"The right margin of plate \"S1\"", true, [](JobNumbers& n, double v) { n.margins[1] = v; }},
    {"The top margin of plate \"S1\"", true, [](JobNumbers& n, double v) { n.margins[2] = v; }},
    {"The bottom margin of plate \"S1\"", true, [](JobNumbers& n, double v) { n.margins[3] = v; }},
    {"The thickness of plate \"S1\"", true, [](JobNumbers& n, double v) { n.plateThickness = v; }},
    {"The cost of plate \"S1\"", false, [](JobNumbers& n, double v) { n.cost = v; }},
    {"The kerf", true, [](JobNumbers& n, double v) { n.kerf = v; }},
    {"The outer allowance", true, [](JobNumbers& n, double v) { n.allowance = v; }},
    {"The x of a part placed in layout 1", true, [](JobNumbers& n, double v) { n.x = v; }},
    {"The y of a part placed in layout 1", true, [](JobNumbers& n, double v) { n.y = v; }},
    {"The x of a part placed in layout 1", true, [](JobNumbers& n, double v) { n.nestedX = v; }},
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class JobSaveGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        CJobData good;
        MakeJob(good, JobNumbers());
        ASSERT_TRUE(SaveJobFile(m_path, good).Ok());
        m_old = ReadAll(m_path);
        ASSERT_FALSE(m_old.isEmpty());
    }

    void RestoreOldFile() {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(m_old), m_old.size());
    }

    QTemporaryDir m_dir;
    const QString m_path = m_dir.filePath("job.anj");
    QByteArray m_old;
};

} // namespace

TEST_F(JobSaveGuardTest, ANumberTheReaderRefusesIsNamedAndTheOldFileStays) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    for (const NumberField& field : kFields) {
        for (const double value : {1e9, -1e9, 1e308, inf, -inf, nan}) {
            SCOPED_TRACE(std::string(field.what) + " = " + std::to_string(value));
            JobNumbers numbers;
            field.set(numbers, value);
            CJobData job;
            MakeJob(job, numbers);
            const CJobFileResult result = SaveJobFile(m_path, job);
            if (!field.length && std::isfinite(value)) {
                // A value or a cost may be as large as a double holds.
                ASSERT_TRUE(result.Ok()) << result.message.toStdString();
                CJobData read;
                EXPECT_TRUE(LoadJobFile(m_path, read).Ok());
                RestoreOldFile();
                continue;
            }
            EXPECT_EQ(result.status, EJobFileStatus::NotStorable);
            EXPECT_EQ(ReadAll(m_path), m_old);
            const QString why =
                std::isfinite(value)
                    ? QStringLiteral("%1 is %2 mm, beyond the largest length a job holds, 100000000 mm.")
                          .arg(field.what, QString::number(value, 'g', 10))
                    : QStringLiteral("%1 is not a number.").arg(field.what);
            EXPECT_EQ(result.message, QStringLiteral("Failed to save document.\n") + why);
        }
    }
}

// The largest lengths themselves are kept, and the file reads back as the
// job it was written from.
TEST_F(JobSaveGuardTest, EveryLengthAtTheBoundIsSavedAndReopens) {
    for (const NumberField& field : kFields) {
        if (!field.length)
            continue;
        for (const double value : {kMaxJobLength, -kMaxJobLength}) {
            SCOPED_TRACE(std::string(field.what) + " = " + std::to_string(value));
            JobNumbers numbers;
            field.set(numbers, value);
            CJobData job;
            MakeJob(job, numbers);
            EXPECT_EQ(JobNumberProblem(job), QString());
            ASSERT_TRUE(SaveJobFile(m_path, job).Ok());
            const QByteArray saved = ReadAll(m_path);
            CJobData read;
            ASSERT_TRUE(LoadJobFile(m_path, read).Ok());
            ASSERT_TRUE(SaveJobFile(m_path, read).Ok());
            EXPECT_EQ(ReadAll(m_path), saved);
        }
    }
}

// Parts nested deeper than the reader follows: no number is wrong, yet the
// file would not open again. Reading it back before the old file is
// replaced catches it.
TEST_F(JobSaveGuardTest, AJobItsReaderWouldRefuseForAnyOtherReasonIsNotSaved) {
    CJobData job;
    MakeJob(job, JobNumbers());
    CPatternRing* inner = job.GetResult().GetLayouts()[0]->GetPlacedParts()[0].get();
    for (int depth = 0; depth <= CPatternRing::kMaxNestingDepth; ++depth) {
        auto child = std::make_unique<CPatternRing>(150.0, 150.0, 0);
        CPatternRing* next = child.get();
        inner->AddNested(std::move(child));
        inner = next;
    }
    EXPECT_EQ(JobNumberProblem(job), QString());
    CJobData read;
    ASSERT_TRUE(LoadJobFile(m_path, read).Ok());
    const std::uint16_t formatRead = GetArchiveFormatNumber();
    const CJobFileResult result = SaveJobFile(m_path, job);
    EXPECT_EQ(result.status, EJobFileStatus::NotStorable);
    EXPECT_EQ(result.message, "Failed to save document.\nThe job holds data that its file cannot keep.");
    EXPECT_EQ(ReadAll(m_path), m_old);
    // The save read its own bytes, not a file: the number of the file read
    // last is still that file's.
    EXPECT_EQ(GetArchiveFormatNumber(), formatRead);
}
