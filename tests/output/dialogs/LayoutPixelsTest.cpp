// The drawing context keeps laid-out texts and painter state between calls,
// and the layout window keeps what it painted: both must show the very pixels
// the plain context draws (CReferencePainterDc), at every zoom and view
// position, with every label switch, on crowded layouts where labels run over
// parts, and wherever the window lies on the device it paints to.
#include "foundation/numeric/DrawScale.h"
#include "foundation/units/UnitSystem.h"
#include "model/CJobData.h"
#include "model/CLayout.h"
#include "model/CPatternRing.h"
#include "model/CStock.h"
#include "output/dialogs/CLayoutViewImage.h"
#include "output/dialogs/CPatternPicture.h"
#include "output/dialogs/CSPatternWnd.h"
#include "output/dialogs/PatternMapping.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"
#include "support/drawing/PixelDifferences.h"
#include "support/drawing/ReferencePainterDc.h"
#include "support/jobs/TestJobs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace {

// A lattice of labelled discs as the nesting makes them, a few parts
// without a label of their own, on a plate with hatched margins.
void MakeLattice(CJobData& job) {
    testjobs::AddRing(job, QStringLiteral("D12"), 12.0, 0.0, QStringLiteral("batch 7"));
    testjobs::AddRing(job, QStringLiteral("R30"), 30.0, 14.0);
    CStock* stock = testjobs::AddStock(job, QStringLiteral("P"), 1420.0, 860.0, 6.0);
    CLayout& layout = testjobs::AddLayout(job, stock, 1, 15.0, 15.0, 0);
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 60; ++j)
            if (i + j > 0)
                layout.GetPlacedParts().push_back(
                    std::make_unique<CPatternRing>(7.0 + 14.0 * i, 7.0 + 14.0 * j, (i * 7 + j) % 9 == 0));
}

// Rings holding discs and discs at random, overlapping, some beyond the
// plate, with long remarks and a name in Greek.
void MakeCrowd(CJobData& job) {
    testjobs::AddRing(job, QStringLiteral("R"), 60.0, 30.0, QStringLiteral("a remark that runs on and on"));
    testjobs::AddRing(job, QStringLiteral("D"), 24.0, 0.0, QStringLiteral("x"));
    testjobs::AddRing(job, QString::fromUtf16(u"\u0394\u03AF\u03C3\u03BA\u03BF\u03C2"), 8.0, 0.0);
    CLayout& layout = testjobs::AddLayout(
        job, testjobs::AddStock(job, QStringLiteral("P"), 1000.0, 500.0, 10.0), 0, 40.0, 40.0, 1);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> x(-20.0, 1000.0);
    std::uniform_real_distribution<double> y(-20.0, 500.0);
    for (int i = 0; i < 600; ++i) {
        const int entry = i % 3;
        auto part = std::make_unique<CPatternRing>(x(rng), y(rng), entry);
        if (entry == 0 && i % 2 == 0)
            part->AddNested(std::make_unique<CPatternRing>(part->GetX(), part->GetY(), 1));
        layout.GetPlacedParts().push_back(std::move(part));
    }
}

struct View {
    double zoom;
    int horizontal;
    int vertical;
};

template <typename Dc>
void MapLikeTheWindow(Dc& dc, const CStock& stock, const QSize& client, const View& view) {
    dc.SetMapMode(Dc::MapMode::Isotropic);
    const CPatternMapping m = ComputePatternMapping(stock.GetLength(), stock.GetWidth(),
                                                    CDcRect{0, 0, client.width(), client.height()}, view.zoom,
                                                    view.horizontal, view.vertical);
    dc.SetWindowExt(m.windowExt.x, m.windowExt.y);
    dc.SetViewportExt(m.viewportExt.x, m.viewportExt.y);
    dc.SetViewportOrg(m.viewportOrg.x, m.viewportOrg.y);
    dc.SetWindowOrg(m.windowOrg.x, m.windowOrg.y);
}

// What the layout window paints, through the context `Dc`, onto an image (at
// least `device` large); the client area lies at `shift` on it, as a
// window's does on the screen.
template <typename Dc>
QImage PaintView(const CLayout& layout, const CDrawSettings& settings, const QSize& client, const View& view,
                 QImage::Format format, const QColor& background, const QPoint& shift = QPoint(),
                 const QSize& device = QSize()) {
    QImage image((client + QSize(std::max(shift.x(), 0), std::max(shift.y(), 0))).expandedTo(device), format);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(shift);
    painter.setClipRect(QRect(QPoint(0, 0), client));
    SetDrawScale(1.0);
    Dc dc(painter, RgbValue(background.red(), background.green(), background.blue()));
    MapLikeTheWindow(dc, *layout.GetStock(), client, view);
    CPartTipSources tips;
    DrawLayoutInView(layout, dc, settings, CDcRect{0, 0, client.width() - 1, client.height() - 1}, tips);
    return image;
}

enum Labels { kNamesAndSizes, kEverything, kRemarksOnly, kNone, kNamesOnly };

CDrawSettings SceneSettings(bool lattice, Labels labels, bool colour) {
    CDrawSettings s;
    s.partName = labels == kNamesAndSizes || labels == kEverything || labels == kNamesOnly;
    s.partSizes = labels == kNamesAndSizes || labels == kEverything;
    s.partRemarks = labels == kEverything || labels == kRemarksOnly;
    s.useColour = colour;
    s.clearanceHatch = lattice ? kHatchBDiagonal : kHatchCross;
    return s;
}

// The lattice or the crowd (each drawn with its own clearance hatch).
const CLayout& MakeScene(CJobData& job, bool lattice) {
    if (lattice)
        MakeLattice(job);
    else
        MakeCrowd(job);
    return *job.GetResult().GetLayoutAt(0);
}

struct ContextCase {
    bool lattice;
    Labels labels;
    bool colour;
    View view;
    QPoint shift;
};

class ContextPixels : public ::testing::TestWithParam<ContextCase> {};

TEST_P(ContextPixels, TheContextDrawsWhatThePlainContextDraws) {
    const ContextCase& c = GetParam();
    CJobData job;
    const CLayout& layout = MakeScene(job, c.lattice);
    const CDrawSettings settings = SceneSettings(c.lattice, c.labels, c.colour);
    const QSize client(600, 400);
    const QColor background(240, 240, 240);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage want =
            PaintView<CReferencePainterDc>(layout, settings, client, c.view, format, background, c.shift);
        const QImage got =
            PaintView<CPainterDc>(layout, settings, client, c.view, format, background, c.shift);
        EXPECT_EQ(PixelDifferences(want, got), std::string()) << "format " << format;
    }
}

INSTANTIATE_TEST_SUITE_P(ZoomsPositionsAndLabels, ContextPixels,
                         ::testing::Values(ContextCase{true, kNamesAndSizes, true, {1.0, 0, 0}, {}},
                                           ContextCase{true, kNamesAndSizes, true, {1.0, 0, 0}, {37, 211}},
                                           ContextCase{true, kEverything, true, {0.75, 0, 0}, {3, 5}},
                                           ContextCase{true, kNamesAndSizes, true, {0.5, 0, 0}, {}},
                                           ContextCase{true, kNamesAndSizes, true, {1.5, 34, -52}, {120, 77}},
                                           ContextCase{true, kRemarksOnly, true, {2.0, 100, -100}, {}},
                                           ContextCase{
                                               true, kNamesAndSizes, true, {5.0, 40, -30}, {-13, -29}},
                                           ContextCase{true, kNone, true, {1.0, 0, 0}, {}},
                                           ContextCase{true, kNone, false, {2.0, 6, -8}, {9, 1}},
                                           ContextCase{true, kNamesAndSizes, false, {1.0, 0, 0}, {}},
                                           ContextCase{false, kNamesAndSizes, true, {1.0, 0, 0}, {}},
                                           ContextCase{false, kNamesAndSizes, true, {1.0, 0, 0}, {251, 33}},
                                           ContextCase{false, kEverything, true, {2.0, 50, -50}, {-40, 17}},
                                           ContextCase{false, kRemarksOnly, false, {5.0, 12, -88}, {}},
                                           ContextCase{false, kNamesOnly, true, {1.5, 98, 0}, {66, 100}},
                                           ContextCase{false, kNone, true, {0.5, 0, 0}, {}}));

// --- the view drawn in bands --------------------------------------------------

struct BandCase {
    bool lattice;
    Labels labels;
    bool colour;
    View view;
    unsigned bands;
    QPoint shift;
    QSize device;
};

class BandPixels : public ::testing::TestWithParam<BandCase> {};

// Parts and labels that run over the edges between bands, in both formats,
// wherever the client area lies on the device: the image holds what one
// drawing of the whole view there draws, and the tips are those of that one
// drawing, in its order, each part once.
TEST_P(BandPixels, TheBandsMakeTheWholeDrawing) {
    const BandCase& c = GetParam();
    CJobData job;
    const CLayout& layout = MakeScene(job, c.lattice);
    const CDrawSettings settings = SceneSettings(c.lattice, c.labels, c.colour);
    const QSize client(600, 400);
    const QColor background(240, 240, 240);
    CLayoutViewImage view;
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        CLayoutViewImage::Request request;
        request.layout = &layout;
        request.settings = &settings;
        SetDrawScale(1.0);
        request.mapping = ComputePatternMapping(layout.GetStock()->GetLength(), layout.GetStock()->GetWidth(),
                                                CDcRect{0, 0, client.width(), client.height()}, c.view.zoom,
                                                c.view.horizontal, c.view.vertical);
        request.client = client;
        request.deviceOffset = c.shift;
        request.deviceSize = c.device;
        request.background = background;
        request.format = format;
        request.bands = c.bands;
        {
            QImage plain(1, 1, format);
            QPainter painter(&plain);
            request.font = painter.font();
            request.hints = painter.renderHints();
            request.direction = painter.layoutDirection();
        }
        CPartTipSources tips;
        const QImage got = view.Draw(request, tips);
        const QImage want = PaintView<CReferencePainterDc>(layout, settings, client, c.view, format,
                                                           background, c.shift, c.device)
                                .copy(QRect(c.shift, client));
        EXPECT_EQ(PixelDifferences(want, got), std::string()) << "format " << format;

        QImage single(client, format);
        single.fill(background);
        QPainter painter(&single);
        CPainterDc dc(painter, RgbValue(background.red(), background.green(), background.blue()));
        MapLikeTheWindow(dc, *layout.GetStock(), client, c.view);
        CPartTipSources wantTips;
        DrawLayoutInView(layout, dc, settings, CDcRect{0, 0, client.width() - 1, client.height() - 1},
                         wantTips);
        ASSERT_EQ(tips.size(), wantTips.size());
        for (std::size_t i = 0; i < tips.size(); ++i) {
            EXPECT_EQ(tips[i].rect, wantTips[i].rect) << i;
            EXPECT_EQ(tips[i].ring, wantTips[i].ring) << i;
            EXPECT_EQ(tips[i].order, wantTips[i].order) << i;
            EXPECT_EQ(tips[i].cx, wantTips[i].cx) << i;
            EXPECT_EQ(tips[i].cy, wantTips[i].cy) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ZoomsPositionsAndBands, BandPixels,
    ::testing::Values(BandCase{true, kNamesAndSizes, true, {1.0, 0, 0}, 7, {}, {}},
                      BandCase{true, kNamesAndSizes, true, {1.0, 0, 0}, 8, {514, 132}, {}},
                      BandCase{true, kEverything, true, {0.75, 0, 0}, 5, {3, 5}, {}},
                      BandCase{true, kNamesAndSizes, true, {0.75, 0, 0}, 8, {514, 132}, {}},
                      BandCase{true, kNamesAndSizes, true, {0.5, 0, 0}, 3, {}, {}},
                      BandCase{true, kNamesAndSizes, true, {1.5, 34, -52}, 8, {120, 77}, {}},
                      BandCase{true, kRemarksOnly, true, {2.0, 100, -100}, 6, {}, {}},
                      BandCase{true, kNamesAndSizes, true, {5.0, 40, -30}, 8, {37, 211}, {}},
                      BandCase{true, kNamesAndSizes, true, {5.0, 40, -30}, 8, {514, 132}, {1280, 1024}},
                      BandCase{true, kEverything, true, {2.0, 52, -48}, 6, {9, 17}, {700, 640}},
                      BandCase{true, kNamesAndSizes, true, {0.75, 0, 0}, 8, {0, 0}, {1024, 768}},
                      BandCase{true, kNone, false, {2.0, 6, -8}, 4, {9, 1}, {}},
                      BandCase{true, kNamesAndSizes, false, {1.0, 0, 0}, 2, {}, {}},
                      BandCase{false, kNamesAndSizes, true, {1.0, 0, 0}, 8, {251, 33}, {}},
                      BandCase{false, kEverything, true, {2.0, 50, -50}, 7, {}, {}},
                      BandCase{false, kRemarksOnly, false, {5.0, 12, -88}, 5, {66, 100}, {}},
                      BandCase{false, kNamesOnly, true, {1.5, 98, 0}, 8, {}, {}},
                      BandCase{false, kNone, true, {0.5, 0, 0}, 1, {}, {}}));

// A view's pixels follow from where the client area lies on the device and
// from the device's size: the kept picture is of one place on one device.
TEST(PatternPictureKey, NamesThePlaceAndTheSizeOfTheDevice) {
    CJobData job;
    MakeLattice(job);
    const CLayout& layout = *job.GetResult().GetLayoutAt(0);
    const CDrawSettings settings;
    const QSize client(300, 200);
    SetDrawScale(1.0);
    const CPatternMapping mapping =
        ComputePatternMapping(layout.GetStock()->GetLength(), layout.GetStock()->GetWidth(),
                              CDcRect{0, 0, client.width(), client.height()}, 1.0, 0, 0);
    auto keyOn = [&](const QSize& device, const QPoint& offset) {
        QImage image(device, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.translate(offset);
        return CPatternPicture::MakeKey(painter, layout, mapping, client, settings, 0xF0F0F0);
    };
    const CPatternPicture::Key key = keyOn({700, 500}, {10, 20});
    EXPECT_TRUE(key.onPlainDevice);
    EXPECT_TRUE(key == keyOn({700, 500}, {10, 20}));
    EXPECT_FALSE(key == keyOn({800, 500}, {10, 20}));
    EXPECT_FALSE(key == keyOn({700, 500}, {11, 20}));
}

// --- the window --------------------------------------------------------------

// What the window shows, its viewport rendered onto an image of the format
// the reference is drawn on.
QImage Shown(CSPatternWnd& wnd) {
    QImage image(wnd.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    wnd.viewport()->render(&image);
    return image;
}

// What the plain context draws of the window's view.
QImage Drawn(const CSPatternWnd& wnd, const CDrawSettings& settings) {
    const QWidget* owner = wnd.parentWidget() ? wnd.parentWidget() : &wnd;
    return PaintView<CReferencePainterDc>(*wnd.GetLayout(), settings, wnd.viewport()->size(),
                                          {wnd.Zoom(), wnd.HorizontalPosition(), wnd.VerticalPosition()},
                                          QImage::Format_ARGB32_Premultiplied,
                                          owner->palette().color(QPalette::Window));
}

// Each step changes what the window shows, some behind its back (the shared
// drawing settings, the units, the job); the first paint after it draws the
// new view, the next copies what it kept, and both show what the plain
// context draws. The tips always name entries that are there.
TEST(PatternWndPixels, EveryPaintShowsTheViewOfTheMoment) {
    CDrawSettings settings;
    CJobData job;
    MakeLattice(job);
    QWidget page;
    CSPatternWnd wnd(settings, &page);
    wnd.resize(600, 400);
    page.resize(640, 440);
    page.show();
    QApplication::processEvents();
    wnd.SetLayout(job.GetResult().GetLayoutAt(0));

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"fitted", [] {}},
        {"500%", [&] { wnd.OnCommand(CSPatternWnd::kZoom500); }},
        {"scrolled across", [&] { wnd.horizontalScrollBar()->setValue(40); }},
        {"scrolled up", [&] { wnd.verticalScrollBar()->setValue(-30); }},
        {"150%", [&] { wnd.OnCommand(CSPatternWnd::kZoom150); }},
        {"back to 100%", [&] { wnd.OnCommand(CSPatternWnd::kZoom100); }},
        {"settings changed elsewhere", [&] { settings.partRemarks = true; }},
        {"inches", [] { CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS")); }},
        {"millimetres", [] { CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS")); }},
        {"colours off", [&] { settings.useColour = false; }},
        {"resized", [&] { wnd.resize(520, 380); }},
        {"the page's colour",
         [&] {
             QPalette palette = page.palette();
             palette.setColor(QPalette::Window, QColor(200, 220, 240));
             page.setPalette(palette);
         }},
        {"75%", [&] { wnd.OnCommand(CSPatternWnd::kZoom75); }},
        {"the same layout again", [&] { wnd.SetLayout(job.GetResult().GetLayoutAt(0)); }},
        {"a remark changed", [&] { job.GetRings()[0]->SetRemarks(QStringLiteral("batch 8")); }},
        {"a part moved",
         [&] {
             auto& part = job.GetResult().GetLayoutAt(0)->GetPlacedParts()[40];
             part = std::make_unique<CPatternRing>(part->GetX() + 3.0, part->GetY(), part->GetPartIndex());
         }},
        {"an entry replaced by its copy",
         [&] {
             auto& entry = job.GetRings()[1];
             entry = std::make_unique<CRing>(*entry);
         }},
    };
    for (const Step& step : steps) {
        step.change();
        QApplication::processEvents();
        const QImage want = Drawn(wnd, settings);
        EXPECT_EQ(PixelDifferences(want, Shown(wnd)), std::string()) << step.what << ", drawn";
        EXPECT_TRUE(wnd.HasKeptPicture()) << step.what;
        EXPECT_EQ(PixelDifferences(want, Shown(wnd)), std::string()) << step.what << ", copied";
        // Made from the entries the tips point at (the address sanitizer
        // would see one that is gone).
        EXPECT_FALSE(wnd.TipRecords().empty()) << step.what;
    }
    wnd.SetLayout(nullptr);
}

} // namespace
