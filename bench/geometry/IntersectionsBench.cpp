// The nesting engine asks for circle-circle and line-circle contacts for every
// pair of placed parts and plate edges; these measure one call of each.
#include "foundation/geometry/CCSPolyLine2D.h"
#include "foundation/geometry/Intersections.h"

#include <benchmark/benchmark.h>

static void BM_IntersectCircles(benchmark::State& state) {
    const CCSPoint2D a(0, 0);
    const CCSPoint2D b(8, 0.5);
    CCSPoint2D out[2];
    int count = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IntersectCircles(a, 5, b, 5.5, out, count));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_IntersectCircles);

static void BM_IntersectLineArc(benchmark::State& state) {
    const CCSLine2D line(CCSPoint2D(-10, 1), CCSPoint2D(10, 1.5));
    const CCSArc2D circle(CCSPoint2D(0, 0), 5);
    CCSPoint2D out[2];
    for (auto _ : state) {
        benchmark::DoNotOptimize(IntersectLineArc(line, circle, out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_IntersectLineArc);

static void BM_ContainsPointRectangle(benchmark::State& state) {
    CCSExtent2D e;
    e.Set(0, 0, 3000, 1500);
    const CCSPolyLine2D plate(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(plate.ContainsPoint(CCSPoint2D(1200.5, 700.25)));
}
BENCHMARK(BM_ContainsPointRectangle);
