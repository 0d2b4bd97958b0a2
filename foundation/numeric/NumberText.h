#pragma once

#include <string>

// Fixed-point number texts that never follow the process locale.

// x as printf's "%W.Df" would print it under the C locale: at least `width`
// characters (blank-padded on the left) with `decimals` digits after the point.
std::string FormatFixedC(double x, int width, int decimals);

// "%d" of n, with "0" characters put in front until it has `width` characters;
// a width of -1 (or a longer text) leaves it as it is.
std::string FormatIntC(long long n, int width);
