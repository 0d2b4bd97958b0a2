// The fill of a circle drawn as the polygon of the outline that the raster
// engine would make of it must come out as the very pixels of the engine's
// own ellipse, wherever the circle lies and whatever its size; and where that
// outline cannot be told for certain, none is given.
#include "output/drawing/CEllipseFillOutline.h"
#include "support/drawing/PixelDifferences.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

void SetUpFill(QPainter& painter, const QPoint& shift) {
    painter.translate(shift);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 100, 50, 255));
}

// Small circles (a few pixels across) are cut into pieces far shorter than a
// pixel: what makes them slow to fill, and worth the polygon.
TEST(EllipseFillOutline, SmallCirclesComeOutOfManyShortPieces) {
    const CEllipseFillOutline small(QSizeF(3.56, 3.56));
    ASSERT_TRUE(small.IsKnown());
    EXPECT_GE(small.PointCount(), 48U);
    const CEllipseFillOutline wide(QSizeF(7.2, 7.2));
    ASSERT_TRUE(wide.IsKnown());
    EXPECT_LT(wide.PointCount(), small.PointCount());
}

TEST(EllipseFillOutline, NothingIsToldOfEmptyBoxesOrOfBoxesOffTheDevice) {
    EXPECT_FALSE(CEllipseFillOutline(QSizeF(0.0, 3.0)).IsKnown());
    EXPECT_FALSE(CEllipseFillOutline(QSizeF(3.0, -1.0)).IsKnown());
    const CEllipseFillOutline outline(QSizeF(3.0, 3.0));
    std::vector<QPointF> points;
    EXPECT_FALSE(outline.PointsAt(QPointF(-10.0, 20.0), QPointF(), points));
    EXPECT_FALSE(outline.PointsAt(QPointF(20.0, 0.5), QPointF(), points));
    EXPECT_FALSE(outline.PointsAt(QPointF(70000.0, 20.0), QPointF(), points));
    EXPECT_FALSE(outline.PointsAt(QPointF(20.0, 20.0), QPointF(0.0, -25.0), points));
    EXPECT_TRUE(outline.PointsAt(QPointF(20.0, 20.0), QPointF(7.0, 3.0), points));
}

// Many circles of each size at random places (overlapping, some across the
// edge of the image and of a clip), on a device shifted as a window is.
TEST(EllipseFillOutline, ThePolygonFillsThePixelsOfTheEnginesEllipse) {
    std::mt19937 rng(29);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> diameters{1.2, 1.776, 2.4, 3.0, 3.56, 4.1, 4.752, 7.128, 9.5, 23.76, 60.0};
    for (int i = 0; i < 12; ++i)
        diameters.push_back(1.0 + 8.0 * unit(rng));
    const QSize size(260, 180);
    const QPoint shift(13, 7);
    long told = 0;
    long refused = 0;
    for (double diameter : diameters) {
        const CEllipseFillOutline outline(QSizeF(diameter, diameter));
        if (!outline.IsKnown()) {
            ++refused;
            continue;
        }
        for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            QImage want(size, format);
            QImage got(size, format);
            want.fill(QColor(240, 240, 240));
            got.fill(QColor(240, 240, 240));
            QPainter wantPainter(&want);
            QPainter gotPainter(&got);
            SetUpFill(wantPainter, shift);
            SetUpFill(gotPainter, shift);
            gotPainter.setClipRect(QRect(-shift, size - QSize(20, 10)));
            wantPainter.setClipRect(QRect(-shift, size - QSize(20, 10)));
            std::vector<QPointF> points;
            for (int k = 0; k < 1500; ++k) {
                const QPointF topLeft(unit(rng) * (size.width() + 20) - 30,
                                      unit(rng) * (size.height() + 20) - 25);
                const QRectF box(topLeft, QSizeF(diameter, diameter));
                wantPainter.drawEllipse(box);
                if (outline.PointsAt(topLeft, QPointF(shift), points)) {
                    ++told;
                    gotPainter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
                } else {
                    if (QRectF(QPointF(1, 1), QSizeF(size) - QSizeF(2, 2)).contains(box.translated(shift)))
                        ++refused;
                    gotPainter.drawEllipse(box);
                }
            }
            wantPainter.end();
            gotPainter.end();
            EXPECT_EQ(PixelDifferences(want, got), std::string())
                << "diameter " << diameter << ", format " << format;
        }
    }
    // Every place on the device but a few is told: the margins are far below a pixel's 1/64.
    EXPECT_GT(told, 1000 * refused);
}

} // namespace
