#include "output/layout/PlacedPartTree.h"

#include "model/CLayout.h"

#include <gtest/gtest.h>

// Two parts on the plate: a ring holding a smaller ring that holds a disc, and
// a loose disc. The copy keeps the order, the centres and the indexes at every
// depth.
TEST(PlacedPartTrees, CopyEveryDepthInOrder) {
    auto inner = std::make_unique<CPatternRing>(60.0, 61.0, 1);
    inner->AddNested(std::make_unique<CPatternRing>(62.0, 63.0, 2));
    auto outer = std::make_unique<CPatternRing>(60.0, 60.0, 0);
    outer->AddNested(std::move(inner));
    CPatternRingArray parts;
    parts.push_back(std::move(outer));
    parts.push_back(std::make_unique<CPatternRing>(200.0, 40.0, 2));
    const CLayout layout(nullptr, nullptr, 1, std::move(parts), true);

    const std::vector<CPlacedPart> trees = PlacedPartTrees(layout);
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_EQ(trees[0].partIndex, 0);
    ASSERT_EQ(trees[0].nested.size(), 1u);
    const CPlacedPart& middle = trees[0].nested[0];
    EXPECT_EQ(middle.partIndex, 1);
    EXPECT_DOUBLE_EQ(middle.y, 61.0);
    ASSERT_EQ(middle.nested.size(), 1u);
    EXPECT_EQ(middle.nested[0].partIndex, 2);
    EXPECT_DOUBLE_EQ(middle.nested[0].x, 62.0);
    EXPECT_DOUBLE_EQ(middle.nested[0].y, 63.0);
    EXPECT_TRUE(middle.nested[0].nested.empty());
    EXPECT_EQ(trees[1].partIndex, 2);
    EXPECT_DOUBLE_EQ(trees[1].x, 200.0);
    EXPECT_TRUE(trees[1].nested.empty());
}
