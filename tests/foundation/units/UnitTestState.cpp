#include "UnitTestState.h"

#include "foundation/units/MeasureKinds.h"
#include "foundation/units/UnitSystem.h"

namespace {

template <class Kind>
void Reset() {
    const MeasureKindSpec& spec = Kind::Spec();
    Kind::State() = MeasureKindState{QString::fromLatin1(spec.initialUnit), spec.initialPrecision,
                                     spec.initialCompact, 0};
}

} // namespace

void ResetUnitKinds() {
    Reset<CMeasureLengthMm>();
    Reset<CMeasureAreaSqmm>();
    Reset<CMeasureTimeSec>();
    Reset<CMeasureVolLit>();
    Reset<CMeasureWeightGm>();
    Reset<CMeasureQtyUnit>();
    Reset<CMeasureCurrencyRs>();
    Reset<CMeasureWtPerLenKgPerM>();
    Reset<CMeasureAngleDeg>();
    Reset<CMeasureTempCelsius>();
    Reset<CMeasureWtPerAreaKgPerSqm>();
    SetUnitSystemMode('M');
}
