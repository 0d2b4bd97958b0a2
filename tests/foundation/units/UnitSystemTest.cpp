/*
 * Checks how a text selects the unit system, how the settings are written back as text, and the
 * shortcuts that format in the current units. Applying a system changes the settings shared by all
 * measures, while CUnitSettings remembers which mode is in force. The mode decides what is stored:
 * a bare name for the standard systems, or every kind's settings for a custom one.
 */
#include "foundation/units/UnitSystem.h"

#include "UnitTestState.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/Profile.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

namespace {

// The registry's object, so it shows what ApplyUnitSystem has just set.
CMeasureBase& Kind(const char* name) {
    return *FindMeasureKind(QString::fromLatin1(name));
}

// "unit:precision:compact" of a kind.
QString Setting(const char* kind) {
    const CMeasureBase& k = Kind(kind);
    return k.GetCurrentUnit() + ':' + QString::number(k.GetPrecision()) + ':' +
           QString::number(k.GetCompactForm());
}

// Parts are closed by "@" and follow the measure list's order; in each, ":" separates kind, unit,
// precision and compact form. A mismatch here would mean that the stored format has changed.
const char kMetricCustom[] = "CUS@Qty:unit:3:1@Length:mm:1:1@Area:Sqm:3:1@Time:hour:3:1@Volume:lit:3:1@"
                             "Weight:kg:3:1@WtPerLen:kg/m:3:1@"
                             "Angle:deg:1:1@Temperature:Celsius:1:1@Currency:Rs:2:1@WtPerArea:kg/Sqm:3:1@";

class UnitSystemTest : public UnitStateTest {
protected:
    CUnitSettings units;
};

} // namespace

TEST_F(UnitSystemTest, StandardSystems) {
    const struct {
        const char* kind;
        const char* metric;
        const char* imperial;
    } cases[] = {
        {"Length", "mm:1:1", "inch:5:1"},
        {"Area", "Sqm:3:1", "Sqft:3:1"},
        {"Time", "hour:3:1", "hour:3:1"},
        {"Volume", "lit:3:1", "lit:3:1"},
        {"Qty", "unit:3:1", "unit:3:1"},
        {"Weight", "kg:3:1", "lbs:3:1"},
        {"Currency", "Rs:2:1", "Rs:2:1"},
        {"WtPerLen", "kg/m:3:1", "lbs/ft:3:1"},
        {"Angle", "deg:1:1", "deg:1:1"},
        {"Temperature", "Celsius:1:1", "Fahrenheit:1:1"},
        {"WtPerArea", "kg/Sqm:3:1", "lbs/Sqft:3:1"},
    };
    // Imperial goes first, so the metric pass must undo it and cannot succeed on settings left
    // from the start.
    EXPECT_EQ(units.ApplyUnitSystem("fps"), 1);
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Imperial);
    for (const auto& c : cases)
        EXPECT_EQ(Setting(c.kind), c.imperial) << c.kind;
    // A standard system is stored by name alone, without its settings.
    EXPECT_EQ(units.BuildUnitSystemString(), "FPS");

    EXPECT_EQ(units.ApplyUnitSystem("MKS"), 1);
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Metric);
    for (const auto& c : cases)
        EXPECT_EQ(Setting(c.kind), c.metric) << c.kind;
    EXPECT_EQ(units.BuildUnitSystemString(), "MKS");
}

// "FPS" must be the whole text, in any case, while "CUS" may stand anywhere but only in capitals.
// Whatever matches neither falls back to metric.
TEST_F(UnitSystemTest, WhichTextSelectsWhichSystem) {
    const struct {
        const char* text;
        EUnitSystem mode;
        const char* length;
    } cases[] = {
        {"FPS", EUnitSystem::Imperial, "inch:5:1"},
        {"Fps", EUnitSystem::Imperial, "inch:5:1"},
        {"cus@Length:inch:2:0@", EUnitSystem::Metric, "mm:1:1"}, // the custom marker must be upper case
        {"xxCUS@Length:inch:4:1@", EUnitSystem::Custom, "inch:4:1"},
        {"", EUnitSystem::Metric, "mm:1:1"},
        {"garbage", EUnitSystem::Metric, "mm:1:1"},
        {" FPS", EUnitSystem::Metric, "mm:1:1"},
    };
    for (const auto& c : cases) {
        // Without a reset, settings from one row would carry over and could hide a text that
        // applied nothing.
        ResetUnitKinds();
        units.ApplyUnitSystem(c.text);
        EXPECT_EQ(units.GetUnitSystemMode(), c.mode) << c.text;
        EXPECT_EQ(Setting("Length"), c.length) << c.text;
        // Length and Area get the flag under each system, including the fallback.
        EXPECT_EQ(Kind("Length").GetFlag(), 1) << c.text;
        EXPECT_EQ(Kind("Area").GetFlag(), 1) << c.text;
        EXPECT_EQ(Kind("Weight").GetFlag(), 0) << c.text;
    }
}

TEST_F(UnitSystemTest, CustomStringOfTheMetricSettings) {
    units.ApplyUnitSystem("MKS");
    // Changes the mode only. The kinds keep their metric settings, which are now written out in
    // full.
    units.SetUnitSystemMode(EUnitSystem::Custom);
    EXPECT_EQ(units.BuildUnitSystemString(), kMetricCustom);
}

TEST_F(UnitSystemTest, CustomStringRoundTrips) {
    units.ApplyUnitSystem("FPS");
    Kind("Length").SetUnitSettings("ft", 3, 0);
    units.SetUnitSystemMode(EUnitSystem::Custom);
    const QString stored = units.BuildUnitSystemString();
    // Moves every setting away from the stored one, so the checks below can pass only if the text
    // brings them back.
    units.ApplyUnitSystem("MKS");
    units.ApplyUnitSystem(stored);
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Custom);
    EXPECT_EQ(units.BuildUnitSystemString(), stored);
    EXPECT_EQ(Setting("Length"), "ft:3:0");
    EXPECT_EQ(Setting("Weight"), "lbs:3:1");
}

TEST_F(UnitSystemTest, CustomParts) {
    const struct {
        const char* text;
        const char* kind;
        // A setting of "mm:3:1" means that the part was skipped, as that is Length's initial
        // state. In "Length:inch:2:@" the empty last field is not counted, which leaves three. A
        // precision too large for an int still ends at 5, and text that is no number counts as 0.
        const char* setting;
    } cases[] = {
        // A part naming no kind sets the Length kind.
        {"CUS@Thickness:mm:2:1@", "Length", "mm:2:1"},
        // Three or five fields: skipped.
        {"CUS@Length:inch:2@", "Length", "mm:3:1"},
        {"CUS@Length:inch:2:1:9@", "Length", "mm:3:1"},
        {"CUS@Length:inch:2:@", "Length", "mm:3:1"},
        // A unit Length does not offer keeps the unit; the rest applies.
        {"CUS@Length:Sqft:2:0@", "Length", "mm:2:0"},
        // Precision kept within 0..5.
        {"CUS@Length:inch:-4:1@", "Length", "inch:0:1"},
        {"CUS@Length:inch:99999999999:1@", "Length", "inch:5:1"},
        {"CUS@Length:inch:x:y@", "Length", "inch:0:0"},
        // Parts are taken as written, blanks around fields trimmed.
        {"CUS@ weight : lbs : 2 : 0 @", "Weight", "lbs:2:0"},
        {"CUS@@Area:Sqin:1:0@@", "Area", "Sqin:1:0"},
        // The first part is the marker and never a setting.
        {"Length:inch:2:0@CUS", "Length", "mm:3:1"},
    };
    for (const auto& c : cases) {
        ResetUnitKinds();
        units.ApplyUnitSystem(c.text);
        EXPECT_EQ(Setting(c.kind), c.setting) << c.text;
        // The mode becomes custom even when no part could be applied.
        EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Custom) << c.text;
    }
}

// A custom text is laid over the settings in force and does not start from defaults, so the result
// depends on what was applied before.
TEST_F(UnitSystemTest, KindsNoPartNamesKeepTheirSettings) {
    units.ApplyUnitSystem("FPS");
    units.ApplyUnitSystem("CUS@Length:mm:2:0@");
    EXPECT_EQ(Setting("Length"), "mm:2:0");
    EXPECT_EQ(Setting("Area"), "Sqft:3:1");
    EXPECT_EQ(Setting("Temperature"), "Fahrenheit:1:1");
}

TEST_F(UnitSystemTest, LoadUnitSettingsReadsTheProfile) {
    ScopedTestProfile profile;
    // With no entry in the profile yet, an empty profile gives the metric system.
    units.LoadUnitSettings();
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Metric);
    ASSERT_TRUE(WriteProfileString("Settings", "PackUnits", "FPS"));
    units.LoadUnitSettings();
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Imperial);
    ASSERT_TRUE(WriteProfileString("Settings", "PackUnits", "CUS@Length:ft:2:1@"));
    // The entry is read again on each call, so a changed profile takes effect without a new
    // object.
    units.LoadUnitSettings();
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Custom);
    EXPECT_EQ(Setting("Length"), "ft:2:1");
}

TEST_F(UnitSystemTest, ShortcutsInTheUsersUnits) {
    units.ApplyUnitSystem("MKS");
    // The weight shortcuts take kilograms, although the Weight kind stores grams.
    EXPECT_EQ(FormatWeight(2.5), "2.5");
    EXPECT_EQ(FormatLength(25.4), "25.4");
    EXPECT_EQ(FormatArea(1500000), "1.5");
    EXPECT_DOUBLE_EQ(AreaToUserUnit(2500000), 2.5);
    EXPECT_DOUBLE_EQ(ParseLength("12.25"), 12.25);
    EXPECT_DOUBLE_EQ(LengthToUserUnit(3), 3);
    EXPECT_FALSE(IsLengthUnitInch());

    units.ApplyUnitSystem("FPS");
    // 2.5 * 2.20462262 = 5.5116, rounded to three decimals.
    EXPECT_EQ(FormatWeight(2.5), "5.512");
    EXPECT_EQ(FormatLength(34.925), "1 3/8\"");
    EXPECT_EQ(FormatArea(92903.04 * 2), "2");
    EXPECT_DOUBLE_EQ(ParseLength("1 1/2\""), 38.1);
    // The sign covers the whole mixed number: -(1 + 1/2) * 25.4 = -38.1, not -1 + 1/2.
    EXPECT_DOUBLE_EQ(ParseLength("-1 1/2"), -38.1);
    EXPECT_DOUBLE_EQ(LengthToUserUnit(50.8), 2);
    EXPECT_DOUBLE_EQ(LengthFromUserUnit(2), 50.8);
    EXPECT_TRUE(IsLengthUnitInch());
    // Both inch forms count, in any case, but feet do not.
    Kind("Length").SetUnitSettings("INCHDECIMAL", 3, 1);
    EXPECT_TRUE(IsLengthUnitInch());
    Kind("Length").SetUnitSettings("ft", 3, 1);
    EXPECT_FALSE(IsLengthUnitInch());
    EXPECT_EQ(FormatLength(1676.4), "5' 6\"");
}

TEST_F(UnitSystemTest, WeightInTheUsersUnit) {
    units.ApplyUnitSystem("MKS");
    EXPECT_DOUBLE_EQ(WeightToUserUnit(2.5), 2.5);
    units.ApplyUnitSystem("FPS");
    EXPECT_DOUBLE_EQ(WeightToUserUnit(2.5), 2.5 * 2.20462262);
}

TEST_F(UnitSystemTest, CaptionsNameTheCurrentUnit) {
    // The captions hold a Latin-1 superscript two (\xb2), so they must be read with fromLatin1; as
    // UTF-8 that byte would be invalid.
    const struct {
        const char* system;
        const char* caption;
        const char* kind;
        // The bracket pair to look for. A caption without that pair stays as it is, as in the last
        // row, where round brackets are not searched.
        char open, close;
        const char* shown;
    } cases[] = {
        {"MKS", "Area [m\xb2]", "Area", '[', ']', "Area [Sqm]"},
        {"FPS", "Area [m\xb2]", "Area", '[', ']', "Area [Sqft]"},
        {"CUS@Area:Sqcm:3:1@", "Nett Stock area [m\xb2]", "Area", '[', ']', "Nett Stock area [Sqcm]"},
        // A caption that names the unit already keeps its own spelling.
        {"MKS", "Weight (Kg)", "Weight", '(', ')', "Weight (Kg)"},
        {"FPS", "Weight (Kg)", "Weight", '(', ')', "Weight (lbs)"},
        {"CUS@Weight:g:3:1@", "Weight (Kg)", "Weight", '(', ')', "Weight (g)"},
        {"FPS", "Utilization % ", "Area", '[', ']', "Utilization % "},
        {"FPS", "Weight (Kg)", "Weight", '[', ']', "Weight (Kg)"},
    };
    for (const auto& c : cases) {
        units.ApplyUnitSystem(c.system);
        EXPECT_EQ(CaptionInCurrentUnit(QString::fromLatin1(c.caption), QString::fromLatin1(c.kind),
                                       QChar::fromLatin1(c.open), QChar::fromLatin1(c.close)),
                  QString::fromLatin1(c.shown))
            << c.system << " " << c.caption;
    }
}

// Replaces what stands between the first "[" and the next "]" after it. A "]" before that is
// passed over, later pairs stay, and text without a full pair is unchanged.
TEST(ReplaceBracketText, Table) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"Area [Sqm]", "Area [Sqft]"},   {"Area [m\xb2] total", "Area [Sqft] total"},
        {"Area []", "Area [Sqft]"},      {"No brackets", "No brackets"},
        {"Open [only", "Open [only"},    {"Close] only", "Close] only"},
        {"a] b [c] d", "a] b [Sqft] d"}, {"[x] [y]", "[Sqft] [y]"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        ReplaceBracketText(text, "Sqft");
        EXPECT_EQ(text, QString::fromLatin1(c.result)) << c.text;
    }
}
