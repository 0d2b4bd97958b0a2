/*
 * Drives the conversions between millimetres and imperial text with tables of literal inputs, then
 * joins both directions in one sweep. The formatters turn a length into fractional inches or feet
 * and inches, rounded to a chosen denominator. The parsers hand back a number through an output
 * argument and return a status, and a status other than kInchReadOk can still come with a usable
 * value. Fractional inch parsing yields inches, while the feet and inch-unit parsers yield
 * millimetres. The functions get all they need as arguments, so the tests can run in any order.
 */
#include "foundation/units/ImperialText.h"

#include "support/QStringPrinter.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The imperial texts with the inch mark written as ".
QString T(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

TEST(FormatFractionalInch, Table) {
    const struct {
        double mm;
        int d;
        int compact;
        const char* text;
    } cases[] = {
        {34.925, 32, 1, "1 3/8\""}, {34.925, 32, 0, "1 12/32\""}, {3.175, 32, 1, "1/8\""},
        {25.39, 32, 1, "1\""},      {0.3, 32, 1, "0\""},          {-34.925, 32, 1, "-1 3/8\""},
        {-0.3, 32, 1, "-0\""},      {34.925, 2, 1, "1 1/2\""},    {25.4, 32, 1, "1\""},
        {12.7, 1, 1, "1\""},        {6.35, 2, 1, "1/2\""},        {38.1, 1, 0, "2\""},
        {NAN, 32, 1, "0\""},        {INFINITY, 32, 1, "0\""},     {1e300, 32, 1, "2147483646\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFractionalInch(c.mm, c.d, c.compact), T(c.text)) << c.mm << " D=" << c.d;
}

// With a denominator of 1 the 1.375 inches round to whole inches, giving 1. Zero and negative
// denominators must end up there too rather than divide by zero or flip the sign.
TEST(FormatFractionalInch, ADenominatorBelowOneCountsAsOne) {
    EXPECT_EQ(FormatFractionalInch(34.925, 0, 1), T("1\""));
    EXPECT_EQ(FormatFractionalInch(34.925, -8, 1), T("1\""));
}

// A length just short of a whole foot snaps to it: 304 mm is 0.9974 ft and prints as 1', although
// thirty-seconds alone would give 11 31/32. An exact multiple such as 3048 mm prints its zero
// inches instead. 608 mm is 23.94 in, which at halves rounds to 24 and so carries to 2'. Below one
// foot the feet part is left out.
TEST(FormatFeetInch, Table) {
    const struct {
        double mm;
        int d;
        const char* text;
    } cases[] = {
        {1000, 32, "3' 3 3/8\""},
        {300, 32, "11 13/16\""},
        {304, 32, "1'"},
        {-304, 32, "-1'"},
        {3048, 32, "10' 0\""},
        {1676.4, 32, "5' 6\""},
        {0, 32, "0\""},
        // 1 ft 11.94 in at eighths rounds to 12 inches: carried into the feet.
        {(12 + 11.94) * 25.4, 8, "2'"},
        {-(12 + 11.94) * 25.4, 8, "-2'"},
        {(12 + 11.94) * 25.4, 32, "1' 11 15/16\""},
        {608, 2, "2'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFeetInch(c.mm, c.d, 1), T(c.text)) << c.mm << " D=" << c.d;
}

// The denominator passed in (32) stands in when the text gives none or an unusable one: "1 5"
// reads as 1 5/32 and "1 9/8" as 1 9/32. In "1 40/8" the numerator exceeds 32 as well, so the
// fraction is dropped and 1 remains. The status tells what was wrong, while the value holds
// whatever could be read.
TEST(ParseFractionalInch, Table) {
    const struct {
        const char* text;
        double inches;
        int status;
    } cases[] = {
        {"1 3/8\"", 1.375, kInchReadOk},
        {"1 3/8\" x", 1.375, kInchTextAfterMark},
        {"3/8", 0.375, kInchReadOk},
        {"1.25", 1.25, kInchReadOk},
        {"5", 5, kInchReadOk},
        {"1 0/8", 1, kInchZeroNumerator},
        {"1 3/", 1 + 3.0 / 32, kInchZeroDenominator},
        {"1 9/8", 1 + 9.0 / 32, kInchNumeratorTooLarge},
        {"1 40/8", 1, kInchNumeratorTooLarge},
        {"abc", 0, kInchNotAnInteger},
        {"x 3/8", 0.375, kInchBadWholePart},
        {"1 5", 1 + 5.0 / 32, kInchReadOk},
        {"1 5x", 1 + 5.0 / 32, kInchNotAnInteger},
        {"", 0, kInchNotAnInteger},
        // Leading blanks are skipped; a leading minus negates the whole value.
        {"   1 3/8\"", 1.375, kInchReadOk},
        {"-1 1/2\"", -1.5, kInchReadOk},
        {" - 1 1/2", -1.5, kInchReadOk},
        {"-3/8", -0.375, kInchReadOk},
        {"-1.25", -1.25, kInchReadOk},
        {"-5", -5, kInchReadOk},
        {"nan", 0, kInchNotAnInteger},
        {"inf.", 0, kInchReadOk},
        {"1 99999999999/3", 1, kInchNumeratorTooLarge},
        {"1 3/-8", 1 + 3.0 / 32, kInchNumeratorTooLarge},
        // Two signs make no number, with or without blanks between them.
        {"--2", 0, kInchNotAnInteger},
        {"+-2", 0, kInchNotAnInteger},
        {"-+2", 0, kInchNotAnInteger},
        {"++2", 0, kInchNotAnInteger},
        {"- -2", 0, kInchNotAnInteger},
        {" + - 2", 0, kInchNotAnInteger},
        {"-- 1 1/2\"", 0, kInchNotAnInteger},
        {"--1.25", 0, kInchNotAnInteger},
        {"- 5", -5, kInchReadOk},
    };
    for (const auto& c : cases) {
        // No row expects -99, so a parser that returns without writing its output fails the
        // comparison.
        double inches = -99;
        EXPECT_EQ(ParseFractionalInch(T(c.text), 32, inches), c.status) << c.text;
        EXPECT_DOUBLE_EQ(inches, c.inches) << c.text;
    }
}

// A number without marks counts as feet here: "5.5" is 5.5 * 304.8 = 1676.4 mm. An inch mark
// without a foot mark makes the text inches, so 6 1/2 gives 165.1. A leading minus covers feet and
// inches together: -5' 6" is -(66 * 25.4) = -1676.4. A number that overflows when scaled to
// millimetres, such as 1e308, yields 0.
TEST(ParseFeetInch, Table) {
    const struct {
        const char* text;
        double mm;
    } cases[] = {
        {"5' 6 1/2\"", 1689.1},
        {"5'", 1524},
        {"5.5", 1676.4},
        {"6 1/2\"", 165.1},
        {"  5'6\"  ", 1676.4},
        // A foot mark without an inch mark: the rest is still inches.
        {"5' 6", 1676.4},
        {"5' 6 1/2", 1689.1},
        {"-5' 6\"", -1676.4},
        {"-6 1/2\"", -165.1},
        {"-5.5", -1676.4},
        {"", 0},
        {"nan'", 0},
        {"1e308", 0},
        // Two signs make no number; one sign with blanks after it is a sign.
        {"--2", 0},
        {"+-2", 0},
        {"-+2", 0},
        {"- -2", 0},
        {"-- 5' 6\"", 0},
        {"+ - 6 1/2\"", 0},
        {"- 5", -1524},
        {"   5' 6", 1676.4},
    };
    for (const auto& c : cases) {
        double mm = -99;
        ParseFeetInch(T(c.text), 32, mm);
        EXPECT_NEAR(mm, c.mm, 1e-9) << c.text;
    }
}

// Under the inch unit a foot mark is taken at its word; without one the text
// is fractional inches as before.
TEST(ParseInchUnitText, FootMarksAreFeet) {
    // The same "2.5" that ParseFeetInch would take as feet is 2.5 inches here, 63.5 mm; adding a
    // foot mark makes it 762. Trailing text after the inch mark is reported, yet the length before
    // it is still delivered.
    const struct {
        const char* text;
        double mm;
        int status;
    } cases[] = {
        {"4' 6 1/2\"", 1384.3, kInchReadOk}, {"4'", 1219.2, kInchReadOk},
        {"12'", 3657.6, kInchReadOk},        {"2.5'", 762, kInchReadOk},
        {"-4' 6\"", -1371.6, kInchReadOk},   {"1 3/8\"", 34.925, kInchReadOk},
        {"2.5", 63.5, kInchReadOk},          {"3/4", 19.05, kInchReadOk},
        {"--2'", 0, kInchNotAnInteger},      {"1 3/8\" x", 34.925, kInchTextAfterMark},
    };
    for (const auto& c : cases) {
        double mm = -99;
        EXPECT_EQ(ParseInchUnitText(T(c.text), 32, mm), c.status) << c.text;
        EXPECT_NEAR(mm, c.mm, 1e-9) << c.text;
    }
}

TEST(ParseFeetInch, TwoSignsAreNoNumber) {
    double mm = -99;
    EXPECT_EQ(ParseFeetInch(T("--2"), 32, mm), kInchNotAnInteger);
    EXPECT_EQ(mm, 0);
}

// The foot part does not hide a problem in the inches: 5' 1 0/8" has a readable foot count, but
// the zero numerator after it decides the status.
TEST(ParseFeetInch, ReturnsTheStatusOfTheInchPart) {
    double mm = 0;
    EXPECT_EQ(ParseFeetInch(T("5'"), 32, mm), kInchReadOk);
    EXPECT_EQ(ParseFeetInch(T("5.5"), 32, mm), kInchReadOk);
    EXPECT_EQ(ParseFeetInch(T("5' 1 0/8\""), 32, mm), kInchZeroNumerator);
    EXPECT_EQ(ParseFeetInch(T("1 3/8\" x"), 32, mm), kInchTextAfterMark);
}

TEST(ImperialText, FormattedTextsReadBack) {
    for (int d : {1, 2, 4, 8, 16, 32}) {
        for (double mm = -2000; mm <= 2000; mm += 7.3) {
            double inches = 0;
            ParseFractionalInch(FormatFractionalInch(mm, d, 1), d, inches);
            // Rounding to 1/d inch can move the value by half a step, 0.397 mm at d = 32 and 12.7
            // mm at d = 1. The extra 1e-9 absorbs floating-point noise.
            EXPECT_NEAR(inches * 25.4, mm, 25.4 / d / 2 + 1e-9) << mm << " D=" << d;
            double back = 0;
            ParseFeetInch(FormatFeetInch(mm, d, 1), d, back);
            // Snapping to whole feet can move a length by up to 0.004 ft, or 1.2192 mm. That
            // exceeds half a step at d = 16 and 32, so the larger of the two limits applies.
            EXPECT_NEAR(back, mm, std::max(25.4 / d / 2, 304.8 * 0.004) + 1e-9) << mm << " D=" << d;
        }
    }
}
