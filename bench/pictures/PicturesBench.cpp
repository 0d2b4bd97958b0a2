// Layout pictures: drawing a plate full of parts into a metafile, and
// embedding that file in an RTF report as hex data.
#include "foundation/numeric/DrawScale.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/LayoutDrawing.h"
#include "output/report/CEmfWriter.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"
#include "support/jobs/TestJobs.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// Fonts need a GUI application; one for the whole run, never torn down.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "pictures_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication* const app = new QGuiApplication(argc, argv);
        (void)app;
    }
}

// A 3000 x 1500 plate with n x n rings, each holding a disc unless told otherwise.
void MakeFullPlate(CJobData& job, int n, bool discsInHoles = true) {
    testjobs::AddRing(job, QStringLiteral("R"), 100.0, 60.0, QStringLiteral("deburr"));
    testjobs::AddRing(job, QStringLiteral("D"), 50.0, 0.0);
    const CStock* stock = testjobs::AddStock(job, QStringLiteral("P"), 3000.0, 1500.0, 10.0);
    CLayout& layout = testjobs::AddLayout(job, stock, 0, 60.0, 60.0, 1);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            auto ring = std::make_unique<CPatternRing>(60.0 + 105.0 * i, 60.0 + 105.0 * j, 0);
            if (discsInHoles)
                ring->AddNested(std::make_unique<CPatternRing>(60.0 + 105.0 * i, 60.0 + 105.0 * j, 1));
            layout.GetPlacedParts().push_back(std::move(ring));
        }
}

QByteArray Picture(const CJobData& job) {
    CEmfWriter emf(QStringLiteral("Layout-1"));
    emf.SetFont(QStringLiteral("Arial"), 50);
    SetDrawScale(1.0);
    CInfoTipArray tips;
    DrawLayout(*job.GetResult().GetLayoutAt(0), emf, CDrawSettings(), tips, true);
    return emf.Finish();
}

void BM_DrawLayoutPicture(benchmark::State& state) {
    EnsureApp();
    CJobData job;
    MakeFullPlate(job, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Picture(job));
}
BENCHMARK(BM_DrawLayoutPicture)->Arg(4)->Arg(12);

// What one placed part adds to a layout picture, labelled with name and
// sizes as the default drawing settings do: the picture of a plate of 12 x 12
// parts less that of the bare plate, per part, as metafile bytes and as the
// hex digits the report embeds. Argument 0: rings alone; 1: each ring
// holding a disc (two placed parts).
void BM_PictureBytesPerPlacedPart(benchmark::State& state) {
    EnsureApp();
    const bool discs = state.range(0) != 0;
    CJobData bare;
    MakeFullPlate(bare, 0, discs);
    CJobData full;
    constexpr int kSide = 12;
    MakeFullPlate(full, kSide, discs);
    const qsizetype plate = Picture(bare).size();
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = Picture(full).size();
        benchmark::DoNotOptimize(bytes);
    }
    const double parts = kSide * kSide * (discs ? 2.0 : 1.0);
    state.counters["emf_bytes_per_part"] = static_cast<double>(bytes - plate) / parts;
    state.counters["rtf_bytes_per_part"] = 2.0 * static_cast<double>(bytes - plate) / parts;
    state.counters["parts"] = parts;
}
BENCHMARK(BM_PictureBytesPerPlacedPart)->Arg(0)->Arg(1);

void BM_EmbedPicture(benchmark::State& state) {
    EnsureApp();
    CJobData job;
    MakeFullPlate(job, 12);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("Layout-1.WMF"));
    {
        CEmfWriter writer(QStringLiteral("Layout-1"));
        SetDrawScale(1.0);
        CInfoTipArray tips;
        DrawLayout(*job.GetResult().GetLayoutAt(0), writer, CDrawSettings(), tips, true);
        writer.SaveTo(picture);
    }
    for (auto _ : state) {
        CRtfWriter rtf(dir.filePath(QStringLiteral("report.rtf")), QString(), 1);
        rtf.Open();
        rtf.WritePicture(picture, true);
        rtf.Close();
    }
}
BENCHMARK(BM_EmbedPicture);

// The largest resident size since the last reset, in MB (Linux: VmHWM,
// reset by writing 5 to clear_refs).
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// One layout of 50,000 labelled discs (250 x 200 at a 12 mm pitch): its
// picture drawn to the temporary folder and embedded in a report, as the
// report of such a job does. Counters: the picture's and the report's sizes
// and the peak resident memory of the run, all in MB.
void BM_ReportOfFiftyThousandDiscs(benchmark::State& state) {
    EnsureApp();
    CJobData job;
    testjobs::AddRing(job, QStringLiteral("D"), 10.0, 0.0);
    const CStock* stock = testjobs::AddStock(job, QStringLiteral("P"), 3020.0, 2420.0, 10.0);
    CLayout& layout = testjobs::AddLayout(job, stock, 0, 6.0, 6.0);
    for (int i = 0; i < 250; ++i)
        for (int j = 0; j < 200; ++j)
            if (i + j > 0)
                layout.GetPlacedParts().push_back(
                    std::make_unique<CPatternRing>(6.0 + 12.0 * i, 6.0 + 12.0 * j, 0));
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("report.rtf"));
    ResetPeakMemory();
    const double before = PeakMemoryMb();
    for (auto _ : state) {
        DrawLayoutPictures(job.GetResult(), CDrawSettings(), dir.path());
        CRtfWriter rtf(report, QString(), 1);
        rtf.Open();
        rtf.WritePicture(MakeLayoutPicturePath(dir.path(), 0), true);
        rtf.Close();
    }
    state.counters["peak_MB"] = PeakMemoryMb();
    state.counters["start_MB"] = before;
    state.counters["picture_MB"] =
        static_cast<double>(QFileInfo(MakeLayoutPicturePath(dir.path(), 0)).size()) / 1048576.0;
    state.counters["report_MB"] = static_cast<double>(QFileInfo(report).size()) / 1048576.0;
}
BENCHMARK(BM_ReportOfFiftyThousandDiscs)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
