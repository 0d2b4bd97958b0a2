/*
 * Checks comparisons of doubles with and without a tolerance, the range test built on it, and the
 * sort keys. Equality and the "or equal" forms forgive small differences, while plain greater,
 * less and three-way comparison do not.
 */
#include "foundation/numeric/Tolerance.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

TEST(Tolerance, ComparisonsAreStrictAtTheTolerance) {
    // The default tolerance is 1e-05 and a difference must be below it: 9e-06 is equal, 1e-05 is
    // not.
    EXPECT_FALSE(IsEqual(1.0, 1.0 + 1e-05));
    EXPECT_TRUE(IsEqual(1.0, 1.0 + 9e-06));
    EXPECT_TRUE(IsLessOrEqual(1.0 + 9e-06, 1.0));
    EXPECT_FALSE(IsLessOrEqual(1.0 + 2e-05, 1.0));
    EXPECT_TRUE(IsGreaterOrEqual(1.0 - 9e-06, 1.0));
    EXPECT_FALSE(IsGreaterOrEqual(1.0 - 2e-05, 1.0));
    EXPECT_TRUE(IsZero(-9e-06));
    EXPECT_FALSE(IsZero(1e-05));
    EXPECT_TRUE(IsEqualTol(1.0, 1.4, 0.5));
    // The difference is exactly 0.5, so it shows that the limit itself is outside.
    EXPECT_FALSE(IsEqualTol(1.0, 1.5, 0.5));
}

TEST(Tolerance, GreaterAndLessUseNoTolerance) {
    EXPECT_TRUE(IsGreater(1.0 + 1e-09, 1.0));
    EXPECT_FALSE(IsGreater(1.0, 1.0));
    EXPECT_TRUE(IsLess(1.0, 1.0 + 1e-09));
    EXPECT_EQ(CompareDoubles(1.0, 1.0 + 1e-12), -1);
    EXPECT_EQ(CompareDoubles(2.0, 1.0), 1);
    EXPECT_EQ(CompareDoubles(1.0, 1.0), 0);
}

TEST(Tolerance, IsBetweenTakesBoundsInEitherOrder) {
    struct Case {
        double x, p, q;
        bool expected;
    };
    // Bounds may come in descending order, and a value 1e-06 outside still counts as between them,
    // while 0.1 outside does not.
    const Case cases[] = {
        {5, 10, 0, true},     {10.000001, 0, 10, true}, {-0.000001, 0, 10, true},
        {10.1, 0, 10, false}, {-0.1, 10, 0, false},     {3, 3, 3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBetween(c.x, c.p, c.q), c.expected) << c.x << " in " << c.p << ".." << c.q;
}

TEST(Tolerance, SortKeysOrderAscendingAndSwap) {
    int a = 1, b = 2, c = 3;
    std::vector<CSortKey<int>> keys = {{&a, 3.0}, {&b, 1.0}, {&c, 2.0}};
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& p, const auto& q) { return CompareSortKeys(p, q) < 0; });
    EXPECT_EQ(keys[0].item, &b);
    EXPECT_EQ(keys[1].item, &c);
    EXPECT_EQ(keys[2].item, &a);
    double x = 1, y = 2;
    SwapDoubles(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}
