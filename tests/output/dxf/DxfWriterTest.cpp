/*
 * Checks the text that the DXF writer produces, mostly in memory. Those tests call CreateDrawing,
 * add layers or entities and take the result from GetDxfText, which Section then cuts down so that
 * a search cannot match in the wrong part. Tests that save use a temporary folder and look at the
 * file on disk. The last two share one golden file: the first compares a new drawing with it byte
 * for byte, the second loads it with an outside reader.
 */
#include "DxfReadBack.h"
#include "output/dxf/CDxfDrawing.h"
#include "output/dxf/CDxfWriter.h"
#include "output/dxf/CEntText.h"
#include "output/dxf/DxfText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Golden files are compared byte for byte, so the writer must get the same time in every run.
const QDateTime kWhen(QDate(2024, 3, 1), QTime(12, 0));

// Returns the text from the section's name up to the next ENDSEC, or an empty string if the name
// is not found. The group code line in front of ENDSEC is still part of the result.
std::string Section(const std::string& dxf, const char* name) {
    const std::size_t from = dxf.find(std::string(name) + "\n");
    if (from == std::string::npos)
        return {};
    // Without an ENDSEC the length is so large that substr takes everything to the end.
    return dxf.substr(from, dxf.find("ENDSEC", from) - from);
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A plate 20 x 10 with one circle and one name: the drawing of the golden file.
void FillSmallDrawing(CDxfDrawing& drawing) {
    drawing.AddLayer(QStringLiteral("PartOD"), 1);
    drawing.AddLayer(QStringLiteral("PartName"), 2);
    // No layer called Stock is added above, so the outline goes to layer 0, as the read-back test
    // expects.
    drawing.AddOutline(CDxfExtent(0, 20, 0, 10), QStringLiteral("Stock"));
    drawing.AddArc(CDxfSegment::Circle({10, 5}, 4), QStringLiteral("PartOD"));
    drawing.AddText(QStringLiteral("R1"), {10, 9}, 0.0, 1.0, QStringLiteral("PartName"),
                    QStringLiteral("STANDARD"), 1.0);
}

} // namespace

// The header box is the drawing's extent widened by 10 on each side: 0..3000 becomes -10..3010.
// The size is a hundredth of the unwidened 3000, so 30, and the default size is half of that. For
// 20 x 10 a hundredth would be 0.2, but the size stays at 1.0.
TEST(DxfWriter, HeaderExtentsAndSizes) {
    struct Case {
        CDxfExtent extent;
        double minX, minY, maxX, maxY, size, defaultSize;
    };
    // CDxfExtent takes both x limits first, then both y limits. The last case is an empty extent:
    // it counts as the point (0, 0), and the margin alone gives -10..10.
    const Case cases[] = {
        {CDxfExtent(0, 20, 0, 10), -10, -10, 30, 20, 1.0, 0.5},
        {CDxfExtent(0, 3000, 0, 1500), -10, -10, 3010, 1510, 30.0, 15.0},
        {CDxfExtent(), -10, -10, 10, 10, 1.0, 0.5},
    };
    for (const Case& c : cases) {
        CDxfWriter writer;
        ASSERT_TRUE(writer.CreateDrawing());
        writer.SetHeaderExtents(c.extent);
        EXPECT_DOUBLE_EQ(writer.GetHeaderSize(), c.size);
        EXPECT_DOUBLE_EQ(writer.GetDefaultSize(), c.defaultSize);
        const std::string header = Section(writer.GetDxfText(), "HEADER");
        char expected[200];
        std::snprintf(expected, sizeof expected, "$EXTMIN\n 10\n%.6f\n 20\n%.6f\n", c.minX, c.minY);
        EXPECT_NE(header.find(expected), std::string::npos) << header;
        std::snprintf(expected, sizeof expected, "$EXTMAX\n 10\n%.6f\n 20\n%.6f\n", c.maxX, c.maxY);
        EXPECT_NE(header.find(expected), std::string::npos) << header;
    }
}

TEST(DxfWriter, EmptyDrawingHasTheDefaultTablesOnly) {
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    WriteDxfDrawing(CDxfDrawing(), QString(), writer);
    const std::string dxf = writer.GetDxfText();
    EXPECT_NE(dxf.find("$ACADVER\n  1\nAC1009\n"), std::string::npos);
    EXPECT_NE(dxf.find("$DWGCODEPAGE\n  3\nANSI_1252\n"), std::string::npos);
    EXPECT_NE(Section(dxf, "TABLES").find("LAYER\n  2\n0\n"), std::string::npos);
    // The 0 left over is the group code in front of ENDSEC, so equality means that no entity was
    // written.
    EXPECT_EQ(Section(dxf, "ENTITIES"), "ENTITIES\n  0\n");
    // The size is checked first because size() - 5 would wrap round for a shorter text and compare
    // would throw.
    EXPECT_TRUE(dxf.size() > 5 && dxf.compare(dxf.size() - 5, 5, "\nEOF\n") == 0);
}

TEST(DxfWriter, LayerAddedTwiceIsOneRecord) {
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    writer.AddLayer(QStringLiteral("PartOD"), 1);
    writer.AddLayer(QStringLiteral("PartOD"), 3);
    const std::string tables = Section(writer.GetDxfText(), "TABLES");
    // Group 70 of the table holds the number of layers: the default layer 0 and PartOD make 2.
    EXPECT_NE(tables.find("LAYER\n 70\n2\n"), std::string::npos) << tables;
    std::size_t count = 0;
    for (std::size_t at = tables.find("\nPartOD\n"); at != std::string::npos;
         at = tables.find("\nPartOD\n", at + 1))
        ++count;
    EXPECT_EQ(count, 1u);
}

TEST(DxfWriter, UnknownLayerFallsBackToLayerZeroAndColourToTheLayer) {
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    writer.AddLayer(QStringLiteral("PartOD"), 1);
    CEntAttributes onStock;
    onStock.layer = QStringLiteral("Stock");
    CEntAttributes onPart;
    onPart.layer = QStringLiteral("PartOD");
    writer.WriteLine({0, 0}, {1, 0}, onStock);
    writer.WriteCircle({0, 0}, 1, onPart);
    const std::string entities = Section(writer.GetDxfText(), "ENTITIES");
    EXPECT_NE(entities.find("LINE\n  8\n0\n"), std::string::npos) << entities;
    EXPECT_NE(entities.find("CIRCLE\n  8\nPartOD\n"), std::string::npos) << entities;
    // No explicit colour: the entities show their layer's.
    EXPECT_EQ(entities.find(" 62\n"), std::string::npos);
}

TEST(DxfWriter, PolylinesAsVertexSequences) {
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    CDxfPolyline open;
    open.Append(CDxfSegment::Line({0, 0}, {10, 0}));
    // Centre (10, 5), radius 5, start at 270 degrees, sweep 180: the arc begins at (10, 0), where
    // the line ends, and runs to (10, 10).
    open.Append(CDxfSegment::Arc({10, 5}, 5, 270, 180));
    writer.WritePolyline(open, 0, 0, 0, false, {});
    const std::string entities = Section(writer.GetDxfText(), "ENTITIES");
    // Open: one vertex per segment and one at the end; the half circle's
    // bulge is tan(180 / 4 degrees) = 1.
    EXPECT_NE(entities.find("POLYLINE\n"), std::string::npos);
    EXPECT_NE(entities.find(" 70\n0\n"), std::string::npos);
    // The bulge belongs to the vertex at which its arc starts, here (10, 0).
    EXPECT_NE(entities.find(" 10\n10.000000\n 20\n0.000000\n 30\n0.000000\n 42\n1.000000\n"),
              std::string::npos)
        << entities;
    EXPECT_NE(entities.find(" 10\n10.000000\n 20\n10.000000\n"), std::string::npos) << entities;
    EXPECT_NE(entities.find("SEQEND\n"), std::string::npos);

    // A polyline made of one full circle becomes a CIRCLE entity. The second writer keeps the
    // first one's POLYLINE out of the search.
    CDxfWriter single;
    ASSERT_TRUE(single.CreateDrawing());
    CDxfPolyline justCircle;
    justCircle.Append(CDxfSegment::Circle({1, 1}, 1));
    single.WritePolyline(justCircle, 0, 0, 0, false, {});
    const std::string alone = Section(single.GetDxfText(), "ENTITIES");
    EXPECT_NE(alone.find("CIRCLE\n"), std::string::npos);
    EXPECT_EQ(alone.find("POLYLINE\n"), std::string::npos);
}

TEST(DxfWriter, PolylinePlacementTurnsThenMoves) {
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    CDxfPolyline line;
    line.Append(CDxfSegment::Line({1, 0}, {2, 0}));
    // The 15 is 10 + 5, both added to x after the turn. Moving first would turn (16, 20) into
    // (-20, 16).
    writer.WritePolyline(line, 10, 20, 5, true, {});
    // (1, 0) turned is (0, 1), then moved by (15, 20).
    EXPECT_NE(Section(writer.GetDxfText(), "ENTITIES").find(" 10\n15.000000\n 20\n21.000000\n"),
              std::string::npos);
}

TEST(DxfWriter, TextsInWindows1252WithoutControlCharacters) {
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    // Carriage return, line feed and tab are dropped with no space in their place; a line break
    // inside a text would end the DXF value early. The last character has no Windows-1252 code and
    // becomes a question mark.
    writer.WriteText({0, 0}, QStringLiteral("PartName"), QString::fromUtf8("Ø 50\r\n€\tRing\u4e2d"), 2.0, 0.0,
                     QStringLiteral("NOSUCHSTYLE"), 1.0);
    const std::string entities = Section(writer.GetDxfText(), "ENTITIES");
    EXPECT_NE(entities.find("  1\n\xD8 50\x80Ring?\n"), std::string::npos) << entities;
    EXPECT_NE(entities.find("  7\nSTANDARD\n"), std::string::npos);
    EXPECT_EQ(ToDxfText(QString(2000, QLatin1Char('a'))).size(), 1024u);
    EXPECT_EQ(ToWindows1252(U'\u20AC'), 0x80);
    EXPECT_EQ(ToWindows1252(U'\u0100'), 0);
}

TEST(DxfWriter, NumbersUseAPointAndTheLocaleStaysAsItWas) {
    // Copied into a string because a later setlocale call may overwrite the buffer that the
    // pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    const std::string german = std::setlocale(LC_ALL, nullptr);
    QTemporaryDir dir;
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    writer.WriteCircle({1.5, 2.25}, 0.125, {});
    ASSERT_TRUE(writer.SaveFile(dir.filePath(QStringLiteral("a.dxf"))));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), german);
    // The locale is put back before the file is checked, so that later tests do not run with a
    // decimal comma.
    std::setlocale(LC_ALL, before.c_str());
    const QByteArray dxf = ReadAll(dir.filePath(QStringLiteral("a.dxf")));
    EXPECT_TRUE(dxf.contains("\n 10\n1.500000\n 20\n2.250000\n"));
    EXPECT_TRUE(dxf.contains("\n 40\n0.125000\n"));
    EXPECT_FALSE(dxf.contains("1,5"));
}

TEST(DxfWriter, FileThatCannotBeWrittenFailsAndLeavesTheOldOne) {
    QTemporaryDir dir;
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    EXPECT_FALSE(writer.SaveFile(dir.filePath(QStringLiteral("missing/a.dxf"))));
    EXPECT_FALSE(writer.GetError().isEmpty());

    // Without CreateDrawing there is nothing to save: SaveFile fails and leaves no empty file
    // behind.
    CDxfWriter none;
    EXPECT_FALSE(none.SaveFile(dir.filePath(QStringLiteral("b.dxf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("b.dxf"))));
}

TEST(DxfWriter, NonFiniteNumbersAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dxf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    CDxfWriter writer;
    ASSERT_TRUE(writer.CreateDrawing());
    writer.WriteCircle({std::nan(""), 0}, 1, {});
    // The bad number makes the save fail, and the file already at this path must keep its content.
    EXPECT_FALSE(writer.SaveFile(path));
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
}

TEST(DxfWriter, SmallDrawingMatchesTheGoldenFile) {
    CDxfDrawing drawing;
    FillSmallDrawing(drawing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.dxf"));
    CDxfWriter writer;
    writer.SetTimestamp(kWhen);
    ASSERT_TRUE(writer.CreateDrawing());
    ASSERT_TRUE(WriteDxfDrawing(drawing, path, writer));
    const QByteArray expected = ReadAll(QStringLiteral(ANULEX_TEST_DATA "/small_20x10.dxf"));
    // ReadAll gives an empty array for a missing file, so this tells a missing golden file from a
    // real difference.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadAll(path), expected);
}

TEST(DxfWriter, SmallDrawingReadsBackInAnotherReader) {
    SKIP_WITHOUT_DXF_READER();
    QString error;
    // Loads the golden file itself; the byte comparison in the test above ties the writer's output
    // to it.
    const QJsonObject dxf = ReadBackDxf(QStringLiteral(ANULEX_TEST_DATA "/small_20x10.dxf"), &error);
    ASSERT_FALSE(dxf.isEmpty()) << error.toStdString();
    EXPECT_EQ(dxf["version"].toString(), QStringLiteral("AC1009"));
    EXPECT_EQ(dxf["encoding"].toString(), QStringLiteral("cp1252"));
    EXPECT_TRUE(dxf["audit_errors"].toArray().isEmpty());
    EXPECT_TRUE(dxf["audit_fixes"].toArray().isEmpty());
    EXPECT_EQ(dxf["extmin"].toArray(), (QJsonArray{-10.0, -10.0}));
    // The text's box (2 x 2 from (10, 8.5)) and the outline's (20 x 10).
    EXPECT_EQ(dxf["extmax"].toArray(), (QJsonArray{30.0, 20.5}));
    EXPECT_DOUBLE_EQ(dxf["textsize"].toDouble(), 0.5);
    const QJsonObject layers = dxf["layers"].toObject();
    EXPECT_EQ(layers["0"].toInt(), 7);
    EXPECT_EQ(layers["PartOD"].toInt(), 1);
    EXPECT_EQ(layers["PartName"].toInt(), 2);
    const QJsonArray entities = dxf["entities"].toArray();
    ASSERT_EQ(entities.size(), 3);
    EXPECT_EQ(entities[0].toObject()["type"].toString(), QStringLiteral("POLYLINE"));
    EXPECT_EQ(entities[0].toObject()["layer"].toString(), QStringLiteral("0"));
    EXPECT_TRUE(entities[0].toObject()["closed"].toBool());
    // Four points are enough: the closed flag supplies the last side, so the first corner is not
    // repeated.
    EXPECT_EQ(entities[0].toObject()["points"].toArray().size(), 4);
    EXPECT_EQ(entities[1].toObject()["type"].toString(), QStringLiteral("CIRCLE"));
    EXPECT_EQ(entities[1].toObject()["color"].toInt(), 256);
    EXPECT_EQ(entities[2].toObject()["text"].toString(), QStringLiteral("R1"));
}
