/*
 * Holds one object per unit kind and hands out pointers to them by name or as a list. All callers
 * work on the same objects, so a setting changed through one pointer is seen everywhere, and
 * nobody may delete them. The fraction denominator for imperial lengths is derived from the Length
 * object's current precision.
 */
#include "foundation/units/MeasureRegistry.h"

#include "foundation/units/MeasureKinds.h"

#include <algorithm>
#include <cmath>

namespace {

// Made on first use, so callers running during static initialisation find
// them too; they live until the process ends.
struct KindObjects {
    CMeasureLengthMm length;
    CMeasureAreaSqmm area;
    CMeasureTimeSec time;
    CMeasureVolLit volume;
    CMeasureWeightGm weight;
    CMeasureQtyUnit qty;
    CMeasureCurrencyRs currency;
    CMeasureWtPerLenKgPerM wtPerLen;
    CMeasureAngleDeg angle;
    CMeasureTempCelsius temperature;
    CMeasureWtPerAreaKgPerSqm wtPerArea;
};

KindObjects& Kinds() {
    static KindObjects kinds;
    return kinds;
}

} // namespace

CMeasureBase* FindMeasureKind(const QString& name) {
    KindObjects& k = Kinds();
    // The kind names are all different, so this order affects only how soon a match is found, not
    // which one.
    CMeasureBase* const searchOrder[] = {&k.length, &k.area,        &k.qty,      &k.time,
                                         &k.volume, &k.weight,      &k.currency, &k.wtPerLen,
                                         &k.angle,  &k.temperature, &k.wtPerArea};
    for (CMeasureBase* kind : searchOrder)
        if (name.compare(kind->GetKindName(), Qt::CaseInsensitive) == 0)
            return kind;
    // Callers use the result without a null check, so an unmatched name must still give an object.
    return &k.length;
}

void BuildMeasureList(QList<CMeasureBase*>& kinds) {
    KindObjects& k = Kinds();
    kinds << &k.qty << &k.length << &k.area << &k.time << &k.volume << &k.weight << &k.wtPerLen << &k.angle
          << &k.temperature << &k.currency << &k.wtPerArea;
}

void FreeMeasureList(QList<CMeasureBase*>& kinds) {
    // The list holds plain pointers to members of a static object, so only the pointers are
    // dropped.
    kinds.clear();
}

void SetLengthAreaFlags() {
    Kinds().length.SetFlag(1);
    Kinds().area.SetFlag(1);
}

int GetFractionDenominator() {
    const int precision = std::clamp(Kinds().length.GetPrecision(), 0, 5);
    // The small addition protects the truncating cast: if pow gave slightly less than 32, the
    // result would otherwise be 31.
    return static_cast<int>(std::pow(2.0, precision) + 0.01);
}
