/*
 * Turns plate size, client rectangle, zoom and scroll positions into the four window and viewport
 * values of the layout mapping, with no state kept between calls.
 */
#include "output/dialogs/PatternMapping.h"

#include "foundation/util/DrawScale.h"

namespace {

// The origin shift of one axis; each step truncates toward zero as the
// integer window origin requires.
int OriginShift(double zoom, int extent, double position) {
    if (position == 0.0)
        return 0;
    // At zoom 2, extent 1000 and position 50, scaled is 50000 and the shift 50000 / 200 = 250;
    // position 100 gives 500, which brings the far half into view.
    const int scaled = static_cast<int>((zoom - 1.0) * extent * position);
    return static_cast<int>(scaled / (zoom * 100.0));
}

} // namespace

CPatternMapping ComputePatternMapping(double plateLength, double plateWidth, const CDcRect& client,
                                      double zoom, int horizontalPos, int verticalPos) {
    const int a = ScaleToDevice(plateLength + 20.0);
    const int b = ScaleToDevice(plateWidth + 20.0);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    CPatternMapping m;
    m.windowExt = {a, -b};
    m.viewportExt = {static_cast<int>(width * zoom - 4.0), static_cast<int>(height * zoom - 2.0)};
    m.viewportOrg = {client.left + 2, client.bottom - 2};
    m.windowOrg = {OriginShift(zoom, a, horizontalPos), OriginShift(zoom, b, verticalPos * -1.0)};
    return m;
}
