/*
 * Checks the text of the NC program that the writer puts on disk. WriteProgram takes parts and
 * entries through the writer's Open and Write in a temporary folder and hands back the bytes. The
 * golden test compares whole programs, while the others look for single features in the text: the
 * tool side, line ends, contour numbers and the decimal point. The last test covers a file that
 * cannot be created.
 */
#include "output/nc/CRingsNcBrenlowPGM.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

CNcPlacedPart Part(double x, double y, int index) {
    CNcPlacedPart p;
    p.x = x;
    p.y = y;
    p.partIndex = index;
    return p;
}

QByteArray WriteProgram(const std::vector<CNcPlacedPart>& parts, const std::vector<CNcPartEntry>& entries) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plate_1.PGM"));
    CRingsNcBrenlowPGM writer(parts, entries, path);
    writer.Open();
    // The writer is still alive when the file is read, so Write itself has to get all the bytes to
    // disk. The read must happen in here too, since the folder goes away with dir.
    EXPECT_EQ(writer.Write(), 1);
    return ReadAll(path);
}

struct GoldenCase {
    const char* fixture;
    std::vector<CNcPlacedPart> parts;
    std::vector<CNcPartEntry> entries;
};

class NcProgramGolden : public ::testing::TestWithParam<GoldenCase> {};

} // namespace

TEST_P(NcProgramGolden, MatchesByteForByte) {
    const GoldenCase& c = GetParam();
    const QByteArray expected = ReadAll(QStringLiteral(ANULEX_TEST_DATA "/") + c.fixture);
    // ReadAll gives an empty array for a file it cannot open, so a missing fixture stops the test
    // here instead of showing up as a byte mismatch.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(WriteProgram(c.parts, c.entries), expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, NcProgramGolden,
                         ::testing::Values(
                             // One ring OD 100 / ID 50 at (60, 60): the hole, then the outer contour.
                             GoldenCase{"ring_example.PGM", {Part(60, 60, 0)}, {{100.0, 50.0}}},
                             // Two discs of 20: their empty holes are skipped, numbers run 1, 2.
                             GoldenCase{"two_discs.PGM", {Part(40, 12, 0), Part(15, 12, 0)}, {{20.0, 0.0}}}),
                         [](const ::testing::TestParamInfo<GoldenCase>& testCase) {
                             // A gtest name may hold only letters, digits and underscores, so the
                             // extension is cut: ring_example.PGM becomes ring_example.
                             std::string name = testCase.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

// The ring of the golden program: its hole is cut counter-clockwise and its
// outer contour clockwise, both with the tool left of the path, which is the
// scrap side of each cut (inside the hole, outside the ring).
TEST(NcProgram, RingCutsHoleAndOuterContourWithTheToolInTheScrap) {
    const QByteArray text = WriteProgram({Part(60, 60, 0)}, {{100.0, 50.0}});
    EXPECT_TRUE(text.contains("G01 G41 X85.000 Y60.000\r\nG03 X85.000 Y60.000 I60.000 J60.000\r\n"));
    EXPECT_TRUE(text.contains("G01 G41 X60.000 Y110.000\r\nG02 X60.000 Y110.000 I60.000 J60.000\r\n"));
    EXPECT_EQ(text.count("G41"), 2);
    EXPECT_FALSE(text.contains("G42"));
}

TEST(NcProgram, LinesEndInCrLfExceptTheLast) {
    const QByteArray text = WriteProgram({Part(60, 60, 0)}, {{100.0, 50.0}});
    ASSERT_TRUE(text.endsWith("\r\nM30"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
    EXPECT_TRUE(text.startsWith("%\r\nSHP(0,0,0,%R31,%R32,%R33)\r\n"));
}

TEST(NcProgram, ContourNumbersCountHolesAndOuterContoursAcrossThePlate) {
    const std::vector<CNcPartEntry> entries = {{100.0, 50.0}, {30.0, 0.0}};
    CNcPlacedPart ring = Part(60, 60, 0);
    ring.nested.push_back(Part(60, 60, 1));
    const QByteArray text = WriteProgram({ring, Part(200, 60, 1)}, entries);
    // Disc in the hole (1), the ring's hole (2) and outer (3), the loose disc (4).
    EXPECT_TRUE(text.contains("N1     ;[TR1]\r\n"));
    // Spaces follow the first contour's number, but a tab follows the later ones.
    EXPECT_TRUE(text.contains("\r\nN2\t;[TR2]\r\n"));
    EXPECT_TRUE(text.contains("\r\nN3\t;[TR3]\r\n"));
    EXPECT_TRUE(text.contains("\r\nN4\t;[TR4]\r\n"));
    EXPECT_FALSE(text.contains("[TR5]"));
    // Three parts have six circles, but the empty holes of the two discs are not cut, which leaves
    // four starts.
    EXPECT_EQ(text.count("M207 ; Start Cutting"), 4);
}

TEST(NcProgram, NumbersUseAPointUnderACommaLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The next setlocale call may overwrite the string behind old, so the name is copied first.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    const QByteArray text = WriteProgram({Part(60, 60, 0)}, {{100.0, 50.0}});
    // The locale belongs to the whole process, so it is put back before the checks and later tests
    // do not inherit the comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(text.contains("G00 X81.270 Y56.671\r\n"));
    EXPECT_FALSE(text.contains("81,270"));
}

TEST(NcProgram, FileThatCannotBeCreatedWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/plate_1.PGM"));
    CRingsNcBrenlowPGM writer({Part(60, 60, 0)}, {{100.0, 50.0}}, path);
    EXPECT_EQ(writer.Open(), 0);
    EXPECT_FALSE(writer.IsOpen());
    // Write after a failed Open has to return 0 and leave the disk alone.
    EXPECT_EQ(writer.Write(), 0);
    EXPECT_FALSE(QFile::exists(path));
}
