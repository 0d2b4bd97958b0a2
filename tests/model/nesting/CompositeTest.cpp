#include "NestTestJob.h"

#include <gtest/gtest.h>

namespace {

// A job with one large plate, so every ring can be placed and its hole filled.
struct HoleJob : NestTestJob {
    explicit HoleJob(int concentric) {
        params.SetConcentric(concentric);
        AddPlate(2000, 2000, 1);
    }
};

std::vector<const CRmPart*> PartsOf(const CRmCompositeRing& c) {
    std::vector<const CRmPart*> out;
    for (const CRmPlacedPpRing& p : c.GetPlacedParts())
        out.push_back(p.part->GetFirstPart());
    return out;
}

} // namespace

TEST(HoleFilling, ConcentricRingsTakeOneDiscEach) {
    HoleJob job(1);
    CRmPart* ring = job.AddPart(100, 60, 3);
    CRmPart* disc = job.AddPart(50, 0, 5);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.BuildParts();
    EXPECT_EQ(nest.SortParts(), 2);
    const auto& c = nest.GetComposites();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->count, 3);
    EXPECT_EQ(PartsOf(*c[0]), (std::vector<const CRmPart*>{ring, disc}));
    EXPECT_EQ(c[0]->GetPlacedParts()[0].x, 50);
    EXPECT_EQ(c[0]->GetPlacedParts()[1].x, 50);
    EXPECT_EQ(c[0]->GetPlacedParts()[1].y, 50);
    EXPECT_EQ(c[1]->count, 2);
    EXPECT_EQ(PartsOf(*c[1]), (std::vector<const CRmPart*>{disc}));
    const double pi = 3.141592653589793;
    EXPECT_DOUBLE_EQ(c[0]->GetFilledArea(), pi / 4 * (100.0 * 100 - 60 * 60) + pi / 4 * 50 * 50);
}

TEST(HoleFilling, ScarceDiscsLeaveSomeRingsEmpty) {
    HoleJob job(1);
    CRmPart* ring = job.AddPart(100, 60, 3);
    CRmPart* disc = job.AddPart(50, 0, 2);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Prepare();
    const auto& c = nest.GetComposites();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->count, 2);
    EXPECT_EQ(PartsOf(*c[0]), (std::vector<const CRmPart*>{ring, disc}));
    EXPECT_EQ(c[1]->count, 1);
    EXPECT_EQ(PartsOf(*c[1]), (std::vector<const CRmPart*>{ring}));
}

TEST(HoleFilling, PartAsWideAsTheHoleStaysOut) {
    for (int concentric : {0, 1}) {
        HoleJob job(concentric);
        job.AddPart(100, 60, 3);
        job.AddPart(60, 0, 5);
        CRmNestJob nest(job.plates, job.parts, job.params);
        nest.Prepare();
        const auto& c = nest.GetComposites();
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0]->GetPlacedParts().size(), 1u);
        EXPECT_EQ(c[0]->count, 3);
        EXPECT_EQ(c[1]->count, 5);
    }
}

TEST(HoleFilling, RingWithoutEffectiveHoleIsOneEmptyComposite) {
    for (int concentric : {0, 1}) {
        HoleJob job(concentric);
        job.params.SetSpacing(5);
        job.AddPart(100, 4, 7);
        job.AddPart(1, 0, 3);
        CRmNestJob nest(job.plates, job.parts, job.params);
        nest.Prepare();
        const auto& c = nest.GetComposites();
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0]->count, 7);
        EXPECT_EQ(c[0]->GetPlacedParts().size(), 1u);
    }
}

TEST(HoleFilling, ConcentricChainsNest) {
    HoleJob job(1);
    CRmPart* disc = job.AddPart(20, 0, 1);
    CRmPart* small = job.AddPart(50, 30, 1);
    CRmPart* large = job.AddPart(100, 60, 1);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Prepare();
    const auto& c = nest.GetComposites();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(PartsOf(*c[0]), (std::vector<const CRmPart*>{large, small, disc}));
    for (const CRmPlacedPpRing& p : c[0]->GetPlacedParts()) {
        EXPECT_EQ(p.x, 50);
        EXPECT_EQ(p.y, 50);
    }
}

// Concentric filling scans from the last composite made: the larger ring
// takes the empty small ring, not the one holding the disc.
TEST(HoleFilling, ConcentricTakesTheLastCreatedComposite) {
    HoleJob job(1);
    CRmPart* disc = job.AddPart(20, 0, 1);
    CRmPart* small = job.AddPart(50, 30, 2);
    CRmPart* large = job.AddPart(100, 60, 1);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Prepare();
    const auto& c = nest.GetComposites();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(PartsOf(*c[0]), (std::vector<const CRmPart*>{large, small}));
    EXPECT_EQ(c[0]->count, 1);
    EXPECT_EQ(PartsOf(*c[1]), (std::vector<const CRmPart*>{small, disc}));
    EXPECT_EQ(c[1]->count, 1);
}

// Several parts per hole, each type at most its count; the scarcest type
// limits how many rings share a filling, and no copy is lost or made.
TEST(HoleFilling, NonConcentricPacksHolesWithinTheCounts) {
    HoleJob job(0);
    CRmPart* ring = job.AddPart(300, 200, 4);
    CRmPart* big = job.AddPart(60, 0, 3);
    CRmPart* little = job.AddPart(40, 0, 100);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Prepare();
    int rings = 0;
    int bigs = 0;
    int littles = 0;
    bool shared = false;
    for (const auto& c : nest.GetComposites()) {
        int b = 0;
        for (const CRmPart* p : PartsOf(*c)) {
            rings += c->count * (p == ring);
            b += p == big;
            littles += c->count * (p == little);
        }
        bigs += c->count * b;
        if (PartsOf(*c).front() == ring && b > 0) {
            EXPECT_LE(b * c->count, 3);
            shared = shared || PartsOf(*c).size() > 2;
        }
    }
    EXPECT_EQ(rings, 4);
    EXPECT_EQ(bigs, 3);
    EXPECT_EQ(littles, 100);
    EXPECT_TRUE(shared);
}

TEST(HoleFilling, CountRepeatsAndShift) {
    HoleJob job(0);
    job.AddPart(10, 0, 7);
    job.AddPart(20, 0, 4);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Prepare();
    const auto& c = nest.GetComposites();
    CRmNestJob::PlacedList list;
    list.push_back(std::make_unique<CRmPlacedCompRing>(1, 2, c[1].get()));
    list.push_back(std::make_unique<CRmPlacedCompRing>(3, 4, c[0].get()));
    list.push_back(std::make_unique<CRmPlacedCompRing>(5, 6, c[1].get()));
    EXPECT_EQ(CRmNestJob::CountRepeats(list), 3); // 7 / 2 and 4 / 1
    EXPECT_EQ(c[1]->scratch, 2);
    EXPECT_EQ(c[0]->scratch, 1);
    EXPECT_EQ(CRmNestJob::CountRepeats({}), 10000000);
    CRmNestJob::ShiftPlaced(list, 10, 20);
    EXPECT_EQ(list[2]->x, 15);
    EXPECT_EQ(list[2]->y, 26);
}

// A ring that no plate can take keeps its hole empty, so the parts that would
// have gone into it are nested on the plate instead.
TEST(HoleFilling, RingTooLargeForEveryPlateKeepsItsHoleEmpty) {
    NestTestJob job;
    job.AddPlate(1000, 500, 1);
    CRmPart* ring = job.AddPart(600, 400, 1);
    CRmPart* disc = job.AddPart(100, 0, 3);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Run();
    const auto& c = nest.GetComposites();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(PartsOf(*c[0]), (std::vector<const CRmPart*>{ring}));
    EXPECT_EQ(c[0]->count, 1);
    ASSERT_EQ(nest.GetLayouts().size(), 1u);
    const CRmLayout& layout = *nest.GetLayouts()[0];
    EXPECT_EQ(layout.GetRepeatCount(), 1);
    ASSERT_EQ(layout.GetRoots().size(), 3u);
    for (const CRmPattern& p : layout.GetRoots())
        EXPECT_EQ(p.part, disc);
}
