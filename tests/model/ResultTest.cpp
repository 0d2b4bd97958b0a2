/*
 * Checks how the figures of a job add up, from one cut plate to the whole result. Trees of nested
 * rings are moved into a layout together with its plate and the number of times it is cut; layouts
 * then go into the result held by the job, where Recalculate sums up the accepted ones. A layout
 * is given raw pointers to the job and to one of its plates, so both have to outlive it. After
 * changing an accept flag, call Recalculate before reading a total.
 */
#include "model/CJobData.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<CPatternRing> Part(std::int32_t index) {
    return std::make_unique<CPatternRing>(1.0, 2.0, index);
}

// Entry 0 a ring of 500/300, entry 1 a disc of 250; plate "P" 1000 x 500
// without margins at 40 per plate, plate "Q" 100 x 100.
class ResultTest : public testing::Test {
protected:
    // The order matters: Part(0) and Part(1) refer to the ring entries by position, and
    // RingWithDisc picks the plate the same way, 0 for P and 1 for Q.
    void SetUp() override {
        m_job.GetRings().push_back(
            std::make_unique<CRing>("R", 500, 300, 1, "steel", 10, "", QStringList{}, 0, EPartKind::Ring, 0));
        m_job.GetRings().push_back(
            std::make_unique<CRing>("D", 250, 0, 1, "steel", 10, "", QStringList{}, 0, EPartKind::Disc, 0));
        m_job.GetStocks().push_back(std::make_unique<CStock>("P", 1000, 500, 5, "", "", 10, "steel",
                                                             QStringList{}, 40, 0, 0, 0, 0, 0));
        m_job.GetStocks().push_back(
            std::make_unique<CStock>("Q", 100, 100, 5, "", "", 10, "steel", QStringList{}, 7, 0, 0, 0, 0, 0));
    }

    // A ring holding a disc, cut `times` times.
    std::unique_ptr<CLayout> RingWithDisc(std::int32_t times, int stock = 0) {
        CPatternRingArray parts;
        parts.push_back(Part(0));
        // The disc hangs under the ring, so the layout gets one root. Whether the parts fit the
        // plate plays no role: a ring of 500 also goes on Q, as the tests only look at sums.
        parts[0]->AddNested(Part(1));
        return std::make_unique<CLayout>(&m_job, m_job.GetStocks()[static_cast<std::size_t>(stock)].get(),
                                         times, std::move(parts), true);
    }

    double Area(int index) const { return m_job.GetRingArea(index); }

    CJobData m_job;
};

} // namespace

TEST_F(ResultTest, RingHoldingADiscCutThreeTimes) {
    const auto layout = RingWithDisc(3);
    // Placed parts are counted per plate, total parts over the cuts: 2 x 3 = 6. The areas stay per
    // plate, 1000 x 500 = 500000, while the cost covers the cuts, 3 x 40 = 120.
    EXPECT_EQ(layout->GetPlacedPartCount(), 2);
    EXPECT_EQ(layout->GetTotalPartCount(), 6);
    EXPECT_EQ(layout->GetPartCountByIndex(0), 1);
    EXPECT_EQ(layout->GetPartCountByIndex(1), 1);
    EXPECT_DOUBLE_EQ(layout->GetPartsArea(), Area(0) + Area(1));
    EXPECT_DOUBLE_EQ(layout->GetWasteArea(), 500000.0 - Area(0) - Area(1));
    EXPECT_DOUBLE_EQ(layout->GetUtilization(), (Area(0) + Area(1)) * 100 / 500000.0);
    EXPECT_EQ(layout->GetTotalCost(), 120.0);
    EXPECT_TRUE(layout->IsAccepted());
}

// AddNested returns the number of direct children, so the second call gives 2 although three parts
// hang below the root by then. CountPart includes the ring it is called on: the root is of entry 0
// too, which makes 3.
TEST_F(ResultTest, NestedCountGoesThroughEveryLevel) {
    CPatternRing root(0, 0, 0);
    auto first = Part(0);
    first->AddNested(Part(1));
    EXPECT_EQ(root.AddNested(std::move(first)), 1);
    EXPECT_EQ(root.AddNested(Part(0)), 2);
    EXPECT_EQ(root.GetNestedCount(), 3);
    EXPECT_EQ(root.CountPart(0), 3);
    EXPECT_EQ(root.CountPart(1), 1);
}

TEST_F(ResultTest, CountsOfEveryEntryInOneWalkMatchTheCountsByIndex) {
    CPatternRingArray parts;
    parts.push_back(Part(0));
    parts[0]->AddNested(Part(1));
    parts[0]->GetNested()[0]->AddNested(Part(1));
    parts.push_back(Part(1));
    const CLayout layout(&m_job, m_job.GetStocks()[0].get(), 4, std::move(parts), true);
    // Entry 1 is the disc under the first root, the disc under that disc and the second root. No
    // part uses entry 2, which still gets its 0.
    EXPECT_EQ(layout.GetPartCountsPerEntry(3), (std::vector<std::int64_t>{1, 3, 0}));
    std::vector<std::int64_t> cut(2, 10);
    layout.AddCutPartCounts(cut);
    EXPECT_EQ(cut, (std::vector<std::int64_t>{10 + 4, 10 + 12})) << "copies x times to cut, added";
}

TEST_F(ResultTest, DetachNestedGivesThePartsAway) {
    CPatternRing root(0, 0, 0);
    root.AddNested(Part(1));
    CPatternRingArray parts = root.DetachNested();
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_EQ(root.GetNestedCount(), 0);
}

TEST_F(ResultTest, ConstructorTakesOverThePlacedParts) {
    CPatternRingArray parts;
    parts.push_back(Part(1));
    CLayout layout(&m_job, m_job.GetStocks()[0].get(), 1, std::move(parts), false);
    EXPECT_EQ(layout.GetPlacedParts().size(), 1u);
    EXPECT_FALSE(layout.IsAccepted());
}

TEST_F(ResultTest, RejectedLayoutDropsOutOfEveryTotal) {
    // A rejected layout stays in the list but adds nothing to the sums. What remains are the two
    // plates of P: 2 x 40 = 80, 2 x 500000 = 1000000 and 2 x 2 parts.
    CResult& result = m_job.GetResult();
    result.AddLayout(RingWithDisc(2));
    result.AddLayout(RingWithDisc(5, 1));
    result.Recalculate();
    const double utilization = result.GetUtilization();
    EXPECT_EQ(result.GetSheetCount(), 7);

    result.GetLayoutAt(1)->SetAccepted(false);
    result.Recalculate();
    EXPECT_EQ(result.GetLayoutCount(), 2);
    EXPECT_EQ(result.GetSheetCount(), 2);
    EXPECT_EQ(result.GetTotalCost(), 80.0);
    EXPECT_EQ(result.GetStockArea(), 1000000.0);
    EXPECT_EQ(result.GetPartCount(), 4);
    EXPECT_DOUBLE_EQ(result.GetPartArea(), 2 * (Area(0) + Area(1)));
    EXPECT_DOUBLE_EQ(result.GetUtilization(), result.GetPartArea() * 100 / 1000000.0);
    EXPECT_NE(result.GetUtilization(), utilization);
    EXPECT_DOUBLE_EQ(result.GetWasteArea(), 1000000.0 - result.GetPartArea());
}

// Without an accepted layout part area and stock area are both 0, and 0 / 0 would give NaN.
TEST_F(ResultTest, EveryLayoutRejectedGivesZeroUtilization) {
    CResult& result = m_job.GetResult();
    result.AddLayout(RingWithDisc(2));
    result.GetLayoutAt(0)->SetAccepted(false);
    result.Recalculate();
    EXPECT_EQ(result.GetUtilization(), 0.0);
    EXPECT_FALSE(std::isnan(result.GetUtilization()));
    EXPECT_EQ(result.GetStockArea(), 0.0);
    EXPECT_EQ(result.GetTotalCost(), 0.0);
}

TEST_F(ResultTest, PlateWithoutUsableAreaHasZeroUtilization) {
    // Two margins of 5 use up a side of 10. The plate becomes number 2 in the list, so it has to
    // be added before RingWithDisc(1, 2) looks it up.
    m_job.GetStocks().push_back(
        std::make_unique<CStock>("Z", 10, 10, 1, "", "", 1, "", QStringList{}, 0, 5, 5, 0, 0, 0));
    const auto layout = RingWithDisc(1, 2);
    EXPECT_EQ(layout->GetUtilization(), 0.0);
}

TEST_F(ResultTest, ClearEmptiesTotalsAndLayouts) {
    CResult& result = m_job.GetResult();
    result.AddLayout(RingWithDisc(2));
    result.Recalculate();
    // No Recalculate follows, so Clear itself has to zero the sums as well as drop the layouts.
    result.Clear();
    EXPECT_EQ(result.GetLayoutCount(), 0);
    EXPECT_EQ(result.GetPartCount(), 0);
    EXPECT_EQ(result.GetStockArea(), 0.0);
    EXPECT_EQ(result.GetPartArea(), 0.0);
    EXPECT_EQ(result.GetUtilization(), 0.0);
}

TEST_F(ResultTest, ReplaceContentsRepointsTheLayouts) {
    m_job.GetResult().AddLayout(RingWithDisc(2));
    const CStock* plate = m_job.GetStocks()[0].get();
    // Taken now, because m_job has no contents after the move. The plate object keeps its address
    // when its owner changes, but the layout's job pointer has to be set to the new job.
    const double area = Area(0) + Area(1);
    CJobData other;
    other.ReplaceContents(m_job);
    EXPECT_TRUE(m_job.GetStocks().empty());
    EXPECT_EQ(m_job.GetResult().GetLayoutCount(), 0);
    ASSERT_EQ(other.GetResult().GetLayoutCount(), 1);
    EXPECT_EQ(other.GetResult().GetLayoutAt(0)->GetDocument(), &other);
    EXPECT_EQ(other.GetResult().GetLayoutAt(0)->GetStock(), plate);
    EXPECT_DOUBLE_EQ(other.GetResult().GetLayoutAt(0)->GetPartsArea(), area);
}
