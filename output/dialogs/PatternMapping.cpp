#include "output/dialogs/PatternMapping.h"

#include "foundation/numeric/DrawScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The origin shift of one axis; each step truncates toward zero as the
// integer window origin requires. The product is taken in doubles: for a
// plate of the largest length it passes the 32-bit range, the shift does not.
int OriginShift(double zoom, int extent, double position) {
    if (position == 0.0)
        return 0;
    const double scaled = std::trunc((zoom - 1.0) * extent * position);
    const double shift = std::trunc(scaled / (zoom * 100.0));
    return static_cast<int>(std::clamp(shift, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

CPatternMapping ComputePatternMapping(double plateLength, double plateWidth, const CDcRect& client,
                                      double zoom, int horizontalPos, int verticalPos) {
    const int a = ScaleToDevice(plateLength + 20.0);
    const int b = ScaleToDevice(plateWidth + 20.0);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    CPatternMapping m;
    m.windowExt = {a, b == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -b};
    m.viewportExt = {static_cast<int>(width * zoom - 4.0), static_cast<int>(height * zoom - 2.0)};
    m.viewportOrg = {client.left + 2, client.bottom - 2};
    m.windowOrg = {OriginShift(zoom, a, horizontalPos), OriginShift(zoom, b, verticalPos * -1.0)};
    return m;
}
