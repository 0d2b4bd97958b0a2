// The layout window's paint of a large layout: 21,708 labelled discs on one
// plate (or the first 5,000 of them), one scroll or zoom step at a time, as
// the user steps through it; a full paint of a new view at every zoom step;
// and a paint of a view already shown.
#include "model/CLayout.h"
#include "model/CPatternRing.h"
#include "output/dialogs/CSPatternWnd.h"
#include "output/drawing/CDrawSettings.h"
#include "support/jobs/TestJobs.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Widgets need an application; one for the whole run, never torn down.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "layout_window_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication* const app = new QApplication(argc, argv);
        (void)app;
    }
}

constexpr int kAllDiscs = 201 * 108;

// Two layouts alike of the first `count` of 201 x 108 discs of OD 12 at a
// 14 mm pitch on a 3000 x 1600 plate, column by column.
void MakeLargeLayout(CJobData& job, int count = kAllDiscs) {
    testjobs::AddRing(job, QStringLiteral("D12"), 12.0, 0.0);
    const CStock* stock = testjobs::AddStock(job, QStringLiteral("P"), 3000.0, 1600.0, 10.0);
    for (int copy = 0; copy < 2; ++copy) {
        CLayout& layout = testjobs::AddLayout(job, stock, 0, 7.0, 7.0);
        for (int k = 1; k < count; ++k)
            layout.GetPlacedParts().push_back(
                std::make_unique<CPatternRing>(7.0 + 14.0 * (k / 108), 7.0 + 14.0 * (k % 108), 0));
    }
}

struct WindowFixture {
    CJobData job;
    CDrawSettings settings;
    std::unique_ptr<CSPatternWnd> wnd;

    explicit WindowFixture(int zoomCommand, int discs = kAllDiscs) {
        EnsureApp();
        MakeLargeLayout(job, discs);
        wnd = std::make_unique<CSPatternWnd>(settings);
        wnd->resize(1200, 800);
        wnd->show();
        QApplication::processEvents();
        wnd->SetLayout(job.GetResult().GetLayoutAt(0));
        wnd->OnCommand(zoomCommand);
        QApplication::processEvents();
    }
    // One paint of the whole client area, as a step asks for.
    void PaintNow() { wnd->viewport()->repaint(); }
};

void BM_ScrollStepAt500Percent(benchmark::State& state) {
    WindowFixture f(CSPatternWnd::kZoom500);
    QScrollBar* bar = f.wnd->horizontalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + 2) % 100;
        bar->setValue(value);
        f.PaintNow();
    }
    state.counters["tips"] = static_cast<double>(f.wnd->TipRecords().size());
    state.counters["parts"] = static_cast<double>(f.job.GetResult().GetLayoutAt(0)->GetPlacedParts().size());
}
BENCHMARK(BM_ScrollStepAt500Percent)->Unit(benchmark::kMillisecond);

void BM_ZoomStepTo500Percent(benchmark::State& state) {
    WindowFixture f(CSPatternWnd::kZoom200);
    f.wnd->horizontalScrollBar()->setValue(40);
    f.wnd->verticalScrollBar()->setValue(-40);
    for (auto _ : state) {
        f.wnd->OnCommand(CSPatternWnd::kZoom500);
        f.PaintNow();
        state.PauseTiming();
        f.wnd->OnCommand(CSPatternWnd::kZoom200);
        f.PaintNow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZoomStepTo500Percent)->Unit(benchmark::kMillisecond);

// A view not shown before, drawn in full: each paint shows the other of two
// layouts alike (as the Details page steps from layout to layout). At zoom
// steps above 100% the view is in the middle of the plate.
void BM_FullPaint(benchmark::State& state) {
    const int zoomCommand = static_cast<int>(state.range(0));
    const int discs = static_cast<int>(state.range(1));
    WindowFixture f(zoomCommand, discs);
    if (f.wnd->horizontalScrollBar()->isVisible()) {
        f.wnd->horizontalScrollBar()->setValue(50);
        f.wnd->verticalScrollBar()->setValue(-50);
    }
    int shown = 0;
    for (auto _ : state) {
        shown = 1 - shown;
        f.wnd->SetLayout(f.job.GetResult().GetLayoutAt(shown));
        f.PaintNow();
    }
    state.counters["zoom%"] = f.wnd->Zoom() * 100.0;
    state.counters["parts"] = discs;
    state.counters["tips"] = static_cast<double>(f.wnd->TipRecords().size());
}
BENCHMARK(BM_FullPaint)
    ->ArgsProduct({{CSPatternWnd::kZoom50, CSPatternWnd::kZoom75, CSPatternWnd::kZoom100,
                    CSPatternWnd::kZoom150, CSPatternWnd::kZoom200, CSPatternWnd::kZoom500},
                   {5000, kAllDiscs}})
    ->Unit(benchmark::kMillisecond);

// The fitted plate shown again as it was: the page given the same layout
// again (as the Details page does whenever it is shown), then painted.
void BM_PaintFittedAgain(benchmark::State& state) {
    WindowFixture f(CSPatternWnd::kZoom100);
    f.PaintNow();
    const CLayout* layout = f.job.GetResult().GetLayoutAt(0);
    for (auto _ : state) {
        f.wnd->SetLayout(layout);
        f.PaintNow();
    }
}
BENCHMARK(BM_PaintFittedAgain)->Unit(benchmark::kMillisecond);

// The tip of the part under the mouse, the only one whose text is made.
void BM_TipUnderTheMouse(benchmark::State& state) {
    WindowFixture f(CSPatternWnd::kZoom500);
    f.PaintNow();
    const QPoint centre = f.wnd->viewport()->rect().center();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.wnd->TipTextAt(centre));
}
BENCHMARK(BM_TipUnderTheMouse)->Unit(benchmark::kMicrosecond);

} // namespace
