/*
 * Tests the DXF writer from a hand-built job to the finished file. ExampleJob supplies the data;
 * WriteAndRead writes the first layout, loads the file through the ezdxf reader and returns it as
 * JSON, which OfType, Texts and ExpectCircle pick apart. The golden file test compares bytes and
 * needs no reader, while the tests that read back begin by skipping when the reader is absent. The
 * ExportDxfFiles tests go one level up and check file names, failures and messages.
 */
#include "output/dxf/LayoutDxf.h"

#include "DxfReadBack.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Handed to the writer as the time of writing, so the output does not depend on when the test runs
// and can be compared byte for byte.
const QDateTime kWhen(QDate(2024, 3, 1), QTime(12, 0));

// The index is a position in job.entries: in ExampleJob 0 is R100 and 1 is D40.
CDxfPlacedPart Placed(double x, double y, int index) {
    CDxfPlacedPart p;
    p.x = x;
    p.y = y;
    p.partIndex = index;
    return p;
}

// A plate 1000 x 500 with margins 10 (left, right) and 20 (top, bottom); a
// ring 100/50 holding a disc 40 in its hole, and one more disc beside it.
CDxfJob ExampleJob(const QString& jobPath, int layoutCount = 1) {
    CDxfJob job;
    job.jobPath = jobPath;
    // The braces fill an entry by position: name, outer and inner diameter, quantity, material,
    // thickness, remarks. An inner diameter of 0 makes a disc. The last entry is never placed, so
    // the table tests show that such an entry gets no row.
    job.entries = {
        {QStringLiteral("R100"), 100.0, 50.0, 2, QStringLiteral("steel"), 10.0, QStringLiteral("flange")},
        {QStringLiteral("D40"), 40.0, 0.0, 5, QStringLiteral("steel"), 10.0, QString()},
        {QStringLiteral("Unused"), 30.0, 10.0, 1, QStringLiteral("steel"), 10.0, QString()}};
    CDxfLayout layout;
    layout.plate = {QStringLiteral("P1"), 1000.0, 500.0, 10.0, 10.0, 20.0, 20.0};
    layout.timesToCut = 3;
    layout.utilisation = 12.345;
    CDxfPlacedPart ring = Placed(60, 60, 0);
    // A nested part has coordinates in the same system as its ring, not an offset from it: both
    // stand at (60, 60) and both come out centred at (70, 80).
    ring.nested.push_back(Placed(60, 60, 1));
    layout.parts = {ring, Placed(200, 60, 1)};
    for (int i = 0; i < layoutCount; ++i)
        job.layouts.push_back(layout);
    return job;
}

// The table is off by default, so tests of its text have to switch it on.
CDxfSettings WithTable() {
    CDxfSettings settings;
    settings.SetItemOutput(QStringLiteral("PartTable"), 1);
    return settings;
}

// Uses EXPECT because gtest's fatal assertions work only in functions returning void. After a
// failed write or read the helper therefore carries on and may return an empty object, on which
// the caller's checks fail as well. Both audit lists must be empty, so a file that ezdxf had to
// repair does not pass.
QJsonObject WriteAndRead(const CDxfJob& job, const CDxfSettings& settings, const QString& path) {
    QString error;
    EXPECT_TRUE(WriteLayoutDxf(job, job.layouts.front(), path, settings, &error, kWhen))
        << error.toStdString();
    const QJsonObject dxf = ReadBackDxf(path, &error);
    EXPECT_FALSE(dxf.isEmpty()) << error.toStdString();
    EXPECT_TRUE(dxf["audit_errors"].toArray().isEmpty());
    EXPECT_TRUE(dxf["audit_fixes"].toArray().isEmpty());
    return dxf;
}

// Keeps the order of the file, which the tests rely on when they index the result. An empty layer
// name matches entities on any layer.
QJsonArray OfType(const QJsonObject& dxf, const QString& type, const QString& layer = QString()) {
    QJsonArray out;
    for (const QJsonValue& v : dxf["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["type"].toString() == type && (layer.isEmpty() || e["layer"].toString() == layer))
            out.append(e);
    }
    return out;
}

void ExpectCircle(const QJsonValue& v, const char* layer, double x, double y, double r) {
    const QJsonObject e = v.toObject();
    EXPECT_EQ(e["layer"].toString(), QString::fromLatin1(layer));
    EXPECT_NEAR(e["x"].toDouble(), x, 1e-6);
    EXPECT_NEAR(e["y"].toDouble(), y, 1e-6);
    EXPECT_NEAR(e["r"].toDouble(), r, 1e-6);
}

QStringList Texts(const QJsonArray& texts) {
    QStringList out;
    for (const QJsonValue& v : texts)
        out << v.toObject()["text"].toString();
    return out;
}

} // namespace

// Covers what the other tests do not look at, such as the order of sections and the number format.
// A deliberate change to the writer's output needs a new golden file.
TEST(LayoutDxf, ExampleLayoutMatchesTheGoldenFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plate_1_1.dxf"));
    const CDxfJob job = ExampleJob(dir.filePath(QStringLiteral("plate.anj")));
    ASSERT_TRUE(WriteLayoutDxf(job, job.layouts.front(), path, WithTable(), nullptr, kWhen));
    QFile written(path);
    QFile golden(QStringLiteral(ANULEX_TEST_DATA "/layout_example.dxf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());
}

TEST(LayoutDxf, ReadBackLayersAndGeometry) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    const QJsonObject dxf = WriteAndRead(ExampleJob(dir.filePath(QStringLiteral("plate.anj"))), WithTable(),
                                         dir.filePath(QStringLiteral("plate_1_1.dxf")));
    const QJsonObject layers = dxf["layers"].toObject();
    // ezdxf adds its own "Defpoints" on loading.
    EXPECT_EQ(layers.size() - (layers.contains(QStringLiteral("Defpoints")) ? 1 : 0), 6);
    // The values are the layers' colours, not the layer numbers from the settings.
    EXPECT_EQ(layers["PartOD"].toInt(), 1);
    EXPECT_EQ(layers["PartID"].toInt(), 3);
    EXPECT_EQ(layers["PartTable"].toInt(), 6);
    EXPECT_EQ(layers["PartName"].toInt(), 2);
    EXPECT_EQ(layers["PartDimension"].toInt(), 2);
    // The Stock item decides whether the outlines are drawn, but they go on layer 0, so no layer
    // of its name appears.
    EXPECT_FALSE(layers.contains(QStringLiteral("Stock")));

    // Usable area, then the plate, both on the default layer.
    const QJsonArray outlines = OfType(dxf, QStringLiteral("POLYLINE"), QStringLiteral("0"));
    ASSERT_EQ(outlines.size(), 2);
    // The usable area runs from (10, 20) to (1000 - 10, 500 - 20) = (990, 480); point 2 is the
    // corner opposite the start.
    EXPECT_EQ(outlines[0].toObject()["points"].toArray()[0].toArray(), (QJsonArray{10.0, 20.0, 0.0}));
    EXPECT_EQ(outlines[0].toObject()["points"].toArray()[2].toArray(), (QJsonArray{990.0, 480.0, 0.0}));
    EXPECT_EQ(outlines[1].toObject()["points"].toArray()[2].toArray(), (QJsonArray{1000.0, 500.0, 0.0}));

    // Centres move by the left and bottom margins; the disc has no hole.
    const QJsonArray circles = OfType(dxf, QStringLiteral("CIRCLE"));
    // Two circles for the ring and one for each disc: 2 + 1 + 1 = 4. The nested disc follows its
    // ring, ahead of the next part on the plate.
    ASSERT_EQ(circles.size(), 4);
    ExpectCircle(circles[0], "PartOD", 70, 80, 50);
    ExpectCircle(circles[1], "PartID", 70, 80, 25);
    ExpectCircle(circles[2], "PartOD", 70, 80, 20);
    ExpectCircle(circles[3], "PartOD", 210, 80, 20);
    // In DXF, colour 256 means "by layer", so a circle takes the colour of the layer it is on.
    for (const QJsonValue& c : circles)
        EXPECT_EQ(c.toObject()["color"].toInt(), 256);

    const QJsonArray names = OfType(dxf, QStringLiteral("TEXT"), QStringLiteral("PartName"));
    EXPECT_EQ(Texts(names),
              (QStringList{QStringLiteral("R100"), QStringLiteral("D40"), QStringLiteral("D40")}));
    // A name stands at the top of its outer circle: 80 + 50 = 130 for the ring and 80 + 20 = 100
    // for the disc inside it, so the two names do not overlap at the common centre.
    EXPECT_DOUBLE_EQ(names[0].toObject()["y"].toDouble(), 130.0);
    EXPECT_DOUBLE_EQ(names[1].toObject()["y"].toDouble(), 100.0);
}

TEST(LayoutDxf, TableUnderThePlate) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    const QJsonObject dxf = WriteAndRead(ExampleJob(dir.filePath(QStringLiteral("plate.anj"))), WithTable(),
                                         dir.filePath(QStringLiteral("plate_1_1.dxf")));
    const QJsonArray table = OfType(dxf, QStringLiteral("TEXT"), QStringLiteral("PartTable"));
    // Three heading lines, five column titles and five cells per placed entry make 3 + 5 + 2 x 5 =
    // 18 texts. D40 is placed twice but gets one row, and its QTY is the entry's quantity of 5,
    // not the number placed. An empty remark is still written, which keeps five cells to a row.
    EXPECT_EQ(Texts(table),
              (QStringList{"Stock Name        P1", "Times To Cut      3", "Utilization         12.35", "Name",
                           "OD", "ID", "QTY", "Remarks", "R100", "100.00", "50.00", "2", "flange", "D40",
                           "40.00", "0.00", "5", ""}));
    // Automatic height 500 x 50 / 3000; rows 1.5 h apart, columns 10 h.
    const double h = 500.0 * 50.0 / 3000.0;
    // Text 0 is the first heading line, 3 and 4 are column titles and 8 is the first cell of R100.
    // With h = 8.333 a row takes 12.5, so the titles stand at -137.5 and R100 at -150. The part
    // name starts 1.5 h left of its title, at 87.5.
    const QJsonObject first = table[0].toObject();
    EXPECT_NEAR(first["height"].toDouble(), h, 1e-6);
    EXPECT_NEAR(first["x"].toDouble(), 100.0, 1e-6);
    EXPECT_NEAR(first["y"].toDouble(), -100.0, 1e-6);
    EXPECT_NEAR(table[3].toObject()["y"].toDouble(), -100.0 - 3 * 1.5 * h, 1e-6);
    EXPECT_NEAR(table[4].toObject()["x"].toDouble(), 100.0 + 10 * h, 1e-6);
    EXPECT_NEAR(table[8].toObject()["x"].toDouble(), 100.0 - 1.5 * h, 1e-6);
    EXPECT_NEAR(table[8].toObject()["y"].toDouble(), -100.0 - 4 * 1.5 * h, 1e-6);
    EXPECT_EQ(table[8].toObject()["style"].toString(), QStringLiteral("STANDARD"));
}

TEST(LayoutDxf, TableWithMaterialColumns) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    CDxfJob job = ExampleJob(dir.filePath(QStringLiteral("plate.anj")));
    job.materialPerStock = true;
    const QJsonObject dxf = WriteAndRead(job, WithTable(), dir.filePath(QStringLiteral("plate_1_1.dxf")));
    const QStringList texts = Texts(OfType(dxf, QStringLiteral("TEXT"), QStringLiteral("PartTable")));
    // Material and Thk make seven cells to a row: three heading lines, then the titles and two
    // part rows.
    ASSERT_EQ(texts.size(), 3 + 7 + 7 + 7);
    EXPECT_EQ(texts.mid(3, 7), (QStringList{"Name", "OD", "ID", "QTY", "Material", "Thk", "Remarks"}));
    EXPECT_EQ(texts.mid(10, 7), (QStringList{"R100", "100.00", "50.00", "2", "steel", "10.00", "flange"}));
}

TEST(LayoutDxf, DefaultSettingsWriteNoTable) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    const QJsonObject dxf = WriteAndRead(ExampleJob(dir.filePath(QStringLiteral("plate.anj"))),
                                         CDxfSettings(), dir.filePath(QStringLiteral("plate_1_1.dxf")));
    EXPECT_TRUE(OfType(dxf, QStringLiteral("TEXT"), QStringLiteral("PartTable")).isEmpty());
    // What remains are the names of the three placed parts.
    EXPECT_EQ(OfType(dxf, QStringLiteral("TEXT")).size(), 3);
}

TEST(LayoutDxf, ItemsSwitchedOffAddNothing) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    CDxfSettings settings;
    settings.SetItemOutput(QStringLiteral("Stock"), 0);
    settings.SetItemOutput(QStringLiteral("PartID"), 0);
    settings.SetItemOutput(QStringLiteral("PartName"), 0);
    const QJsonObject dxf = WriteAndRead(ExampleJob(dir.filePath(QStringLiteral("plate.anj"))), settings,
                                         dir.filePath(QStringLiteral("plate_1_1.dxf")));
    // The table and the dimensions are off by default, so only the outer circles of the three
    // placed parts are left. Counting all entities also catches strays on other layers.
    EXPECT_EQ(dxf["entities"].toArray().size(), 3);
    EXPECT_EQ(OfType(dxf, QStringLiteral("CIRCLE"), QStringLiteral("PartOD")).size(), 3);
}

TEST(LayoutDxf, InchJobIsScaledAndItsExtentsFollow) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    CDxfJob job = ExampleJob(dir.filePath(QStringLiteral("plate.anj")));
    job.inchUnit = true;
    const QJsonObject dxf = WriteAndRead(job, WithTable(), dir.filePath(QStringLiteral("plate_1_1.dxf")));
    // Factor from millimetres to inches; the plate corner (1000, 500) becomes (39.370079,
    // 19.685039).
    const double mm = 1.0 / 25.4;
    const QJsonArray plate = OfType(dxf, QStringLiteral("POLYLINE"))[1].toObject()["points"].toArray();
    EXPECT_NEAR(plate[2].toArray()[0].toDouble(), 39.370079, 1e-6);
    EXPECT_NEAR(plate[2].toArray()[1].toDouble(), 19.685039, 1e-6);
    ExpectCircle(OfType(dxf, QStringLiteral("CIRCLE"))[0], "PartOD", 70 * mm, 80 * mm, 50 * mm);
    // The table's automatic height of 8.333 is set in millimetres, then scaled.
    const QJsonArray table = OfType(dxf, QStringLiteral("TEXT"), QStringLiteral("PartTable"));
    EXPECT_NEAR(table[0].toObject()["height"].toDouble(), 500.0 * 50.0 / 3000.0 * mm, 1e-6);
    EXPECT_EQ(table[1].toObject()["text"].toString(), QStringLiteral("Times To Cut      3"));
    // The header extents are those of the scaled drawing.
    EXPECT_NEAR(dxf["extmax"].toArray()[0].toDouble(), 1000 * mm + 10, 1e-6);
    EXPECT_NEAR(dxf["extmax"].toArray()[1].toDouble(), 500 * mm + 10, 1e-6);
    // The border of 10 around the drawing is not scaled. The table reaches below the plate, with
    // its R100 row at -150 mm, so the lower edge must lie between 100 and 200 mm down, plus the
    // border.
    EXPECT_LT(dxf["extmin"].toArray()[1].toDouble(), -10 - 100 * mm);
    EXPECT_GT(dxf["extmin"].toArray()[1].toDouble(), -10 - 200 * mm);
}

TEST(LayoutDxf, TextHeights) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    // Automatic height for a plate 50 wide: 0.833, raised to 1.
    CDxfJob narrow = ExampleJob(dir.filePath(QStringLiteral("plate.anj")));
    // The parts no longer fit on this plate, which does not matter here: only the height rule and
    // the zero margins are tested.
    narrow.layouts.front().plate = {QStringLiteral("P2"), 300.0, 50.0, 0, 0, 0, 0};
    QJsonObject dxf = WriteAndRead(narrow, WithTable(), dir.filePath(QStringLiteral("a.dxf")));
    EXPECT_DOUBLE_EQ(OfType(dxf, QStringLiteral("TEXT"))[0].toObject()["height"].toDouble(), 1.0);
    // No margins: only the plate outline.
    EXPECT_EQ(OfType(dxf, QStringLiteral("POLYLINE")).size(), 1);

    CDxfSettings fixed = WithTable();
    // A fixed height replaces the automatic one for part names and table alike, which is why the
    // loop takes the texts of all layers.
    fixed.SetTextHeight(2.5);
    dxf = WriteAndRead(ExampleJob(dir.filePath(QStringLiteral("plate.anj"))), fixed,
                       dir.filePath(QStringLiteral("b.dxf")));
    for (const QJsonValue& t : OfType(dxf, QStringLiteral("TEXT")))
        EXPECT_DOUBLE_EQ(t.toObject()["height"].toDouble(), 2.5);
}

TEST(LayoutDxf, ControlCharactersLeaveNamesAndRemarks) {
    SKIP_WITHOUT_DXF_READER();
    QTemporaryDir dir;
    CDxfJob job = ExampleJob(dir.filePath(QStringLiteral("plate.anj")));
    // A DXF value ends at the line break, so a break inside a name would upset the lines after it.
    // The characters are dropped, not replaced by a space, while the non-ASCII ½ in the remark
    // survives.
    job.entries[0].name = QStringLiteral("R\r\n100");
    job.entries[0].remarks = QString::fromUtf8("cut\nfirst ½");
    const QJsonObject dxf = WriteAndRead(job, WithTable(), dir.filePath(QStringLiteral("plate_1_1.dxf")));
    const QStringList texts = Texts(OfType(dxf, QStringLiteral("TEXT")));
    EXPECT_TRUE(texts.contains(QStringLiteral("R100")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("cutfirst ½")));
}

TEST(ExportDxfFiles, OneFilePerAcceptedLayout) {
    QTemporaryDir dir;
    const QString jobPath = dir.filePath(QStringLiteral("plate.anj"));
    CDxfJob job = ExampleJob(jobPath, 3);
    // File names carry the layout's position and the total, and a rejected layout counts in both:
    // leaving out the second of three gives 1_3 and 3_3, not 1_2 and 2_2.
    job.layouts[1].accepted = false;
    const CDxfExportOutcome outcome = ExportDxfFiles(job, CDxfSettings(), kWhen);
    EXPECT_EQ(outcome.written, (QStringList{dir.filePath(QStringLiteral("plate_1_3.dxf")),
                                            dir.filePath(QStringLiteral("plate_3_3.dxf"))}));
    EXPECT_TRUE(outcome.failed.empty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plate_2_3.dxf"))));
    const QString folder = QDir::toNativeSeparators(QDir(dir.path()).absolutePath());
    EXPECT_EQ(DxfDoneMessage(static_cast<int>(outcome.written.size()), jobPath),
              QStringLiteral("2 DXF files have been written into the directory   ") + folder +
                  QStringLiteral("  [") + QDir::toNativeSeparators(jobPath) + QStringLiteral("]"));
}

TEST(ExportDxfFiles, FileThatCannotBeWrittenIsReportedAndNotCounted) {
    QTemporaryDir dir;
    // A folder with the target's name makes the first write fail. The export then goes on, so the
    // second layout is still written and listed.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("plate_1_2.dxf")));
    const CDxfExportOutcome outcome =
        ExportDxfFiles(ExampleJob(dir.filePath(QStringLiteral("plate.anj")), 2), CDxfSettings(), kWhen);
    ASSERT_EQ(outcome.failed.size(), 1u);
    EXPECT_EQ(outcome.failed[0].fileName, dir.filePath(QStringLiteral("plate_1_2.dxf")));
    EXPECT_FALSE(outcome.failed[0].reason.isEmpty());
    EXPECT_EQ(DxfFailureMessage(outcome.failed[0]),
              QStringLiteral("Unable to create DXF File ") +
                  QDir::toNativeSeparators(dir.filePath(QStringLiteral("plate_1_2.dxf"))) +
                  "\nA folder of this name is in the way.");
    EXPECT_EQ(outcome.written, QStringList{dir.filePath(QStringLiteral("plate_2_2.dxf"))});
}
