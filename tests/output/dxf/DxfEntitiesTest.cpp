/*
 * Checks the DXF entities one at a time through their boxes and the text they write, then the
 * drawing that holds them. Expected boxes go through ExpectBox, which takes both minima before
 * both maxima, while CDxfExtent takes the x pair before the y pair. Written output is checked by
 * running a single entity through a CDxfWriter and searching its ENTITIES section.
 */
#include "output/dxf/CDxfDrawing.h"
#include "output/dxf/CDxfWriter.h"
#include "output/dxf/CEntArc.h"
#include "output/dxf/CEntLine.h"
#include "output/dxf/CEntPLine.h"
#include "output/dxf/CEntText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

void ExpectBox(const CEntity& e, double xmin, double ymin, double xmax, double ymax) {
    const CDxfExtent box = e.GetBox();
    // A failed ASSERT in a helper ends just the helper, so the calling test goes on after an empty
    // box.
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_NEAR(box.GetXMin(), xmin, 1e-12);
    EXPECT_NEAR(box.GetYMin(), ymin, 1e-12);
    EXPECT_NEAR(box.GetXMax(), xmax, 1e-12);
    EXPECT_NEAR(box.GetYMax(), ymax, 1e-12);
}

// The ENTITIES section of a drawing holding just this entity.
std::string EntitiesOf(const CEntity& entity) {
    CDxfWriter writer;
    EXPECT_TRUE(writer.CreateDrawing());
    entity.WriteDxf(writer);
    const std::string text = writer.GetDxfText();
    // The search for ENDSEC starts at the section found, since any section before it ends with the
    // same word.
    const std::size_t from = text.find("ENTITIES\n");
    return text.substr(from, text.find("ENDSEC", from) - from);
}

} // namespace

TEST(DxfEntities, BoxesAreAtLeastTwoByTwoAndCentred) {
    // "AB" of height 1: 2 x 1, widened to 2 x 2 with the corner 0.5 lower.
    ExpectBox(CEntText(QStringLiteral("AB"), {0, 0}, 1.0, 0.0, QStringLiteral("STANDARD"), 1.0), 0, -0.5, 2,
              1.5);
    ExpectBox(CEntLine({0, 0}, {10, 0}), 0, -1, 10, 1);
    ExpectBox(CEntArc(CDxfSegment::Circle({10, 20}, 5)), 5, 15, 15, 25);
    // A quarter arc from 0 to 90 degrees reaches (5, 0) and (0, 5).
    ExpectBox(CEntArc(CDxfSegment::Arc({0, 0}, 5, 0, 90)), 0, 0, 5, 5);
}

TEST(DxfEntities, MoveRenewsTheBoxScaleLeavesIt) {
    CEntLine line({0, 0}, {10, 0});
    line.Move(5, 5);
    ExpectBox(line, 5, 4, 15, 6);
    // Scaling turns the ends into (10, 10) and (30, 10), but the box stays as it was until
    // UpdateBounds renews it to 10..30 by 9..11.
    line.Scale(2.0);
    ExpectBox(line, 5, 4, 15, 6);
    line.UpdateBounds();
    ExpectBox(line, 10, 9, 30, 11);
}

TEST(DxfEntities, TextScaleMovesPositionAndHeight) {
    CEntText text(QStringLiteral("A"), {10, 20}, 2.0, 0.0, QStringLiteral("STANDARD"), 1.0);
    // Scaling is about the origin, so the position is halved along with the height of 2.
    text.Scale(0.5);
    EXPECT_DOUBLE_EQ(text.GetRefPoint().x, 5.0);
    EXPECT_DOUBLE_EQ(text.GetRefPoint().y, 10.0);
    EXPECT_DOUBLE_EQ(text.GetHeight(), 1.0);
    EXPECT_EQ(text.GetText(), QStringLiteral("A"));
}

TEST(DxfEntities, ClockwiseArcIsWrittenCounterClockwise) {
    // From 90 down to 0 degrees: written as the arc from 0 to 90.
    const std::string dxf = EntitiesOf(CEntArc(CDxfSegment::Arc({0, 0}, 5, 90, -90)));
    EXPECT_NE(dxf.find("ARC\n"), std::string::npos);
    // Groups 50 and 51 are the start and end angles, and DXF arcs run counter-clockwise, so the
    // clockwise sweep is written with its ends swapped.
    EXPECT_NE(dxf.find(" 50\n0.000000\n 51\n90.000000\n"), std::string::npos) << dxf;
}

TEST(DxfEntities, FullCircleIsWrittenAsCircle) {
    // A sweep of -360 ends where it starts, which leaves no distinct pair of angles for an ARC;
    // group 40 is the radius.
    const std::string dxf = EntitiesOf(CEntArc(CDxfSegment::Arc({1, 2}, 5, 90, -360)));
    EXPECT_NE(dxf.find("CIRCLE\n"), std::string::npos);
    EXPECT_EQ(dxf.find("ARC\n"), std::string::npos);
    EXPECT_NE(dxf.find(" 40\n5.000000\n"), std::string::npos);
}

TEST(DxfEntities, CloneCopiesAllButTheSelection) {
    CDxfDrawing drawing;
    CEntLine& line = drawing.AddLine({0, 0}, {10, 0}, QStringLiteral("PartOD"));
    line.SetSelected(true);
    const std::unique_ptr<CEntity> copy = line.Clone();
    EXPECT_EQ(copy->GetType(), CEntity::kLine);
    EXPECT_EQ(copy->GetAttributes().layer, QStringLiteral("PartOD"));
    EXPECT_FALSE(copy->IsSelected());
    ExpectBox(*copy, 0, -1, 10, 1);

    CEntPLine& outline = drawing.AddOutline(CDxfExtent(0, 10, 0, 5), QStringLiteral("Stock"));
    const std::unique_ptr<CEntity> outlineCopy = outline.Clone();
    const auto* polyCopy = dynamic_cast<const CPlineRepEnt*>(outlineCopy.get());
    ASSERT_NE(polyCopy, nullptr);
    ASSERT_NE(polyCopy->GetPolyLine(), nullptr);
    // Different pointers show that the copy has an outline of its own, so changing or destroying
    // one leaves the other intact.
    EXPECT_NE(polyCopy->GetPolyLine(), outline.GetPolyLine());
    EXPECT_EQ(polyCopy->GetPolyLine()->GetSegments().size(), 4u);
}

TEST(DxfDrawing, LayersAreAddedOncePerExactName) {
    CDxfDrawing drawing;
    drawing.AddLayer(QStringLiteral("PartOD"), 1);
    // The first colour stays: adding an existing name again changes nothing, while the same name
    // in lower case is a new layer.
    drawing.AddLayer(QStringLiteral("PartOD"), 5);
    drawing.AddLayer(QStringLiteral("partod"), 2);
    ASSERT_EQ(drawing.GetLayers().size(), 2u);
    EXPECT_EQ(drawing.GetLayers()[0].colour, 1);
    EXPECT_TRUE(drawing.HasLayer(QStringLiteral("partod")));
    EXPECT_FALSE(drawing.HasLayer(QStringLiteral("PARTOD")));
}

TEST(DxfDrawing, ExtentsUniteTheBoxes) {
    CDxfDrawing drawing;
    EXPECT_TRUE(drawing.GetExtents().IsEmpty());
    drawing.AddOutline(CDxfExtent(0, 20, 0, 10), QStringLiteral("Stock"));
    CEntArc& circle = drawing.AddArc(CDxfSegment::Circle({30, 5}, 2), QStringLiteral("PartOD"));
    const CDxfExtent all = drawing.GetExtents();
    EXPECT_DOUBLE_EQ(all.GetXMax(), 32.0);
    EXPECT_DOUBLE_EQ(all.GetYMin(), 0.0);
    // Only the selected circle counts now, so the left edge is 30 - 2 = 28 and no longer the
    // outline's 0.
    circle.SetSelected(true);
    const CDxfExtent selected = drawing.GetExtents(true);
    EXPECT_DOUBLE_EQ(selected.GetXMin(), 28.0);
}

TEST(DxfDrawing, OutlineIsAClosedCounterClockwiseRectangle) {
    CDxfDrawing drawing;
    drawing.AddOutline(CDxfExtent(0, 10, 0, 5), QStringLiteral("Stock"));
    const CDxfPolyline* outline = drawing.GetLastPolyline();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->IsClosed());
    const auto& s = outline->GetSegments();
    ASSERT_EQ(s.size(), 4u);
    // From (0, 0) the corners run (10, 0), (10, 5), (0, 5), each the start of the next side.
    EXPECT_DOUBLE_EQ(s[1].GetStartPoint().x, 10.0);
    EXPECT_DOUBLE_EQ(s[1].GetStartPoint().y, 0.0);
    EXPECT_DOUBLE_EQ(s[2].GetStartPoint().y, 5.0);
    EXPECT_DOUBLE_EQ(s[3].GetStartPoint().x, 0.0);
}
