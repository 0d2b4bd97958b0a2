/*
 * Derives a part's fill colour from its index alone, so an entry keeps its colour from one drawing
 * to the next.
 */
#include "output/drawing/PartColour.h"

#include "foundation/util/HlsColour.h"

#include <cstdint>

ColourValue GetPartColor(int i) {
    int hue = 0;
    int lightness = 0;
    int saturation = 0;
    // Lightness stays within 140 to 200 in both branches; entry 0 gets hue 23, lightness 157,
    // saturation 200.
    if (i < 15) {
        hue = (23 * (i + 1)) % 240;
        lightness = ((33 * i + 17) % 61) + 140;
        saturation = ((59 * i) % 40) + 200;
    } else {
        hue = (13 * (i + 1)) % 240;
        lightness = ((23 * (i + 1)) % 61) + 140;
        saturation = ((5 * i) % 19) + 220;
    }
    int r = 0;
    int g = 0;
    int b = 0;
    HlsToRgb(static_cast<std::uint16_t>(hue), static_cast<std::uint16_t>(lightness),
             static_cast<std::uint16_t>(saturation), r, g, b);
    return RgbValue(r, g, b);
}
