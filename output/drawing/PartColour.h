#pragma once

#include "output/drawing/CDrawContext.h"

// The fill colour of part entry `partIndex` (0 or more) in layout drawings:
// a hue, lightness and saturation spread over the 240 scale by the index,
// converted with HlsToRgb, so neighbouring entries differ clearly.
ColourValue GetPartColor(int partIndex);
