/*
 * Checks how CRmPartPreparation turns a job's part records into part sizes: spacing applied to the
 * diameters, unusable records dropped, the rest sorted stably. The first test looks at the plain
 * records and parameter defaults; the others fill a Job, build a preparation over its lists and
 * read the result through GetPartSizes. BuildParts is called alone where the sizes or the records
 * kept matter, Prepare where the sorted order does.
 */
#include "model/nesting/CRmPartPreparation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr double kPiValue = 3.141592653589793;

struct Job {
    std::vector<std::unique_ptr<CRmPart>> owned;
    std::vector<CRmPart*> parts;
    std::vector<CRmStock*> plates;
    CNestParams params;

    // The name is built before push_back grows the list, so the first part is P0. The id is 0 for
    // every part, so tests tell parts apart by pointer; that pointer stays valid when owned grows,
    // since only the unique_ptr moves.
    CRmPart* Add(double outer, double inner, int quantity) {
        owned.push_back(std::make_unique<CRmPart>(
            0, u"P" + std::u16string(1, static_cast<char16_t>(u'0' + owned.size())), outer, inner, quantity));
        parts.push_back(owned.back().get());
        return owned.back().get();
    }
};

} // namespace

TEST(NestPreparation, DefaultsAndRecords) {
    CNestParams params;
    EXPECT_EQ(params.GetSpacing(), 0.0);
    EXPECT_EQ(params.GetConcentric(), 0);

    CRmStock rect(4, 100, 50, 3, EPlateShape::Rectangle);
    EXPECT_EQ(rect.remaining, 3);
    EXPECT_EQ(rect.id, 4);
    EXPECT_DOUBLE_EQ(rect.GetArea(), 5000);
    CRmStock circle(0, 100, 100, 1, EPlateShape::Circle);
    EXPECT_DOUBLE_EQ(circle.GetArea(), kPiValue * 100 * 100 / 4);

    CRmPart ring(7, u"R", 100, 40, 2);
    // The ring area as (D + d)(D - d) pi / 4: 100 and 40 give 140 x 60 = 8400, the same as 10000 -
    // 1600.
    EXPECT_DOUBLE_EQ(ring.area, 140.0 * 60.0 * kPiValue / 4.0);
    EXPECT_EQ(ring.id, 7);
}

TEST(NestPreparation, SpacingEnlargesOuterAndShrinksInner) {
    Job job;
    job.params.SetSpacing(5);
    job.Add(100, 40, 2);
    job.Add(50, 4, 1);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    // BuildParts alone leaves input order: the ring stays at index 0, although sorting by hole
    // would put the disc ahead of it.
    ASSERT_EQ(prep.BuildParts(), 2);
    const CRmPpRing& ring = *prep.GetPartSizes()[0];
    EXPECT_EQ(ring.GetOuterDiameter(), 105);
    EXPECT_EQ(ring.GetInnerDiameter(), 35);
    EXPECT_DOUBLE_EQ(ring.GetArea(), kPiValue / 4 * (105.0 * 105 - 35.0 * 35));
    EXPECT_EQ(ring.GetOuterRadius(), 52.5);
    EXPECT_EQ(ring.GetInnerRadius(), 17.5);
    EXPECT_EQ(ring.GetTotalCount(), 2);
    EXPECT_EQ(ring.GetFirstPart(), job.parts[0]);
    // A hole smaller than the spacing turns the ring into a disc.
    EXPECT_EQ(prep.GetPartSizes()[1]->GetInnerDiameter(), 0);
}

TEST(NestPreparation, RecordsWithoutSensibleSizeOrQuantityAreSkipped) {
    Job job;
    job.Add(100, 0, 0);                                     // quantity 0
    job.Add(100, 0, -3);                                    // negative quantity
    job.Add(0, 0, 5);                                       // no outer size
    job.Add(-10, 0, 5);                                     // negative outer size
    job.Add(50, 50, 5);                                     // hole as large as the part
    job.Add(50, 60, 5);                                     // hole larger than the part
    // NaN compares false with everything, so a plain outer <= 0 test would let it through.
    job.Add(std::nan(""), 0, 5);                            // not a number
    job.Add(std::numeric_limits<double>::infinity(), 0, 5); // infinite
    job.Add(30, std::nan(""), 5);                           // hole not a number
    CRmPart* kept = job.Add(20, 0, 1);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    ASSERT_EQ(prep.BuildParts(), 1);
    EXPECT_EQ(prep.GetPartSizes()[0]->GetFirstPart(), kept);
}

TEST(NestPreparation, SortsByInnerThenOuterDiameter) {
    Job job;
    job.Add(50, 0, 1);
    job.Add(80, 30, 1);
    job.Add(60, 30, 1);
    job.Add(200, 90, 1);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    std::vector<std::pair<double, double>> order;
    for (const auto& size : prep.GetPartSizes())
        order.emplace_back(size->GetOuterDiameter(), size->GetInnerDiameter());
    EXPECT_EQ(order, (std::vector<std::pair<double, double>>{{50, 0}, {60, 30}, {80, 30}, {200, 90}}));
}

TEST(NestPreparation, EqualSizesKeepInputOrder) {
    Job job;
    for (int i = 0; i < 20; ++i)
        job.Add(i % 2 ? 70 : 40, 0, 1);
    CRmPartPreparation prep(job.parts, job.plates, job.params);
    prep.Prepare();
    const auto& sizes = prep.GetPartSizes();
    ASSERT_EQ(sizes.size(), 20u);
    // Even inputs are 40 and odd ones 70, so the ten 40s come first: sizes[3] is input 6 and
    // sizes[13] is input 7. Equal sizes stay separate records, hence 20 entries.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(sizes[i]->GetFirstPart(), job.parts[2 * i]);
        EXPECT_EQ(sizes[10 + i]->GetFirstPart(), job.parts[2 * i + 1]);
    }
}
