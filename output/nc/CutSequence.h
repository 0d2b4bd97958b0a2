#pragma once

#include "output/nc/CNcContour.h"
#include "output/nc/NcCutTypes.h"

#include <vector>

// The order in which the torch visits the parts of one level: a nearest-
// neighbour tour from the start point. Downward steps of more than 1 mm count
// plainly; steps upwards, sideways or less than 1 mm down weigh their vertical
// part by 1.618, so the tour keeps to a row and then steps down to the next.
// On equal distances the part earlier in the list wins.
std::vector<int> SortCutSequence(const std::vector<const CNcPlacedPart*>& parts, double startX,
                                 double startY);

// The parts of one level in cutting order (a copy of the list of pointers).
std::vector<const CNcPlacedPart*> GetCutOrderedNested(const std::vector<CNcPlacedPart>& nested);

// Depth first, children before their holder: everything in the hole, then the
// hole (counter-clockwise from 0 degrees), then the outer contour (clockwise
// from 90 degrees). A disc's hole comes out with radius 0.
void CollectCutGeometry(const CNcPlacedPart& part, const std::vector<CNcPartEntry>& entries,
                        std::vector<CNcContour>& contours);

// Appends the contours of a whole plate in cutting order; returns the count.
int GetCutGeometry(const std::vector<CNcPlacedPart>& placed, const std::vector<CNcPartEntry>& entries,
                   std::vector<CNcContour>& contours);
