#pragma once

// Tolerant comparison of doubles. Every tolerant test is an absolute difference
// strictly below the tolerance; the plain greater/less tests use none.

inline constexpr double kTolerance = 1e-05;

bool IsZero(double x);
bool IsEqual(double a, double b);
bool IsEqualTol(double a, double b, double tol);
bool IsGreater(double a, double b);
bool IsLess(double a, double b);
bool IsGreaterOrEqual(double a, double b);
bool IsLessOrEqual(double a, double b);
bool IsBetween(double x, double p, double q);

// -1, 0 or 1 with no tolerance: the nesting engine's sort keys compare exactly.
int CompareDoubles(double a, double b);

// A record of an item followed by its double sort key.
template <typename T>
struct CSortKey {
    T* item = nullptr;
    double key = 0.0;
};

template <typename T>
int CompareSortKeys(const CSortKey<T>& p, const CSortKey<T>& q) {
    return CompareDoubles(p.key, q.key);
}

void SwapDoubles(double& a, double& b);
