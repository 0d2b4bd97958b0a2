// The derived counts of a large result: the nested quantities alone, the
// whole recalculation, and reading a job file of that size (which runs the
// recalculation once more).
#include "model/CAnulexDoc.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kEntries = 60000;
constexpr int kPlacedParts = 60000;
constexpr int kPartsPerLayout = 100;

// kEntries discs and kPlacedParts placed parts, spread over layouts of
// kPartsPerLayout on one plate type; placed part i is a copy of entry i.
void MakeLargeJob(CAnulexDoc& doc) {
    doc.AddStock(std::make_unique<CStock>(QStringLiteral("P"), 3000.0, 1500.0, kPlacedParts / kPartsPerLayout,
                                          QString(), QString(), 10.0, QStringLiteral("steel"), QStringList(),
                                          0.0, 0.0, 0.0, 0.0, 0.0, 0));
    for (int i = 0; i < kEntries; ++i)
        doc.AddRing(std::make_unique<CRing>(QStringLiteral("D%1").arg(i), 20.0, 0.0, 1,
                                            QStringLiteral("steel"), 10.0, QString(), QStringList(), 0.0,
                                            EPartKind::Disc, 0));
    for (int first = 0; first < kPlacedParts; first += kPartsPerLayout) {
        CPatternRingArray parts;
        for (int k = 0; k < kPartsPerLayout; ++k)
            parts.push_back(std::make_unique<CPatternRing>(10.0 + 20.0 * k, 10.0, (first + k) % kEntries));
        doc.GetJob().GetResult().AddLayout(
            std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 3, std::move(parts), true));
    }
}

void BM_UpdateNestedQuantities(benchmark::State& state) {
    CAnulexDoc doc;
    MakeLargeJob(doc);
    for (auto _ : state) {
        doc.UpdateNestedQuantities();
        benchmark::DoNotOptimize(doc.GetRingAt(kEntries - 1)->GetNestedQuantity());
    }
}
BENCHMARK(BM_UpdateNestedQuantities)->Unit(benchmark::kMillisecond);

void BM_RecalculateResults(benchmark::State& state) {
    CAnulexDoc doc;
    MakeLargeJob(doc);
    for (auto _ : state) {
        doc.RecalculateResults();
        benchmark::DoNotOptimize(doc.GetJob().GetResult().GetPartCount());
    }
}
BENCHMARK(BM_RecalculateResults)->Unit(benchmark::kMillisecond);

void BM_LoadLargeJob(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.anj"));
    {
        CAnulexDoc doc;
        MakeLargeJob(doc);
        if (!doc.Save(path).Ok()) {
            state.SkipWithError("the job file could not be written");
            return;
        }
    }
    for (auto _ : state) {
        CAnulexDoc doc;
        if (!doc.Load(path).Ok()) {
            state.SkipWithError("the job file did not read");
            break;
        }
        benchmark::DoNotOptimize(doc.GetNestedPartCount());
    }
}
BENCHMARK(BM_LoadLargeJob)->Unit(benchmark::kMillisecond);

} // namespace
