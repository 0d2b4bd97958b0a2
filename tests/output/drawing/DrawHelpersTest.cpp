/*
 * Checks the low-level drawing helpers: arcs built from short lines, scaling from model to device
 * units, and bitmaps laid into a rectangle. The arc and scaling tests draw into a recording device
 * and compare its entries, so no pixels are involved; the bitmap test paints an image and samples
 * it. The draw scale is shared by the whole program, so tests that change it put it back to 1.
 */
#include "output/drawing/DrawHelpers.h"

#include "foundation/numeric/DrawScale.h"
#include "output/drawing/CRecordingDc.h"
#include "output/drawing/CScaleDc.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdint>
#include <gtest/gtest.h>

using Op = CRecordingDc::Op;

namespace {

TEST(DrawArcByLinesTest, FullCircleIsAClosedChainOfAbout210Steps) {
    CRecordingDc dc;
    EXPECT_EQ(DrawArcByLines(dc, 0, 0, 100, 0.0, 360.0), 1);
    const auto& e = dc.Entries();
    // Start point, 210 steps of 0.03 rad up to 2 pi, end point.
    EXPECT_EQ(e.size(), 1u + 210u + 1u);
    EXPECT_EQ(e.front().point, (CDcPoint{100, 0}));
    EXPECT_EQ(e.back().point, (CDcPoint{100, 0}));
    for (const auto& l : e)
        EXPECT_EQ(l.op, Op::LineTo);
}

TEST(DrawArcByLinesTest, PointsUseTruncationAndTurnYDown) {
    CRecordingDc dc;
    DrawArcByLines(dc, 10, 20, 7, 90.0, -90.0);
    const auto& e = dc.Entries();
    // Angle 90: (10 + trunc(7 cos 90), 20 - trunc(7 sin 90)).
    EXPECT_EQ(e.front().point, (CDcPoint{10, 13}));
    // The sweep ends at angle 0, which gives (10 + 7, 20). A quarter turn is 1.571 rad, and steps
    // of 0.03 from 0 up to 1.56 make 53.
    EXPECT_EQ(e.back().point, (CDcPoint{17, 20}));
    // Downward steps while the sweep is negative.
    EXPECT_EQ(e.size(), 1u + 53u + 1u);
}

// A centre at the end of the range (a part far off the plate, saturated by
// the scaling): the points stay at the end instead of wrapping round.
TEST(DrawArcByLinesTest, PointsAtTheEndOfTheRangeSaturate) {
    CRecordingDc dc;
    // Adding the radius to this centre would overflow at both ends: x would pass INT32_MAX at the
    // start, and y would fall below INT32_MIN at the end.
    DrawArcByLines(dc, INT32_MAX, INT32_MIN, INT32_MAX, 0.0, 90.0);
    const auto& e = dc.Entries();
    EXPECT_EQ(e.front().point, (CDcPoint{INT32_MAX, INT32_MIN}));
    EXPECT_EQ(e.back().point, (CDcPoint{INT32_MAX, INT32_MIN}));
    for (const auto& l : e) {
        EXPECT_EQ(l.point.x, INT32_MAX);
        EXPECT_LE(l.point.y, 0);
    }
}

TEST(ScaleDcTest, FullTurnEitherWayIsOneCircleWithScaledCentreAndRadius) {
    CRecordingDc dc;
    CScaleDc scaled(dc);
    SetDrawScale(2.0);
    scaled.AngleArc(1.5, 2.5, 10.0, 0.0, 360.0);
    scaled.AngleArc(1.5, 2.5, 10.0, 90.0, -360.0);
    // Reset before the ASSERT below, which would leave the test on failure and hand the scale of 2
    // on to others.
    SetDrawScale(1.0);
    ASSERT_EQ(dc.Entries().size(), 2u);
    for (const auto& e : dc.Entries()) {
        EXPECT_EQ(e.op, Op::Circle);
        // At scale 2 the centre is (1.5 x 2, 2.5 x 2) and the radius 10 x 2. The start angle of 90
        // leaves no trace, as a full turn is the same circle from anywhere.
        EXPECT_EQ(e.point, (CDcPoint{3, 5}));
        EXPECT_EQ(e.radius, 20);
    }
}

TEST(ScaleDcTest, PartialArcStartsWithALineFromTheCurrentPosition) {
    CRecordingDc dc;
    CScaleDc scaled(dc);
    SetDrawScale(1.0);
    scaled.AngleArc(0, 0, 10, 0, 90);
    EXPECT_EQ(dc.Entries()[0].op, Op::LineTo);
}

TEST(ScaleDcTest, ModelRectangleKeepsItsCornerOrder) {
    SetDrawScale(100.0);
    CCSExtent2D e;
    e.Set(1.239, 2.0, 3.0, 4.5);
    // Values are cut, not rounded: 1.239 x 100 = 123.9 becomes 123.
    EXPECT_EQ(ModelRectToDevice(e), (CDcRect{123, 200, 300, 450}));
    SetDrawScale(1.0);
}

TEST(DrawBitmapInRectTest, TilesFromTheCornerAndCentresBigBitmapsSymmetrically) {
    QPixmap tile(4, 4);
    tile.fill(Qt::red);
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read or filled again.
        QPainter p(&target);
        DrawBitmapInRect(&p, &tile, EBitmapMode::Tile, 8, 8, 16, 16);
    }
    EXPECT_EQ(target.pixelColor(7, 7), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(8, 8), QColor(Qt::red));
    // One tile from (8, 8) reaches (11, 11), so red here proves that a second one follows in both
    // directions.
    EXPECT_EQ(target.pixelColor(15, 15), QColor(Qt::red));

    QPixmap big(30, 30);
    big.fill(Qt::blue);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        DrawBitmapInRect(&p, &big, EBitmapMode::Centre, 0, 0, 10, 10);
        // A null painter has to be accepted without a crash.
        DrawBitmapInRect(nullptr, &big, EBitmapMode::Centre, 0, 0, 10, 10);
    }
    // A bitmap larger than the rectangle shows its middle, clipped to the rectangle.
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(9, 9), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_FALSE(IsCtrlKeyDown());
}

} // namespace
