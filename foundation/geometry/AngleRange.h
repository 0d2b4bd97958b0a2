#pragma once

// True when the direction (degrees, any number of turns) lies within the
// closed angular range from the smaller to the larger of the two bounds,
// compared modulo 360 and with the general tolerance at both ends. Bounds may
// be negative or above 360, as the ranges of clockwise arcs and of start
// angles kept unnormalised are; a range of 360 or more holds every direction.
bool IsDirectionInRange(double direction, double from, double to);
