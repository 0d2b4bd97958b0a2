/*
 * Checks what can be done to an entity after it is made: hit and inside tests, mirroring, renewing
 * its outline and copying its attributes, plus the blocks and layers of a drawing. HitTest and
 * ContainsPoint are tried on the same points to show where they differ. Mirror has to renew the
 * box at once, so its tests read the box without calling UpdateBounds.
 */
#include "output/dxf/CDxfDrawing.h"
#include "output/dxf/CEntArc.h"
#include "output/dxf/CEntLine.h"
#include "output/dxf/CEntPLine.h"
#include "output/dxf/CEntText.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<CDxfPolyline> Square() {
    return std::make_unique<CDxfPolyline>(CDxfPolyline::Rectangle(CDxfExtent(0, 10, 0, 10)));
}

// The two sides from (0, 0) to (10, 0) to (10, 10), left open.
std::unique_ptr<CDxfPolyline> Corner() {
    auto corner = std::make_unique<CDxfPolyline>();
    corner->Append(CDxfSegment::Line({0, 0}, {10, 0}));
    corner->Append(CDxfSegment::Line({10, 0}, {10, 10}));
    return corner;
}

// An outline kind that builds its outline, a square of its side, itself.
class CSquareEnt : public CPlineRepEnt {
public:
    explicit CSquareEnt(double side) : m_side(side) {}
    std::unique_ptr<CEntity> Clone() const override { return nullptr; }
    double m_side;
    // Counts the builds; mutable because CreatePolyLine is const.
    mutable int m_made = 0;

protected:
    std::unique_ptr<CDxfPolyline> CreatePolyLine() const override {
        ++m_made;
        return std::make_unique<CDxfPolyline>(CDxfPolyline::Rectangle(CDxfExtent(0, m_side, 0, m_side)));
    }
};

} // namespace

TEST(DxfEntityOps, HitTestAndContainsPointPerKind) {
    const CEntLine line({0, 0}, {10, 0});
    const CEntArc circle(CDxfSegment::Circle({0, 0}, 5));
    const CEntArc quarter(CDxfSegment::Arc({0, 0}, 5, 0, 90));
    const CEntText text(QStringLiteral("AB"), {0, 0}, 1.0, 0.0, QStringLiteral("STANDARD"), 1.0);
    const CEntPLine square(Square());
    const CEntPLine corner(Corner());
    // At 45 degrees on the circle of radius 5, about (3.54, 3.54): (d, d) is on the quarter arc,
    // (-d, -d) on the missing part.
    const double d = 5.0 / std::sqrt(2.0);
    // For a closed shape the edge is a hit but not inside. A line or an open corner has no inside,
    // so there a point on it counts as contained. Text answers by its box, 0..2 by -0.5..1.5,
    // which is why (1, 1.4) still hits above the text height of 1.
    struct Case {
        const CEntity& entity;
        CDxfPoint p;
        int hit;
        int contains;
    } cases[] = {
        {line, {5, 0}, 1, 1},    {line, {5, 0.1}, 0, 0},  {line, {11, 0}, 0, 0},   {circle, {0, 5}, 1, 0},
        {circle, {1, 1}, 0, 1},  {circle, {6, 0}, 0, 0},  {quarter, {d, d}, 1, 0}, {quarter, {-d, -d}, 0, 0},
        {quarter, {1, 1}, 0, 0}, {text, {1, 1.4}, 1, 1},  {text, {2.1, 0}, 0, 0},  {square, {10, 5}, 1, 0},
        {square, {5, 5}, 0, 1},  {square, {11, 5}, 0, 0}, {corner, {5, 5}, 0, 0},  {corner, {10, 5}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entity.HitTest(c.p), c.hit) << c.entity.GetType() << " at " << c.p.x << "," << c.p.y;
        EXPECT_EQ(c.entity.ContainsPoint(c.p), c.contains)
            << c.entity.GetType() << " at " << c.p.x << "," << c.p.y;
    }
}

TEST(DxfEntityOps, CircleOutlineGrazedByTheRayIsNotEntered) {
    // A circle outline seen from a point whose inside test ray only touches it.
    auto outline = std::make_unique<CDxfPolyline>();
    outline->Append(CDxfSegment::Circle({0, 0}, 1));
    const CEntPLine ring(std::move(outline));
    const CDxfPoint target{-1000, -100};
    // The tangent from target touches the unit circle at q: seen from the centre, the angle
    // between target and q has the cosine 1 / 1005, radius over distance.
    const double angle = std::atan2(target.y, target.x) - std::acos(1.0 / std::hypot(target.x, target.y));
    const CDxfPoint q{std::cos(angle), std::sin(angle)};
    const double length = std::hypot(q.x - target.x, q.y - target.y);
    // One unit past q on the same line, so the way to target touches the circle at q without
    // crossing it. Counting that touch as one crossing would make the point come out as inside.
    const CDxfPoint outside{q.x + (q.x - target.x) / length, q.y + (q.y - target.y) / length};
    EXPECT_EQ(ring.ContainsPoint(outside), 0);
    EXPECT_EQ(ring.ContainsPoint({0.2, 0.3}), 1);
}

TEST(DxfEntityOps, MirrorMovesTheGeometryAndTheBox) {
    CEntLine line({2, 3}, {10, 3});
    // An argument of true mirrors in the x axis and changes the sign of y, false does so for x.
    // The box of the flat line reaches 1 below it, from -3 to -4.
    line.Mirror(true);
    EXPECT_DOUBLE_EQ(line.GetLine().GetStartPoint().y, -3.0);
    EXPECT_DOUBLE_EQ(line.GetBox().GetYMin(), -4.0);

    // A quarter from 0 to 90 mirrored in the y axis runs clockwise from 180 to 90.
    CEntArc quarter(CDxfSegment::Arc({1, 0}, 5, 0, 90));
    quarter.Mirror(false);
    EXPECT_DOUBLE_EQ(quarter.GetArc().GetCentre().x, -1.0);
    EXPECT_DOUBLE_EQ(quarter.GetArc().GetStartAngle(), 180.0);
    EXPECT_DOUBLE_EQ(quarter.GetArc().GetSweep(), -90.0);
    EXPECT_NEAR(quarter.GetArc().GetEndPoint().x, -1.0, 1e-12);
    EXPECT_NEAR(quarter.GetArc().GetEndPoint().y, 5.0, 1e-12);
    EXPECT_NEAR(quarter.GetBox().GetXMin(), -6.0, 1e-12);
    // In the x axis a start of 30 becomes -30, that is 330.
    CEntArc arc(CDxfSegment::Arc({0, 0}, 1, 30, 60));
    arc.Mirror(true);
    EXPECT_DOUBLE_EQ(arc.GetArc().GetStartAngle(), 330.0);
    // The sweep of 60 becomes -60, so the arc ends at 330 - 60 = 270 degrees.
    EXPECT_NEAR(arc.GetArc().GetEndPoint().y, -1.0, 1e-12);

    CEntText text(QStringLiteral("AB"), {4, 1}, 1.0, 0.0, QStringLiteral("STANDARD"), 1.0);
    // Only the reference point is mirrored: the text still runs to the right, so its box is -4..-2
    // and not -6..-4.
    text.Mirror(false);
    EXPECT_DOUBLE_EQ(text.GetRefPoint().x, -4.0);
    EXPECT_DOUBLE_EQ(text.GetBox().GetXMin(), -4.0);
    EXPECT_EQ(text.HitTest({-3, 1.5}), 1);

    CEntPLine square(Square());
    square.Mirror(true);
    EXPECT_DOUBLE_EQ(square.GetBox().GetYMin(), -10.0);
    EXPECT_EQ(square.ContainsPoint({5, -5}), 1);
    EXPECT_EQ(square.ContainsPoint({5, 5}), 0);
}

TEST(DxfEntityOps, OutlineIsMadeByItsKindOrKept) {
    CSquareEnt made(4.0);
    // The const getter returns just what is already there, while the other one builds the outline
    // on first use; hence the cast, and this check has to come first.
    EXPECT_EQ(static_cast<const CSquareEnt&>(made).GetPolyLine(), nullptr);
    ASSERT_NE(made.GetPolyLine(), nullptr);
    EXPECT_EQ(made.m_made, 1);
    made.m_side = 8.0;
    // Changing the side does not touch the outline; UpdateBounds makes it again and the box
    // follows.
    made.UpdateBounds();
    EXPECT_EQ(made.m_made, 2);
    EXPECT_DOUBLE_EQ(made.GetBox().GetXMax(), 8.0);

    // A given outline cannot be made again, so updating the box keeps it.
    CEntPLine given(Square());
    const CDxfPolyline* before = given.GetPolyLine();
    given.UpdateBounds();
    EXPECT_EQ(given.GetPolyLine(), before);
    EXPECT_DOUBLE_EQ(given.GetBox().GetXMax(), 10.0);
}

TEST(DxfEntityOps, UserAttributesTravelWithACopy) {
    CEntLine line({0, 0}, {1, 0});
    EXPECT_TRUE(line.GetAttributes().userAttributes.empty());
    line.AddUserAttribute(QStringLiteral("Part"), QStringLiteral("R-12"));
    const std::unique_ptr<CEntity> copy = line.Clone();
    ASSERT_EQ(copy->GetAttributes().userAttributes.size(), 1u);
    EXPECT_EQ(copy->GetAttributes().userAttributes[0].key, QStringLiteral("Part"));
    EXPECT_EQ(copy->GetAttributes().userAttributes[0].value, QStringLiteral("R-12"));
}

TEST(DxfDrawing, HoldsBlocksAndDropsItsLayers) {
    CDxfDrawing drawing;
    EXPECT_TRUE(drawing.GetBlocks().empty());
    auto block = std::make_unique<CBlockDef>();
    block->name = QStringLiteral("Mark");
    block->entities.push_back(std::make_unique<CEntLine>(CDxfPoint{0, 0}, CDxfPoint{1, 1}));
    drawing.AddBlock(std::move(block));
    ASSERT_EQ(drawing.GetBlocks().size(), 1u);
    EXPECT_EQ(drawing.GetBlocks()[0]->entities.size(), 1u);

    drawing.AddLayer(QStringLiteral("Stock"), 1);
    drawing.AddLayer(QStringLiteral("PartOD"), 2);
    drawing.DeleteLayers();
    EXPECT_TRUE(drawing.GetLayers().empty());
    // Colour 3 shows that the old entry is gone, since adding a name that is still there would
    // keep its first colour, 1.
    drawing.AddLayer(QStringLiteral("Stock"), 3);
    ASSERT_EQ(drawing.GetLayers().size(), 1u);
    EXPECT_EQ(drawing.GetLayers()[0].colour, 3);

    std::vector<CLayer> list(2);
    DeleteLayerList(list);
    EXPECT_TRUE(list.empty());
}
