#pragma once

#include <QString>
#include <functional>

// Densities (kg/m3) of the materials, by material code. The material library
// lives above the model, so the application installs its look-up here; until
// then, and for a code the library does not hold, steel's 7800 is used.
inline constexpr double kFallbackDensity = 7800.0;

using DensityLookup = std::function<double(const QString& material)>;

// Installs the look-up (an empty one puts the default back).
void SetDensityLookup(DensityLookup lookup);
double GetMaterialDensity(const QString& material);
