/*
 * Runs the whole optimisation through CAnulexDoc: plates and parts go in, Optimize groups them by
 * material, hands them to the nesting engine and turns its answer into layouts and counts. The
 * tests check what that translation must keep, such as plate and part indexes, margins, spacing,
 * quantities and the modified flag. Plates and discs are sized so that the right layout can be
 * worked out by hand. Where whole results are compared, Placements flattens them into one list.
 */
#include "DocTestJob.h"
#include "model/nesting/CRmPart.h"
#include "model/nesting/CRmStock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every placed part through the holes: (part index, x, y), depth first.
void Collect(const CPatternRing& p, std::vector<std::tuple<int, double, double>>& out) {
    // The parent goes in before its children, so two results compare equal only if the parts and
    // holes also come in the same order.
    out.emplace_back(p.GetPartIndex(), p.GetX(), p.GetY());
    for (const auto& child : p.GetNested())
        Collect(*child, out);
}

std::vector<std::tuple<int, double, double>> Placements(const CAnulexDoc& doc) {
    std::vector<std::tuple<int, double, double>> out;
    for (const auto& layout : doc.GetJob().GetResult().GetLayouts()) {
        // A header opens each layout. Its -100 is no part index, so layouts cannot run into each
        // other. A single disc of entry 0 at (50, 50), cut once, gives (-100, 1, 0), (0, 50, 50).
        out.emplace_back(-100, layout->GetTimesToCut(), 0);
        for (const auto& p : layout->GetPlacedParts())
            Collect(*p, out);
    }
    return out;
}

} // namespace

TEST(Optimize, NoPlateForTheMaterialGivesNoLayoutButTheTime) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 1000, 1, "alu"));
    doc.AddRing(Disc("D", 100, 3, "steel"));
    // The old text must be replaced even though the run makes no layout.
    doc.SetTimeText("old");
    EXPECT_EQ(doc.Optimize(), 0);
    EXPECT_TRUE(doc.GetTimeText().startsWith(kTimeTakenPrefix));
    bool ok = false;
    // What follows the prefix has to be a whole number; an empty rest, a unit or a decimal part
    // would clear ok.
    doc.GetTimeText().mid(QString(kTimeTakenPrefix).size()).toInt(&ok);
    EXPECT_TRUE(ok) << doc.GetTimeText().toStdString();
}

TEST(Optimize, MaterialsGroupWithoutRegardToCase) {
    CAnulexDoc doc;
    doc.AddStock(Plate("A", 200, 200, 1, "Steel"));
    doc.AddStock(Plate("B", 200, 200, 1, "steel"));
    // Three spellings make one group. A 200 x 200 plate has room for only one disc of 150, so both
    // plates must be used, and that happens only if both belong to the disc's group.
    doc.AddRing(Disc("D", 150, 2, "STEEL"));
    QStringList keys;
    EXPECT_EQ(doc.GetGroupKeys(keys), 1);
    EXPECT_EQ(doc.Optimize(), 2);
    EXPECT_EQ(doc.GetStockAt(0)->GetUsedQuantity(), 1);
    EXPECT_EQ(doc.GetStockAt(1)->GetUsedQuantity(), 1);
    EXPECT_EQ(doc.GetRingAt(0)->GetNestedQuantity(), 2);
}

TEST(Optimize, MarginsGiveTheUsableSizeAndTheCoordinatesStartAtItsCorner) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 500, 1, "steel", 10, 10, 10, 5, 5));
    doc.AddRing(Disc("D", 100, 1));
    std::vector<std::unique_ptr<CRmStock>> plates;
    ASSERT_EQ(doc.CollectGroupStocks(doc.GetStockAt(0)->GetGroupKey(), plates), 1);
    // 1000 less the side margins of 10 and 10 leaves 980, and 500 less 5 and 5 leaves 490.
    EXPECT_EQ(plates[0]->length, 980.0);
    EXPECT_EQ(plates[0]->width, 490.0);
    EXPECT_EQ(plates[0]->id, 0);

    ASSERT_EQ(doc.Optimize(), 1);
    const CPatternRing& placed = *doc.GetJob().GetResult().GetLayoutAt(0)->GetPlacedParts().at(0);
    // A disc of radius 50 in the corner of the usable area has its centre at 50, 50. Measured from
    // the edge of the plate it would be 60, 55.
    EXPECT_DOUBLE_EQ(placed.GetX(), 50.0);
    EXPECT_DOUBLE_EQ(placed.GetY(), 50.0);
}

// The engine knows the plates only by their place in the job: each layout
// must still name the plate entry it was cut from, across groups and when the
// engine prefers a later plate of a group.
TEST(Optimize, LayoutsNameThePlateEntryTheyWereCutFrom) {
    CAnulexDoc doc;
    doc.AddStock(Plate("S1", 300, 300, 1, "steel"));
    doc.AddStock(Plate("A1", 300, 300, 1, "alu"));
    doc.AddStock(Plate("S2", 200, 200, 1, "steel"));
    doc.AddRing(Disc("D", 150, 2, "steel"));
    doc.AddRing(Disc("E", 100, 1, "alu"));
    ASSERT_EQ(doc.Optimize(), 3);
    QStringList plates;
    for (const auto& layout : doc.GetJob().GetResult().GetLayouts())
        plates << layout->GetStock()->GetName();
    // S2 holds one disc at a better utilisation than S1 with two.
    EXPECT_EQ(plates, (QStringList{"S2", "S1", "A1"}));
}

TEST(Optimize, SpacingComesFromKerfAndAllowanceAndIsNeverNegative) {
    // Discs of 100 on a plate 110 wide: two side by side need 200 + 2 x the
    // spacing of length. A negative spacing would let them overlap.
    const struct {
        double kerf, allowance, length;
        // A length of 215 leaves 15 for two spacings, so two discs fit while the spacing is at
        // most 7.5. Kerf 2 with allowance 1 stays within that; kerf 4 alone goes beyond it. A
        // length of 195 is too short for two discs even at spacing 0, so a second disc there would
        // mean that a negative spacing got through.
        int perPlate;
    } cases[] = {{0, 0, 215, 2}, {2, 1, 215, 2}, {4, 0, 215, 1}, {-5, 0, 195, 1}, {0, -20, 195, 1}};
    for (const auto& c : cases) {
        CAnulexDoc doc;
        doc.GetJob().GetSetting().SetKerf(c.kerf);
        doc.GetJob().GetSetting().SetAllowance(c.allowance);
        doc.AddStock(Plate("P", c.length, 110, 2));
        doc.AddRing(Disc("D", 100, 2));
        // One layout in every case: either two discs on one plate, or one disc on a layout that is
        // cut twice. That is why the copies below always come to 2.
        ASSERT_EQ(doc.Optimize(), 1) << c.kerf << " " << c.allowance;
        const CLayout& layout = *doc.GetJob().GetResult().GetLayoutAt(0);
        EXPECT_EQ(layout.GetPlacedPartCount(), c.perPlate) << c.kerf << " " << c.allowance;
        EXPECT_EQ(PlacedCopies(doc), 2) << c.kerf << " " << c.allowance;
    }
}

TEST(Optimize, QuantityZeroTakesNoPartAndSameNamesMapToTheFirstEntry) {
    CAnulexDoc doc;
    doc.AddStock(Plate("unused", 1000, 1000, 0));
    doc.AddStock(Plate("P", 1000, 1000, 5));
    doc.AddRing(Disc("D", 100, 0));
    doc.AddRing(Disc("X", 90, 1));
    doc.AddRing(Disc("X", 80, 1));
    ASSERT_EQ(doc.Optimize(), 1);
    EXPECT_EQ(doc.GetStockAt(0)->GetUsedQuantity(), 0);
    EXPECT_EQ(doc.GetRingAt(0)->GetNestedQuantity(), 0);
    const auto placed = Placements(doc);
    // Element 0 is the header of the only layout, so the parts start at 1. Both discs named "X",
    // of 90 and of 80, are reported as entry 1, whose nested count becomes 2 although it asks for
    // one.
    for (std::size_t i = 1; i < placed.size(); ++i)
        EXPECT_EQ(std::get<0>(placed[i]), 1);
    EXPECT_EQ(doc.GetRingAt(1)->GetNestedQuantity(), 2);
}

// The engine gets the names as UTF-16 units and hands them back: a name that
// begins like a byte-order mark still finds its entry.
TEST(Optimize, ANameBeginningLikeAByteOrderMarkFindsItsEntry) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 1000, 5));
    doc.AddRing(Disc(QString(QChar(0xFEFF)) + QStringLiteral("D"), 100, 1));
    ASSERT_EQ(doc.Optimize(), 1);
    const auto placed = Placements(doc);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(std::get<0>(placed[1]), 0);
    EXPECT_EQ(doc.GetRingAt(0)->GetNestedQuantity(), 1);
}

TEST(Optimize, RunningTwiceGivesTheSameLayoutsFromAnEmptyResult) {
    CAnulexDoc doc;
    doc.GetJob().GetSetting().SetNestingMode(1);
    doc.AddStock(Plate("P", 1200, 800, 3));
    doc.AddRing(Ring("R", 600, 400, 2));
    doc.AddRing(Disc("D", 120, 25));
    doc.AddRing(Disc("S", 60, 40));
    const int first = doc.Optimize();
    ASSERT_GT(first, 0);
    const auto before = Placements(doc);
    const long long nested = doc.GetNestedPartCount();
    // The second run has to drop the first result before it adds its own, or the layouts and
    // counts would double. Positions are compared exactly, so the engine must also give the same
    // answer for the same input.
    EXPECT_EQ(doc.Optimize(), first);
    EXPECT_EQ(Placements(doc), before);
    EXPECT_EQ(doc.GetNestedPartCount(), nested);
}

TEST(Optimize, ARunThatNestsNothingLeavesNoCountsOfTheRunBefore) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 1000, 1));
    doc.AddRing(Disc("D", 100, 3));
    ASSERT_EQ(doc.Optimize(), 1);
    ASSERT_EQ(doc.GetRingAt(0)->GetNestedQuantity(), 3);
    // The steel discs now have no plate. The counts of the first run, 3 parts and one plate, must
    // go even though no new layout replaces them.
    doc.GetStockAt(0)->SetMaterial("alu");
    EXPECT_EQ(doc.Optimize(), 0);
    EXPECT_EQ(doc.GetRingAt(0)->GetNestedQuantity(), 0);
    EXPECT_EQ(doc.GetStockAt(0)->GetUsedQuantity(), 0);
}

TEST(Optimize, AnOptimisedJobSavesAndReopensWithTheSameResult) {
    QTemporaryDir dir;
    const QString path = dir.filePath("end-to-end.anj");
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1500, 1000, 4, "steel", 8, 10, 10, 10, 10));
    doc.AddRing(Ring("R", 500, 300, 3, "steel", 8));
    doc.AddRing(Disc("D", 200, 12, "steel", 8));
    doc.AddRing(Disc("S", 50, 30, "steel", 8));
    ASSERT_GT(doc.Optimize(), 0);
    ASSERT_TRUE(doc.Save(path).Ok());

    CAnulexDoc back;
    ASSERT_TRUE(back.Load(path).Ok());
    EXPECT_EQ(Placements(back), Placements(doc));
    EXPECT_EQ(back.GetNestedPartCount(), doc.GetNestedPartCount());
    // The file does not store the used quantity of a plate, so equal values here mean that the
    // document works it out again from the layouts when it loads.
    EXPECT_EQ(back.GetStockAt(0)->GetUsedQuantity(), doc.GetStockAt(0)->GetUsedQuantity());
    const CResult& a = doc.GetJob().GetResult();
    const CResult& b = back.GetJob().GetResult();
    EXPECT_EQ(b.GetUtilization(), a.GetUtilization());
    EXPECT_EQ(b.GetStockArea(), a.GetStockArea());
    EXPECT_EQ(b.GetPartCount(), a.GetPartCount());
    EXPECT_EQ(b.GetPartArea(), a.GetPartArea());
}

// Clearing an old result changes the job just as making a new one does, so only a run with nothing
// before and nothing after leaves the flag alone.
TEST(Optimize, MarksTheJobModifiedUnlessItHadNoResultAndGotNone) {
    struct Case {
        const char* what;
        bool resultBefore;
        const char* plateMaterial; // "alu" nests nothing of the steel disc
        bool modified;
    };
    const Case cases[] = {
        {"a first result", false, "steel", true},
        {"a new result over the old", true, "steel", true},
        {"an old result cleared, none made", true, "alu", true},
        {"no result before or after", false, "alu", false},
    };
    for (const Case& c : cases) {
        CAnulexDoc doc;
        doc.AddStock(Plate("P", 1000, 1000, 1));
        doc.AddRing(Disc("D", 100, 3));
        if (c.resultBefore) {
            // The plate is still steel at this point, so this run gives the earlier result; the
            // material of the case is set only afterwards.
            ASSERT_EQ(doc.Optimize(), 1) << c.what;
        }
        doc.GetStockAt(0)->SetMaterial(c.plateMaterial);
        // Reset last, so that the setup above cannot set the flag and only the run below counts.
        doc.SetModifiedFlag(false);
        doc.Optimize();
        EXPECT_EQ(doc.IsModified(), c.modified) << c.what;
    }
}
