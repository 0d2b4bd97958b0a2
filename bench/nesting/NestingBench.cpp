// Placement and whole nesting runs: the engine, and the plain reference on
// the small cases, so that their ratio shows in one run.
#include "model/nesting/CRmNestJob.h"
#include "model/nesting/CWorkerPool.h"
#include "model/nesting/CircInStockAlgo.h"
#include "model/nesting/oracle/OracleNest.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Discs of one size with a count that no plate exhausts.
struct DiscJob {
    // Ownership runs downwards: size is given the raw pointer of part, and the composite that of
    // size. Members are destroyed in reverse order, so each goes before the one it points to; keep
    // this order.
    std::unique_ptr<CRmPart> part;
    std::unique_ptr<CRmPpRing> size;
    std::vector<std::unique_ptr<CRmCompositeRing>> composites;

    // An inner size of 0 makes the part a disc. The composite carries the same count of 100,000 as
    // the part, far above the 4,000 or so that the fullest plate takes.
    explicit DiscJob(double outer) {
        part = std::make_unique<CRmPart>(0, u"D", outer, 0, 100000);
        size = std::make_unique<CRmPpRing>(outer, 0);
        size->AddPart(part.get());
        composites.push_back(std::make_unique<CRmCompositeRing>(size.get(), 100000));
    }
};

// Plates giving about 250, 500, 1000, 2000 and 4000 OD 50 discs, and the
// 6000 x 2000 plate.
const double kPlates[][2] = {{1100, 500},  {1100, 1000}, {2200, 1000},
                             {2200, 2000}, {4400, 2000}, {6000, 2000}};

void BM_TrialEqualDiscs(benchmark::State& state) {
    const auto* dims = kPlates[state.range(0)];
    const CRmStock plate(0, dims[0], dims[1], 1, EPlateShape::Rectangle);
    DiscJob job(50);
    std::size_t placed = 0;
    for (auto _ : state) {
        // A new algorithm object per iteration starts every trial on an empty plate. Its
        // construction is part of the measured time, while the plate and the composites are built
        // once outside the loop.
        CircInRectStockAlgo algo(plate, job.composites);
        algo.Run();
        placed = algo.GetPlaced().size();
        benchmark::DoNotOptimize(placed);
    }
    state.counters["circles"] = static_cast<double>(placed);
    state.SetLabel(std::to_string(static_cast<int>(dims[0])) + " x " +
                   std::to_string(static_cast<int>(dims[1])));
}
// The arguments are row numbers of kPlates, 0 to 5 for its six rows. A row added there is measured
// only if this range grows, and a range past the last row reads outside the array.
BENCHMARK(BM_TrialEqualDiscs)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_OracleTrialEqualDiscs(benchmark::State& state) {
    const auto* dims = kPlates[state.range(0)];
    const CRmStock plate(0, dims[0], dims[1], 1, EPlateShape::Rectangle);
    DiscJob job(50);
    std::size_t placed = 0;
    for (auto _ : state) {
        // This takes the same plate and composites as BM_TrialEqualDiscs, so for equal arguments
        // the times and the "circles" counters can be set side by side.
        placed = oracle::PlaceCircles(plate, job.composites, false).size();
        benchmark::DoNotOptimize(placed);
    }
    state.counters["circles"] = static_cast<double>(placed);
    state.SetLabel(std::to_string(static_cast<int>(dims[0])) + " x " +
                   std::to_string(static_cast<int>(dims[1])));
}
// Only the 1100 x 500 and 1100 x 1000 plates run here, each for one fixed iteration instead of as
// many as the library would choose.
BENCHMARK(BM_OracleTrialEqualDiscs)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// A workshop's job: 20 ring and disc types from OD 40 to 900, rings whose
// holes take the smaller parts, three plate types.
struct MixedJob {
    // The owning vectors keep the objects alive, and the raw pointer vectors beside them are what
    // CRmNestJob takes. Growth of an owning vector moves only the unique_ptrs, not the objects, so
    // pointers collected earlier stay valid.
    std::vector<std::unique_ptr<CRmPart>> owned;
    std::vector<CRmPart*> parts;
    std::vector<std::unique_ptr<CRmStock>> ownedPlates;
    std::vector<CRmStock*> plates;
    CNestParams params;

    explicit MixedJob(int concentric) {
        params.SetSpacing(4);
        params.SetConcentric(concentric);
        // Each row is outer size, inner size and count, with an inner size of 0 for a disc: 13
        // rings and 7 discs, 1,861 parts in all.
        const double sizes[][3] = {{900, 700, 5},  {820, 600, 6},  {700, 520, 8},  {610, 450, 10},
                                   {500, 380, 12}, {420, 300, 15}, {360, 250, 20}, {300, 200, 25},
                                   {250, 160, 30}, {210, 120, 40}, {180, 0, 30},   {150, 90, 60},
                                   {130, 0, 80},   {110, 60, 100}, {95, 0, 120},   {80, 40, 150},
                                   {70, 0, 200},   {60, 0, 250},   {50, 0, 300},   {40, 0, 400}};
        for (const auto& s : sizes) {
            owned.push_back(std::make_unique<CRmPart>(0, u"P", s[0], s[1], static_cast<int>(s[2])));
            parts.push_back(owned.back().get());
        }
        const double plateSizes[][3] = {{3000, 1500, 20}, {2500, 1250, 20}, {2000, 1000, 30}};
        for (const auto& p : plateSizes) {
            ownedPlates.push_back(
                std::make_unique<CRmStock>(0, p[0], p[1], static_cast<int>(p[2]), EPlateShape::Rectangle));
            plates.push_back(ownedPlates.back().get());
        }
    }
};

void BM_MixedJob(benchmark::State& state) {
    std::size_t layouts = 0;
    std::size_t circles = 0;
    for (auto _ : state) {
        // The job is rebuilt for every iteration so that each run starts with full counts of parts
        // and plates. It is declared before the nest, which holds its pointers, and therefore
        // outlives it.
        MixedJob job(static_cast<int>(state.range(0)));
        CRmNestJob nest(job.plates, job.parts, job.params);
        nest.Run();
        layouts = nest.GetLayouts().size();
        // Reset per iteration, or the counter would add up the circles of all iterations instead
        // of showing those of the last run.
        circles = 0;
        for (const auto& layout : nest.GetLayouts())
            circles += layout->GetRoots().size();
    }
    state.counters["layouts"] = static_cast<double>(layouts);
    state.counters["circles"] = static_cast<double>(circles);
    state.SetLabel(state.range(0) ? "concentric" : "non-concentric");
}
BENCHMARK(BM_MixedJob)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A whole run on the largest plate: the trials, the pattern tree and the
// repeat count of some 5,000 discs.
void BM_NestEqualDiscsLargePlate(benchmark::State& state) {
    std::size_t circles = 0;
    for (auto _ : state) {
        // 20,000 discs are more than the three plates can take at some 5,000 each, so the plates
        // run out before the parts do.
        CRmPart part(0, u"D", 50, 0, 20000);
        std::vector<CRmPart*> parts{&part};
        CRmStock plate(0, 6000, 2000, 3, EPlateShape::Rectangle);
        std::vector<CRmStock*> plates{&plate};
        CNestParams params;
        CRmNestJob nest(plates, parts, params);
        nest.Run();
        // front() needs at least one layout from the run. Only the first layout is counted, so the
        // number is that of one plate, not of all three.
        circles = nest.GetLayouts().front()->GetRoots().size();
    }
    state.counters["circles"] = static_cast<double>(circles);
}
BENCHMARK(BM_NestEqualDiscsLargePlate)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// 3,000 parts of six sizes over 80 plate types of one or two plates each:
// every pass runs up to 160 trials, shared out over the machine's cores.
void BM_NestEightyPlateTypes(benchmark::State& state) {
    std::size_t layouts = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<CRmPart>> owned;
        std::vector<CRmPart*> parts;
        // The counts 200, 300, 400, 500, 700 and 900 add up to the 3,000 parts.
        const double sizes[][3] = {{220, 120, 200}, {160, 0, 300}, {120, 60, 400},
                                   {90, 0, 500},    {60, 0, 700},  {40, 0, 900}};
        for (const auto& s : sizes) {
            owned.push_back(std::make_unique<CRmPart>(0, u"P", s[0], s[1], static_cast<int>(s[2])));
            parts.push_back(owned.back().get());
        }
        std::vector<std::unique_ptr<CRmStock>> ownedPlates;
        std::vector<CRmStock*> plates;
        for (int i = 0; i < 80; ++i) {
            // Lengths run from 800 to 2775 without repeating, so no two plate types are equal even
            // though the width starts again at 400 after every 37 types. Every tenth type is a
            // circle, which gets its length for both dimensions: i = 9 gives a circle of 1025 with
            // two plates.
            const double length = 800.0 + 25.0 * i;
            const double width = 400.0 + 10.0 * (i % 37);
            const EPlateShape kind = i % 10 == 9 ? EPlateShape::Circle : EPlateShape::Rectangle;
            ownedPlates.push_back(std::make_unique<CRmStock>(
                0, length, kind == EPlateShape::Circle ? length : width, 1 + i % 2, kind));
            plates.push_back(ownedPlates.back().get());
        }
        CNestParams params;
        params.SetSpacing(3);
        CRmNestJob nest(plates, parts, params);
        nest.Run();
        layouts = nest.GetLayouts().size();
    }
    state.counters["layouts"] = static_cast<double>(layouts);
    // Reported with the time because the result depends on the number of cores.
    state.counters["threads"] = static_cast<double>(CWorkerPool::GetMachineThreads());
}
// The trials run on several threads, so the wall clock is the measure; the default, the CPU time
// of the main thread, would leave out the work of the others.
BENCHMARK(BM_NestEightyPlateTypes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
