/*
 * Checks the conversion of HLS colours to RGB against a table, then the one-channel helper with
 * hues outside a full turn.
 */
#include "foundation/numeric/HlsColour.h"

#include <gtest/gtest.h>

TEST(HlsColour, KnownColours) {
    struct Case {
        std::uint16_t h, l, s;
        int r, g, b;
    };
    // Hue, lightness and saturation run to 240, the channels to 255. Half lightness of a pure red,
    // 60, gives 127.5, which rounds up to 128.
    const Case cases[] = {
        {0, 120, 240, 255, 0, 0},   {80, 120, 240, 0, 255, 0},    {160, 120, 240, 0, 0, 255},
        {0, 240, 0, 255, 255, 255}, {0, 0, 0, 0, 0, 0},           {40, 120, 240, 255, 255, 0},
        {0, 60, 240, 128, 0, 0},    {0, 180, 240, 255, 128, 128},
    };
    for (const Case& c : cases) {
        int r = -1, g = -1, b = -1;
        HlsToRgb(c.h, c.l, c.s, r, g, b);
        EXPECT_EQ(r, c.r) << c.h << "," << c.l << "," << c.s;
        EXPECT_EQ(g, c.g) << c.h << "," << c.l << "," << c.s;
        EXPECT_EQ(b, c.b) << c.h << "," << c.l << "," << c.s;
    }
}

TEST(HlsColour, ComponentWrapsHue) {
    // A turn is 240 units: 280 - 240 = 40 and -80 + 240 = 160.
    EXPECT_EQ(HlsToRgbComponent(0, 240, 280), HlsToRgbComponent(0, 240, 40));
    EXPECT_EQ(HlsToRgbComponent(0, 240, -80), HlsToRgbComponent(0, 240, 160));
    EXPECT_EQ(HlsToRgbComponent(0, 240, 20), 120);
}
