/*
 * Checks the nesting loop from the part list to the finished layouts. CRmPartPreparation turns
 * parts into composites, rings with their holes filled; CRmStockTrials tries these on the plates,
 * and NestAll keeps the best trial as a layout, repeats it as often as copies and plates allow and
 * goes on until nothing more can be placed. CRmNestJob runs the same path in one call, while the
 * tests that need the composites or the work left over take the steps themselves. Nesting lowers
 * the remaining count of the job's own plates, so a trial to compare with has to run before
 * NestAll.
 */
#include "NestTestJob.h"
#include "model/nesting/PatternTree.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::pair<double, double>> CentresOf(const CRmLayout& layout) {
    std::vector<std::pair<double, double>> out;
    for (const CRmPattern& p : layout.GetRoots())
        out.emplace_back(p.x, p.y);
    // Sorted, so that two results compare equal when the parts lie in the same places, whatever
    // the order in which they are listed.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<double, double>> CentresOf(const CRmTrial& trial) {
    std::vector<std::pair<double, double>> out;
    for (const auto& p : trial.placed)
        out.emplace_back(p->x, p->y);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(NestAll, RepeatCountIsLimitedByCopiesAndPlates) {
    NestTestJob job;
    // Three discs of 100 fit in a row on 301 x 101. The extra 1 matters, since a disc exactly as
    // wide as the plate is not placed. 20 / 3 gives 6 repeats with 2 discs left over, which take a
    // seventh plate, so 3 of 10 remain.
    CRmStock* plate = job.AddPlate(301, 101, 10);
    job.AddPart(100, 0, 20);
    CRmNestJob nest(job.plates, job.parts, job.params);
    EXPECT_EQ(nest.Run(), 0);
    // All 20 copies: 6 plates of 3, then one of 2.
    const auto& layouts = nest.GetLayouts();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0]->GetRepeatCount(), 6);
    EXPECT_EQ(layouts[0]->GetRoots().size(), 3u);
    EXPECT_EQ(layouts[1]->GetRepeatCount(), 1);
    EXPECT_EQ(layouts[1]->GetRoots().size(), 2u);
    EXPECT_EQ(plate->remaining, 3);
}

TEST(NestAll, EqualUtilisationKeepsTheEarlierPlateAndUsedUpPlatesStayOut) {
    NestTestJob job;
    // One disc fits per plate and both plates are equally full, so the first one wins the tie. It
    // has a single copy; the other three discs go on the second plate, which keeps 5 - 3 = 2.
    CRmStock* first = job.AddPlate(101, 101, 1);
    CRmStock* second = job.AddPlate(101, 101, 5);
    job.AddPart(100, 0, 4);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Run();
    const auto& layouts = nest.GetLayouts();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0]->GetPlate(), first);
    EXPECT_EQ(layouts[0]->GetRepeatCount(), 1);
    EXPECT_EQ(layouts[1]->GetPlate(), second);
    EXPECT_EQ(layouts[1]->GetRepeatCount(), 3);
    EXPECT_EQ(first->remaining, 0);
    EXPECT_EQ(second->remaining, 2);
}

TEST(NestAll, PartTooLargeForEveryPlateStaysUnnested) {
    NestTestJob job;
    job.AddPlate(150, 150, 3);
    job.AddPart(200, 0, 2);
    CRmPart* small = job.AddPart(50, 0, 2);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    CRmStockTrials trials(job.plates, prep.GetComposites());
    const auto layouts = trials.NestAll();
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(layouts[0]->GetRoots().size(), 2u);
    EXPECT_EQ(layouts[0]->GetRoots()[0].part, small);
    // The disc of 200 comes first among the composites and keeps its full count. It still does not
    // count as work left, because its radius of 100 exceeds half the side, 75, on the only plate.
    EXPECT_EQ(prep.GetComposites()[0]->count, 2);
    EXPECT_FALSE(trials.HasWorkLeft());
}

// A radius at most half the side within the tolerance passes the loop's
// guard, but no trial takes it: the loop ends instead of spinning.
TEST(NestAll, RadiusInTheToleranceBandEndsTheLoop) {
    // The radii are 50, 50.000005 and 49.9999975 against a half side of 50. Work is still reported
    // as left afterwards, so the loop has to stop on a round without a usable trial, not on
    // HasWorkLeft alone.
    for (double outer : {100.0, 100.00001, 99.999995}) {
        NestTestJob job;
        job.AddPlate(100, 100, 2);
        job.AddPart(outer, 0, 1);
        CRmPart* small = job.AddPart(20, 0, 3);
        CRmPartPreparation prep(job.parts, job.plates, job.params);
        prep.Prepare();
        CRmStockTrials trials(job.plates, prep.GetComposites());
        const auto layouts = trials.NestAll();
        EXPECT_TRUE(trials.HasWorkLeft());
        ASSERT_EQ(layouts.size(), 1u);
        EXPECT_EQ(layouts[0]->GetRoots().size(), 3u);
        EXPECT_EQ(layouts[0]->GetRoots()[0].part, small);
    }
}

// A negative spacing can leave a ring of no width: it passes the guard and is
// placed, but a trial of no area is never the best, so the loop ends.
TEST(NestAll, PartsOfNoAreaEndTheLoop) {
    NestTestJob job;
    // The spacing is added to the outer size and taken from the hole: 100 - 20 = 80 and 60 + 20 =
    // 80, so no material is left between them.
    job.params.SetSpacing(-20);
    job.AddPlate(300, 300, 2);
    job.AddPart(100, 60, 5);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    ASSERT_EQ(prep.GetComposites().size(), 1u);
    EXPECT_EQ(prep.GetComposites()[0]->GetFilledArea(), 0.0);
    CRmStockTrials trials(job.plates, prep.GetComposites());
    EXPECT_TRUE(trials.NestAll().empty());
    EXPECT_TRUE(trials.HasWorkLeft());
    EXPECT_EQ(job.plates[0]->remaining, 2);
}

// A spacing that takes the whole outer size away leaves nothing to place.
TEST(NestAll, PartsThatTheSpacingMakesVanishGetNoRecord) {
    NestTestJob job;
    job.params.SetSpacing(-10);
    job.AddPlate(100, 100, 2);
    job.AddPart(10, 0, 5);
    job.AddPart(8, 0, 5);
    // 10 - 10 = 0 and 8 - 10 = -2: neither size is above zero.
    EXPECT_EQ(CRmPartPreparation(job.parts, job.plates, job.params).BuildParts(), 0);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Run();
    EXPECT_TRUE(nest.GetLayouts().empty());
}

TEST(NestAll, RingWithDiscInItsHoleMakesATree) {
    NestTestJob job;
    job.params.SetConcentric(1);
    job.AddPlate(1000, 500, 1);
    CRmPart* ring = job.AddPart(100, 60, 1);
    CRmPart* inner = job.AddPart(50, 0, 1);
    CRmPart* loose = job.AddPart(30, 0, 1);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Run();
    ASSERT_EQ(nest.GetLayouts().size(), 1u);
    const auto& roots = nest.GetLayouts()[0]->GetRoots();
    ASSERT_EQ(roots.size(), 2u);
    // The smaller root comes first, ahead of the ring. The disc of 50 goes into the hole of 60 and
    // hangs under the ring, not beside it.
    EXPECT_EQ(roots[0].part, loose);
    EXPECT_TRUE(roots[0].children.empty());
    EXPECT_EQ(roots[1].part, ring);
    ASSERT_EQ(roots[1].children.size(), 1u);
    EXPECT_EQ(roots[1].children[0].part, inner);
    // Children carry plate coordinates, not offsets from their ring, so a centred disc has the
    // same centre as the ring.
    EXPECT_EQ(roots[1].children[0].x, roots[1].x);
    EXPECT_EQ(roots[1].children[0].y, roots[1].y);
    EXPECT_EQ(roots[1].x, 50);
    EXPECT_EQ(roots[1].y, 50);
}

TEST(NestAll, PositionTreeHangsEachPartUnderTheSmallestHolder) {
    NestTestJob job;
    CRmPart* large = job.AddPart(200, 150, 1);
    CRmPart* middle = job.AddPart(120, 60, 1);
    CRmPart* disc = job.AddPart(40, 0, 1);
    CRmPart* other = job.AddPart(40, 0, 1);
    // The middle ring is 5 off centre: 5 + 60 = 65 stays within the hole radius of 75. The disc
    // fits both holes, with 5 + 20 = 25 against 30 in the middle one, and has to go to the smaller
    // holder. It is listed before that holder, so the input order must not matter.
    std::vector<CRmPartPos> positions{
        {100, 100, large, 0}, {300, 100, other, 0}, {100, 100, disc, 0}, {105, 100, middle, 0}};
    std::vector<CRmPattern> roots;
    EXPECT_EQ(BuildPositionTree(positions, roots), 2);
    EXPECT_EQ(roots[0].part, other);
    EXPECT_EQ(roots[1].part, large);
    ASSERT_EQ(roots[1].children.size(), 1u);
    EXPECT_EQ(roots[1].children[0].part, middle);
    ASSERT_EQ(roots[1].children[0].children.size(), 1u);
    EXPECT_EQ(roots[1].children[0].children[0].part, disc);
}

// Rows are tried first and the columns trial wins only when strictly better;
// a square plate is tried in rows only.
TEST(NestAll, ColumnsWinOnlyWhenStrictlyBetter) {
    bool sawColumnsWin = false;
    for (int width = 60; width <= 200 && !sawColumnsWin; width += 7) {
        NestTestJob job;
        CRmStock* plate = job.AddPlate(2.3 * width, width, 1);
        job.AddPart(37, 0, 40);
        job.AddPart(23, 0, 40);
        job.AddPart(11, 0, 60);
        CRmPartPreparation prep(job.parts, job.plates, job.params);
        prep.Prepare();
        CRmStockTrials trials(job.plates, prep.GetComposites());
        // Both trials run first, as NestAll uses up copies and the only plate.
        const auto rows = trials.TryStock(*plate, false);
        const auto columns = trials.TryStock(*plate, true);
        const double r = CRmStockTrials::GetUtilization(*rows);
        const double c = CRmStockTrials::GetUtilization(*columns);
        const auto layouts = trials.NestAll();
        ASSERT_FALSE(layouts.empty());
        // On a tie the rows are expected.
        const auto& expected = c > r ? *columns : *rows;
        EXPECT_EQ(CentresOf(*layouts[0]).size(), expected.placed.size());
        // Only discs: every placed part is a root.
        EXPECT_EQ(CentresOf(*layouts[0]), CentresOf(expected));
        sawColumnsWin = sawColumnsWin || c > r;
    }
    // Without this the test could pass without ever meeting a plate on which columns win.
    EXPECT_TRUE(sawColumnsWin);

    NestTestJob square;
    CRmStock* plate = square.AddPlate(300, 300, 1);
    square.AddPart(37, 0, 40);
    square.AddPart(11, 0, 60);
    CRmPartPreparation prep(square.parts, square.plates, square.params);
    prep.Prepare();
    CRmStockTrials trials(square.plates, prep.GetComposites());
    const auto rows = trials.TryStock(*plate, false);
    EXPECT_EQ(CentresOf(*trials.NestAll()[0]), CentresOf(*rows));
}

TEST(NestAll, TakeLayoutsEmptiesTheList) {
    NestTestJob job;
    job.AddPlate(100, 100, 1);
    job.AddPart(50, 0, 1);
    CRmNestJob nest(job.plates, job.parts, job.params);
    nest.Run();
    // The caller now owns the layouts, and the job's own list is left empty.
    auto layouts = nest.TakeLayouts();
    EXPECT_EQ(layouts.size(), 1u);
    EXPECT_TRUE(nest.GetLayouts().empty());
}
