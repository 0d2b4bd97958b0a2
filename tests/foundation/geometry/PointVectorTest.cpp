/*
 * Checks the basic value types: points, vectors, extents and the triangle helpers. Many cases sit
 * just on either side of a tolerance, because the closeness tests, the normalizing and the extent
 * test treat small differences differently. Several vector functions write through their first
 * argument, and some cases pin down what happens to the inputs as well.
 */
#include "foundation/geometry/CCSExtent2D.h"
#include "foundation/geometry/CCSPoint2D.h"
#include "foundation/geometry/CCSVector3D.h"
#include "foundation/geometry/Triangle.h"
#include "foundation/numeric/Archive.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Point, ClosenessAndEquality) {
    // The axes are compared separately: this pair is about 0.00099 apart and passes, while
    // 0.000707 along x alone fails.
    EXPECT_TRUE(ArePointsClose(CCSPoint2D(0, 0), CCSPoint2D(0.0007, -0.0007)));
    EXPECT_FALSE(ArePointsClose(CCSPoint2D(0, 0), CCSPoint2D(0.000707, 0)));
    EXPECT_FALSE(CCSPoint2D(0, 0).IsEqual(CCSPoint2D(0.0007, 0)));
    EXPECT_TRUE(CCSPoint2D(0, 0).IsEqual(CCSPoint2D(9e-06, -9e-06)));
    // The limit itself is excluded, and it is far tighter than the one in ArePointsClose.
    EXPECT_FALSE(CCSPoint2D(0, 0).IsEqual(CCSPoint2D(1e-05, 0)));
}

TEST(Point, MoveAndMirror) {
    CCSPoint2D p(1, 2);
    p.Offset(1, 1);
    // The vector's z of 7 has no effect: x is 1 + 1 + 1 = 3 and y is 2 + 1 - 1 = 2.
    p.Move(CCSVector3D(1, -1, 7));
    EXPECT_DOUBLE_EQ(p.x, 3);
    EXPECT_DOUBLE_EQ(p.y, 2);
    p.Mirror(true);
    EXPECT_DOUBLE_EQ(p.y, -2);
    p.Mirror(false);
    EXPECT_DOUBLE_EQ(p.x, -3);
    EXPECT_DOUBLE_EQ(GetPointDistance(CCSPoint2D(0, 0), CCSPoint2D(3, 4)), 5);
    EXPECT_DOUBLE_EQ(GetPointDistanceSq(CCSPoint2D(0, 0), CCSPoint2D(3, 4)), 25);
}

TEST(Point, SerializeIsTwoLittleEndianDoubles) {
    CArchiveWriter w;
    CCSPoint2D(1.0, -2.0).Serialize(w);
    // The low byte comes first, so the sign and exponent bytes end each group of eight.
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0};
    EXPECT_EQ(w.Bytes(), expected);
    CArchiveReader r(w.Bytes());
    CCSPoint2D p;
    p.Serialize(r);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, -2.0);
}

TEST(Vector, Angles) {
    struct Case {
        CCSVector3D a, b;
        double angle;
    };
    // Angles run counter-clockwise from the first vector to the second, from 0 up to below 360,
    // and lengths do not matter. Swapping the pair turns 90 into 270.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90},  {{1, 0}, {0, -1}, 270}, {{1, 0}, {-1, 0}, 180},  {{1, 0}, {2, 0}, 0},
        {{0, 1}, {1, 0}, 270}, {{1, 1}, {-1, 1}, 90},  {{1, 0}, {-1, -1}, 225},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetVectorAngle(c.a, c.b), c.angle, 1e-9)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

TEST(Vector, NormalizeAndRotate) {
    CCSVector3D n;
    // A vector this short becomes the zero vector instead of being divided by its tiny length.
    NormalizeVector(n, CCSVector3D(1e-06, 0));
    EXPECT_EQ(n.GetLengthSq(), 0.0);
    NormalizeVector(n, CCSVector3D(3, 4));
    EXPECT_DOUBLE_EQ(n.x, 0.6);
    EXPECT_DOUBLE_EQ(n.y, 0.8);

    CCSVector3D v(2, 0);
    CCSVector3D out;
    // The input is normalized in place: v goes from (2, 0) to (1, 0). The turned unit vector is
    // both returned and written to out.
    const CCSVector3D r = RotateVector(out, v, 90);
    EXPECT_NEAR(r.x, 0, 1e-12);
    EXPECT_NEAR(r.y, 1, 1e-12);
    EXPECT_NEAR(out.y, 1, 1e-12);
    EXPECT_DOUBLE_EQ(v.x, 1);
    EXPECT_DOUBLE_EQ(v.y, 0);
}

TEST(Vector, Products) {
    CCSVector3D c;
    CrossProduct(c, CCSVector3D(1, 0), CCSVector3D(0, 1));
    EXPECT_DOUBLE_EQ(c.z, 1);
    EXPECT_DOUBLE_EQ(DotProduct(CCSVector3D(1, 2, 3), CCSVector3D(4, 5, 6)), 32);
    EXPECT_TRUE(CCSVector3D(1, 0).IsOpposite(CCSVector3D(-5, 0)));
    EXPECT_FALSE(CCSVector3D(1, 0).IsOpposite(CCSVector3D(5, 0)));
    // The second vector points the same way in both calls, yet the tiny one gives -1, so a
    // near-zero case falls on the negative side.
    EXPECT_EQ(GetSideSign(CCSVector3D(1, 0), CCSVector3D(1e-06, 0)), -1);
    EXPECT_EQ(GetSideSign(CCSVector3D(1, 0), CCSVector3D(1, 0)), 1);
    CCSVector3D s;
    ScaleVector(s, 2, CCSVector3D(1, 2, 3));
    EXPECT_DOUBLE_EQ(s.z, 6);
    // Same operation as ScaleVector, but the factor comes last.
    ScaleVectorBy(s, CCSVector3D(1, 2, 3), 3);
    EXPECT_DOUBLE_EQ(s.y, 6);
    // Output and input may be the same object: (3, 6, 9) is negated in place.
    NegateVector(s, s);
    EXPECT_DOUBLE_EQ(s.x, -3);
}

TEST(Extent, ContainsPointEdgesWithoutTolerance) {
    CCSExtent2D e;
    e.Set(0, 0, 10, 5);
    EXPECT_TRUE(e.ContainsPoint(CCSPoint2D(10, 5)));
    EXPECT_TRUE(e.ContainsPoint(CCSPoint2D(0, 2)));
    EXPECT_FALSE(e.ContainsPoint(CCSPoint2D(10 + 1e-09, 2)));
    EXPECT_FALSE(e.ContainsPoint(CCSPoint2D(5, -1e-09)));
    EXPECT_DOUBLE_EQ(e.GetWidth(), 10);
    EXPECT_DOUBLE_EQ(e.GetHeight(), 5);
}

TEST(Extent, SetOrderAndUnion) {
    CCSExtent2D e;
    e.Set(1, 2, 3, 4);
    EXPECT_EQ(e.xmin, 1);
    EXPECT_EQ(e.ymin, 2);
    EXPECT_EQ(e.xmax, 3);
    EXPECT_EQ(e.ymax, 4);
    CCSExtent2D f;
    // The corners may come in any order; here they give x from 2 to 5 and y from -1 to 0. The
    // union then takes the smaller minimum and larger maximum per axis.
    f.SetFromPoints(CCSPoint2D(5, -1), CCSPoint2D(2, 0));
    e.Union(f);
    EXPECT_EQ(e.xmin, 1);
    EXPECT_EQ(e.xmax, 5);
    EXPECT_EQ(e.ymin, -1);
    EXPECT_EQ(e.GetMinPoint().y, -1);
}

TEST(Triangle, AreaAndCircumcentre) {
    EXPECT_EQ(GetTriangleArea(CCSPoint2D(0, 0), CCSPoint2D(1, 0), CCSPoint2D(3, 0)), 0.0);
    // Rounding leaves Heron's product a hair above 0 here; still degenerate.
    EXPECT_FALSE(IsTriangleNonDegenerate(CCSPoint2D(0, 0), CCSPoint2D(1, 1), CCSPoint2D(3, 3)));
    EXPECT_NEAR(GetTriangleArea(CCSPoint2D(0, 0), CCSPoint2D(4, 0), CCSPoint2D(0, 3)), 6, 1e-12);
    CCSPoint2D c;
    double r = 0;
    // All three points lie 5 from the origin, and in the next call all lie 2 from (1, 1).
    EXPECT_TRUE(GetCircumcentre(CCSPoint2D(5, 0), CCSPoint2D(0, 5), CCSPoint2D(-5, 0), c, r));
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    EXPECT_NEAR(r, 5, 1e-12);
    EXPECT_TRUE(GetCircumcentre(CCSPoint2D(3, 1), CCSPoint2D(1, 3), CCSPoint2D(1, -1), c, r));
    EXPECT_NEAR(c.x, 1, 1e-12);
    EXPECT_NEAR(c.y, 1, 1e-12);
    EXPECT_NEAR(r, 2, 1e-12);
}
