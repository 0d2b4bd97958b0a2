/*
 * Checks the bounds on job lengths and the messages for typed texts that break them. Text is first
 * told apart by whether it reads as a finite number, then its length is compared with the bound in
 * millimetres, and the message names the bound in the current Length unit. Tests that depend on
 * that unit use the fixture.
 */
#include "foundation/units/NumberLimits.h"

#include "UnitTestState.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"
#include "support/QStringPrinter.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Changes the shared Length settings, so it affects every later length text in the test.
void UseLengthUnit(const char* unit) {
    FindMeasureKind(QStringLiteral("Length"))->SetUnitSettings(QString::fromLatin1(unit), 3, 1);
}

} // namespace

TEST(NumberLimits, TextsThatReadAsNoFiniteNumberAreToldFromTextsThatAreNoNumber) {
    // Judged on the leading number, so trailing "mm" makes no difference. Both overflow (1e999)
    // and underflow (1e-999) count, but text with no number at all does not.
    const struct {
        const char* text;
        bool notFinite;
    } cases[] = {
        {"inf", true},      {" -inf", true},  {"infinity", true}, {"nan", true},  {"1e999", true},
        {"-1e999mm", true}, {"1e-999", true}, {"1e308", false},   {"0", false},   {"12abc", false},
        {"abc", false},     {"", false},      {"--inf", false},   {"1,5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNonFiniteNumberText(QString::fromLatin1(c.text)), c.notFinite) << c.text;
}

TEST(NumberLimits, AJobLengthIsFiniteAndWithinTheBoundEitherWay) {
    EXPECT_TRUE(IsJobLength(kMaxJobLength));
    EXPECT_TRUE(IsJobLength(-kMaxJobLength));
    EXPECT_TRUE(IsJobLength(0.0));
    // The next double above the bound, so the smallest possible excess is refused.
    EXPECT_FALSE(IsJobLength(std::nextafter(kMaxJobLength, 1e300)));
    EXPECT_FALSE(IsJobLength(-1e9));
    EXPECT_FALSE(IsJobLength(INFINITY));
    EXPECT_FALSE(IsJobLength(std::nan("")));
}

TEST_F(UnitStateTest, LimitsAreWrittenInTheUserUnit) {
    EXPECT_EQ(LimitText(kMaxJobLength, QStringLiteral("Length")), "100000000 mm");
    // With no kind given there is no unit, and the number is written in short form.
    EXPECT_EQ(LimitText(3.4e38), "3.4e+38");
    UseLengthUnit("inch");
    // 100000000 / 25.4 = 3937007.874; for feet the divisor is 304.8.
    EXPECT_EQ(LimitText(kMaxJobLength, QStringLiteral("Length")), "3937007.874 inch");
    UseLengthUnit("ft");
    EXPECT_EQ(LimitText(kMaxJobLength, QStringLiteral("Length")), "328083.9895 ft");
}

TEST_F(UnitStateTest, LengthTextsBeyondTheJobBoundAreNamedWithTheBoundInTheUserUnit) {
    const struct {
        const char* unit;
        const char* text;
        const char* problem; // empty: a job length, or no number for the caller to judge
    } cases[] = {
        {"mm", "100000000", ""},
        {"mm", "-100000000", ""},
        {"mm", "abc", ""},
        {"mm", " 1e9 ", "F \"1e9\" is more than 100000000 mm"},
        {"mm", "-1e9", "F \"-1e9\" is less than -100000000 mm"},
        {"mm", "1e308", "F \"1e308\" is more than 100000000 mm"},
        {"mm", "inf", "F \"inf\" is not a number"},
        {"mm", "nan", "F \"nan\" is not a number"},
        {"mm", "1e999", "F \"1e999\" is not a number"},
        {"inch", "3937007", ""},
        {"inch", "3937008", "F \"3937008\" is more than 3937007.874 inch"},
        {"inch", "1e9", "F \"1e9\" is more than 3937007.874 inch"},
        // Read in inches, 1e308 overflows to 0: it is still beyond the bound.
        {"inch", "1e308", "F \"1e308\" is more than 3937007.874 inch"},
        {"inch", "-1e308", "F \"-1e308\" is less than -3937007.874 inch"},
        {"ft", "328084'", "F \"328084'\" is more than 328083.9895 ft"},
        {"m", "100001", "F \"100001\" is more than 100000 m"},
    };
    // In inches the bound lies between 3937007 and 3937008, so those rows test either side of it.
    // Blanks around the text are trimmed in the message, and a text that is no number gives no
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.unit);
        UseLengthUnit(c.unit);
        EXPECT_EQ(JobLengthTextProblem(QStringLiteral("F"), QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.problem));
    }
}
