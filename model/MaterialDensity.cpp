/*
 * Holds one process-wide look-up that the setter replaces and the getter consults.
 */
#include "model/MaterialDensity.h"

namespace {

DensityLookup& CurrentLookup() {
    static DensityLookup lookup;
    return lookup;
}

} // namespace

void SetDensityLookup(DensityLookup lookup) {
    CurrentLookup() = std::move(lookup);
}

double GetMaterialDensity(const QString& material) {
    const DensityLookup& lookup = CurrentLookup();
    // Calling an empty std::function would throw, hence the test.
    return lookup ? lookup(material) : kFallbackDensity;
}
