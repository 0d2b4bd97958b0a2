/*
 * Checks each kind of measure: its initial settings, its unit list, its conversions and its texts.
 * A measure object holds a value in the kind's base unit, and reading, formatting or parsing
 * converts between that and a named or the current unit. Unit, precision and compact form are
 * shared by all objects of a kind, while the value belongs to the object. The tests therefore
 * change shared state through the registry and count on starting from the initial settings.
 */
#include "foundation/units/MeasureKinds.h"

#include "UnitTestState.h"
#include "foundation/units/MeasureRegistry.h"
#include "support/QStringPrinter.h"

#include <type_traits>

namespace {

// Returns the registry's own object, so changes made through it are seen by later lookups. An
// unknown name yields Length and not an error, so a misspelt name would quietly test the wrong
// kind.
CMeasureBase& Kind(const char* name) {
    return *FindMeasureKind(QString::fromLatin1(name));
}

using MeasureKindsTest = UnitStateTest;

} // namespace

TEST_F(MeasureKindsTest, InitialSettings) {
    // Base and current unit can differ from the start: Area stores square millimetres but shows
    // square metres. Currency alone starts with two decimals and no compact form.
    const struct {
        const char* kind;
        const char* base;
        const char* unit;
        int precision;
        int compact;
    } cases[] = {
        {"Length", "mm", "mm", 3, 1},
        {"Area", "Sqmm", "Sqm", 3, 1},
        {"Time", "sec", "sec", 3, 1},
        {"Volume", "lit", "lit", 3, 1},
        {"Weight", "g", "g", 3, 1},
        {"Qty", "unit", "unit", 3, 1},
        {"Currency", "Rs", "Rs", 2, 0},
        {"WtPerLen", "kg/m", "kg/m", 3, 1},
        {"Angle", "deg", "deg", 1, 1},
        {"Temperature", "celsius", "celsius", 1, 1},
        {"WtPerArea", "kg/Sqm", "kg/Sqm", 3, 1},
    };
    for (const auto& c : cases) {
        CMeasureBase& k = Kind(c.kind);
        EXPECT_EQ(k.GetKindName(), c.kind);
        EXPECT_EQ(k.GetBaseUnit(), c.base) << c.kind;
        EXPECT_EQ(k.GetCurrentUnit(), c.unit) << c.kind;
        EXPECT_EQ(k.GetPrecision(), c.precision) << c.kind;
        EXPECT_EQ(k.GetCompactForm(), c.compact) << c.kind;
        EXPECT_EQ(k.GetFlag(), 0) << c.kind;
    }
}

TEST_F(MeasureKindsTest, FindMeasureKindIgnoresCaseAndFallsBackToLength) {
    EXPECT_EQ(FindMeasureKind("area")->GetKindName(), "Area");
    EXPECT_EQ(FindMeasureKind("WTPERAREA")->GetKindName(), "WtPerArea");
    EXPECT_EQ(FindMeasureKind("")->GetKindName(), "Length");
    EXPECT_EQ(FindMeasureKind("Thickness")->GetKindName(), "Length");
    // Both spellings give the same object, not two equal ones.
    EXPECT_EQ(FindMeasureKind("length"), FindMeasureKind("Length"));
}

TEST_F(MeasureKindsTest, MeasureListOrder) {
    QList<CMeasureBase*> kinds;
    BuildMeasureList(kinds);
    QStringList names;
    for (const CMeasureBase* k : kinds)
        names << k->GetKindName();
    // The order matters beyond display: the custom unit system string lists its parts in this same
    // order.
    EXPECT_EQ(names.join(','),
              "Qty,Length,Area,Time,Volume,Weight,WtPerLen,Angle,Temperature,Currency,WtPerArea");
    // Taken before the list is freed, because freeing also empties it.
    const CMeasureBase* first = kinds.first();
    FreeMeasureList(kinds);
    EXPECT_TRUE(kinds.isEmpty());
    EXPECT_EQ(first->GetKindName(), "Qty"); // the objects outlive the list
}

TEST_F(MeasureKindsTest, UnitLists) {
    // The two entries already present show that units are appended, and that the result is the
    // size of the whole list: 2 + 6 = 8.
    QStringList units = {"a", "b"};
    EXPECT_EQ(Kind("Length").GetUnitList(units), 8);
    EXPECT_EQ(units.mid(2).join(','), "mm,inchDecimal,inch,m,ftDecimal,ft");
    const struct {
        const char* kind;
        const char* units;
    } cases[] = {
        {"Area", "Sqm,Sqft,Sqin,Sqcm,Sqmm"},
        {"Time", "sec,minute,hour"},
        {"Volume", "ml,lit"},
        {"Weight", "g,lbs,kg"},
        {"Qty", "unit,dozen"},
        {"Currency", "Rs"},
        {"WtPerLen", "kg/m,kg/ft,lbs/ft"},
        {"Angle", "deg,rad"},
        {"Temperature", "Fahrenheit,celsius"},
        {"WtPerArea", "kg/Sqm,kg/Sqft,lbs/Sqft"},
    };
    for (const auto& c : cases) {
        QStringList list;
        Kind(c.kind).GetUnitList(list);
        EXPECT_EQ(list.join(','), c.units) << c.kind;
    }
}

// Every unit both ways: a base value read in the unit, and the same number
// set in the unit giving the base value back.
TEST_F(MeasureKindsTest, ConversionsBothWays) {
    // The unit names in some rows differ in case from those offered, such as "INCH", since lookup
    // ignores case. Weight per length is stored in kg/m, so 1000 kg/m reads as 1000 * 0.3048 =
    // 304.8 kg/ft.
    const struct {
        const char* kind;
        const char* unit;
        double base;
        double inUnit;
    } cases[] = {
        {"Length", "mm", 12.5, 12.5},
        {"Length", "inch", 25.4, 1},
        {"Length", "INCH", 25.4, 1},
        {"Length", "inchDecimal", 25.4, 1},
        {"Length", "m", 25.4, 0.0254},
        {"Length", "ft", 304.8, 1},
        {"Length", "ftDecimal", 609.6, 2},
        {"Area", "Sqmm", 5, 5},
        {"Area", "Sqm", 2000000, 2},
        {"Area", "Sqft", 92903.04, 1},
        {"Area", "Sqin", 645.16, 1},
        {"Area", "Sqcm", 250, 2.5},
        {"Time", "sec", 7, 7},
        {"Time", "minute", 90, 1.5},
        {"Time", "hour", 7200, 2},
        {"Volume", "ml", 1.5, 1500},
        {"Volume", "lit", 1.5, 1.5},
        {"Weight", "g", 3, 3},
        {"Weight", "kg", 2500, 2.5},
        {"Weight", "lbs", 1000 / 2.20462262, 1},
        {"Qty", "unit", 24, 24},
        {"Qty", "dozen", 24, 2},
        {"WtPerLen", "kg/m", 4, 4},
        {"WtPerLen", "kg/ft", 1000, 304.8},
        {"WtPerLen", "lbs/ft", 671.9689745759999 / 1000,
         671.9689745759999 / 1000 * 304.8 * 2.20462262 / 1000},
        {"Angle", "deg", 90, 90},
        {"Angle", "rad", 180, 3.141592653589793},
        {"Temperature", "Fahrenheit", 100, 212},
        {"Temperature", "Celsius", 21, 21},
        {"Temperature", "celsius", 21, 21},
        {"WtPerArea", "kg/Sqm", 8, 8},
        {"WtPerArea", "kg/Sqft", 10.76391041671, 1},
        {"WtPerArea", "lbs/Sqft", 1000 * 1000 / 204816.1434507648,
         1000 * 1000 / 204816.1434507648 * 2.20462262 / 10.76391041671},
    };
    for (const auto& c : cases) {
        CMeasureBase& k = Kind(c.kind);
        k.SetBaseValue(c.base);
        // The margin grows with the expected value, but stays at 1e-9 for values below 1, where a
        // purely relative margin would become too tight.
        EXPECT_NEAR(k.GetValueInUnit(c.unit), c.inUnit, 1e-9 * std::max(1.0, std::abs(c.inUnit)))
            << c.kind << " " << c.unit;
        // Overwrites the value first, so that a setter that did nothing would leave -1 and fail,
        // not pass on the value from the reading half.
        k.SetBaseValue(-1);
        k.SetValueInUnit(c.inUnit, c.unit);
        EXPECT_NEAR(k.GetBaseValue(), c.base, 1e-9 * std::max(1.0, std::abs(c.base)))
            << c.kind << " " << c.unit;
    }
}

TEST_F(MeasureKindsTest, ExactConstantsWhereTheyMatter) {
    CMeasureBase& weight = Kind("Weight");
    weight.SetValueInUnit(1, "lbs");
    // Compared exactly, so the order of operations counts: dividing first and then multiplying by
    // 1000 may differ in the last bit from 1000 / 2.20462262.
    EXPECT_EQ(weight.GetBaseValue(), (1 / 2.20462262) * 1000);
    CMeasureBase& temperature = Kind("Temperature");
    temperature.SetValueInUnit(212, "Fahrenheit");
    // (212 - 32) * 5 / 9 = 100, with no rounding error allowed.
    EXPECT_EQ(temperature.GetBaseValue(), 100);
    CMeasureBase& wpl = Kind("WtPerLen");
    wpl.SetValueInUnit(1, "lbs/ft");
    EXPECT_EQ(wpl.GetBaseValue(), 1000 / 671.9689745759999);
}

TEST_F(MeasureKindsTest, UnknownUnits) {
    // Reading: Area, Time and Volume give the base value, the others 0.
    const struct {
        const char* kind;
        double read;
    } cases[] = {
        {"Length", 0},   {"Area", 5},  {"Time", 5},        {"Volume", 5},    {"Weight", 0},   {"Qty", 0},
        {"WtPerLen", 0}, {"Angle", 0}, {"Temperature", 0}, {"WtPerArea", 0}, {"Currency", 5},
    };
    for (const auto& c : cases) {
        CMeasureBase& k = Kind(c.kind);
        k.SetBaseValue(5);
        EXPECT_EQ(k.GetValueInUnit("furlong"), c.read) << c.kind;
        // Currency is left out because it takes the number whatever the unit is called.
        if (QLatin1String(c.kind) != QLatin1String("Currency")) {
            k.SetValueInUnit(9, "furlong"); // setting leaves the value alone
            EXPECT_EQ(k.GetBaseValue(), 5) << c.kind;
        }
    }
    CMeasureBase& length = Kind("Length");
    length.SetBaseValue(25.4);
    // The unknown unit reads as 0, and compact form drops the decimals.
    EXPECT_EQ(length.FormatInUnit("furlong"), "0");
}

// Currency has no conversion: the number is stored as given under every unit name. The name still
// matters, because setting a value also sets the current unit.
TEST_F(MeasureKindsTest, CurrencySetsItsUnit) {
    CMeasureBase& currency = Kind("Currency");
    currency.SetValueInUnit(12.5, "rs");
    EXPECT_EQ(currency.GetBaseValue(), 12.5);
    // "rs" matches the offered "Rs" apart from case and is kept as typed.
    EXPECT_EQ(currency.GetCurrentUnit(), "rs");
    currency.SetValueInUnit(12.5, "EUR");
    EXPECT_EQ(currency.GetBaseValue(), 12.5);
    // "EUR" is not offered, so the unit goes back to "Rs" and does not stay at the earlier "rs".
    EXPECT_EQ(currency.GetCurrentUnit(), "Rs");
    EXPECT_EQ(currency.GetValueInUnit("anything"), 12.5);
}

TEST_F(MeasureKindsTest, SettingsAreSharedByEveryObjectOfAKind) {
    Kind("Length").SetBaseValue(0);
    // A separate object, not the registry's. Its settings must reach the registry's Length, while
    // its value must not.
    CMeasureLengthMm local;
    local.SetUnitSettings("inch", 3, 1);
    EXPECT_EQ(Kind("Length").GetCurrentUnit(), "inch");
    local.SetBaseValue(34.925);
    // Precision 3 means eighths: 34.925 mm is 1.375 inches, or 1 3/8.
    EXPECT_EQ(local.Format(), "1 3/8\"");
    EXPECT_EQ(Kind("Length").GetBaseValue(), 0); // values are not shared
    local.SetCompactForm(0);
    EXPECT_EQ(local.Format(), "1 3/8\""); // 3/8 at D = 8 needs no reduction
    local.SetUnitSettings("inch", 5, 0);
    // Precision 5 means 32nds, so 0.375 is 12/32, and compact form 0 leaves it unreduced.
    EXPECT_EQ(local.Format(), "1 12/32\"");
    static_assert(std::is_base_of_v<CMeasureBase, CMeasureLengthMm>);
}

TEST_F(MeasureKindsTest, PrecisionIsKeptWithinZeroToFive) {
    CMeasureBase& length = Kind("Length");
    // Under inches the precision is a power of two: the denominator is 2 to that power, so 3 gives
    // 8 and 5 gives 32. The limits 0 to 5 therefore keep it between 1 and 32, and the extreme ints
    // show that clamping comes before the power is taken.
    const struct {
        int given;
        int kept;
        int denominator;
    } cases[] = {{0, 0, 1},  {3, 3, 8},          {5, 5, 32}, {-1, 0, 1}, {-2147483647 - 1, 0, 1},
                 {6, 5, 32}, {2147483647, 5, 32}};
    for (const auto& c : cases) {
        length.SetUnitSettings("inch", c.given, 1);
        EXPECT_EQ(length.GetPrecision(), c.kept) << c.given;
        EXPECT_EQ(GetFractionDenominator(), c.denominator) << c.given;
        length.SetBaseValue(34.925);
        EXPECT_FALSE(length.Format().isEmpty());
    }
}

TEST_F(MeasureKindsTest, AUnitTheKindDoesNotOfferKeepsTheCurrentUnit) {
    CMeasureBase& length = Kind("Length");
    length.SetUnitSettings("inch", 2, 1);
    // Only the unit is refused. The precision and compact form of the same call still take effect.
    length.SetUnitSettings("Sqft", 4, 0);
    EXPECT_EQ(length.GetCurrentUnit(), "inch");
    EXPECT_EQ(length.GetPrecision(), 4);
    EXPECT_EQ(length.GetCompactForm(), 0);
    CMeasureBase& temperature = Kind("Temperature");
    temperature.SetUnitSettings("Celsius", 1, 1); // offered, in another case: kept as given
    EXPECT_EQ(temperature.GetCurrentUnit(), "Celsius");
}

TEST_F(MeasureKindsTest, LengthFormsPerUnit) {
    CMeasureBase& length = Kind("Length");
    // FormatInUnit takes the unit from its argument but the precision from the shared settings, so
    // 5 means five decimals for decimal units and 32nds for "inch" and "ft".
    length.SetUnitSettings("mm", 5, 1);
    length.SetBaseValue(1000);
    // 1000 / 25.4 = 39.37008; the fraction is 11.84 of 32, which rounds to 12/32 and reduces to
    // 3/8.
    EXPECT_EQ(length.FormatInUnit("inch"), "39 3/8\"");
    // The same 39 3/8 inches, split into 3 feet (36 inches) and 3 3/8.
    EXPECT_EQ(length.FormatInUnit("ft"), "3' 3 3/8\"");
    EXPECT_EQ(length.FormatInUnit("inchDecimal"), "39.37008");
    EXPECT_EQ(length.FormatInUnit("ftDecimal"), "3.28084");
    EXPECT_EQ(length.FormatInUnit("m"), "1");
    EXPECT_EQ(length.FormatInUnit("mm"), "1000");

    length.ParseInUnit("1 1/2\"", "inch");
    EXPECT_DOUBLE_EQ(length.GetBaseValue(), 38.1);
    length.ParseInUnit("4' 6 1/2\"", "inch"); // a foot mark is feet under inches too
    // 4 * 12 + 6.5 = 54.5 inches, and 54.5 * 25.4 = 1384.3.
    EXPECT_DOUBLE_EQ(length.GetBaseValue(), 1384.3);
    // The inch mark may be left out after the feet: 5 * 12 + 6 = 66 inches, or 1676.4 mm.
    length.ParseInUnit("5' 6", "FT");
    EXPECT_DOUBLE_EQ(length.GetBaseValue(), 1676.4);
    length.ParseInUnit("1.5", "inchDecimal");
    EXPECT_DOUBLE_EQ(length.GetBaseValue(), 38.1);
    length.ParseInUnit("2", "ftDecimal");
    EXPECT_DOUBLE_EQ(length.GetBaseValue(), 609.6);
    length.ParseInUnit("0.5", "m");
    EXPECT_DOUBLE_EQ(length.GetBaseValue(), 500);
    length.ParseInUnit("1e308", "m"); // overflows in the conversion: 0, not infinity
    EXPECT_EQ(length.GetBaseValue(), 0);
    // A text that reads as not-a-number is stored as 0, so it cannot spread through later sums.
    length.ParseInUnit("nan", "mm");
    EXPECT_EQ(length.GetBaseValue(), 0);
}

// Every number in the program's form is a length under "inch" too (the
// CSV import takes them so): an exponent is no text after a whole number.
TEST_F(MeasureKindsTest, PlainNumbersInEveryFormAreThatManyInches) {
    CMeasureBase& length = Kind("Length");
    const struct {
        const char* text;
        double millimetres;
    } cases[] = {
        {"1e3", 25400.0}, {" -2e1 ", -508.0}, {"2.5", 63.5},  {"7", 177.8},
        {"1 1/2", 38.1},  {"3/4\"", 19.05},   {"1e308", 0.0}, // overflows in the conversion
    };
    for (const auto& c : cases) {
        // Values are in inches, so "1e3" is 1000 * 25.4 = 25400 mm; taken as "1" followed by text
        // it would give 25.4.
        length.ParseInUnit(c.text, "inch");
        EXPECT_DOUBLE_EQ(length.GetBaseValue(), c.millimetres) << c.text;
    }
}

TEST_F(MeasureKindsTest, OtherKindsFormatAndParseDecimals) {
    CMeasureBase& area = Kind("Area");
    area.SetBaseValue(1500000);
    EXPECT_EQ(area.Format(), "1.5");
    area.SetCompactForm(0);
    EXPECT_EQ(area.Format(), "1.500");
    // Text after the number is ignored, and the number is taken in the current unit: 2.25 *
    // 1000000 = 2250000.
    area.Parse("2.25 Sqm");
    EXPECT_EQ(area.GetBaseValue(), 2250000);
    CMeasureBase& time = Kind("Time");
    time.ParseInUnit("1.5", "hour");
    // 1.5 * 3600 seconds.
    EXPECT_EQ(time.GetBaseValue(), 5400);
    time.SetValue(12);
    EXPECT_EQ(time.GetValue(), 12);
    EXPECT_EQ(time.GetBaseValue(), 12);
}

TEST_F(MeasureKindsTest, BaseValueTexts) {
    CMeasureBase& length = Kind("Length");
    // Inches are chosen so that a conversion would show: 25.4 read as inches would be stored as
    // 645.16.
    length.SetUnitSettings("inch", 5, 1);
    length.ParseBaseValue(" 25.4 ");
    EXPECT_EQ(length.GetBaseValue(), 25.4); // no conversion
    // Six decimals, whatever precision and compact form are set.
    EXPECT_EQ(length.FormatBaseValue(), "25.400000");
    length.ParseBaseValue("x");
    EXPECT_EQ(length.GetBaseValue(), 0);
    EXPECT_EQ(CMeasureBase::FormatNumber(2.5, 3, 0), "2.500");
}

TEST_F(MeasureKindsTest, LengthAreaFlags) {
    SetLengthAreaFlags();
    QList<CMeasureBase*> kinds;
    BuildMeasureList(kinds);
    for (const CMeasureBase* k : kinds) {
        // Only these two kinds may carry the flag; the loop also proves that the others stay at 0.
        const bool listed = k->GetKindName() == "Length" || k->GetKindName() == "Area";
        EXPECT_EQ(k->GetFlag(), listed ? 1 : 0) << k->GetKindName().toStdString();
    }
}

// These calls take and return plain numbers, using the object only for its kind and settings. Code
// may thus convert through a shared registry object without disturbing the value it holds.
TEST_F(MeasureKindsTest, ConversionsThroughValuesLeaveTheObjectsValueAlone) {
    Kind("Length").SetUnitSettings("inch", 5, 1);
    Kind("Weight").SetUnitSettings("lbs", 3, 1);
    Kind("Area").SetUnitSettings("Sqft", 3, 1);
    const struct {
        const char* kind;
        double base;
        const char* text;
        const char* typed;
        double typedBase;
    } cases[] = {
        {"Length", 40, "1 9/16\"", "1 1/2\"", 38.1},
        {"Weight", 1000, "2.205", "1", 1000 / 2.20462262},
        {"Area", 92903.04, "1", "2", 2 * 92903.04},
        {"Currency", 101.5, "101.50", "3", 3},
    };
    for (const auto& c : cases) {
        CMeasureBase& k = Kind(c.kind);
        // A marker that no row produces, so a call that stored its result would be caught by the
        // last check of the loop.
        k.SetBaseValue(-7);
        // For Length, 40 / 25.4 = 1.5748 inches; 0.5748 is 18.39 of 32, rounds to 18/32 and
        // reduces to 9/16.
        EXPECT_EQ(k.FormatBase(c.base), c.text) << c.kind;
        EXPECT_NEAR(k.ParseToBase(c.typed), c.typedBase, 1e-9) << c.kind;
        // Goes to the current unit and back, unrounded, so the small margin holds although the
        // texts above are rounded.
        EXPECT_NEAR(k.CurrentUnitToBase(k.BaseToCurrentUnit(c.base)), c.base, 1e-9) << c.kind;
        EXPECT_EQ(k.GetBaseValue(), -7) << c.kind;
    }
    CMeasureBase& length = Kind("Length");
    EXPECT_EQ(length.FormatBaseInUnit(304.8, "ft"), "1' 0\"");
    EXPECT_DOUBLE_EQ(length.ParseToBaseInUnit("5' 6", "ft"), 1676.4);
    // Two signs make no number, and such text reads as 0.
    EXPECT_DOUBLE_EQ(length.ParseToBase("--2"), 0);
    // A unit the kind does not offer reads nothing, whatever the object holds.
    EXPECT_EQ(length.ParseToBaseInUnit("5", "Sqft"), 0);
    EXPECT_EQ(length.GetBaseValue(), -7);
}

TEST_F(MeasureKindsTest, CloneIsOfTheSameKindAndValue) {
    QList<CMeasureBase*> kinds;
    BuildMeasureList(kinds);
    for (const CMeasureBase* kind : kinds) {
        // The caller owns the copy through the unique_ptr, whereas the pointers in the list belong
        // to the registry.
        const std::unique_ptr<CMeasureBase> copy = kind->Clone();
        EXPECT_EQ(copy->GetKindName(), kind->GetKindName());
        EXPECT_EQ(copy->GetBaseValue(), kind->GetBaseValue());
        // The copy must be a new object; handing out the registry's own would make a change to the
        // copy's value visible everywhere.
        EXPECT_NE(copy.get(), FindMeasureKind(kind->GetKindName()));
    }
}
