// The layout window's drawing of what is in view against drawing everything:
// the same pixels wherever the view is, and the tips of every part that
// reaches into it, in the same order.
#include "foundation/numeric/DrawScale.h"
#include "model/CLayout.h"
#include "model/CPatternRing.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"
#include "support/jobs/TestJobs.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// A 1000 x 500 plate of rings (holding discs) and discs at random, with long
// remarks so that labels reach far beyond their parts.
void MakeCrowdedLayout(CJobData& job) {
    testjobs::AddRing(job, QStringLiteral("R"), 60.0, 30.0, QStringLiteral("a remark that runs on and on"));
    testjobs::AddRing(job, QStringLiteral("D"), 24.0, 0.0, QStringLiteral("x"));
    testjobs::AddRing(job, QStringLiteral("Wide disc"), 8.0, 0.0);
    CLayout& layout = testjobs::AddLayout(
        job, testjobs::AddStock(job, QStringLiteral("P"), 1000.0, 500.0, 10.0), 0, 40.0, 40.0, 1);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> x(-20.0, 1000.0);
    std::uniform_real_distribution<double> y(-20.0, 500.0);
    for (int i = 0; i < 400; ++i) {
        const int entry = i % 3;
        auto part = std::make_unique<CPatternRing>(x(rng), y(rng), entry);
        if (entry == 0 && i % 2 == 0)
            part->AddNested(std::make_unique<CPatternRing>(part->GetX(), part->GetY(), 1));
        layout.GetPlacedParts().push_back(std::move(part));
    }
}

// The window's mapping at about 4 x the fitted size, the view moved by (dx, dy) pixels.
void Map(CPainterDc& dc, int dx, int dy) {
    dc.SetMapMode(CPainterDc::MapMode::Isotropic);
    dc.SetWindowExt(1020, -520);
    dc.SetViewportExt(4 * kWidth, 4 * kHeight);
    dc.SetViewportOrg(2 - dx, 4 * kHeight - dy);
}

template <typename Draw>
QImage Paint(int dx, int dy, Draw draw) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDc dc(painter);
    Map(dc, dx, dy);
    SetDrawScale(1.0);
    draw(dc);
    return image;
}

bool Overlaps(const CDcRect& r, const CDcRect& view) {
    return r.left <= view.right && view.left <= r.right && r.top <= view.bottom && view.top <= r.bottom;
}

class LayoutInView : public ::testing::TestWithParam<int> {};

TEST_P(LayoutInView, ShowsTheSameAsTheWholeLayout) {
    CJobData job;
    MakeCrowdedLayout(job);
    const CLayout& layout = *job.GetResult().GetLayoutAt(0);
    CDrawSettings settings;
    settings.partRemarks = GetParam() != 0;
    settings.partName = settings.partSizes = GetParam() != 2;
    const CDcRect view{0, 0, kWidth - 1, kHeight - 1};
    for (int dx = 0; dx <= 3 * kWidth; dx += 110) {
        for (int dy = 0; dy <= 3 * kHeight; dy += 130) {
            CInfoTipArray all;
            const QImage whole =
                Paint(dx, dy, [&](CPainterDc& dc) { DrawLayout(layout, dc, settings, all, false); });
            CPartTipSources shown;
            const QImage inView =
                Paint(dx, dy, [&](CPainterDc& dc) { DrawLayoutInView(layout, dc, settings, view, shown); });
            ASSERT_TRUE(whole == inView) << "view at " << dx << ", " << dy;

            // Every tip whose square reaches into the view, in order; others
            // only where a label made the part drawn.
            std::size_t next = 0;
            for (const CInfoTipData& tip : all) {
                const bool mustShow = Overlaps(tip.rect.Normalized(), view);
                if (next < shown.size() && shown[next].rect == tip.rect &&
                    GetPartTipText(shown[next]) == tip.text) {
                    ++next;
                    continue;
                }
                ASSERT_FALSE(mustShow) << "missing tip " << tip.text.toStdString();
            }
            EXPECT_EQ(next, shown.size());
            EXPECT_LT(shown.size(), all.size());
        }
    }
}

// 0: names and sizes; 1: remarks as well; 2: remarks alone.
INSTANTIATE_TEST_SUITE_P(Labels, LayoutInView, ::testing::Values(0, 1, 2));

} // namespace
