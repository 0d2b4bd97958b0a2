#include "NestTestJob.h"
#include "model/nesting/CircInStockAlgo.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Composites = std::vector<std::unique_ptr<CRmCompositeRing>>;

// Composites of plain discs: one part-size record of diameter 2 x radius per
// entry, with the given count.
struct Discs {
    std::vector<std::unique_ptr<CRmPart>> parts;
    std::vector<std::unique_ptr<CRmPpRing>> sizes;
    Composites composites;

    CRmCompositeRing* Add(double radius, int count) {
        parts.push_back(std::make_unique<CRmPart>(0, u"D", 2 * radius, 0, count));
        sizes.push_back(std::make_unique<CRmPpRing>(2 * radius, 0));
        sizes.back()->AddPart(parts.back().get());
        composites.push_back(std::make_unique<CRmCompositeRing>(sizes.back().get(), count));
        return composites.back().get();
    }
};

std::vector<CCSPoint2D> Centres(CircInStockAlgo& algo) {
    std::vector<CCSPoint2D> out;
    for (const auto& p : algo.GetPlaced())
        out.emplace_back(p->x, p->y);
    return out;
}

void ExpectPoint(const CCSPoint2D& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
}

} // namespace

TEST(CircInStockAlgo, FirstCircleGoesToTheCornerOrTheBottomOfACircle) {
    Discs discs;
    discs.Add(10, 1);
    const CRmStock rect(0, 100, 50, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo inRect(rect, discs.composites);
    inRect.Run();
    ASSERT_EQ(inRect.GetPlaced().size(), 1u);
    ExpectPoint(Centres(inRect)[0], 10, 10);

    const CRmStock circle(0, 100, 100, 1, EPlateShape::Circle);
    CircInCircStockAlgo inCircle(circle, discs.composites);
    inCircle.Run();
    ASSERT_EQ(inCircle.GetPlaced().size(), 1u);
    EXPECT_EQ(inCircle.GetPlaced()[0]->x, (100 - 1e-05) / 2);
    EXPECT_EQ(inCircle.GetPlaced()[0]->y, 10);
}

// Six circles of radius 15 on 100 x 70: the fourth leaves the bottom row for
// the leftmost candidate because the row above would be too tight.
TEST(CircInStockAlgo, TraceOfSixCirclesOnAHundredBySeventy) {
    Discs discs;
    discs.Add(15, 6);
    const CRmStock plate(0, 100, 70, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo algo(plate, discs.composites);
    const double X = 100 - 1e-05;
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(algo.PlaceOne(0), 1);
    auto placed = Centres(algo);
    ExpectPoint(placed[0], 15, 15);
    ExpectPoint(placed[1], 45, 15);
    ExpectPoint(placed[2], 75, 15);

    std::vector<CCSPoint2D> candidates;
    ASSERT_EQ(algo.CollectCandidates(15, candidates), 4);
    ExpectPoint(candidates[0], 30, 40.98076);
    ExpectPoint(candidates[1], 60, 40.98076);
    ExpectPoint(candidates[2], 15, 45);
    ExpectPoint(candidates[3], X - 15, 43.28427);
    // Room 70 - 40.98 - 0.715 x 15 = 18.29 is not above t = 30.
    EXPECT_EQ(algo.ChooseCandidate(15, candidates), 2);
    ASSERT_EQ(algo.PlaceOne(0), 1);
    ExpectPoint(Centres(algo)[3], 15, 45);
    EXPECT_EQ(algo.GetCircles()[0].remaining, 2);
}

TEST(CircInStockAlgo, CompositeAsWideAsThePlateIsNotListed) {
    Discs discs;
    discs.Add(25, 1);
    discs.Add(24.99999, 1);
    const CRmStock plate(0, 100, 50, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo algo(plate, discs.composites);
    ASSERT_EQ(algo.GetCircles().size(), 1u);
    EXPECT_EQ(algo.GetCircles()[0].radius, 24.99999);
    EXPECT_EQ(algo.GetSmallestFailedRadius(), 0.5 * (50 - 1e-05));
}

// The plate is X = L - 1e-05 long: a row of five discs of 20 fits a plate
// 5e-06 longer than 100 but not one 5e-06 shorter, although that one would
// still take them within the tolerance if it were not shrunk.
TEST(CircInStockAlgo, PlateIsShrunkByTheTolerance) {
    Discs discs;
    discs.Add(10, 10);
    const CRmStock longer(0, 100 + 5e-06, 20.00002, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo five(longer, discs.composites);
    five.Run();
    EXPECT_EQ(five.GetPlaced().size(), 5u);
    const CRmStock shorter(0, 100 - 5e-06, 20.00002, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo four(shorter, discs.composites);
    four.Run();
    EXPECT_EQ(four.GetPlaced().size(), 4u);
}

TEST(CircInStockAlgo, TouchingIsClearAndOverlapIsNot) {
    Discs discs;
    discs.Add(10, 2);
    const CRmStock plate(0, 100, 100, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo algo(plate, discs.composites);
    ASSERT_EQ(algo.PlaceOne(0), 1); // at (10, 10)
    EXPECT_TRUE(algo.IsClearOfPlaced(10, 30, 10));
    EXPECT_TRUE(algo.IsClearOfPlaced(10, 10 + std::sqrt(400 - 9e-06), 10));
    EXPECT_FALSE(algo.IsClearOfPlaced(10, 10 + std::sqrt(400 - 2e-05), 10));
    EXPECT_FALSE(algo.IsClearOfPlaced(10, 29.9, 10));
    // Far away in one coordinate: skipped by the box test.
    EXPECT_TRUE(algo.IsClearOfPlaced(10, 50, 10));
}

TEST(CircInStockAlgo, InsideTestIncludesTheOffsetEdge) {
    Discs discs;
    discs.Add(10, 1);
    const CRmStock plate(0, 100, 50, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo rect(plate, discs.composites);
    EXPECT_TRUE(rect.IsInsideStock(10, 10, 25));
    EXPECT_TRUE(rect.IsInsideStock(10, 10 - 9e-06, 25));
    EXPECT_FALSE(rect.IsInsideStock(10, 10 - 2e-05, 25));
    EXPECT_TRUE(rect.IsInsideStock(10, rect.GetX() - 10, 25));
    EXPECT_FALSE(rect.IsInsideStock(10, rect.GetX() - 10 + 2e-05, 25));

    const CRmStock disc(0, 100, 100, 1, EPlateShape::Circle);
    CircInCircStockAlgo circ(disc, discs.composites);
    const double R = circ.GetX() / 2;
    EXPECT_TRUE(circ.IsInsideStock(10, R, 10));
    EXPECT_FALSE(circ.IsInsideStock(10, R, 10 - 1e-03));
}

TEST(CircInStockAlgo, ChooseCandidateRules) {
    Discs discs;
    discs.Add(5, 3);
    const CRmStock plate(0, 200, 100, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo algo(plate, discs.composites);
    // One candidate: taken without scoring.
    EXPECT_EQ(algo.ChooseCandidate(5, {CCSPoint2D(150, 90)}), 0);
    // Equal scores: the earlier one.
    EXPECT_EQ(algo.ChooseCandidate(5, {CCSPoint2D(20, 5), CCSPoint2D(20, 5), CCSPoint2D(40, 5)}), 0);
    // Lowest row first, then leftmost.
    EXPECT_EQ(algo.ChooseCandidate(5, {CCSPoint2D(20, 15), CCSPoint2D(90, 5), CCSPoint2D(50, 5)}), 2);
    // Too little room above the best row: the leftmost candidate.
    EXPECT_EQ(algo.ChooseCandidate(5, {CCSPoint2D(60, 90), CCSPoint2D(30, 91)}), 1);
    algo.SetFillByColumns(1);
    // Columns: leftmost column, then highest.
    EXPECT_EQ(algo.ChooseCandidate(5, {CCSPoint2D(50, 50), CCSPoint2D(5, 20), CCSPoint2D(5, 60)}), 2);
}

// A type that found no candidate makes every larger type wait, while equal
// and smaller types go on; a larger type that failed earlier is tried again
// first after each placement.
TEST(CircInStockAlgo, SmallestFailedRadiusAndRestart) {
    Discs discs;
    discs.Add(40, 5);
    discs.Add(30, 5);
    discs.Add(10, 50);
    const CRmStock plate(0, 100, 100, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo algo(plate, discs.composites);
    algo.Run();
    int large = 0;
    int middle = 0;
    int small = 0;
    for (const auto& p : algo.GetPlaced()) {
        const double r = p->composite->GetOuterRadius();
        large += r == 40;
        middle += r == 30;
        small += r == 10;
    }
    EXPECT_EQ(large, 1);
    EXPECT_EQ(middle, 0);
    EXPECT_GT(small, 0);
    EXPECT_EQ(algo.GetSmallestFailedRadius(), 10);
    EXPECT_EQ(algo.GetPlaced()[0]->composite->GetOuterRadius(), 40);
}

TEST(CircInStockAlgo, ARunDoesNotChangeTheComposites) {
    Discs discs;
    CRmCompositeRing* c = discs.Add(10, 7);
    const CRmStock plate(0, 100, 50, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo algo(plate, discs.composites);
    algo.Run();
    EXPECT_EQ(algo.GetPlaced().size(), 7u);
    EXPECT_EQ(c->count, 7);
    EXPECT_EQ(algo.GetCircles()[0].remaining, 0);
}

// In columns the first circle still goes to (r, r), so the first column fills
// upward; the next circle then goes as far left and as high as it can.
TEST(CircInStockAlgo, FirstColumnFillsUpwardFromTheCorner) {
    Discs discs;
    discs.Add(10, 10);
    const CRmStock plate(0, 100, 70, 1, EPlateShape::Rectangle);
    CircInRectStockAlgo algo(plate, discs.composites);
    algo.SetFillByColumns(1);
    for (int k = 0; k < 4; ++k)
        ASSERT_EQ(algo.PlaceOne(0), 1);
    const auto placed = Centres(algo);
    ExpectPoint(placed[0], 10, 10);
    ExpectPoint(placed[1], 10, 30);
    ExpectPoint(placed[2], 10, 50);
    ExpectPoint(placed[3], 10 + std::sqrt(300.0), algo.GetY() - 10);
}

// The look-ahead threshold comes from the smallest type still wanted more
// than once, else from the circle being placed.
TEST(CircInStockAlgo, ThresholdFromTheSmallestTypeStillWantedTwice) {
    const CRmStock plate(0, 200, 100, 1, EPlateShape::Rectangle);
    const std::vector<CCSPoint2D> candidates{CCSPoint2D(60, 60), CCSPoint2D(30, 61)};
    // Room above the best row: 99.99999 - 60 - 0.715 x 20 = 25.7.
    for (const auto& [smallCount, expected] : {std::pair{3, 0}, std::pair{1, 1}}) {
        Discs discs;
        discs.Add(20, 1);
        discs.Add(5, smallCount);
        CircInRectStockAlgo algo(plate, discs.composites);
        EXPECT_EQ(algo.ChooseCandidate(20, candidates), expected) << smallCount;
    }
}
