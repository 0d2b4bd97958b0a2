#include "output/report/RtfColumnFit.h"

#include "output/report/CRtfWriter.h"
#include "support/ScopedTestProfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace {

struct FitCase {
    const char* name;
    std::vector<std::uint16_t> relative;
    std::vector<int> needed;
    int page;
    std::vector<int> expected;
};

class FitColumnWidthsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitColumnWidthsTest, NeedsAreMetWithinThePageAndProportionsKeptWhereTheyFit) {
    EXPECT_EQ(FitColumnWidths(GetParam().relative, GetParam().needed, GetParam().page), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitColumnWidthsTest,
                         ::testing::Values(
                             // Everything fits: the shares of the page as they were, truncated.
                             FitCase{"AllFit", {50, 50}, {300, 300}, 8736, {4368, 4368}},
                             FitCase{"SharesTruncate", {10, 8, 8}, {0, 0, 0}, 8736, {3360, 2688, 2688}},
                             // The narrow column gets its need, the others share the rest.
                             FitCase{"TakesTheWholePage", {10, 30, 60}, {0, 0, 1000}, 1000, {0, 0, 1000}},
                             FitCase{"NarrowNumber", {2, 49, 49}, {500, 100, 100}, 1000, {500, 250, 250}},
                             // Widening one pushes another below its need: both fixed, the rest shares.
                             FitCase{"Cascade", {10, 10, 80}, {300, 250, 100}, 1000, {300, 250, 450}},
                             // Needs beyond the page: every column its need scaled to the page.
                             FitCase{"TooMuch", {1, 1}, {1500, 500}, 1000, {750, 250}},
                             // No relative widths: equal shares.
                             FitCase{"NoWidths", {0, 0, 0, 0}, {0, 0, 0, 0}, 1000, {250, 250, 250, 250}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RtfCellMeasureTest, WordsOrWholeTextsWithTheCellPadding) {
    const CRtfCellMeasure measure;
    EXPECT_EQ(measure.NeededTwips(QStringLiteral("  "), false, false), 0);
    const int length = measure.TextTwips(QStringLiteral("Length"), true);
    EXPECT_GT(length, measure.TextTwips(QStringLiteral("Length"), false) - 1);
    EXPECT_EQ(measure.NeededTwips(QStringLiteral("Length"), true, false),
              length + CRtfCellMeasure::kCellPadding);
    // By word, the widest word counts; whole, the whole text.
    const int weight = measure.TextTwips(QStringLiteral("1059.75"), false);
    EXPECT_EQ(measure.NeededTwips(QStringLiteral("1059.75 kg"), false, false),
              weight + CRtfCellMeasure::kCellPadding);
    EXPECT_EQ(measure.NeededTwips(QStringLiteral("1059.75 kg"), false, true),
              measure.TextTwips(QStringLiteral("1059.75 kg"), false) + CRtfCellMeasure::kCellPadding);
    // Ten pt: a digit is wider than 60 twips, seven of them narrower than a 10 pt inch.
    EXPECT_GT(weight, 7 * 60 - 30);
    EXPECT_LT(weight, 1440);
}

// A table whose narrow column holds a long number: that column gets what the
// number needs in the table font, the other keeps the rest of the page.
TEST(RtfColumnFitWriterTest, NarrowColumnIsWidenedForItsNumber) {
    ScopedTestProfile profile;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.rtf"));
    CRtfWriter writer(path, QString(), 1);
    writer.SetPageSize(CRtfWriter::kDefaultPageWidth, CRtfWriter::kDefaultPageHeight);
    ASSERT_TRUE(writer.Open());
    writer.WriteTableHeader({QStringLiteral("Wt"), QStringLiteral("Remarks")}, {'r', 'l'}, {1, 99}, 0);
    writer.WriteTable({QStringLiteral("123456.75"), QStringLiteral("a long remark that may wrap")});
    ASSERT_TRUE(writer.Close());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    const int need = CRtfCellMeasure().NeededTwips(QStringLiteral("123456.75"), false, true);
    ASSERT_GT(need, CRtfWriter::kDefaultPageWidth / 100);
    EXPECT_TRUE(rtf.contains("\\cellx" + QByteArray::number(need) + "\\"));
    EXPECT_TRUE(rtf.contains("\\cellx" + QByteArray::number(CRtfWriter::kDefaultPageWidth) + "\\"));
}

} // namespace
