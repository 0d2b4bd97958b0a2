/*
 * Checks the counts and weights that a document derives from its layouts. AddLayout puts a layout
 * straight into the result, and RecalculateResults then writes the nested quantity to the ring
 * entries and the used quantity to the plates, from which the document's totals follow. Sizes are
 * in millimetres and the density in kilograms per cubic metre, so the expected weights divide
 * areas by 1e6 and thicknesses by 1000.
 */
#include "DocTestJob.h"
#include "model/MaterialDensity.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class StatisticsTest : public testing::Test {
protected:
    // Layout on plate `stock` cut `times` times: a ring of entry 0 with a disc
    // of entry 1 in its hole, and a second disc beside it.
    void AddLayout(int stock, int times) {
        // The parts name their entries by number, so a test has to add the ring first and the disc
        // second. Each cut then yields one ring and two discs.
        CPatternRingArray parts;
        parts.push_back(std::make_unique<CPatternRing>(300, 300, 0));
        parts[0]->AddNested(std::make_unique<CPatternRing>(300, 300, 1));
        parts.push_back(std::make_unique<CPatternRing>(800, 100, 1));
        m_doc.GetJob().GetResult().AddLayout(std::make_unique<CLayout>(
            &m_doc.GetJob(), m_doc.GetStockAt(stock), times, std::move(parts), true));
    }

    CAnulexDoc m_doc{[](const QString& m) { return m == "steel" ? 7850.0 : 2700.0; }};
};

} // namespace

TEST_F(StatisticsTest, PlateWeightUsesTheFullSizeAndTheLibraryDensity) {
    m_doc.AddStock(Plate("P", 1000, 2000, 3, "steel", 10, 20, 20, 20, 20));
    // 7850 x 1 m x 2 m x 0.01 m is 157 per plate, times 3 plates 471. The margins of 20 are not
    // taken off.
    EXPECT_NEAR(m_doc.GetStockWeight(0), 471.0, 1e-9);
    m_doc.AddRing(Disc("D", 1000, 2, "alu", 5));
    EXPECT_NEAR(m_doc.GetRingWeight(0), 2700 * (M_PI / 4 * 1e6 / 1e6) * 2 * 0.005, 1e-9);
}

TEST_F(StatisticsTest, WithoutResultsTheCutFiguresAreZeroAndStoredCountsStay) {
    m_doc.AddStock(Plate("P", 1000, 1000, 1));
    m_doc.AddRing(Disc("D", 100, 4));
    // Stands for a count stored earlier. With no layouts to derive it from, recalculating must not
    // overwrite it, while the document's nested total comes out as 0.
    m_doc.GetRingAt(0)->SetNestedQuantity(3);
    m_doc.RecalculateResults();
    EXPECT_EQ(m_doc.GetRingAt(0)->GetNestedQuantity(), 3);
    EXPECT_EQ(m_doc.GetNestedPartCount(), 0);
    EXPECT_EQ(m_doc.GetUsedStockWeight(), 0.0);
    EXPECT_EQ(m_doc.GetNestedPartWeight(), 0.0);
    EXPECT_EQ(m_doc.GetRequiredPartCount(), 4);
    EXPECT_NEAR(m_doc.GetRequiredPartArea(), 4 * M_PI / 4 * 100 * 100, 1e-6);
}

TEST_F(StatisticsTest, AcceptedLayoutsCountCopiesTimesCutAndUsesAgainstTheFirstPlateOfAName) {
    m_doc.AddStock(Plate("P", 1000, 1000, 9));
    m_doc.AddStock(Plate("P", 500, 500, 9)); // same name: counted against the first
    m_doc.AddStock(Plate("Q", 2000, 1000, 9));
    m_doc.AddRing(Ring("R", 500, 200, 10));
    m_doc.AddRing(Disc("D", 150, 10));
    AddLayout(0, 4);
    AddLayout(1, 1);
    AddLayout(2, 2);
    m_doc.RecalculateResults();
    EXPECT_EQ(m_doc.GetRingAt(0)->GetNestedQuantity(), 4 + 1 + 2);
    EXPECT_EQ(m_doc.GetRingAt(1)->GetNestedQuantity(), 2 * (4 + 1 + 2)) << "discs in holes count too";
    EXPECT_EQ(m_doc.GetStockAt(0)->GetUsedQuantity(), 5);
    EXPECT_EQ(m_doc.GetStockAt(1)->GetUsedQuantity(), 0);
    EXPECT_EQ(m_doc.GetStockAt(2)->GetUsedQuantity(), 2);
    EXPECT_EQ(m_doc.GetNestedPartCount(), 21);

    // Rejecting the only layout on Q drops its plates and its parts' copies.
    m_doc.GetJob().GetResult().GetLayoutAt(2)->SetAccepted(false);
    m_doc.RecalculateResults();
    EXPECT_EQ(m_doc.GetStockAt(2)->GetUsedQuantity(), 0);
    EXPECT_EQ(m_doc.GetRingAt(0)->GetNestedQuantity(), 5);
    EXPECT_EQ(m_doc.GetRingAt(1)->GetNestedQuantity(), 10);

    // The used quantity goes by plate name, but the weight takes the real size of each layout's
    // plate: four of 1 square metre and one of 0.25, although all five are counted on the first P.
    const double used = 7850 * 1.0 * 0.01 * 4 + 7850 * 0.25 * 0.01 * 1;
    EXPECT_NEAR(m_doc.GetUsedStockWeight(), used, 1e-9);
    const double nested =
        7850 * (m_doc.GetRingArea(0) / 1e6) * 0.01 * 5 + 7850 * (m_doc.GetRingArea(1) / 1e6) * 0.01 * 10;
    EXPECT_NEAR(m_doc.GetNestedPartWeight(), nested, 1e-9);
    EXPECT_NEAR(m_doc.GetWasteWeight(), used - nested, 1e-9);
}

TEST_F(StatisticsTest, ClearingTheResultZeroesTheDerivedCounts) {
    m_doc.AddStock(Plate("P", 1000, 1000, 9));
    m_doc.AddRing(Ring("R", 500, 200, 10));
    m_doc.AddRing(Disc("D", 150, 10));
    AddLayout(0, 2);
    m_doc.RecalculateResults();
    // Unlike recalculating without layouts, clearing does reset the counts: 4 discs and 2 plates
    // go back to 0.
    m_doc.ClearResults();
    EXPECT_FALSE(m_doc.HasResults());
    EXPECT_EQ(m_doc.GetRingAt(1)->GetNestedQuantity(), 0);
    EXPECT_EQ(m_doc.GetStockAt(0)->GetUsedQuantity(), 0);
    EXPECT_EQ(m_doc.GetJob().GetResult().GetPartCount(), 0);
}

TEST_F(StatisticsTest, HugeTimesToCutGiveClampedCountsNotWrappedOnes) {
    // Two accepted layouts, each cut 2147483647 times: the first holds R1
    // with D1 in its hole and another D1, the second one R1.
    constexpr std::int64_t kMax = 2147483647;
    CAnulexDoc doc;
    ASSERT_TRUE(doc.Load(QStringLiteral(ANULEX_TEST_DATA "/huge_times.anj")).Ok());
    const CResult& result = doc.GetJob().GetResult();
    ASSERT_EQ(result.GetLayoutCount(), 2);
    // Totals per layout and sheets are 64 bits wide and hold the full product. The result's part
    // count would be 4 x kMax and stops at kMax; in 32 bits it would wrap to -4. Each entry and
    // plate is clamped on its own, so the document's sum over two entries reaches 2 x kMax.
    EXPECT_EQ(result.GetLayoutAt(0)->GetTotalPartCount(), 3 * kMax);
    EXPECT_EQ(result.GetSheetCount(), 2 * kMax);
    EXPECT_EQ(result.GetPartCount(), kMax) << "the file's 32-bit part count";
    EXPECT_EQ(doc.GetRingAt(0)->GetNestedQuantity(), kMax);
    EXPECT_EQ(doc.GetRingAt(1)->GetNestedQuantity(), kMax);
    EXPECT_EQ(doc.GetStockAt(0)->GetUsedQuantity(), kMax);
    EXPECT_EQ(doc.GetStockAt(1)->GetUsedQuantity(), kMax);
    EXPECT_EQ(doc.GetNestedPartCount(), 2 * kMax);
    EXPECT_GT(result.GetStockArea(), 0.0);
    EXPECT_GT(result.GetUtilization(), 0.0);
}

TEST_F(StatisticsTest, OnlyAChangedAcceptFlagOrInventoryFlagMarksTheJobModified) {
    m_doc.AddStock(Plate("P", 1000, 1000, 9));
    m_doc.AddRing(Ring("R", 500, 200, 10));
    m_doc.AddRing(Disc("D", 150, 10));
    AddLayout(0, 1);
    // Both calls set the value that is already there, so the flag stays clear. It is also reset
    // further down, so that the inventory call is tested alone.
    m_doc.SetLayoutAccepted(0, true);
    m_doc.SetInventoryUpdated(false);
    EXPECT_FALSE(m_doc.IsModified());
    m_doc.SetLayoutAccepted(0, false);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.GetJob().GetResult().GetLayoutAt(0)->IsAccepted());
    m_doc.SetModifiedFlag(false);
    m_doc.SetInventoryUpdated(true);
    EXPECT_TRUE(m_doc.IsModified());
}
