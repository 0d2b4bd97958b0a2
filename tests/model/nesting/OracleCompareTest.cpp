// The engine against the straightforward reference of oracle/: the same
// layouts, bit for bit, on random small jobs and on hand-picked ones.
#include "NestTestJob.h"
#include "model/nesting/CircInStockAlgo.h"
#include "oracle/OracleNest.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

std::string Describe(const NestTestJob& job) {
    std::ostringstream out;
    // 17 significant digits let a double be read back exactly, so a failing job can be rebuilt
    // from the message.
    out.precision(17);
    out << "spacing " << job.params.GetSpacing() << " concentric " << job.params.GetConcentric() << "\n";
    for (const CRmStock* p : job.plates)
        out << "plate " << p->length << " x " << p->width << " kind " << static_cast<int>(p->kind) << " qty "
            << p->quantity << "\n";
    for (const CRmPart* p : job.parts)
        out << "part " << p->outerDiameter << " / " << p->innerDiameter << " qty " << p->quantity << "\n";
    return out.str();
}

// Walks both trees together and compares coordinates with exact equality; children must match in
// order as well as in content. The path grows with depth, so "/0 node 2" names the third child of
// the first root. A size mismatch ends only the current call, before any index is used, and the
// caller goes on with its next node.
void ExpectSameTree(const std::vector<CRmPattern>& fast, const std::vector<oracle::Node>& slow,
                    const std::string& where) {
    ASSERT_EQ(fast.size(), slow.size()) << where;
    for (std::size_t i = 0; i < fast.size(); ++i) {
        EXPECT_EQ(fast[i].x, slow[i].x) << where << " node " << i;
        EXPECT_EQ(fast[i].y, slow[i].y) << where << " node " << i;
        EXPECT_EQ(fast[i].part, slow[i].part) << where << " node " << i;
        ExpectSameTree(fast[i].children, slow[i].children, where + "/" + std::to_string(i));
    }
}

// Each run has its own plate records, so their pointers never compare equal across runs; the
// position in the list does. -1 means the plate is not in the list.
int PlateIndex(const std::vector<CRmStock*>& plates, const CRmStock* plate) {
    for (std::size_t i = 0; i < plates.size(); ++i)
        if (plates[i] == plate)
            return static_cast<int>(i);
    return -1;
}

// Runs the engine and the reference on copies of the same job and compares
// every layout, every centre, every count.
void ExpectSameNesting(const NestTestJob& job) {
    NestTestJob fastJob = NestTestJob();
    NestTestJob phasesJob = NestTestJob();
    NestTestJob slowJob = NestTestJob();
    // Every run gets fresh plate records, because a run changes remaining and would leave the next
    // one a different stock. The part records stay shared: ExpectSameTree compares part pointers,
    // which match only when both sides nest the same records.
    for (NestTestJob* copy : {&fastJob, &phasesJob, &slowJob}) {
        copy->params = job.params;
        for (const CRmStock* p : job.plates)
            copy->AddPlate(p->length, p->width, p->quantity, p->kind);
    }
    const std::string where = Describe(job);
    CRmNestJob fast(fastJob.plates, job.parts, job.params);
    fast.Run();
    oracle::Result slow = oracle::Nest(slowJob.plates, job.parts, job.params);

    const auto& layouts = fast.GetLayouts();
    ASSERT_EQ(layouts.size(), slow.layouts.size()) << where;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const std::string at = where + "layout " + std::to_string(i);
        EXPECT_EQ(PlateIndex(fastJob.plates, layouts[i]->GetPlate()),
                  PlateIndex(slowJob.plates, slow.layouts[i].plate))
            << at;
        EXPECT_EQ(layouts[i]->GetRepeatCount(), slow.layouts[i].repeat) << at;
        ExpectSameTree(layouts[i]->GetRoots(), slow.layouts[i].roots, at);
    }
    for (std::size_t i = 0; i < job.plates.size(); ++i)
        EXPECT_EQ(fastJob.plates[i]->remaining, slowJob.plates[i]->remaining) << where;
    // What the run left of every composite: the run's two phases on their own.
    CRmPartPreparation prep(job.parts, phasesJob.plates, job.params);
    // Prepare must come first, as the trials take the composites it builds. NestAll then uses up
    // their counts, so the comparison below sees what is left after nesting, not the starting
    // quantities.
    prep.Prepare();
    EXPECT_EQ(CRmStockTrials(phasesJob.plates, prep.GetComposites()).NestAll().size(), layouts.size())
        << where;
    const auto& composites = prep.GetComposites();
    ASSERT_EQ(composites.size(), slow.composites.size()) << where;
    for (std::size_t i = 0; i < composites.size(); ++i) {
        EXPECT_EQ(composites[i]->count, slow.composites[i]->count) << where;
        const auto& a = composites[i]->GetPlacedParts();
        const auto& b = slow.composites[i]->GetPlacedParts();
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].x, b[k].x) << where;
            EXPECT_EQ(a[k].y, b[k].y) << where;
            // The part sizes come from separate runs, so the shared CRmPart behind them is
            // compared instead of the size pointers.
            EXPECT_EQ(a[k].part->GetFirstPart(), b[k].part->GetFirstPart()) << where;
        }
    }
}

// Each draw advances rng, so a job depends on all those before it and can't be produced on its own
// from the seed. How std::uniform_int_distribution maps the generator's output is left to the
// library, so a seed repeats its jobs only with the same standard library.
NestTestJob RandomJob(std::mt19937& rng) {
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    NestTestJob job;
    job.params.SetConcentric(uniform(0, 1) == 1);
    const double spacings[] = {0, 0, 0, 0.5, 1, 2, 3.2};
    job.params.SetSpacing(spacings[uniform(0, 6)]);
    const int plateTypes = uniform(1, 3);
    for (int i = 0; i < plateTypes; ++i) {
        const EPlateShape kind = uniform(0, 4) == 0 ? EPlateShape::Circle : EPlateShape::Rectangle;
        const double length = uniform(80, 450);
        double width = kind == EPlateShape::Circle || uniform(0, 5) == 0 ? length : uniform(60, 450);
        job.AddPlate(length, width, uniform(1, 4), kind);
    }
    const int partTypes = uniform(1, 5);
    for (int i = 0; i < partTypes; ++i) {
        double outer = uniform(10, 170) + (uniform(0, 3) == 0 ? 0.5 : 0.0);
        // Four parts in ten get a hole of 25 to 85 percent, rounded down: 100.5 at 40 percent
        // gives 40. The hole thus stays below the outer diameter.
        double inner = uniform(0, 9) < 4 ? std::floor(outer * uniform(25, 85) / 100.0) : 0.0;
        // Now and then a size repeated, so equal radii and ties are common.
        if (i > 0 && uniform(0, 4) == 0) {
            outer = job.parts[0]->outerDiameter;
            // The hole is replaced together with the outer diameter; keeping the one drawn above
            // could leave a hole larger than the part.
            inner = uniform(0, 1) ? job.parts[0]->innerDiameter : 0.0;
        }
        job.AddPart(outer, inner, uniform(1, 25));
    }
    return job;
}

// NESTING_ORACLE_JOBS and NESTING_ORACLE_SEED make a longer soak run.
int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

} // namespace

TEST(OracleCompare, RandomSmallJobs) {
    std::mt19937 rng(static_cast<unsigned>(EnvOr("NESTING_ORACLE_SEED", 20261219)));
    const int jobs = EnvOr("NESTING_ORACLE_JOBS", 500);
    for (int n = 0; n < jobs; ++n) {
        NestTestJob job = RandomJob(rng);
        ExpectSameNesting(job);
        // The ASSERTs inside ExpectSameNesting return only from that helper, so the loop has to
        // look for failures itself; it stops at the first bad job and names it.
        if (HasFailure())
            FAIL() << "job " << n;
    }
}

// Jobs shrunk until the tolerance of 1e-05 is no longer small next to the
// sizes: touching, inside and the fill rule's bounds all decide differently
// there, and the engine must still agree.
TEST(OracleCompare, JobsAtTheScaleOfTheTolerance) {
    std::mt19937 rng(99);
    // At 0.001 a part of diameter 10 becomes 0.01, only a thousand times the tolerance. Lengths
    // and spacing are scaled alike, so proportions remain; rng runs on, so the second scale gets
    // different jobs.
    for (double scale : {0.01, 0.001}) {
        for (int n = 0; n < 100; ++n) {
            NestTestJob source = RandomJob(rng);
            NestTestJob job;
            job.params.SetConcentric(source.params.GetConcentric());
            job.params.SetSpacing(source.params.GetSpacing() * scale);
            for (const CRmStock* p : source.plates)
                job.AddPlate(p->length * scale, p->width * scale, p->quantity, p->kind);
            for (const CRmPart* p : source.parts)
                job.AddPart(p->outerDiameter * scale, p->innerDiameter * scale, std::min(p->quantity, 8));
            ExpectSameNesting(job);
            if (HasFailure())
                FAIL() << "scale " << scale << " job " << n;
        }
    }
}

TEST(OracleCompare, EdgeCaseJobs) {
    struct Case {
        std::vector<std::tuple<double, double, int, EPlateShape>> plates;
        std::vector<std::tuple<double, double, int>> parts;
        double spacing;
        int concentric;
    };
    // Among them are a ring of 600 on a plate 500 wide, which can't hold it, with discs smaller
    // than its hole; a disc exactly as wide as its plate; and discs of 100 on 301 x 101, where
    // only three fit a plate, so 20 need seven plates and the last takes two. The mixed job
    // appears twice, with concentric 0 and 1. The last case has two identical plates, so their
    // trials tie.
    const std::vector<Case> cases = {
        {{{100, 70, 1, EPlateShape::Rectangle}}, {{30, 0, 6}}, 0, 0},
        {{{1000, 500, 1, EPlateShape::Rectangle}}, {{600, 400, 1}, {100, 0, 3}}, 0, 0},
        {{{100, 100, 2, EPlateShape::Rectangle}}, {{100, 0, 1}, {20, 0, 3}}, 0, 1},
        {{{301, 101, 10, EPlateShape::Rectangle}}, {{100, 0, 20}}, 0, 0},
        {{{2000, 1000, 2, EPlateShape::Rectangle}},
         {{300, 200, 5}, {150, 90, 8}, {80, 0, 30}, {40, 0, 60}},
         2,
         0},
        {{{2000, 1000, 2, EPlateShape::Rectangle}},
         {{300, 200, 5}, {150, 90, 8}, {80, 0, 30}, {40, 0, 60}},
         2,
         1},
        {{{400, 400, 3, EPlateShape::Circle}}, {{100, 60, 6}, {50, 0, 20}, {20, 0, 40}}, 0, 0},
        {{{200, 200, 1, EPlateShape::Rectangle}, {200, 200, 1, EPlateShape::Rectangle}}, {{50, 0, 40}}, 0, 0},
    };
    for (const Case& c : cases) {
        NestTestJob job;
        job.params.SetSpacing(c.spacing);
        job.params.SetConcentric(c.concentric);
        for (const auto& [length, width, quantity, kind] : c.plates)
            job.AddPlate(length, width, quantity, kind);
        for (const auto& [outer, inner, quantity] : c.parts)
            job.AddPart(outer, inner, quantity);
        ExpectSameNesting(job);
    }
}

// Single trials with more circles than the whole jobs reach.
TEST(OracleCompare, RandomTrials) {
    std::mt19937 rng(7);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 60; ++n) {
        NestTestJob job;
        const EPlateShape kind = uniform(0, 3) == 0 ? EPlateShape::Circle : EPlateShape::Rectangle;
        const double length = uniform(200, 700);
        const double width = kind == EPlateShape::Circle ? length : uniform(150, 500);
        CRmStock* plate = job.AddPlate(length, width, 1, kind);
        const int types = uniform(1, 4);
        // Every other trial with sizes off any grid, so that no two
        // distances agree by construction.
        const bool fractional = n % 2 == 1;
        for (int i = 0; i < types; ++i) {
            const double outer =
                fractional ? std::uniform_real_distribution<double>(15, 90)(rng) : uniform(15, 90);
            // Up to four types of 120 discs ask for 480 circles, against at most 125 in a job from
            // RandomJob.
            job.AddPart(outer, 0, uniform(5, 120));
        }
        CRmPartPreparation prep(job.parts, job.plates, job.params);
        prep.Prepare();
        // One set of composites serves both fill directions and both sides, which works because a
        // trial leaves the composite counts as they were.
        const CRmStockTrials trials(job.plates, prep.GetComposites());
        for (bool columns : {false, true}) {
            const auto trial = trials.TryStock(*plate, columns);
            const auto slow = oracle::PlaceCircles(*plate, prep.GetComposites(), columns);
            // In the test body an ASSERT ends the whole test. The index k is placement order, so
            // the same circles placed in another order fail too.
            ASSERT_EQ(trial->placed.size(), slow.size()) << Describe(job);
            for (std::size_t k = 0; k < slow.size(); ++k) {
                ASSERT_EQ(trial->placed[k]->x, slow[k].x) << Describe(job) << k;
                ASSERT_EQ(trial->placed[k]->y, slow[k].y) << Describe(job) << k;
                ASSERT_EQ(trial->placed[k]->composite, slow[k].composite) << Describe(job) << k;
            }
        }
    }
}

// Many plate types, so that a pass runs many trials at once: sizes drawn from
// a few values and repeated plates make equal utilisations common, where the
// first in plate order (rows before columns) must win.
TEST(OracleCompare, RandomJobsOfManyPlateTypes) {
    std::mt19937 rng(1219);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 40; ++n) {
        NestTestJob job;
        job.params.SetConcentric(uniform(0, 1) == 1);
        const int plateTypes = uniform(6, 24);
        for (int i = 0; i < plateTypes; ++i) {
            const EPlateShape kind = uniform(0, 5) == 0 ? EPlateShape::Circle : EPlateShape::Rectangle;
            // Sides are 120, 180, 240 or 300: 16 pairs of length and width and 4 circles make 20
            // distinct plates, so with 21 or more types a repeat is certain.
            const double length = 60.0 * uniform(2, 5);
            const double width = kind == EPlateShape::Circle ? length : 60.0 * uniform(2, 5);
            job.AddPlate(length, width, uniform(1, 3), kind);
        }
        // The type count is drawn once, in the initialiser, and counted down. Parts reach at most
        // 90, so each is smaller than the smallest plate side of 120.
        for (int i = uniform(1, 4); i > 0; --i) {
            const double outer = 10.0 * uniform(2, 9);
            // A hole is half the outer diameter and spacing stays 0, so a part of 80 has a hole of
            // 40 that a disc of 40 matches exactly.
            job.AddPart(outer, uniform(0, 2) == 0 ? outer / 2 : 0.0, uniform(5, 60));
        }
        ExpectSameNesting(job);
        if (HasFailure())
            FAIL() << "job " << n;
    }
}
