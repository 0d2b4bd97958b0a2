#include "NestTestJob.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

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
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.BuildParts();
    EXPECT_EQ(prep.SortParts(), 2);
    const auto& c = prep.GetComposites();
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

struct PartSpec {
    double outer, inner;
    int quantity;
};

// One composite: its count and its parts, by index of the job's part list.
struct CompositeSpec {
    int count;
    std::vector<int> parts;
};

struct HoleCase {
    const char* name;
    int concentric;
    double spacing;
    std::vector<PartSpec> parts;
    std::vector<CompositeSpec> composites;
    // When set, every placed part of the first composite has its centre here
    // (x and y).
    std::optional<double> centre;
};

void PrintTo(const HoleCase& c, std::ostream* os) {
    *os << c.name;
}

class HoleFillingTable : public ::testing::TestWithParam<HoleCase> {};

TEST_P(HoleFillingTable, CompositesHoldTheExpectedPartsAndCounts) {
    const HoleCase& hc = GetParam();
    HoleJob job(hc.concentric);
    if (hc.spacing > 0)
        job.params.SetSpacing(hc.spacing);
    for (const PartSpec& p : hc.parts)
        job.AddPart(p.outer, p.inner, p.quantity);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    const auto& c = prep.GetComposites();
    ASSERT_EQ(c.size(), hc.composites.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        std::vector<const CRmPart*> expected;
        for (int index : hc.composites[i].parts)
            expected.push_back(job.parts[static_cast<std::size_t>(index)]);
        EXPECT_EQ(c[i]->count, hc.composites[i].count) << i;
        EXPECT_EQ(PartsOf(*c[i]), expected) << i;
        EXPECT_EQ(c[i]->GetPlacedParts().size(), expected.size()) << i;
    }
    if (hc.centre) {
        for (const CRmPlacedPpRing& p : c[0]->GetPlacedParts()) {
            EXPECT_EQ(p.x, *hc.centre);
            EXPECT_EQ(p.y, *hc.centre);
        }
    }
}

// ScarceDiscs: a ring per disc, the other rings stay empty.
// PartAsWideAsTheHole: a part as wide as the hole stays out, either way.
// NoEffectiveHole: spacing closes the hole; one empty composite.
// ConcentricChains: every level takes the next smaller part, all centred.
// LastCreatedComposite: concentric filling scans from the last composite made,
// so the larger ring takes the empty small ring, not the one holding the disc.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoleFillingTable,
    ::testing::Values(
        HoleCase{"ScarceDiscs", 1, 0, {{100, 60, 3}, {50, 0, 2}}, {{2, {0, 1}}, {1, {0}}}, std::nullopt},
        HoleCase{"PartAsWideAsTheHoleNonConcentric",
                 0,
                 0,
                 {{100, 60, 3}, {60, 0, 5}},
                 {{3, {0}}, {5, {1}}},
                 std::nullopt},
        HoleCase{"PartAsWideAsTheHoleConcentric",
                 1,
                 0,
                 {{100, 60, 3}, {60, 0, 5}},
                 {{3, {0}}, {5, {1}}},
                 std::nullopt},
        HoleCase{"NoEffectiveHoleNonConcentric",
                 0,
                 5,
                 {{100, 4, 7}, {1, 0, 3}},
                 {{7, {0}}, {3, {1}}},
                 std::nullopt},
        HoleCase{
            "NoEffectiveHoleConcentric", 1, 5, {{100, 4, 7}, {1, 0, 3}}, {{7, {0}}, {3, {1}}}, std::nullopt},
        HoleCase{"ConcentricChains", 1, 0, {{20, 0, 1}, {50, 30, 1}, {100, 60, 1}}, {{1, {2, 1, 0}}}, 50.0},
        HoleCase{"LastCreatedComposite",
                 1,
                 0,
                 {{20, 0, 1}, {50, 30, 2}, {100, 60, 1}},
                 {{1, {2, 1}}, {1, {1, 0}}},
                 std::nullopt}),
    [](const ::testing::TestParamInfo<HoleCase>& testCase) { return std::string(testCase.param.name); });

// Several parts per hole, each type at most its count; the scarcest type
// limits how many rings share a filling, and no copy is lost or made.
TEST(HoleFilling, NonConcentricPacksHolesWithinTheCounts) {
    HoleJob job(0);
    CRmPart* ring = job.AddPart(300, 200, 4);
    CRmPart* big = job.AddPart(60, 0, 3);
    CRmPart* little = job.AddPart(40, 0, 100);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    int rings = 0;
    int bigs = 0;
    int littles = 0;
    bool shared = false;
    for (const auto& c : prep.GetComposites()) {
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
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    const auto& c = prep.GetComposites();
    CRmPlacedList list;
    list.push_back(std::make_unique<CRmPlacedCompRing>(1, 2, c[1].get()));
    list.push_back(std::make_unique<CRmPlacedCompRing>(3, 4, c[0].get()));
    list.push_back(std::make_unique<CRmPlacedCompRing>(5, 6, c[1].get()));
    EXPECT_EQ(CountRepeats(list), 3); // 7 / 2 and 4 / 1
    EXPECT_EQ(c[1]->scratch, 2);
    EXPECT_EQ(c[0]->scratch, 1);
    EXPECT_EQ(CountRepeats({}), 10000000);
    ShiftPlaced(list, 10, 20);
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
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    const auto& c = prep.GetComposites();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(PartsOf(*c[0]), (std::vector<const CRmPart*>{ring}));
    EXPECT_EQ(c[0]->count, 1);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Run();
    ASSERT_EQ(nest.GetLayouts().size(), 1u);
    const CRmLayout& layout = *nest.GetLayouts()[0];
    EXPECT_EQ(layout.GetRepeatCount(), 1);
    ASSERT_EQ(layout.GetRoots().size(), 3u);
    for (const CRmPattern& p : layout.GetRoots())
        EXPECT_EQ(p.part, disc);
}
