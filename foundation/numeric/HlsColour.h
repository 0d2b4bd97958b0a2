#pragma once

#include <cstdint>

// HLS on the 240 scale (each input 0..240) to RGB 0..255, in integer arithmetic
// with truncating divisions.
void HlsToRgb(std::uint16_t hue, std::uint16_t lightness, std::uint16_t saturation, int& red, int& green,
              int& blue);
int HlsToRgbComponent(int p, int q, int h);
