/*
 * Rebuilds the process-wide state of eleven unit kinds from the table of each kind's class; a kind
 * not named here keeps whatever a test left in it.
 */
#include "UnitTestState.h"

#include "foundation/units/MeasureKinds.h"

namespace {

template <class Kind>
void Reset() {
    const MeasureKindTable& table = Kind::Table();
    // Assigns a whole new struct, so no member survives from an earlier test.
    Kind::State() = MeasureKindState{QString::fromLatin1(table.initialUnit), table.initialPrecision,
                                     table.initialCompact, 0};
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
}
