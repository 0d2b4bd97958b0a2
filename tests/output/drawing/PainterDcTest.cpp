#include "foundation/numeric/DrawScale.h"
#include "model/CAnulexDoc.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"
#include "support/jobs/TestJobs.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The layout window's mapping of a 1000 x 500 plate into a 404 x 202 client area.
void MapLikeTheLayoutWindow(CPainterDc& dc) {
    dc.SetMapMode(CPainterDc::MapMode::Isotropic);
    dc.SetWindowExt(1020, -520);
    dc.SetViewportExt(400, 200);
    dc.SetViewportOrg(2, 200);
}

TEST(PainterDcTest, IsotropicMappingUsesTheSmallerRatioAndTurnsYUp) {
    QImage image(404, 202, QImage::Format_RGB32);
    QPainter painter(&image);
    CPainterDc dc(painter);
    MapLikeTheLayoutWindow(dc);
    EXPECT_EQ(dc.Map(0, 0), QPointF(2, 200));
    const QPointF far = dc.Map(1020, 520);
    EXPECT_NEAR(far.x(), 2 + 1020 * 200.0 / 520, 1e-9);
    EXPECT_NEAR(far.y(), 0.0, 1e-9);
    EXPECT_LE(far.x(), 404);
    // Tip rectangles come out in device pixels.
    EXPECT_EQ(dc.LogicalToDevice(CDcRect{0, 0, 520, 520}), (CDcRect{2, 200, 202, 0}));
}

TEST(PainterDcTest, LayoutIsPaintedInThePartColours) {
    CJobData job;
    testjobs::MakeRingWithDisc(job);
    CDrawSettings settings;
    settings.partName = settings.partSizes = false;
    QImage image(404, 202, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CPainterDc dc(painter);
        MapLikeTheLayoutWindow(dc);
        SetDrawScale(1.0);
        CInfoTipArray tips;
        DrawLayout(*job.GetResult().GetLayoutAt(0), dc, settings, tips, false);
        ASSERT_EQ(tips.size(), 2u);
        EXPECT_TRUE(tips[0].rect.Normalized().Contains(CDcPoint{64, 150}));
    }
    const double s = 200.0 / 520;
    const auto at = [&](double mx, double my) {
        return image.pixelColor(static_cast<int>(2 + mx * s), static_cast<int>(200 - my * s));
    };
    const QColor ring = ToQColor(CAnulexDoc::GetPartColor(0));
    const QColor disc = ToQColor(CAnulexDoc::GetPartColor(1));
    EXPECT_EQ(at(160 + 75, 130), ring);              // in the ring's band
    EXPECT_EQ(at(160, 130), disc);                   // the disc in its hole
    EXPECT_EQ(at(160 + 45, 130), QColor(Qt::white)); // the gap between them
    EXPECT_EQ(at(600, 300), QColor(Qt::white));      // empty plate
}

// A circle is drawn at the mapped, fractional centre and radius (2.5 pixels
// per unit: the edges fall between pixels) and antialiased; the ring's hole
// stays the background and a radius of 0 paints nothing.
TEST(PainterDcTest, CirclesAreSmoothAndHolesStayEmpty) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CPainterDc dc(painter);
        dc.SetMapMode(CPainterDc::MapMode::Isotropic);
        dc.SetWindowExt(40, -40);
        dc.SetViewportExt(100, 100);
        dc.SetViewportOrg(0, 100);
        CDcPen pen;
        pen.style = CDcPen::kNull;
        dc.SelectPen(pen);
        CDcBrush brush;
        brush.colour = RgbValue(0, 0, 255);
        dc.SelectBrush(brush);
        dc.BeginPath();
        dc.Circle(20, 20, 15);
        dc.Circle(20, 20, 5);
        dc.EndPath();
        dc.StrokeAndFillPath();
        dc.Circle(3, 3, 0);
    }
    const QColor blue(0, 0, 255);
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white)); // the hole
    EXPECT_EQ(image.pixelColor(50, 24), blue);              // the band, 10.4 units from the centre
    EXPECT_EQ(image.pixelColor(7, 92), QColor(Qt::white));  // nothing at radius 0
    // The edges pass through partly covered pixels, which come out as blends.
    int blends = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const QColor c = image.pixelColor(x, y);
            blends += c != blue && c != QColor(Qt::white);
        }
    }
    EXPECT_GT(blends, 100);
    // Symmetric about the centre, up to the rasteriser's rounding: no spike
    // where a chain of lines would close.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    for (int d = 0; d < 50; ++d) {
        EXPECT_TRUE(near(image.pixelColor(50 + d, 50), image.pixelColor(49 - d, 50))) << d;
        EXPECT_TRUE(near(image.pixelColor(50, 50 + d), image.pixelColor(50, 49 - d))) << d;
    }
}

} // namespace
