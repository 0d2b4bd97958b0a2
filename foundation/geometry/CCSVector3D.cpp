/*
 * Does the vector arithmetic behind the segments and intersections. The free functions write to an
 * out parameter and the members reuse them; direction tests first bring vectors to unit length
 * through NormalizeVector, so that the general tolerance applies to directions and not to sizes.
 */
#include "foundation/geometry/CCSVector3D.h"

#include "foundation/geometry/CCSPoint2D.h"
#include "foundation/geometry/PointRotation.h"
#include "foundation/numeric/Angles.h"
#include "foundation/numeric/Tolerance.h"

#include <cmath>

CCSVector3D::CCSVector3D(const CCSPoint2D& first, const CCSPoint2D& second)
    : x(second.x - first.x), y(second.y - first.y), z(0.0) {}

void CCSVector3D::Add(const CCSVector3D& v) {
    x += v.x;
    y += v.y;
    z += v.z;
}

void CCSVector3D::Divide(double d) {
    x /= d;
    y /= d;
    z /= d;
}

double CCSVector3D::GetLengthSq() const {
    return x * x + y * y + z * z;
}

double CCSVector3D::GetLength() const {
    return std::sqrt(GetLengthSq());
}

CCSVector3D CCSVector3D::Normalize() {
    NormalizeVector(*this, *this);
    return *this;
}

bool CCSVector3D::IsOpposite(const CCSVector3D& v) const {
    CCSVector3D a;
    CCSVector3D b;
    NormalizeVector(a, *this);
    NormalizeVector(b, v);
    NegateVector(b, b);
    return AreVectorsEqual(a, b);
}

void ScaleVector(CCSVector3D& out, double factor, const CCSVector3D& v) {
    out = CCSVector3D(factor * v.x, factor * v.y, factor * v.z);
}

void ScaleVectorBy(CCSVector3D& out, const CCSVector3D& v, double factor) {
    ScaleVector(out, factor, v);
}

void NegateVector(CCSVector3D& out, const CCSVector3D& v) {
    // The result is built completely before it is assigned, so out may be v itself, as in
    // IsOpposite.
    out = CCSVector3D(-v.x, -v.y, -v.z);
}

double DotProduct(const CCSVector3D& a, const CCSVector3D& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void CrossProduct(CCSVector3D& out, const CCSVector3D& a, const CCSVector3D& b) {
    out = CCSVector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

void NormalizeVector(CCSVector3D& out, const CCSVector3D& v) {
    // The length is taken before out is written, which lets Normalize pass the same vector twice.
    const double length = v.GetLength();
    if (IsLessOrEqual(length, 0.0)) {
        out = CCSVector3D();
        return;
    }
    out = v;
    out.Divide(length);
}

bool AreVectorsEqual(const CCSVector3D& a, const CCSVector3D& b) {
    return IsEqual(a.x, b.x) && IsEqual(a.y, b.y) && IsEqual(a.z, b.z);
}

CCSVector3D RotateVector(CCSVector3D& out, CCSVector3D& v, double angle) {
    v.Normalize();
    // Only x and y turn; z is carried over from the normalised v.
    const CCSPoint2D turned = RotatePoint(CCSPoint2D(v.x, v.y), angle);
    out = CCSVector3D(turned.x, turned.y, v.z);
    return out;
}

double GetVectorAngle(const CCSVector3D& a, const CCSVector3D& b) {
    CCSVector3D ua;
    CCSVector3D ub;
    NormalizeVector(ua, a);
    NormalizeVector(ub, b);
    CCSVector3D n;
    CrossProduct(n, ua, ub);
    // After this n is either a unit vector or zero, and zero means that the directions are
    // parallel, where no turning sense exists.
    NormalizeVector(n, n);
    if (AreVectorsEqual(n, CCSVector3D())) {
        if (ua.IsOpposite(ub))
            return 180.0;
        return 0.0;
    }
    // The arc cosine gives only 0 to 180, so the sign of the cross product must tell the sense.
    // From (1, 0) to (0, -1) it gives 90, n points to -z, and the result is 270.
    const double t = RadToDeg(std::acos(DotProduct(ua, ub)));
    if (AreVectorsEqual(n, CCSVector3D(0.0, 0.0, -1.0)))
        return 360.0 - t;
    return t;
}

int GetSideSign(const CCSVector3D& a, const CCSVector3D& b) {
    // Perpendicular vectors give -1, not 0.
    return DotProduct(a, b) > kTolerance ? 1 : -1;
}
