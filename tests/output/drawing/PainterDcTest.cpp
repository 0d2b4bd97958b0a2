#include "TestJobs.h"
#include "foundation/util/DrawScale.h"
#include "model/CAnulexDoc.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"

#include <QImage>
#include <QPainter>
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

} // namespace
