/*
 * Checks the metafiles that CEmfWriter produces, mostly by sending its output through WalkEmf and
 * looking at the records that come back. DrawnLayout goes the long way, from a sample job through
 * DrawLayout to Finish, while other tests call the writer directly to pin one behaviour at a time.
 * ExpectSound turns each problem found by the walk into a test failure. One test loads a saved
 * picture through CEMF, and the last compares a series of calls with stored bytes.
 */
#include "EmfWalker.h"
#include "foundation/numeric/DrawScale.h"
#include "model/CAnulexDoc.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/LayoutDrawing.h"
#include "output/report/CEMF.h"
#include "output/report/CEmfWriter.h"
#include "support/jobs/TestJobs.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

QByteArray DrawnLayout(CDrawSettings settings = CDrawSettings()) {
    CJobData job;
    testjobs::MakeRingWithDisc(job);
    CEmfWriter emf(QStringLiteral("Layout-1"));
    emf.SetFont(QStringLiteral("Arial"), 17);
    // The scale is not part of the writer or the settings but shared state, so it is set before
    // drawing to keep the expected coordinates independent of earlier tests.
    SetDrawScale(1.0);
    CInfoTipArray tips;
    DrawLayout(*job.GetResult().GetLayoutAt(0), emf, settings, tips, true);
    return emf.Finish();
}

void ExpectSound(const EmfFile& f) {
    // ADD_FAILURE does not end the test, so all problems are listed and not just the first.
    for (const QString& p : f.problems)
        ADD_FAILURE() << p.toStdString();
}

TEST(EmfWriterTest, LayoutPictureIsAWellFormedMetafile) {
    const EmfFile f = WalkEmf(DrawnLayout());
    ExpectSound(f);
    // Each name is closed by a null and one more ends the pair: 6 + 1 + 8 + 1 + 1 = 17 units in
    // the header.
    EXPECT_EQ(f.description,
              QStringLiteral("Anulex") + QChar(0) + QStringLiteral("Layout-1") + QChar(0) + QChar(0));
    // The plate 1000 x 500 with y turned down; "BL" sits above its far corner.
    EXPECT_EQ(f.bounds.left, 0);
    EXPECT_GT(f.bounds.right, 1000);
    EXPECT_EQ(f.bounds.top, -500);
    EXPECT_GE(f.bounds.bottom, 0);
    // Frame in 0.01 mm: one device unit is 0.1 mm.
    EXPECT_EQ(f.frame.left, f.bounds.left * 10);
    // A right edge at 1000 units, for example, is 100 mm, or 10000 in the frame.
    EXPECT_EQ(f.frame.right, f.bounds.right * 10);
    EXPECT_EQ(f.frame.top, f.bounds.top * 10);
    EXPECT_EQ(f.frame.bottom, f.bounds.bottom * 10);
}

TEST(EmfWriterTest, RecordsCarryHatchLinesPartBrushesPathsAndText) {
    const EmfFile f = WalkEmf(DrawnLayout());
    ExpectSound(f);
    std::vector<std::uint32_t> solid;
    // A brush record has its style at offset 12, where 0 is solid, and its colour at offset 16.
    for (const EmfRecord* r : f.OfType(39))
        if (r->U32(12) == 0)
            solid.push_back(r->U32(16));
    EXPECT_NE(std::find(solid.begin(), solid.end(), CAnulexDoc::GetPartColor(0)), solid.end());
    EXPECT_NE(std::find(solid.begin(), solid.end(), CAnulexDoc::GetPartColor(1)), solid.end());
    // Each part begins one path (59) and ends in one stroke-and-fill (63), so both counts equal
    // the number of parts.
    EXPECT_EQ(f.OfType(59).size(), 2u); // ring, disc
    EXPECT_EQ(f.OfType(63).size(), 2u);
    EXPECT_EQ(f.OfType(82).size(), 1u);
    // The margin band: "///" lines in a pen of the stock colour, all inside the plate.
    ASSERT_EQ(f.OfType(7).size(), 1u);
    // The hatch lines share a single poly-polyline record, and offset 24 holds how many lines it
    // has.
    EXPECT_GT(f.OfType(7)[0]->U32(24), 100u);
    const auto pens = f.OfType(38);
    ASSERT_GE(pens.size(), 2u);
    // A pen's colour is at offset 24 with red in the lowest byte, so 0xFF is pure red.
    EXPECT_EQ(pens.front()->U32(24), 0xFFu);
    EXPECT_EQ(pens.back()->U32(24), 0xFFu); // the plate outline in red

    QStringList texts;
    for (const EmfRecord* r : f.OfType(84)) {
        const std::uint32_t n = r->U32(44);
        // The record gives a character count and no promise of a closing null, so the length is
        // passed along.
        texts << QString::fromUtf16(reinterpret_cast<const char16_t*>(r->bytes.constData() + r->U32(48)), n);
    }
    EXPECT_EQ(texts.first(), QStringLiteral("BL"));
    EXPECT_TRUE(texts.contains(QStringLiteral("R1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("D1")));
}

TEST(EmfWriterTest, CircleIsOneMoveAndOnePolyline) {
    CEmfWriter emf(QStringLiteral("c"));
    emf.MoveTo(100, 0);
    for (int i = 0; i < 5; ++i)
        emf.LineTo(i, i);
    emf.MoveTo(7, 7);
    const EmfFile f = WalkEmf(emf.Finish());
    ExpectSound(f);
    // The five steps are gathered into one polyline-to record, while each of the two moves gets a
    // record of its own (27).
    ASSERT_EQ(f.OfType(6).size(), 1u);
    EXPECT_EQ(f.OfType(6)[0]->U32(24), 5u);
    EXPECT_EQ(f.OfType(27).size(), 2u);
    // The bounds cover the start at (100, 0) and the steps up to (4, 4) with y turned down. The
    // lone move to (7, 7) draws nothing, or top would be -7.
    EXPECT_EQ(f.bounds.left, 0);
    EXPECT_EQ(f.bounds.right, 100);
    EXPECT_EQ(f.bounds.top, -4);
    EXPECT_EQ(f.bounds.bottom, 0);
}

// The ring (centre (160, 130), radii 100 and 50) and the disc in its hole
// (radius 40, hole 0): each part one path of its circles as ellipse records,
// in device units with y turned down, filled in the alternate mode.
TEST(EmfWriterTest, PartsArePathsOfEllipsesFilledAlternately) {
    const EmfFile f = WalkEmf(DrawnLayout());
    ExpectSound(f);
    ASSERT_FALSE(f.list.size() < 2);
    // Record 0 is the header, so the fill mode comes before anything is drawn. In the alternate
    // mode the area between a ring's two circles is filled and its hole stays open.
    EXPECT_EQ(f.list[1].type, 19u);
    EXPECT_EQ(f.list[1].U32(8), 1u); // alternate
    std::vector<std::vector<EmfRect>> paths;
    bool inside = false;
    for (const EmfRecord& r : f.list) {
        // Sorts the ellipses by the path they belong to: 59 begins a path and 60 ends it.
        if (r.type == 59) {
            inside = true;
            paths.emplace_back();
        } else if (r.type == 60) {
            inside = false;
        } else if (r.type == 42) {
            EXPECT_TRUE(inside);
            paths.back().push_back({r.I32(8), r.I32(12), r.I32(16), r.I32(20)});
        } else if (inside) {
            EXPECT_NE(r.type, 6u) << "line steps inside a part's path";
        }
    }
    ASSERT_EQ(paths.size(), 2u);
    ASSERT_EQ(paths[0].size(), 2u);
    ASSERT_EQ(paths[1].size(), 1u);
    const auto expectBox = [](const EmfRect& b, int cx, int cy, int r) {
        EXPECT_EQ(b.left, cx - r);
        EXPECT_EQ(b.right, cx + r);
        EXPECT_EQ(b.top, cy - r);
        EXPECT_EQ(b.bottom, cy + r);
    };
    // This box works out to left 60, right 260, top -230 and bottom -30.
    expectBox(paths[0][0], 160, -130, 100);
    expectBox(paths[0][1], 160, -130, 50);
    expectBox(paths[1][0], 160, -130, 40);
}

TEST(EmfWriterTest, CircleLeavesTheCurrentPositionAndRadiusZeroWritesNothing) {
    CEmfWriter emf(QStringLiteral("c"));
    emf.MoveTo(0, 0);
    emf.LineTo(10, 0);
    emf.Circle(50, 50, 0);
    emf.Circle(50, 50, -3);
    emf.Circle(50, 50, 20);
    emf.LineTo(10, 10);
    const EmfFile f = WalkEmf(emf.Finish());
    ExpectSound(f);
    // Of the three circles only the one with radius 20 may leave a record.
    ASSERT_EQ(f.OfType(42).size(), 1u);
    // The line before the circle went out before it, the next one continues from (10, 0).
    ASSERT_EQ(f.OfType(6).size(), 2u);
    // Both pointers lead into the same list, so the lower address is the earlier record.
    EXPECT_LT(f.OfType(6)[0], f.OfType(42)[0]);
    EXPECT_EQ(f.OfType(27).size(), 1u);
    // The circle sets these edges: 50 + 20 = 70 to the right and, with y turned down, -70 at the
    // top.
    EXPECT_EQ(f.bounds.right, 70);
    EXPECT_EQ(f.bounds.top, -70);
}

TEST(EmfWriterTest, SolidBandIsAFilledPathOfTwoRectangles) {
    CEmfWriter emf(QStringLiteral("band"));
    CDcBrush brush;
    brush.colour = 0x7F00;
    emf.FillRectBand({0, 0, 100, 50}, {10, 10, 90, 40}, brush);
    const EmfFile f = WalkEmf(emf.Finish());
    ExpectSound(f);
    // Type 62 fills a path without drawing its outline, and 61 closes one figure, here one for
    // each rectangle.
    EXPECT_EQ(f.OfType(62).size(), 1u);
    EXPECT_EQ(f.OfType(61).size(), 2u);
    EXPECT_EQ(f.bounds.top, -50);
    EXPECT_EQ(f.bounds.right, 100);
}

// Drawing calls at the ends of the 32-bit range, with the window origin
// moved off as far the other way: everything lands on the clamp, the frame
// (ten times the bounds) and the picture's sides stay in range.
TEST(EmfWriterTest, CoordinatesAtTheEndsOfTheRangeAreClamped) {
    constexpr int kMax = CEmfWriter::kMaxDeviceCoordinate;
    CEmfWriter emf(QStringLiteral("far"));
    emf.Circle(0, 0, INT32_MAX);
    CDcBrush hatch;
    hatch.style = CDcBrush::kHatched;
    hatch.hatch = kHatchDiagCross;
    emf.FillRectBand({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 10, 10}, hatch);
    emf.SetWindowOrg(INT32_MIN, INT32_MAX);
    // In x this point lies 4294967295 from the window origin, a distance that no 32-bit int can
    // hold.
    emf.MoveTo(INT32_MAX, INT32_MIN);
    emf.LineTo(INT32_MIN, INT32_MAX);
    emf.TextOut(INT32_MAX, INT32_MIN, QStringLiteral("far away"));
    const EmfFile f = WalkEmf(emf.Finish());
    ExpectSound(f);
    EXPECT_EQ(f.bounds.left, -kMax);
    EXPECT_EQ(f.bounds.right, kMax);
    EXPECT_EQ(f.bounds.top, -kMax);
    EXPECT_EQ(f.bounds.bottom, kMax);
    // The product is an int, so kMax may not exceed 214748364, a tenth of the range.
    EXPECT_EQ(f.frame.right, 10 * kMax);
    EXPECT_EQ(f.frame.top, -10 * kMax);
    // A hatch across the whole clamped area must not grow with that area; the file has to stay
    // below 4 MiB.
    EXPECT_LT(f.bytes, 4u << 20);
    ASSERT_EQ(f.OfType(42).size(), 1u);
    EXPECT_EQ(f.OfType(42)[0]->I32(8), -kMax);
    EXPECT_EQ(f.OfType(42)[0]->I32(16), kMax);
}

TEST(EmfWriterTest, EmptyPictureStillEndsWithEof) {
    CEmfWriter emf(QStringLiteral("empty"));
    const EmfFile f = WalkEmf(emf.Finish());
    ExpectSound(f);
    // A right edge of -1 is how a metafile marks bounds that contain nothing.
    EXPECT_EQ(f.bounds.right, -1);
}

TEST(CemfTest, LoadsOurPicturesAndRefusesOtherFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Layout-1.WMF"));
    CEmfWriter emf(QStringLiteral("Layout-1"));
    emf.MoveTo(0, 0);
    emf.LineTo(2000, 1000);
    // SaveTo is enough by itself; no call to Finish comes before it.
    ASSERT_TRUE(emf.SaveTo(path));
    CEMF picture;
    ASSERT_TRUE(picture.Load(path));
    int w = 0;
    int h = 0;
    picture.GetSizeMm(w, h);
    // 2000 by 1000 units of 0.1 mm make 200 by 100 mm.
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);

    // A short file that starts like a header, a long one of wrong bytes and an empty one. The
    // first needs its length of 10 spelled out because its text contains nulls.
    for (const QByteArray& other :
         {QByteArray("\x01\0\0\0 short", 10), QByteArray(200, '\x01'), QByteArray()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
        f.close();
        EXPECT_FALSE(picture.Load(path));
        // A failed load also drops the picture loaded before, and the size falls back to 1 by 1
        // instead of keeping 200 by 100.
        picture.GetSizeMm(w, h);
        EXPECT_EQ(w, 1);
        EXPECT_EQ(h, 1);
    }
    EXPECT_FALSE(picture.Load(dir.filePath(QStringLiteral("missing.WMF"))));
}

TEST(EmfWriterTest, SaveToAMissingFolderFailsWithoutAFile) {
    QTemporaryDir dir;
    CEmfWriter emf(QStringLiteral("x"));
    // The folder is not created on the way; the save just reports failure.
    EXPECT_FALSE(emf.SaveTo(dir.filePath(QStringLiteral("none/Layout-1.WMF"))));
}

} // namespace

// Every kind of record but text (whose advances depend on the fonts there
// are), byte for byte: fields, padding, sizes, the header's bounds, counts
// and description.
TEST(EmfWriterTest, DrawingCallsByteForByte) {
    CEmfWriter emf(QStringLiteral("Layout-7"));
    emf.SetWindowOrg(-20, 300);
    emf.SetTransparentBackground(true);
    emf.MoveTo(0, 0);
    // The steps go to (40, 10), (80, 40) and (120, 90), so x and y differ in each and a swap would
    // show.
    for (int i = 1; i <= 3; ++i)
        emf.LineTo(40 * i, 10 * i * i);
    CDcPen pen;
    pen.colour = 0x0000FF;
    pen.width = 3;
    emf.SelectPen(pen);
    CDcBrush solid;
    solid.colour = 0x00C0C0;
    emf.SelectBrush(solid);
    emf.BeginPath();
    emf.Circle(200, 150, 80);
    emf.Circle(200, 150, 30);
    emf.EndPath();
    emf.StrokeAndFillPath();
    emf.FillRectBand({0, 0, 260, 120}, {20, 20, 240, 100}, solid);
    CDcBrush hatched;
    hatched.style = CDcBrush::kHatched;
    hatched.hatch = 3;
    hatched.colour = 0x804000;
    emf.FillRectBand({300, 0, 380, 64}, {310, 8, 370, 56}, hatched);
    emf.SelectPen(CDcPen());
    emf.SelectBrush(CDcBrush());
    emf.MoveTo(5, 5);
    emf.LineTo(6, 7);
    const QByteArray bytes = emf.Finish();
    QFile golden(QStringLiteral(ANULEX_TEST_DATA "/drawing_calls.emf"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Hex text keeps a mismatch readable when the test prints both sides.
    EXPECT_EQ(bytes.toHex(), golden.readAll().toHex());
    ExpectSound(WalkEmf(bytes));
}
