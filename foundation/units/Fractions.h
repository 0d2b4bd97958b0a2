#pragma once

// Greatest common divisor by Euclid's algorithm, starting from the larger and
// the smaller of the two (signs ignored); gcd(a, 0) is |a|.
int GetGcd(int a, int b);
// Divides both by the greatest common divisor of their absolute values; the
// sign of the product goes to the numerator and the denominator becomes
// positive. True when the divisor was greater than 1.
bool ReduceFraction(int& numerator, int& denominator);
