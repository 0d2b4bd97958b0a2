/*
 * Draws small jobs into a recording context and checks the calls, pens, brushes and tips that come
 * out, so no pixels are involved. A test first fills the job, then changes the settings it cares
 * about, and only then calls Draw, which replaces the previous recording. The expectations are
 * read back from the recorded entries in call order, so they pin the order of drawing as well as
 * its contents. The label cases run on the same fixture with their switches as parameters.
 */
#include "output/drawing/LayoutDrawing.h"

#include "foundation/numeric/DrawScale.h"
#include "foundation/units/UnitShortcuts.h"
#include "model/CAnulexDoc.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CRecordingDc.h"
#include "support/jobs/TestJobs.h"

#include <gtest/gtest.h>

using Op = CRecordingDc::Op;

namespace {

class LayoutDrawingTest : public ::testing::Test {
protected:
    // The scale is set by a free function and not held by the fixture, so a value left by another
    // test could carry over. At 1.0 a 1000 by 500 plate is expected at just those coordinates.
    void SetUp() override { SetDrawScale(1.0); }

    // The job must already hold a layout, as the first one is dereferenced unchecked. Clearing
    // first keeps the counts in a test to a single drawing.
    void Draw(bool cornerMark = false) {
        dc.Clear();
        tips.clear();
        DrawLayout(*job.GetResult().GetLayoutAt(0), dc, settings, tips, cornerMark);
    }

    // What the n-th path bracket holds: its moves, lines and circles.
    std::vector<CRecordingDc::Entry> PathEntries(int n) const {
        std::vector<CRecordingDc::Entry> out;
        // Starts at -1 so that the first BeginPath counts as 0. The count only moves on a
        // BeginPath, because the && stops before it for other entries. For n = 1 the first bracket
        // gives 0 and is skipped, the second gives 1 and is collected; an n beyond the last
        // bracket returns an empty list.
        int seen = -1;
        bool inside = false;
        for (const auto& e : dc.Entries()) {
            if (e.op == Op::BeginPath && ++seen == n)
                inside = true;
            else if (e.op == Op::EndPath)
                inside = false;
            else if (inside && (e.op == Op::MoveTo || e.op == Op::LineTo || e.op == Op::Circle))
                out.push_back(e);
        }
        return out;
    }

    CJobData job;
    CDrawSettings settings;
    CRecordingDc dc;
    CInfoTipArray tips;
};

TEST_F(LayoutDrawingTest, PlateWithMarginsHasHatchedBandUsableOutlineAndRedPlate) {
    testjobs::MakeRingWithDisc(job);
    Draw();
    const auto bands = dc.EntriesOf(Op::FillRectBand);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].outer, (CDcRect{0, 0, 1000, 500}));
    EXPECT_EQ(bands[0].inner, (CDcRect{10, 10, 990, 490}));
    EXPECT_EQ(bands[0].brush.style, CDcBrush::kHatched);
    EXPECT_EQ(bands[0].brush.hatch, 3);
    EXPECT_EQ(bands[0].brush.colour, 0xFFu);

    // Outside paths: the usable rectangle in the stock colour, then the plate in red.
    std::vector<CRecordingDc::Entry> lines;
    for (const auto& e : dc.Entries())
        if (!e.inPath && (e.op == Op::MoveTo || e.op == Op::LineTo))
            lines.push_back(e);
    // Five entries for each rectangle: 0 to 4 are the usable area and 5 to 9 the plate. Within
    // each five the first is the starting corner and the third the opposite one, hence the indices
    // 0, 2, 5 and 7.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].point, (CDcPoint{10, 10}));
    EXPECT_EQ(lines[2].point, (CDcPoint{990, 490}));
    EXPECT_EQ(lines[5].point, (CDcPoint{0, 0}));
    EXPECT_EQ(lines[7].point, (CDcPoint{1000, 500}));
    EXPECT_EQ(lines[7].pen.colour, 0xFFu);
    EXPECT_EQ(lines[7].pen.width, 0);
    // Each outline puts the previous pen back.
    EXPECT_EQ(dc.EntriesOf(Op::SelectPen).size(), 4u);
    EXPECT_EQ(dc.EntriesOf(Op::SelectPen).back().pen, CDcPen());
}

TEST_F(LayoutDrawingTest, RingHoldingDiscIsFilledInPartColoursHolderFirst) {
    testjobs::MakeRingWithDisc(job);
    Draw();
    const auto fills = dc.EntriesOf(Op::StrokeAndFillPath);
    // Fills are recorded in drawing order, so index 0 being the ring shows that the holder is
    // painted before the disc inside it.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].brush.colour, CAnulexDoc::GetPartColor(0));
    EXPECT_EQ(fills[1].brush.colour, CAnulexDoc::GetPartColor(1));
    EXPECT_TRUE(dc.EntriesOf(Op::StrokePath).empty());
    // The previous brush comes back after each part.
    EXPECT_EQ(dc.EntriesOf(Op::SelectBrush).back().brush, CDcBrush());

    // The ring's path: its outer and its inner circle around the centre
    // (160, 130) in plate coordinates, nothing else.
    const auto ring = PathEntries(0);
    ASSERT_EQ(ring.size(), 2u);
    for (const auto& e : ring) {
        EXPECT_EQ(e.op, Op::Circle);
        EXPECT_TRUE(e.inPath);
        EXPECT_EQ(e.point, (CDcPoint{160, 130}));
    }
    EXPECT_EQ(ring[0].radius, 100);
    EXPECT_EQ(ring[1].radius, 50);
}

TEST_F(LayoutDrawingTest, DiscHoleIsACircleOfRadiusZeroAtTheCentre) {
    testjobs::MakeRingWithDisc(job);
    Draw();
    const auto disc = PathEntries(1);
    // A part without a hole still gives two circles, so code that handles such paths must accept a
    // second radius of 0.
    ASSERT_EQ(disc.size(), 2u);
    EXPECT_EQ(disc[0].op, Op::Circle);
    EXPECT_EQ(disc[0].radius, 40);
    EXPECT_EQ(disc[1].op, Op::Circle);
    EXPECT_EQ(disc[1].point, (CDcPoint{160, 130}));
    EXPECT_EQ(disc[1].radius, 0);
}

TEST_F(LayoutDrawingTest, TipsHoldDescriptionAndCentreAndNestInsideTheHolder) {
    testjobs::MakeRingWithDisc(job);
    Draw();
    ASSERT_EQ(tips.size(), 2u);
    // The squares around the circles: 160 - 100 = 60 to 260 and 130 - 100 = 30 to 230 for the
    // ring, then 160 - 40 = 120 to 200 and 90 to 170 for the disc.
    EXPECT_EQ(tips[0].rect, (CDcRect{60, 30, 260, 230}));
    EXPECT_EQ(tips[1].rect, (CDcRect{120, 90, 200, 170}));
    const QString centre =
        QStringLiteral("\nCx : ") + FormatLength(160) + QStringLiteral("\nCy : ") + FormatLength(130);
    EXPECT_EQ(tips[0].text, job.GetRings()[0]->GetDescription() + centre);
    EXPECT_EQ(tips[1].text, job.GetRings()[1]->GetDescription() + centre);
}

TEST_F(LayoutDrawingTest, WithoutColoursPartsAreOnlyOutlinedOnTheBackground) {
    testjobs::MakeRingWithDisc(job);
    settings.useColour = false;
    Draw();
    EXPECT_TRUE(dc.EntriesOf(Op::StrokeAndFillPath).empty());
    const auto strokes = dc.EntriesOf(Op::StrokePath);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].brush.colour, 0xFFFFFFu);
}

TEST_F(LayoutDrawingTest, PlateWithoutMarginsIsOneRedRectangle) {
    testjobs::AddRing(job, QStringLiteral("D"), 50, 0);
    // The margin of 0 leaves no band and no separate usable area, so one outline remains: one pen
    // selected and one put back.
    testjobs::AddLayout(job, testjobs::AddStock(job, QStringLiteral("P"), 300, 200, 0.0), 0, 25, 25);
    Draw();
    EXPECT_TRUE(dc.EntriesOf(Op::FillRectBand).empty());
    EXPECT_EQ(dc.EntriesOf(Op::SelectPen).size(), 2u);
    EXPECT_EQ(dc.EntriesOf(Op::SelectPen)[0].pen.colour, 0xFFu);
}

TEST_F(LayoutDrawingTest, NoHatchStillOutlinesTheUsableArea) {
    testjobs::MakeRingWithDisc(job);
    settings.clearanceHatch = kHatchNone;
    settings.stockColour = 0x7F00;
    Draw();
    EXPECT_TRUE(dc.EntriesOf(Op::FillRectBand).empty());
    const auto pens = dc.EntriesOf(Op::SelectPen);
    // Entries 0 and 2 are the pens of the two outlines; 1 and 3 put the earlier pen back.
    ASSERT_EQ(pens.size(), 4u);
    EXPECT_EQ(pens[0].pen.colour, 0x7F00u);
    EXPECT_EQ(pens[2].pen.colour, 0xFFu);
}

TEST_F(LayoutDrawingTest, CornerMarkComesFirstAtTheFarCorner) {
    testjobs::MakeRingWithDisc(job);
    Draw(true);
    const auto texts = dc.EntriesOf(Op::TextOut);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, QStringLiteral("BL"));
    EXPECT_EQ(texts[0].point, (CDcPoint{1000, 500}));
    EXPECT_EQ(dc.Entries().front().op, Op::TextOut);
}

TEST_F(LayoutDrawingTest, InvalidPartIndexIsLeftOut) {
    testjobs::MakeRingWithDisc(job);
    // Index 7 names no ring of this job, so the nested part must be skipped while its holder keeps
    // its tip.
    job.GetResult().GetLayoutAt(0)->GetPlacedParts()[0]->GetNested()[0] =
        std::make_unique<CPatternRing>(1.0, 1.0, 7);
    Draw();
    EXPECT_EQ(tips.size(), 1u);
}

struct LabelCase {
    bool name, sizes, remarks;
    std::vector<std::tuple<QString, int, int>> expected; // "S" stands for the sizes text
};

class LabelSwitchTest : public LayoutDrawingTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelSwitchTest, LabelLinesFollowTheSwitches) {
    testjobs::AddRing(job, QStringLiteral("R1"), 200.0, 100.0, QStringLiteral("deburr"));
    // The part's position counts from the usable area, so the margin of 10 moves the centre from
    // (150, 120) to (160, 130).
    testjobs::AddLayout(job, testjobs::AddStock(job, QStringLiteral("P"), 1000, 500, 10), 0, 150, 120);
    settings.partName = GetParam().name;
    settings.partSizes = GetParam().sizes;
    settings.partRemarks = GetParam().remarks;
    Draw();
    const QString sizes = FormatLength(200) + QStringLiteral("x") + FormatLength(100);
    const auto texts = dc.EntriesOf(Op::TextOut);
    ASSERT_EQ(texts.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QString want = std::get<0>(GetParam().expected[i]);
        // Replaces each capital S, so no other expected text may contain one.
        want.replace(QStringLiteral("S"), sizes);
        EXPECT_EQ(texts[i].text, want);
        // The name R1 takes 2 * 8 = 16 units, which puts the sizes at 160 + 16 = 176. The remark
        // goes one line down, to 130 - 16 = 114, and starts where the text above it started: 176
        // under the sizes, 160 under a name alone.
        EXPECT_EQ(texts[i].point,
                  (CDcPoint{std::get<1>(GetParam().expected[i]), std::get<2>(GetParam().expected[i])}));
    }
}

// Recording metric: 8 units per character, 16 per line; centre (160, 130).
INSTANTIATE_TEST_SUITE_P(
    Switches, LabelSwitchTest,
    ::testing::Values(LabelCase{true, true, true, {{"R1", 160, 130}, {":S", 176, 130}, {"deburr", 176, 114}}},
                      LabelCase{true, true, false, {{"R1", 160, 130}, {":S", 176, 130}}},
                      LabelCase{false, true, false, {{"S", 160, 130}}},
                      LabelCase{false, false, true, {{"deburr", 160, 130}}},
                      LabelCase{true, false, true, {{"R1", 160, 130}, {"deburr", 160, 114}}},
                      LabelCase{false, false, false, {}}));

} // namespace
