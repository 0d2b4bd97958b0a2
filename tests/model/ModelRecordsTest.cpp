/*
 * Checks the plain records of the model: part entries, plates, their shared group key, lookup by
 * name and the default values. Each test builds its records directly, without a document or a
 * file. The two helpers fix everything but the values under test, and both use steel of thickness
 * 10, so their parts and plates fall into the same group.
 */
#include "model/CDefaultInfo.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "model/LengthText.h"
#include "model/MaterialGroupKey.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.141592653589793;

// The kind is passed apart from the diameters, so a disc has to be given an inner diameter of 0 by
// the caller.
CRing MakeRing(EPartKind kind, double od, double id) {
    return CRing("R", od, id, 1, "steel", 10.0, "", {}, 0.0, kind, 0);
}

// The plate is 2000 by 1000; the margins come in the order left, right, top, bottom.
CStock MakePlate(double lm, double rm, double tm, double bm) {
    return CStock("P", 2000, 1000, 1, "", "", 10, "steel", {}, 0, lm, rm, tm, bm, 0);
}

} // namespace

TEST(CRing, Defaults) {
    const CRing ring;
    EXPECT_EQ(ring.GetKind(), EPartKind::Ring);
    EXPECT_EQ(ring.GetQuantity(), 0);
    EXPECT_EQ(ring.GetNestedQuantity(), 0);
    // The list starts with eight empty texts, not as an empty list, so indexes 0 to 7 can be read
    // at once.
    EXPECT_EQ(ring.GetCustomValues(), QStringList(8, QString()));
}

TEST(CRing, ConstructorTakesValuesInItsOrder) {
    // Many neighbouring arguments are plain numbers or texts that the compiler would let trade
    // places, so each gets a value of its own.
    const CRing ring("A", 100, 40, 3, "alu", 6, "rem", {"c1"}, 2.5, EPartKind::Ring, 7);
    EXPECT_EQ(ring.GetName(), "A");
    EXPECT_EQ(ring.GetMaterial(), "alu");
    EXPECT_EQ(ring.GetThickness(), 6.0);
    EXPECT_EQ(ring.GetRemarks(), "rem");
    EXPECT_EQ(ring.GetValue(), 2.5);
    EXPECT_EQ(ring.GetPriority(), 7);
    EXPECT_EQ(ring.GetCustomValues().value(0), "c1");
    EXPECT_EQ(ring.GetNestedQuantity(), 0);
}

TEST(CRing, Areas) {
    // For the ring this is pi / 4 x (250000 - 90000), about 125664: the hole is taken off the full
    // disc.
    EXPECT_DOUBLE_EQ(MakeRing(EPartKind::Ring, 500, 300).GetArea(), kPi / 4 * (500.0 * 500 - 300.0 * 300));
    EXPECT_DOUBLE_EQ(MakeRing(EPartKind::Disc, 250, 0).GetArea(), kPi / 4 * 250.0 * 250);
}

TEST(CRing, SetCustomValuesKeepsExactlyEight) {
    struct Case {
        int given;
        int kept;
    };
    for (const Case c : {Case{10, 8}, Case{3, 3}, Case{0, 0}, Case{8, 8}}) {
        QStringList values;
        for (int i = 0; i < c.given; ++i)
            values.append(QString::number(i));
        CRing ring;
        ring.SetCustomValues(values);
        ASSERT_EQ(ring.GetCustomValues().size(), 8);
        // With 3 given, indexes 0 to 2 hold "0" to "2" and the rest are empty; with 10 given, "8"
        // and "9" are dropped.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(ring.GetCustomValues()[i], i < c.kept ? QString::number(i) : QString()) << c.given;
    }
}

TEST(CStock, SetCustomValuesKeepsExactlyFour) {
    CStock plate;
    plate.SetCustomValues({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(plate.GetCustomValues(), (QStringList{"a", "b", "c", "d"}));
    // The second call replaces the whole list, so the earlier "b", "c" and "d" must not show
    // through.
    plate.SetCustomValues({"x"});
    EXPECT_EQ(plate.GetCustomValues(), (QStringList{"x", "", "", ""}));
}

TEST(CRing, DescriptionLeavesOutTheHoleOfADisc) {
    // The expected text is built with LengthText, so the test does not depend on how lengths are
    // formatted.
    const QString od = LengthText(250);
    EXPECT_EQ(MakeRing(EPartKind::Disc, 250, 0).GetDescription(), "Name : R\nOD : " + od);
    EXPECT_EQ(MakeRing(EPartKind::Ring, 250, 100).GetDescription(),
              "Name : R\nOD : " + od + "\nID : " + LengthText(100));
}

TEST(CStock, UsableSizeAndMargins) {
    const CStock plate = MakePlate(10, 10, 20, 20);
    // 2000 - 10 - 10 = 1980 and 1000 - 20 - 20 = 960, which multiply to 1900800, while GetArea
    // ignores the margins.
    EXPECT_EQ(plate.GetUsableLength(), 1980.0);
    EXPECT_EQ(plate.GetUsableWidth(), 960.0);
    EXPECT_EQ(plate.GetUsableArea(), 1900800.0);
    EXPECT_EQ(plate.GetArea(), 2000000.0);
    EXPECT_TRUE(plate.HasMargins());
    // Margins this small count as none, so the check works with a tolerance and not against exact
    // zero. A single real margin is enough, as the last case shows.
    EXPECT_FALSE(MakePlate(2e-6, 2e-6, 2e-6, 2e-6).HasMargins());
    EXPECT_FALSE(MakePlate(0, 0, 0, 0).HasMargins());
    EXPECT_TRUE(MakePlate(0, 0, 0, 1).HasMargins());
}

TEST(CStock, ConstructorTakesValuesInItsOrder) {
    // The four margins are 1, 2, 3 and 4, so a swapped pair would show. The spare number and used
    // quantity are not arguments and start at 0.
    const CStock plate("S", 10, 20, 3, "rem", "loc", 4, "alu", {"c"}, 9.5, 1, 2, 3, 4, 6);
    EXPECT_EQ(plate.GetRemarks(), "rem");
    EXPECT_EQ(plate.GetLocation(), "loc");
    EXPECT_EQ(plate.GetCostPerPlate(), 9.5);
    EXPECT_EQ(plate.GetLeftMargin(), 1.0);
    EXPECT_EQ(plate.GetRightMargin(), 2.0);
    EXPECT_EQ(plate.GetTopMargin(), 3.0);
    EXPECT_EQ(plate.GetBottomMargin(), 4.0);
    EXPECT_EQ(plate.GetPriority(), 6);
    EXPECT_EQ(plate.GetSpareNumber(), 0.0);
    EXPECT_EQ(plate.GetUsedQuantity(), 0);
}

TEST(GroupKey, MaterialAndThicknessStayApart) {
    struct Case {
        const char* materialA;
        double thicknessA;
        const char* materialB;
        double thicknessB;
        bool same;
    };
    const Case cases[] = {
        {"Steel", 10, "STEEL", 10, true},   // case does not matter
        {"Steel", 10, "Steel ", 10, false}, // a trailing blank does
        {"A1", 2, "A", 12, false},          // the text pieces cannot run together
        {"Steel", 10, "Steel", 12, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeMaterialGroupKey(c.materialA, c.thicknessA) ==
                      MakeMaterialGroupKey(c.materialB, c.thicknessB),
                  c.same)
            << c.materialA << " / " << c.materialB;
    }
    const QString key = MakeMaterialGroupKey("Steel", 10);
    // The key is the material in lower case, the separator and the thickness as LengthText writes
    // it. A change to that format therefore changes the keys too.
    EXPECT_EQ(key, "steel" + QString(QChar(kGroupKeySeparator)) + LengthText(10));
}

TEST(GroupKey, PartsAndPlatesUseTheSameKey) {
    // The sizes differ in kind and value, yet the keys agree: only material and thickness decide
    // which parts go with which plates.
    EXPECT_EQ(MakeRing(EPartKind::Ring, 100, 50).GetGroupKey(), MakePlate(0, 0, 0, 0).GetGroupKey());
}

TEST(FindStockByName, FirstExactMatch) {
    CStockArray plates;
    plates.push_back(std::make_unique<CStock>("A", 1, 1, 1, "", "", 1, "", QStringList{}, 0, 0, 0, 0, 0, 0));
    plates.push_back(std::make_unique<CStock>("B", 1, 1, 1, "", "", 1, "", QStringList{}, 0, 0, 0, 0, 0, 0));
    // This second "B" differs in length only; the lookup must return the one at index 1 before it.
    plates.push_back(std::make_unique<CStock>("B", 2, 1, 1, "", "", 1, "", QStringList{}, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(FindStockByName(plates, "B"), plates[1].get());
    // Case counts here, unlike in the group key, and a miss gives a null pointer that callers have
    // to check.
    EXPECT_EQ(FindStockByName(plates, "b"), nullptr);
}

TEST(CDefaultInfo, Defaults) {
    const CDefaultInfo defaults;
    // A new job, and one opened from an empty file, starts with this material.
    EXPECT_EQ(defaults.GetMaterial(), "steel");
    EXPECT_EQ(defaults.GetThickness(), 10.0);
    EXPECT_FALSE(defaults.IsMaterialPerStock());
    EXPECT_TRUE(defaults.GetSecondFlag());
}
