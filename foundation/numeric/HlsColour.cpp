#include "foundation/numeric/HlsColour.h"

int HlsToRgbComponent(int p, int q, int h) {
    if (h > 240)
        h -= 240;
    if (h < 0)
        h += 240;
    if (h < 40)
        return p + ((q - p) * h + 20) / 40;
    if (h < 120)
        return q;
    if (h < 160)
        return p + ((q - p) * (160 - h) + 20) / 40;
    return p;
}

void HlsToRgb(std::uint16_t hue, std::uint16_t lightness, std::uint16_t saturation, int& red, int& green,
              int& blue) {
    const int h = hue;
    const int l = lightness;
    const int s = saturation;
    if (s == 0) {
        red = green = blue = l * 255 / 240;
        return;
    }
    const int q = l <= 120 ? (l * (s + 240) + 120) / 240 : l + s - (l * s + 120) / 240;
    const int p = 2 * l - q;
    red = (HlsToRgbComponent(p, q, h + 80) * 255 + 120) / 240;
    green = (HlsToRgbComponent(p, q, h) * 255 + 120) / 240;
    blue = (HlsToRgbComponent(p, q, h - 80) * 255 + 120) / 240;
}
