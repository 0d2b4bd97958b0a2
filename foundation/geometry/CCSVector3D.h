#pragma once

class CCSPoint2D;

// A vector of three components. In the plane z is 0, so a cross product of two
// plane vectors carries the signed turn in its z.
class CCSVector3D {
public:
    CCSVector3D() = default;
    CCSVector3D(double vx, double vy, double vz = 0.0) : x(vx), y(vy), z(vz) {}
    // second - first, z = 0.
    CCSVector3D(const CCSPoint2D& first, const CCSPoint2D& second);

    void Add(const CCSVector3D& v);
    void Divide(double d);
    double GetLength() const;
    double GetLengthSq() const;
    // Normalises in place (as NormalizeVector) and returns the result.
    CCSVector3D Normalize();
    // The unit vector of this equals the negated unit vector of v.
    bool IsOpposite(const CCSVector3D& v) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

void ScaleVector(CCSVector3D& out, double factor, const CCSVector3D& v);
void ScaleVectorBy(CCSVector3D& out, const CCSVector3D& v, double factor);
void NegateVector(CCSVector3D& out, const CCSVector3D& v);
double DotProduct(const CCSVector3D& a, const CCSVector3D& b);
void CrossProduct(CCSVector3D& out, const CCSVector3D& a, const CCSVector3D& b);
// v / |v|, or the zero vector when |v| is at most 0 within the general tolerance.
void NormalizeVector(CCSVector3D& out, const CCSVector3D& v);
// All three components equal within the general tolerance.
bool AreVectorsEqual(const CCSVector3D& a, const CCSVector3D& b);
// Normalises v in place, turns the unit vector counter-clockwise by the angle
// (degrees) and gives it in out and as the result.
CCSVector3D RotateVector(CCSVector3D& out, CCSVector3D& v, double angle);
// The counter-clockwise angle from a to b in degrees, 0 <= angle < 360.
double GetVectorAngle(const CCSVector3D& a, const CCSVector3D& b);
// 1 when a . b exceeds the general tolerance, else -1.
int GetSideSign(const CCSVector3D& a, const CCSVector3D& b);
