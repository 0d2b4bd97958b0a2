#pragma once

#include "output/drawing/CDrawContext.h"

// The window/viewport mapping that fits a plate (with 20 units to spare at
// its right and top) into the layout window's client area at a zoom, with
// model y pointing up and the model origin 2 pixels inside the bottom-left
// corner. The scroll positions (0..100 across, -100..0 up) move the window
// origin so that the far end of the enlarged drawing comes into view at the
// end of each bar.
struct CPatternMapping {
    CDcPoint windowExt;
    CDcPoint viewportExt;
    CDcPoint viewportOrg;
    CDcPoint windowOrg;
    friend bool operator==(const CPatternMapping&, const CPatternMapping&) = default;
};

// `client` in the window's pixels (right and bottom exclusive). Uses the
// drawing scale in force, so callers set it first.
CPatternMapping ComputePatternMapping(double plateLength, double plateWidth, const CDcRect& client,
                                      double zoom, int horizontalPos, int verticalPos);
