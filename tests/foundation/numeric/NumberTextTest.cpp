/*
 * Holds the number formatters to printf's output, by fixed tables and by a sweep compared with
 * snprintf itself.
 */
#include "foundation/numeric/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

TEST(NumberText, FormatFixedMatchesPrintf) {
    struct Case {
        double x;
        int width, decimals;
        const char* expected;
    };
    // 0.125, 0.375 and 2.5 are exact in binary, so they are true ties and go to the even digit:
    // 0.12, 0.38 and 2.
    const Case cases[] = {
        {3.14159, 8, 2, "    3.14"}, {3.14159, 0, 3, "3.142"}, {-2.5, 6, 1, "  -2.5"},
        {0.125, 0, 2, "0.12"},       {0.375, 0, 2, "0.38"},    {1e20, 0, 1, "100000000000000000000.0"},
        {-0.0, 0, 2, "-0.00"},       {2.5, 0, 0, "2"},         {1.0 / 3.0, 0, 6, "0.333333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedC(c.x, c.width, c.decimals), c.expected) << c.x;
}

TEST(NumberText, FormatFixedIsBoundedForHugeValuesAndNonFinite) {
    const std::string big = FormatFixedC(1.7976931348623157e308, 0, 6);
    // 309 digits before the point, then the point and six decimals.
    EXPECT_EQ(big.size(), 309u + 7u);
    EXPECT_EQ(FormatFixedC(std::numeric_limits<double>::infinity(), 5, 2), "  inf");
    EXPECT_EQ(FormatFixedC(-std::numeric_limits<double>::infinity(), 0, 2), "-inf");
    EXPECT_EQ(FormatFixedC(std::nan(""), 0, 2), "nan");
}

TEST(NumberText, AgreesWithPrintfOnManyValues) {
    // snprintf follows the numeric locale, so its point must be pinned before the texts are
    // compared.
    std::setlocale(LC_NUMERIC, "C");
    char buf[128];
    for (int i = -5000; i <= 5000; ++i) {
        const double x = i * 0.0137 + 0.0005;
        std::snprintf(buf, sizeof buf, "%9.3f", x);
        EXPECT_EQ(FormatFixedC(x, 9, 3), buf);
    }
}

TEST(NumberText, FormatInt) {
    EXPECT_EQ(FormatIntC(7, 3), "007");
    // Zeros pad on the left of the finished text, sign included, hence "0-7" and not "-07".
    EXPECT_EQ(FormatIntC(-7, 3), "0-7");
    EXPECT_EQ(FormatIntC(1234, 3), "1234");
    EXPECT_EQ(FormatIntC(-7, -1), "-7");
    EXPECT_EQ(FormatIntC(0, 0), "0");
}
