// The number texts must not follow the C library's numeric locale: under a
// locale whose decimal separator is "," they still write and read ".".
#include "UnitTestState.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/ImperialText.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/units/UnitSystem.h"
#include "support/QStringPrinter.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace {

// Runs its tests under a locale with a decimal comma. The locale belongs to the whole process, so
// it must be restored or later tests would inherit the comma.
class CommaLocaleTest : public UnitStateTest {
protected:
    void SetUp() override {
        UnitStateTest::SetUp();
        // A null locale only asks for the current name. It is copied into a string because later
        // setlocale calls may overwrite the returned buffer.
        m_saved = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_ALL, name))
                return;
        // Skipping here keeps the test body from running, but TearDown still runs and needs
        // m_saved to be set.
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, m_saved.c_str());
        UnitStateTest::TearDown();
    }

private:
    std::string m_saved;
};

} // namespace

TEST_F(CommaLocaleTest, TextsKeepThePoint) {
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5"); // the locale really is in force

    EXPECT_EQ(ParseDouble("25.4"), 25.4);
    // The comma ends the number, so only the 1 before it is read.
    EXPECT_EQ(ParseDouble("1,5"), 1.0);
    EXPECT_EQ(FormatDecimal(2.5, 3, 0), "2.500");
    EXPECT_EQ(FormatDecimal(2.5, 3, 1), "2.5");
    EXPECT_EQ(RoundToDecimals(3.14159, 2), 3.14);
    QString sep;
    EXPECT_EQ(GetDecimalSeparator(sep), QChar(u'.'));

    double inches = 0;
    EXPECT_EQ(ParseFractionalInch("1.25", 32, inches), kInchReadOk);
    EXPECT_EQ(inches, 1.25);
    // 34.925 / 25.4 = 1.375, which is 1 3/8.
    EXPECT_EQ(FormatFractionalInch(34.925, 32, 1), "1 3/8\"");

    CUnitSettings units;
    units.ApplyUnitSystem("MKS");
    EXPECT_EQ(FormatLength(12.26), "12.3");
    EXPECT_EQ(ParseLength("12.25"), 12.25);
    units.SetUnitSystemMode(EUnitSystem::Custom);
    EXPECT_TRUE(units.BuildUnitSystemString().startsWith("CUS@Qty:unit:3:1@"));
    units.ApplyUnitSystem("FPS");
    EXPECT_EQ(FormatWeight(2.5), "5.512");
    FindMeasureKind("Length")->SetUnitSettings("inchDecimal", 3, 0);
    // 38.1 mm is 1.5 inches; with compact form 0 the trailing zeros stay, up to precision 3.
    EXPECT_EQ(FormatLength(38.1), "1.500");
    EXPECT_DOUBLE_EQ(ParseLength("1.5"), 38.1);
}
