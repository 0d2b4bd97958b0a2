#pragma once

#include "model/nesting/CRmLayout.h"
#include "model/nesting/CRmPattern.h"
#include "model/nesting/CRmTrial.h"

#include <cstdint>
#include <memory>
#include <vector>

// Plate patterns: the flat list of parts a trial placed, turned into a tree
// in which each part hangs under the smallest part whose outline holds its
// centre.

// The trial's placement as a pattern cut `repeatCount` times.
std::unique_ptr<CRmLayout> MakePattern(const CRmTrial& trial, std::int32_t repeatCount);
// Appends the roots of the tree of `positions` (which it reorders and marks);
// returns the number of roots.
int BuildPositionTree(std::vector<CRmPartPos>& positions, std::vector<CRmPattern>& roots);
