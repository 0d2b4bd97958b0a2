/*
 * Checks two operations of the job document: merging equal parts and applying or listing material
 * choices. The tests fill a document, call the operation, and compare its return value, the
 * entries left, and the modified flag or the stored result. Rings and discs share one list in the
 * document, so a merge of one kind can also shift the positions of the other. Positions matter
 * because a layout refers to its parts by index.
 */
#include "DocTestJob.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A copy of the compared fields, so the list can be checked without holding pointers into the
// document.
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

// Equal entries become the first one, with the sum of the quantities and the
// others' names and quantities collected behind its own remarks.
struct MergeCase {
    const char* name;
    // Fills an empty document; what it adds must merge completely, as the test expects a single
    // entry to be left.
    std::function<void(CAnulexDoc&)> fill;
    EPartKind kind;
    QString first;
    int quantity;
    QString remarks;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class CombineEqualEntries : public ::testing::TestWithParam<MergeCase> {};

TEST_P(CombineEqualEntries, BecomeOneEntry) {
    const MergeCase& c = GetParam();
    CAnulexDoc doc;
    c.fill(doc);
    // The return value is 1 for two equal entries and also for three, so it counts the merged
    // groups and not the entries that went away.
    EXPECT_EQ(doc.CombineParts(c.kind), 1);
    const auto e = Entries(doc);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].name, c.first);
    EXPECT_EQ(e[0].quantity, c.quantity);
    EXPECT_EQ(e[0].remarks, c.remarks);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombineEqualEntries,
                         ::testing::Values(MergeCase{"TwoEqualEntriesWithBothInTheRemarks",
                                                     [](CAnulexDoc& doc) {
                                                         // The quantities give 2 + 3 = 5. B is noted first,
                                                         // and A's own name with its old quantity 2 comes
                                                         // last. The text starts with a space because A has
                                                         // no remarks of its own in front of it.
                                                         doc.AddRing(Ring("A", 100, 50, 2));
                                                         doc.AddRing(Ring("B", 100, 50, 3));
                                                     },
                                                     EPartKind::Ring, "A", 5, " [B-3] [A-2]"},
                                           MergeCase{"ThreeEqualEntriesCollectInOrderAndKeepTheirOwnRemarks",
                                                     [](CAnulexDoc& doc) {
                                                         // The quantities give 1 + 2 + 4 = 7. The remarks
                                                         // grow from "first": a space, Q's remarks and [Q-2],
                                                         // then a space, R's empty remarks and [R-4], and
                                                         // finally [P-1]. R is added without material or
                                                         // thickness, so it joins the others only as long as
                                                         // the helper's defaults match "steel" and 10.
                                                         doc.AddRing(Disc("P", 80, 1, "steel", 10, "first"));
                                                         doc.AddRing(Disc("Q", 80, 2, "steel", 10, "q"));
                                                         doc.AddRing(Disc("R", 80, 4));
                                                     },
                                                     EPartKind::Disc, "P", 7, "first q[Q-2] [R-4] [P-1]"}),
                         [](const ::testing::TestParamInfo<MergeCase>& testCase) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // and underscores, so a new case must be named that way.
                             return std::string(testCase.param.name);
                         });

TEST(CombineParts, OnlyExactMaterialsAndSizesWithinToleranceCombine) {
    CAnulexDoc doc;
    // A and C merge because their inner diameters differ by only 0.0000001. B differs in the case
    // of its material, D in the inner diameter and E in the thickness, so these three stay
    // separate.
    doc.AddRing(Ring("A", 100, 50, 1, "Steel"));
    doc.AddRing(Ring("B", 100, 50, 1, "steel"));
    doc.AddRing(Ring("C", 100, 50.0000001, 1, "Steel"));
    doc.AddRing(Ring("D", 100, 51, 1, "Steel"));
    doc.AddRing(Ring("E", 100, 50, 1, "Steel", 12));
    EXPECT_EQ(doc.CombineParts(EPartKind::Ring), 1);
    const auto e = Entries(doc);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "A");
    EXPECT_EQ(e[0].quantity, 2);
    // The merged entry keeps the first one's exact size; 50 and 50.0000001 are not averaged.
    EXPECT_EQ(doc.GetRingAt(0)->GetInnerDiameter(), 50.0);
    EXPECT_EQ(e[1].name, "B");
    EXPECT_EQ(e[2].name, "D");
    EXPECT_EQ(e[3].name, "E");
}

// A job with a result: one ring placed on the plate, then two discs.
// Combining them moves the ring behind and clears the result, as the
// layout's index 0 would then name the disc; nothing equal keeps both.
struct ReorderCase {
    const char* name;
    // Diameter of the second disc; 80 makes it equal to the first one, another value keeps them
    // apart.
    double secondDisc;
    // Expected return value of CombineParts: 1 for a merge, 0 when nothing was equal.
    int combined;
    QStringList names;
    bool keepsResult;
};

void PrintTo(const ReorderCase& c, std::ostream* os) {
    *os << c.name;
}

class CombineWithResult : public ::testing::TestWithParam<ReorderCase> {};

TEST_P(CombineWithResult, OrderAndResultFollowWhetherEntriesMerged) {
    const ReorderCase& c = GetParam();
    CAnulexDoc doc;
    // The plate and the ring have to be in the document before the layout is made: the layout
    // takes the plate's pointer, and its part refers to index 0, which is R at this point.
    doc.AddStock(Plate("P", 1000, 1000, 1));
    doc.AddRing(Ring("R", 300, 100, 1));
    doc.AddRing(Disc("D1", 80, 1));
    doc.AddRing(Disc("D2", c.secondDisc, 1));
    CPatternRingArray parts;
    parts.push_back(std::make_unique<CPatternRing>(150, 150, 0));
    doc.GetJob().GetResult().AddLayout(
        std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 1, std::move(parts), true));

    EXPECT_EQ(doc.CombineParts(EPartKind::Disc), c.combined);
    QStringList names;
    for (const Entry& e : Entries(doc))
        names << e.name;
    // After a merge the combined disc stands in front, so R moves from index 0 to index 1. Without
    // one the order is as added.
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(doc.HasResults(), c.keepsResult);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombineWithResult,
    ::testing::Values(
        ReorderCase{"MergingMovesTheOtherKindBehindAndClearsTheResult", 80, 1, {"D1", "R"}, false},
        ReorderCase{"NothingEqualKeepsOrderAndResult", 90, 0, {"R", "D1", "D2"}, true}),
    [](const ::testing::TestParamInfo<ReorderCase>& testCase) { return std::string(testCase.param.name); });

TEST(MaterialChoice, SameChoiceChangesNothingAndPerJobMaterialOverwritesAll) {
    CAnulexDoc doc;
    doc.AddRing(Ring("A", 100, 50, 1, "Alu", 3));
    doc.AddStock(Plate("P", 100, 100, 1, "Alu", 3));
    // Makes the document agree with the true passed as third argument below, so that the first
    // call really repeats the current state.
    doc.SetMaterialPerStock(true);
    EXPECT_EQ(
        doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), doc.GetDefaultThickness(), true, false), 0);
    // The last argument alone turns the return value from 0 to 1, although material, thickness and
    // mode are the same. The ring's material must survive this.
    EXPECT_EQ(doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), doc.GetDefaultThickness(), true, true),
              1)
        << "the library changed while the dialog was open";
    EXPECT_EQ(doc.GetRingAt(0)->GetMaterial(), "Alu");

    // With false as third argument the choice applies to the whole job: the ring goes from Alu to
    // SS304 and the plate from thickness 3 to 6. Repeating the call finds nothing left to change
    // and gives 0.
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
    // The same kind of call returns 1 in the test above, so the return value and the modified flag
    // are separate answers: one reports a change to react to, the other a change in the job.
    doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), doc.GetDefaultThickness(), true, true);
    EXPECT_FALSE(doc.IsModified()) << "a library edit changes nothing in the job";
    doc.ApplyDefaultMaterialChoice(doc.GetDefaultMaterial(), 12, true, false);
    EXPECT_TRUE(doc.IsModified());
}

TEST(CombineParts, AMergeMarksTheJobModifiedNothingToMergeDoesNot) {
    CAnulexDoc doc;
    doc.AddRing(Disc("A", 100, 1));
    doc.AddRing(Disc("B", 120, 1));
    doc.CombineParts(EPartKind::Disc);
    // This also shows that AddRing by itself leaves the flag off, so the flag found after the
    // second call comes from the merge.
    EXPECT_FALSE(doc.IsModified());
    doc.AddRing(Disc("C", 100, 2));
    EXPECT_EQ(doc.CombineParts(EPartKind::Disc), 1);
    EXPECT_TRUE(doc.IsModified());
}

// The key ignores the case of the material but includes the thickness: Steel 10 and STEEL 10 share
// one entry under the first spelling, steel 12 gets its own. CombineParts is stricter and keeps
// Steel and steel apart.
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
    // A null list is skipped. The size is 2 again and not 4, so the list passed in is refilled and
    // not appended to.
    doc.CollectMaterialThicknesses(nullptr, &materials, nullptr);
    EXPECT_EQ(materials.size(), 2);
}
