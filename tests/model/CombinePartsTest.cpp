#include "DocTestJob.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
    QString name;
    int quantity;
    QString remarks;
};

std::vector<Entry> Entries(const CAnulexDoc& doc) {
    std::vector<Entry> out;
    for (int i = 0; i < doc.GetRingCount(); ++i)
        out.push_back(
            {doc.GetRingAt(i)->GetName(), doc.GetRingAt(i)->GetQuantity(), doc.GetRingAt(i)->GetRemarks()});
    return out;
}

} // namespace

TEST(CombineParts, TwoEqualEntriesBecomeOneWithBothInTheRemarks) {
    CAnulexDoc doc;
    doc.AddRing(Ring("A", 100, 50, 2));
    doc.AddRing(Ring("B", 100, 50, 3));
    EXPECT_EQ(doc.CombineParts(CRing::kRing), 1);
    const auto e = Entries(doc);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].name, "A");
    EXPECT_EQ(e[0].quantity, 5);
    EXPECT_EQ(e[0].remarks, " [B-3] [A-2]");
}

TEST(CombineParts, ThreeEqualEntriesCollectInOrderAndKeepTheirOwnRemarks) {
    CAnulexDoc doc;
    doc.AddRing(Disc("P", 80, 1, "steel", 10, "first"));
    doc.AddRing(Disc("Q", 80, 2, "steel", 10, "q"));
    doc.AddRing(Disc("R", 80, 4));
    EXPECT_EQ(doc.CombineParts(CRing::kDisc), 1);
    const auto e = Entries(doc);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].quantity, 7);
    EXPECT_EQ(e[0].remarks, "first q[Q-2] [R-4] [P-1]");
}

TEST(CombineParts, OnlyExactMaterialsAndSizesWithinToleranceCombine) {
    CAnulexDoc doc;
    doc.AddRing(Ring("A", 100, 50, 1, "Steel"));
    doc.AddRing(Ring("B", 100, 50, 1, "steel"));
    doc.AddRing(Ring("C", 100, 50.0000001, 1, "Steel"));
    doc.AddRing(Ring("D", 100, 51, 1, "Steel"));
    doc.AddRing(Ring("E", 100, 50, 1, "Steel", 12));
    EXPECT_EQ(doc.CombineParts(CRing::kRing), 1);
    const auto e = Entries(doc);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "A");
    EXPECT_EQ(e[0].quantity, 2);
    EXPECT_EQ(doc.GetRingAt(0)->GetInnerDiameter(), 50.0);
    EXPECT_EQ(e[1].name, "B");
    EXPECT_EQ(e[2].name, "D");
    EXPECT_EQ(e[3].name, "E");
}

TEST(CombineParts, MergingMovesTheOtherKindBehindAndClearsTheResult) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 1000, 1));
    doc.AddRing(Ring("R", 300, 100, 1));
    doc.AddRing(Disc("D1", 80, 1));
    doc.AddRing(Disc("D2", 80, 1));
    CPatternRingArray parts;
    parts.push_back(std::make_unique<CPatternRing>(150, 150, 0));
    doc.GetJob().GetResult().AddLayout(
        std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 1, std::move(parts), true));

    EXPECT_EQ(doc.CombineParts(CRing::kDisc), 1);
    const auto e = Entries(doc);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].name, "D1");
    EXPECT_EQ(e[1].name, "R");
    EXPECT_FALSE(doc.HasResults()) << "the layout's index 0 would now name the disc";
}

TEST(CombineParts, NothingEqualKeepsOrderAndResult) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 1000, 1));
    doc.AddRing(Ring("R", 300, 100, 1));
    doc.AddRing(Disc("D1", 80, 1));
    doc.AddRing(Disc("D2", 90, 1));
    CPatternRingArray parts;
    parts.push_back(std::make_unique<CPatternRing>(150, 150, 0));
    doc.GetJob().GetResult().AddLayout(
        std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 1, std::move(parts), true));

    EXPECT_EQ(doc.CombineParts(CRing::kDisc), 0);
    const auto e = Entries(doc);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, "R");
    EXPECT_TRUE(doc.HasResults());
}

TEST(MaterialChoice, SameChoiceChangesNothingAndPerJobMaterialOverwritesAll) {
    CAnulexDoc doc;
    doc.AddRing(Ring("A", 100, 50, 1, "Alu", 3));
    doc.AddStock(Plate("P", 100, 100, 1, "Alu", 3));
    doc.SetMaterialPerStock(true);
    EXPECT_EQ(
        doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), doc.GetDefaultThickness(), true, false), 0);
    EXPECT_EQ(doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), doc.GetDefaultThickness(), true, true),
              1)
        << "the library changed while the dialog was open";
    EXPECT_EQ(doc.GetRingAt(0)->GetMaterial(), "Alu");

    EXPECT_EQ(doc.ApplyDefaultMaterialChoice("SS304", 6, false, false), 1);
    EXPECT_EQ(doc.GetDefaultMaterial(), "SS304") << "the code is kept as chosen";
    EXPECT_EQ(doc.GetRingAt(0)->GetMaterial(), "SS304");
    EXPECT_EQ(doc.GetStockAt(0)->GetThickness(), 6.0);
    EXPECT_EQ(doc.ApplyDefaultMaterialChoice("SS304", 6, false, false), 0);
}

TEST(MaterialChoice, OnlyADifferentChoiceMarksTheJobModified) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 100, 100, 1));
    doc.SetMaterialPerStock(true);
    doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), doc.GetDefaultThickness(), true, true);
    EXPECT_FALSE(doc.IsModified()) << "a library edit changes nothing in the job";
    doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), 12, true, false);
    EXPECT_TRUE(doc.IsModified());
}

TEST(CombineParts, AMergeMarksTheJobModifiedNothingToMergeDoesNot) {
    CAnulexDoc doc;
    doc.AddRing(Disc("A", 100, 1));
    doc.AddRing(Disc("B", 120, 1));
    doc.CombineParts(CRing::kDisc);
    EXPECT_FALSE(doc.IsModified());
    doc.AddRing(Disc("C", 100, 2));
    EXPECT_EQ(doc.CombineParts(CRing::kDisc), 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST(MaterialChoice, CombinationsAreListedOncePerKeyWithTheFirstMaterialText) {
    CAnulexDoc doc;
    doc.AddRing(Ring("A", 100, 50, 1, "Steel", 10));
    doc.AddRing(Ring("B", 100, 50, 1, "STEEL", 10));
    doc.AddRing(Ring("C", 100, 50, 1, "steel", 12));
    QStringList keys, materials;
    std::vector<double> thicknesses;
    doc.CollectMaterialThicknesses(&keys, &materials, &thicknesses);
    EXPECT_EQ(materials, QStringList({"Steel", "steel"}));
    EXPECT_EQ(thicknesses, std::vector<double>({10, 12}));
    EXPECT_EQ(keys.size(), 2);
    doc.CollectMaterialThicknesses(nullptr, &materials, nullptr);
    EXPECT_EQ(materials.size(), 2);
}
