#pragma once

#include "foundation/geometry/CCSArc2D.h"
#include "foundation/geometry/CCSIntLine.h"
#include "foundation/geometry/CCSLine2D.h"

// Intersections of segments. Every function writes its points into the
// caller's array of two and says how many it wrote; slots it does not write
// keep what they held. The order of the points is part of the contract:
// callers take the first of equal candidates.

// Result codes of IntersectCircles and IntersectArcs.
inline constexpr int kIntersectNone = 0;
inline constexpr int kIntersectCrossing = 1;
inline constexpr int kIntersectTouching = 2;
// Arcs of one circle that meet only at an end point.
inline constexpr int kIntersectEndTouch = 3;
inline constexpr int kIntersectCoincident = 4;
// Arcs of one circle: the first lies within the second (its ends given) ...
inline constexpr int kIntersectFirstWithin = 5;
// ... or the second within the first (the second's ends given).
inline constexpr int kIntersectSecondWithin = 6;

// 1 and the point where the lines meet, or 0. Lines along one carrier meet at
// the second base point when it lies ahead of the first (same directions), or
// at the midpoint of the base points when they face each other.
int IntersectIntLines(const CCSIntLine& a, const CCSIntLine& b, CCSPoint2D& out);

// True when the carriers of the two segments meet in a point that lies on both.
bool IntersectLines(const CCSLine2D& a, const CCSLine2D& b, CCSPoint2D& out);

// The parameters t at which s + t v lies on the circle about `centre`, the
// smaller first. True when there is at least one.
bool SolveLineCircle(const CCSPoint2D& s, const CCSVector3D& v, const CCSPoint2D& centre, double radius,
                     int& count, double t[2]);

// The points where the line meets the arc, in their order along the line from
// its start; 0 to 2.
int IntersectLineArc(const CCSLine2D& line, const CCSArc2D& arc, CCSPoint2D out[2]);

// The contact of two circles: kIntersectNone, kIntersectCrossing (two points,
// first the one on the left of the direction from the first centre to the
// second), kIntersectTouching (one point) or kIntersectCoincident (none). Near
// tangency the square root may see a small negative number and give NaN
// points; callers reject those.
int IntersectCircles(const CCSPoint2D& centre1, double radius1, const CCSPoint2D& centre2, double radius2,
                     CCSPoint2D out[2], int& count);

// The contact of two arcs; the code as for IntersectCircles, or for arcs on one
// circle kIntersectEndTouch, kIntersectFirstWithin or kIntersectSecondWithin.
int IntersectArcs(const CCSArc2D& a, const CCSArc2D& b, CCSPoint2D out[2], int& count);

// Dispatches by the segment types; returns the number of points.
int IntersectSegments(const CCSSegment2D& a, const CCSSegment2D& b, CCSPoint2D out[2], int& count);
