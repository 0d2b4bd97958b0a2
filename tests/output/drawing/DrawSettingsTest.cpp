/*
 * Checks how drawing settings and a font travel between memory and the profile, and that the
 * choice tables keep their order and values. Tests that touch the profile create a
 * ScopedTestProfile first, then load and compare fields, with raw keys written beforehand where
 * stored values matter. Saving is checked the other way round, by reading the keys back. The
 * choice tables need no profile.
 */
#include "foundation/util/Profile.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CFontSetting.h"
#include "output/drawing/DrawChoices.h"
#include "support/ScopedTestProfile.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("DrawSettings");

TEST(DrawSettingsTest, MissingSectionGivesTheDefaults) {
    ScopedTestProfile profile;
    CDrawSettings s;
    LoadDrawSettings(s);
    EXPECT_EQ(s, CDrawSettings());
    EXPECT_EQ(s.clearanceHatch, 3);
    EXPECT_EQ(s.trimWasteHatch, 5);
    EXPECT_EQ(s.stockColour, 0xFFu);
    EXPECT_EQ(s.partColour, 0xFF0000u);
    EXPECT_TRUE(s.partName && s.partSizes && s.useColour);
    EXPECT_FALSE(s.partRemarks || s.cutSequence || s.cutDimensions);
}

TEST(DrawSettingsTest, LoadReadsTheStoredValuesAndSaveWritesTen) {
    ScopedTestProfile profile;
    WriteProfileInt(kSection, QStringLiteral("ClearanceHatch"), 7);
    WriteProfileInt(kSection, QStringLiteral("AllowColor"), 0);
    WriteProfileInt(kSection, QStringLiteral("StockColor"), 0x7F00);
    WriteProfileInt(kSection, QStringLiteral("AllowCutDimensions"), 1); // never read back
    CDrawSettings s;
    LoadDrawSettings(s);
    EXPECT_EQ(s.clearanceHatch, 7);
    EXPECT_FALSE(s.useColour);
    EXPECT_EQ(s.stockColour, 0x7F00u);
    EXPECT_FALSE(s.cutDimensions);

    ASSERT_TRUE(SaveDrawSettings(s));
    QSettings settings(profile.UserFile(), QSettings::IniFormat);
    settings.beginGroup(kSection);
    EXPECT_EQ(settings.childKeys().size(), 10);
    // The fallback -5 tells a stored 0 from a missing key. The 1 written above was ignored on
    // load, so the field stayed false and saving replaced it with 0.
    EXPECT_EQ(GetProfileInt(kSection, QStringLiteral("AllowCutDimensions"), -5), 0);
    EXPECT_EQ(GetProfileInt(kSection, QStringLiteral("PartColor"), -5), 0xFF0000);
}

TEST(FontSettingTest, LayoutFontHasItsDefaultsAndShortensTheFaceName) {
    ScopedTestProfile profile;
    CFontSetting font(QStringLiteral("LayoutFont"));
    font.Load();
    EXPECT_EQ(font.Colour(), 255u);
    EXPECT_EQ(font.Font().faceName, QStringLiteral("Arial"));
    EXPECT_EQ(font.Font().height, -11);
    EXPECT_EQ(font.Font().weight, 400);
    EXPECT_EQ(font.PointSize(), 100);

    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("LayoutFontName"),
                       QString(40, QLatin1Char('F')));
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("LayoutFontItalic"), 1);
    // Loads into the same object again, so stored values must replace the defaults it already
    // holds. The keys are the setting's name plus a suffix, and the 40-character face name is cut
    // to 31.
    font.Load();
    EXPECT_EQ(font.Font().faceName.size(), 31);
    EXPECT_EQ(font.Font().italic, 1);
}

TEST(DrawChoicesTest, TablesInListOrderWithNoneAsAValidHatch) {
    ASSERT_EQ(HatchChoices().size(), 5u);
    EXPECT_EQ(HatchChoices()[0].value, 3);
    // Here -1 is the value looked for, found at index 4, the last entry. As a result, as for 7
    // below, -1 means not found.
    EXPECT_EQ(FindDrawChoice(HatchChoices(), -1), 4);
    EXPECT_EQ(FindDrawChoice(HatchChoices(), 7), -1);
    ASSERT_EQ(ColourChoices().size(), 12u);
    EXPECT_EQ(FindDrawChoice(ColourChoices(), 0xFF), 6);
    EXPECT_EQ(FindDrawChoice(ColourChoices(), 0), 11);
}

} // namespace
