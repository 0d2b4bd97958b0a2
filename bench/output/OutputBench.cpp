// The cut order is a nearest-neighbour tour over a spatial index and the DXF
// text is built in memory; both for plates of many parts.
#include "output/dxf/CDxfWriter.h"
#include "output/nc/CutSequence.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

// A square grid of n parts, listed column by column so the tour must reorder.
std::vector<CNcPlacedPart> GridOfParts(int n) {
    std::vector<CNcPlacedPart> parts;
    int side = 1;
    while (side * side < n)
        ++side;
    for (int i = 0; i < n; ++i) {
        CNcPlacedPart p;
        p.x = 25.0 * (i / side);
        p.y = 25.0 * (i % side);
        p.partIndex = 0;
        parts.push_back(p);
    }
    return parts;
}

void BM_CutGeometry(benchmark::State& state) {
    const std::vector<CNcPlacedPart> parts = GridOfParts(static_cast<int>(state.range(0)));
    const std::vector<CNcPartEntry> entries = {{20.0, 10.0}};
    for (auto _ : state) {
        std::vector<CNcContour> contours;
        benchmark::DoNotOptimize(GetCutGeometry(parts, entries, contours));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CutGeometry)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

// Parts scattered over a plate of the lattice's size, in no order at all.
std::vector<CNcPlacedPart> ScatteredParts(int n) {
    std::vector<CNcPlacedPart> parts = GridOfParts(n);
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> along(0.0, parts.back().x + 25.0);
    for (CNcPlacedPart& p : parts) {
        p.x = along(rng);
        p.y = along(rng);
    }
    return parts;
}

void CutOrder(benchmark::State& state, const std::vector<CNcPlacedPart>& parts) {
    std::vector<const CNcPlacedPart*> ptrs;
    for (const CNcPlacedPart& p : parts)
        ptrs.push_back(&p);
    for (auto _ : state)
        benchmark::DoNotOptimize(SortCutSequence(ptrs, 0.0, 0.0));
    state.SetComplexityN(state.range(0));
}

void BM_CutOrderLattice(benchmark::State& state) {
    CutOrder(state, GridOfParts(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CutOrderLattice)->Arg(10000)->Arg(21708)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CutOrderScattered(benchmark::State& state) {
    CutOrder(state, ScatteredParts(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CutOrderScattered)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DxfCircles(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CEntAttributes attributes;
    attributes.layer = QStringLiteral("PartOD");
    for (auto _ : state) {
        CDxfWriter writer;
        writer.CreateDrawing();
        writer.AddLayer(QStringLiteral("PartOD"), 1);
        for (int i = 0; i < n; ++i)
            writer.WriteCircle({25.0 * (i % 100), 25.0 * (i / 100)}, 10.0, attributes);
        benchmark::DoNotOptimize(writer.GetDxfText());
    }
}
BENCHMARK(BM_DxfCircles)->RangeMultiplier(8)->Range(64, 32768);

} // namespace
