#pragma once

class CArchiveReader;
class CArchiveWriter;
class CCSVector3D;

// A point of the plane in millimetres. A plain value: copies are copies.
class CCSPoint2D {
public:
    CCSPoint2D() = default;
    CCSPoint2D(double px, double py) : x(px), y(py) {}

    void Set(double px, double py);
    void Offset(double dx, double dy);
    void Move(const CCSVector3D& v);
    void NegateX() { x = -x; }
    void NegateY() { y = -y; }
    // Set: mirror in the x axis (y = -y); clear: mirror in the y axis (x = -x).
    void Mirror(bool inXAxis);
    // Both coordinates strictly less than the general tolerance apart.
    bool IsEqual(const CCSPoint2D& p) const;

    // x then y, each an 8-byte little-endian double.
    void Serialize(CArchiveWriter& ar) const;
    void Serialize(CArchiveReader& ar);

    double x = 0.0;
    double y = 0.0;
};

// Closeness used for vertices and segment ends: less than 0.000707 apart in x
// and in y.
inline constexpr double kPointCloseX = 0.000707;
inline constexpr double kPointCloseY = 0.000707;

bool ArePointsClose(const CCSPoint2D& a, const CCSPoint2D& b);
double GetPointDistance(const CCSPoint2D& a, const CCSPoint2D& b);
double GetPointDistanceSq(const CCSPoint2D& a, const CCSPoint2D& b);
