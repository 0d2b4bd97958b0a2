// The outline of a circle stroked with the thin pen as the polyline of the
// lines the raster engine would cut it into must come out as the very pixels
// of the engine's own ellipse; where those lines cannot be told for certain
// (close to a turning point, near the edges of the device, where the path
// would not close to the last bit), none are given.
#include "output/drawing/CEllipseStrokeOutline.h"
#include "support/drawing/PixelDifferences.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

void SetUpStroke(QPainter& painter, const QPoint& shift) {
    painter.translate(shift);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(20, 30, 40), 0.0));
    painter.setBrush(Qt::NoBrush);
}

TEST(EllipseStrokeOutline, NothingIsToldOfEmptyBoxesNearTheEdgesOrNearTheTop) {
    EXPECT_FALSE(CEllipseStrokeOutline(QSizeF(0.0, 3.0)).IsKnown());
    EXPECT_FALSE(CEllipseStrokeOutline(QSizeF(3.0, -1.0)).IsKnown());
    const CEllipseStrokeOutline outline(QSizeF(3.0, 3.0));
    ASSERT_TRUE(outline.IsKnown());
    const QRectF device(0.0, 0.0, 400.0, 300.0);
    std::vector<QPointF> points;
    EXPECT_TRUE(outline.PointsAt(QPointF(200.37, 150.29), QPointF(), device, points));
    EXPECT_EQ(points.size(), outline.PointCount());
    // Within 3 pixels of the device's edges the engine cuts its lines.
    EXPECT_FALSE(outline.PointsAt(QPointF(1.37, 150.29), QPointF(), device, points));
    EXPECT_FALSE(outline.PointsAt(QPointF(200.37, 296.29), QPointF(), device, points));
    EXPECT_FALSE(outline.PointsAt(QPointF(200.37, 150.29), QPointF(198.0, 0.0), device, points));
    // Near y = 0 the ellipse's path does not end exactly where it starts.
    EXPECT_FALSE(outline.PointsAt(QPointF(200.37, 10.29), QPointF(0.0, 100.0), device, points));
}

// Many circles of each size at random places (overlapping, some across the
// edges of the image), on a device shifted as a window is.
TEST(EllipseStrokeOutline, ThePolylineStrokesThePixelsOfTheEnginesEllipse) {
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> diameters{1.2, 1.776, 2.4, 3.0, 3.56, 4.1, 4.752, 7.128, 9.5, 23.76, 60.0};
    for (int i = 0; i < 12; ++i)
        diameters.push_back(1.0 + 8.0 * unit(rng));
    const QSize size(260, 400);
    const QPoint shift(13, 7);
    const QRectF device(QPointF(0.0, 0.0), QSizeF(size));
    long told = 0;
    for (double diameter : diameters) {
        const CEllipseStrokeOutline outline(QSizeF(diameter, diameter));
        if (!outline.IsKnown())
            continue;
        for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            QImage want(size, format);
            QImage got(size, format);
            want.fill(QColor(240, 240, 240));
            got.fill(QColor(240, 240, 240));
            QPainter wantPainter(&want);
            QPainter gotPainter(&got);
            SetUpStroke(wantPainter, shift);
            SetUpStroke(gotPainter, shift);
            std::vector<QPointF> points;
            for (int k = 0; k < 1500; ++k) {
                const QPointF topLeft(unit(rng) * (size.width() + 20) - 30,
                                      unit(rng) * (size.height() + 20) - 25);
                const QRectF box(topLeft, QSizeF(diameter, diameter));
                wantPainter.drawEllipse(box);
                if (outline.PointsAt(topLeft, QPointF(shift), device, points)) {
                    ++told;
                    gotPainter.drawPolyline(points.data(), static_cast<int>(points.size()));
                } else {
                    gotPainter.drawEllipse(box);
                }
            }
            wantPainter.end();
            gotPainter.end();
            EXPECT_EQ(PixelDifferences(want, got), std::string())
                << "diameter " << diameter << ", format " << format;
        }
    }
    EXPECT_GT(told, 10000);
}

} // namespace
