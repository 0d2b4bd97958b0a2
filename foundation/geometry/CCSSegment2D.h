#pragma once

#include "foundation/geometry/CCSExtent2D.h"
#include "foundation/geometry/CCSPoint2D.h"
#include "foundation/geometry/CCSVector3D.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchiveReader;
class CArchiveWriter;

// The stored segment type numbers.
inline constexpr std::uint8_t kSegmentLine = 1;
inline constexpr std::uint8_t kSegmentArc = 2;

// A directed piece of an outline: a line or a circular arc. The parameter t
// runs from 0 at the start point to 1 at the end point.
class CCSSegment2D {
public:
    virtual ~CCSSegment2D() = default;

    virtual bool IsClosed() const { return false; }
    virtual std::unique_ptr<CCSSegment2D> Clone() const = 0;
    std::uint8_t GetType() const { return m_type; }
    virtual CCSPoint2D GetBasePoint() const = 0;
    virtual CCSPoint2D GetStartPoint() const = 0;
    virtual CCSPoint2D GetEndPoint() const = 0;
    virtual double GetLength() const = 0;
    virtual double GetCurvature() const = 0;
    void ScaleBy(double factor) { Scale(factor); }
    virtual void Move(double dx, double dy) = 0;
    // Scales about the origin. A factor of 1 within the general tolerance
    // changes nothing and gives 1; otherwise 0.
    virtual int Scale(double factor) = 0;
    virtual bool IsPointOn(const CCSPoint2D& p) const = 0;
    virtual void Reverse() = 0;
    virtual CCSVector3D GetTangentAtPoint(const CCSPoint2D& p) const;
    // The tangent at the start point when `atStart` is set, else at the end.
    virtual CCSVector3D GetEndTangent(bool atStart) const;
    virtual void SetStartPoint(const CCSPoint2D& p) = 0;
    virtual void SetEndPoint(const CCSPoint2D& p) = 0;
    // The body only; the outline writes the type in front of it.
    virtual void Serialize(CArchiveWriter& ar) const = 0;
    virtual void Serialize(CArchiveReader& ar) = 0;
    virtual double GetParameter(const CCSPoint2D& p) const = 0;
    virtual CCSPoint2D GetClosestPoint(const CCSPoint2D& p) const = 0;
    virtual CCSPoint2D GetMidPoint() const = 0;
    // The piece from t1 to t2 as a new segment; none when t1 equals t2 within
    // the general tolerance.
    virtual std::unique_ptr<CCSSegment2D> CreateSubSegment(double t1, double t2) const = 0;
    virtual void Trim(double t1, double t2) = 0;
    virtual CCSPoint2D GetPointAt(double t) const = 0;
    virtual void GetExtents(CCSExtent2D& out) const = 0;
    virtual bool IsBeyondEnd(const CCSPoint2D& p) const;
    virtual bool IsBeforeStart(const CCSPoint2D& p) const;

    // End point - start point, not normalised.
    CCSVector3D GetChordVector() const;

protected:
    explicit CCSSegment2D(std::uint8_t type) : m_type(type) {}
    CCSSegment2D(const CCSSegment2D&) = default;
    CCSSegment2D& operator=(const CCSSegment2D&) = default;

private:
    std::uint8_t m_type;
};

using CSegmentArray = std::vector<std::unique_ptr<CCSSegment2D>>;

// A new default line for type 1, a new default arc for type 2, none otherwise.
std::unique_ptr<CCSSegment2D> CreateSegment(int type);
// Deletes every segment and empties the array.
void DeleteSegmentArray(CSegmentArray& segments);
