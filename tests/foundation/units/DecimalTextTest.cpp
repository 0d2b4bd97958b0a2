/*
 * Checks the functions that turn numbers into text and back, along with the fraction helpers,
 * mostly through tables of inputs and expected results. Two ways of reading are set against each
 * other: ParseDouble takes whatever number starts the text and gives 0 if there is none, while
 * ParseWholeDouble accepts the text only if all of it is one number. The formatting tests cover
 * fixed and trimmed decimals, and rounding is checked as a trip through the printed text.
 */
#include "foundation/units/DecimalText.h"

#include "foundation/units/Fractions.h"
#include "support/QStringPrinter.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

TEST(ParseDouble, ReadsTheLeadingNumber) {
    // Leading blanks and tabs are skipped and reading stops at the first character that does not
    // fit: "0.1e-2x" gives 0.001. Words such as "nan" and the overflowing "1e999" give 0, not a
    // special value.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"25.4", 25.4},  {"  -3.5mm", -3.5}, {"\t+7", 7.0}, {"1e3", 1000.0},   {".5", 0.5},
        {"12abc", 12.0}, {"", 0.0},          {"abc", 0.0},  {"-", 0.0},        {"--5", 0.0},
        {"+-5", 0.0},    {"nan", 0.0},       {"-inf", 0.0}, {"infinity", 0.0}, {"1e999", 0.0},
        {"1,5", 1.0},    {"0.1e-2x", 0.001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseDouble(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ParseWholeDouble, ReadsOnlyTextsThatAreOneNumber) {
    // The value column has no meaning where whole is false.
    const struct {
        const char* text;
        bool whole;
        double value;
    } cases[] = {
        {"25.4", true, 25.4},  {" \t-3.5 ", true, -3.5}, {"+7", true, 7.0},  {"1e3", true, 1000.0},
        {".5", true, 0.5},     {"12abc", false, 0},      {"", false, 0},     {"  ", false, 0},
        {"-", false, 0},       {"--5", false, 0},        {"- 5", false, 0},  {"1,5", false, 0},
        {"1.000,5", false, 0}, {"1,000.5", false, 0},    {"12 5", false, 0}, {"nan", false, 0},
        {"-inf", false, 0},    {"1e999", false, 0},      {"0x10", false, 0}, {"5.", true, 5.0},
    };
    for (const auto& c : cases) {
        // No accepted case yields -1, so finding it afterwards proves that a rejected text left
        // the output untouched.
        double value = -1.0;
        EXPECT_EQ(ParseWholeDouble(QString::fromLatin1(c.text), value), c.whole) << c.text;
        if (c.whole)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -1.0) << c.text;
    }
    double value = 0.0;
    // The text is joined from pieces because a C string would end at the null character. Code that
    // reads it as a C string would see only "2" and wrongly accept it.
    EXPECT_FALSE(
        ParseWholeDouble(QString::fromLatin1("2") + QChar(u'\0') + QString::fromLatin1("00"), value));
    EXPECT_FALSE(
        ParseWholeDouble(QString::fromUtf8("12\xC2\xA0"), value)); // a no-break space is no blank here
}

TEST(ParseLeadingInt, ReadsLikeAtoiAndSaturates) {
    EXPECT_EQ(ParseLeadingInt(" 42x"), 42);
    // Reading stops at the slash, so a fraction yields its numerator.
    EXPECT_EQ(ParseLeadingInt("-7/8"), -7);
    EXPECT_EQ(ParseLeadingInt("+3"), 3);
    EXPECT_EQ(ParseLeadingInt("x3"), 0);
    EXPECT_EQ(ParseLeadingInt(""), 0);
    // Out-of-range digits give the nearest int limit, whereas atoi leaves this case undefined.
    EXPECT_EQ(ParseLeadingInt("99999999999999999999"), INT_MAX);
    EXPECT_EQ(ParseLeadingInt("-99999999999999999999"), INT_MIN);
}

TEST(TrimTrailingZeros, RemovesZerosAndABarePoint) {
    // Zeros are removed only behind a point, so "100" stays as it is. A text of nothing but point
    // and zeros becomes empty, and "-0.000" keeps its sign.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.500", "1.5"}, {"2.000", "2"}, {"0.0", "0"},     {"100", "100"},
        {"1.05", "1.05"}, {".000", ""},   {"-0.000", "-0"}, {"10.", "10"},
    };
    for (const auto& c : cases) {
        QString s = QString::fromLatin1(c.in);
        TrimTrailingZeros(s);
        EXPECT_EQ(s, QString::fromLatin1(c.out)) << c.in;
        // The second function gets the same input and must agree with the first.
        QString t = QString::fromLatin1(c.in);
        TrimTrailingZerosStr(t);
        EXPECT_EQ(t, s);
    }
}

TEST(FormatDecimal, FixedDecimalsAndCompactForm) {
    // The last argument chooses the form: 0 keeps all decimals, 1 trims trailing zeros and a bare
    // point.
    EXPECT_EQ(FormatDecimal(2.5, 3, 0), "2.500");
    EXPECT_EQ(FormatDecimal(2.5, 3, 1), "2.5");
    EXPECT_EQ(FormatDecimal(2, 0, 1), "2");
    // -0.0004 prints as "-0.000" with three decimals, and trimming leaves "-0".
    EXPECT_EQ(FormatDecimal(-0.0004, 3, 1), "-0");
    EXPECT_EQ(FormatDecimal(1234.5678, 2, 0), "1234.57");
    QString target = "old";
    FormatDecimalTo(0.125, target, 2, 1);
    EXPECT_EQ(target, "0.12"); // an exact tie rounds to even, as printf does
    FormatDecimalTo(0.1251, target, 2, 1);
    EXPECT_EQ(target, "0.13");
    EXPECT_EQ(FormatDoubleCompact(12.5), "12.5");
    EXPECT_EQ(FormatDoubleCompact(3), "3");
}

TEST(RoundToDecimals, RoundsThroughTheText) {
    EXPECT_DOUBLE_EQ(RoundToDecimals(3.14159, 3), 3.142);
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.5, 0), 2.0); // the printed text rounds to even on an exact tie
    EXPECT_DOUBLE_EQ(RoundToDecimals(-1.26, 1), -1.3);
    // Infinity has no decimal text to read back, so the result is 0.
    EXPECT_DOUBLE_EQ(RoundToDecimals(INFINITY, 2), 0.0);
}

TEST(DecimalText, SeparatorAndWholeNumberTexts) {
    QString out;
    EXPECT_EQ(GetDecimalSeparator(out), QChar(u'.'));
    EXPECT_EQ(out, ".");
    EXPECT_TRUE(IsWholeNumberText("12", 12));
    EXPECT_TRUE(IsWholeNumberText("-3", -3));
    // The text must match the number's plain form exactly: a leading zero or a trailing blank
    // fails although the value is equal, and an empty text does not stand for 0.
    EXPECT_FALSE(IsWholeNumberText("012", 12));
    EXPECT_FALSE(IsWholeNumberText("12 ", 12));
    EXPECT_FALSE(IsWholeNumberText("", 0));
}

TEST(Fractions, GcdAndReduction) {
    EXPECT_EQ(GetGcd(12, 32), 4);
    EXPECT_EQ(GetGcd(32, 12), 4);
    // A zero operand returns the other number, and a negative one still gives a positive divisor.
    EXPECT_EQ(GetGcd(7, 0), 7);
    EXPECT_EQ(GetGcd(-6, 9), 3);

    // A minus sign ends up in the numerator and two of them cancel: 4/-8 becomes -1/2 and -4/-8
    // becomes 1/2. 0/0 is left alone and reported as not reduced. INT_MIN has no positive
    // counterpart in int, so that row catches a divisor search that negates in int.
    const struct {
        int num, den, rnum, rden;
        bool reduced;
    } cases[] = {
        {12, 32, 3, 8, true}, {4, 8, 1, 2, true},   {3, 8, 3, 8, false}, {-4, 8, -1, 2, true},
        {4, -8, -1, 2, true}, {-4, -8, 1, 2, true}, {0, 0, 0, 0, false}, {INT_MIN, 2, INT_MIN / 2, 1, true},
    };
    for (const auto& c : cases) {
        // ReduceFraction changes its arguments in place, so it works on copies and the const table
        // row stays available for the messages.
        int n = c.num, d = c.den;
        EXPECT_EQ(ReduceFraction(n, d), c.reduced) << c.num << "/" << c.den;
        EXPECT_EQ(n, c.rnum) << c.num << "/" << c.den;
        EXPECT_EQ(d, c.rden) << c.num << "/" << c.den;
    }
}
