#pragma once

#include <QString>
#include <functional>

// Densities (kg/m3) of the materials, by material code. The material library
// lives above the model: the application hands its look-up to each job it
// makes. Without one, and for a code the library does not hold, steel's 7800
// is used.
inline constexpr double kFallbackDensity = 7800.0;

using DensityLookup = std::function<double(const QString& material)>;
