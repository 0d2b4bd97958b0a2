#pragma once

// Angles are degrees, counter-clockwise positive.

inline constexpr double kPi = 3.141592653589793;

// A negative angle gets 360 added until it is not negative (0 to below 360);
// otherwise 360 comes off while it is above 360, so exactly 360 stays 360.
double NormalizeAngle(double x);
double DegToRad(double x);
double RadToDeg(double x);

// The angle reduced by whole turns (integer division), tested against the range
// between the smaller and the larger bound, also one turn up.
bool IsAngleBetween(double a, double p, double q);
bool IsSameAngle(double a, double b);
