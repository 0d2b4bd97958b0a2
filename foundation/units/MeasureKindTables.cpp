// The units of the eleven kinds and their conversion constants. The constants
// are used exactly as written (the pound factors are not derived from each
// other), so values stored by one release read the same in the next.
#include "foundation/numeric/Angles.h"
#include "foundation/units/MeasureKinds.h"

namespace {

// Serves both directions of a kind's base unit, so such values pass through with no arithmetic and
// no rounding.
constexpr double Same(double x) {
    return x;
}

// Ordered differently from the conversions below, so the two arrays correspond by name and not by
// position.
constexpr const char* kLengthUnits[] = {"mm", "inchDecimal", "inch", "m", "ftDecimal", "ft"};
// The inch pair shares one factor and so does the foot pair; within a pair only the name differs
// here. 2 inch becomes 50.8 mm, and 609.6 mm becomes 2 ft.
constexpr UnitConversion kLengthConversions[] = {
    {"mm", Same, Same},
    {"inch", [](double x) { return x * 25.4; }, [](double v) { return v / 25.4; }},
    {"inchDecimal", [](double x) { return x * 25.4; }, [](double v) { return v / 25.4; }},
    {"m", [](double x) { return x * 1000; }, [](double v) { return v / 1000; }},
    {"ft", [](double x) { return x * 304.8; }, [](double v) { return v / 304.8; }},
    {"ftDecimal", [](double x) { return x * 304.8; }, [](double v) { return v / 304.8; }},
};
// With false here, reading a length in an unknown unit gives 0 and not the millimetres.
constexpr MeasureKindTable kLength{"Length", "mm", kLengthUnits, kLengthConversions, false, "mm", 3, 1};

constexpr const char* kAreaUnits[] = {"Sqm", "Sqft", "Sqin", "Sqcm", "Sqmm"};
constexpr UnitConversion kAreaConversions[] = {
    {"Sqmm", Same, Same},
    {"Sqm", [](double x) { return x * 1000000; }, [](double v) { return v / 1000000; }},
    {"Sqft", [](double x) { return x * 92903.04; }, [](double v) { return v / 92903.04; }},
    {"Sqin", [](double x) { return x * 645.16; }, [](double v) { return v / 645.16; }},
    {"Sqcm", [](double x) { return x * 100; }, [](double v) { return v / 100; }},
};
// The one kind whose initial unit is not its base unit: 2.5 Sqm is held as 2500000 and shown as
// "2.5". With true, an unknown unit would read that value as 2500000.
constexpr MeasureKindTable kArea{"Area", "Sqmm", kAreaUnits, kAreaConversions, true, "Sqm", 3, 1};

constexpr const char* kTimeUnits[] = {"sec", "minute", "hour"};
constexpr UnitConversion kTimeConversions[] = {
    {"sec", Same, Same},
    {"minute", [](double x) { return x * 60; }, [](double v) { return v / 60; }},
    {"hour", [](double x) { return x * 3600; }, [](double v) { return v / 3600; }},
};
constexpr MeasureKindTable kTime{"Time", "sec", kTimeUnits, kTimeConversions, true, "sec", 3, 1};

constexpr const char* kVolumeUnits[] = {"ml", "lit"};
// Litres are the base, so millilitres divide on the way in: 250 ml is held as 0.25.
constexpr UnitConversion kVolumeConversions[] = {
    {"ml", [](double x) { return x / 1000; }, [](double v) { return v * 1000; }},
    {"lit", Same, Same},
};
constexpr MeasureKindTable kVolume{"Volume", "lit", kVolumeUnits, kVolumeConversions, true, "lit", 3, 1};

constexpr const char* kWeightUnits[] = {"g", "lbs", "kg"};
// Pounds pass through kilograms: 2.20462262 lbs is 1 kg and so 1000 g. The way back undoes the two
// steps in reverse order.
constexpr UnitConversion kWeightConversions[] = {
    {"lbs", [](double x) { return (x / 2.20462262) * 1000; },
     [](double v) { return (v / 1000) * 2.20462262; }},
    {"kg", [](double x) { return x * 1000; }, [](double v) { return v / 1000; }},
    {"g", Same, Same},
};
constexpr MeasureKindTable kWeight{"Weight", "g", kWeightUnits, kWeightConversions, false, "g", 3, 1};

constexpr const char* kQtyUnits[] = {"unit", "dozen"};
constexpr UnitConversion kQtyConversions[] = {
    {"dozen", [](double x) { return x * 12; }, [](double v) { return v / 12; }},
    {"unit", Same, Same},
};
constexpr MeasureKindTable kQty{"Qty", "unit", kQtyUnits, kQtyConversions, false, "unit", 3, 1};

constexpr const char* kCurrencyUnits[] = {"Rs"};
constexpr UnitConversion kCurrencyConversions[] = {{"Rs", Same, Same}};
// The only kind that starts with the compact form off, so trailing zeros stay: 5 shows as "5.00".
constexpr MeasureKindTable kCurrency{
    "Currency", "Rs", kCurrencyUnits, kCurrencyConversions, true, "Rs", 2, 0,
};

constexpr const char* kWtPerLenUnits[] = {"kg/m", "kg/ft", "lbs/ft"};
// The inward divisor 671.9689745759999 is the product 304.8 * 2.20462262 that the outward
// direction spells out, up to rounding. 1 kg/m is about 0.672 lbs/ft.
constexpr UnitConversion kWtPerLenConversions[] = {
    {"lbs/ft", [](double x) { return x * 1000 / 671.9689745759999; },
     [](double v) { return v * 304.8 * 2.20462262 / 1000; }},
    {"kg/ft", [](double x) { return x * 1000 / 304.8; }, [](double v) { return v * 304.8 / 1000; }},
    {"kg/m", Same, Same},
};
constexpr MeasureKindTable kWtPerLen{
    "WtPerLen", "kg/m", kWtPerLenUnits, kWtPerLenConversions, false, "kg/m", 3, 1,
};

constexpr const char* kAngleUnits[] = {"deg", "rad"};
constexpr UnitConversion kAngleConversions[] = {
    {"rad", [](double x) { return RadToDeg(x); }, [](double v) { return DegToRad(v); }},
    {"deg", Same, Same},
};
// One decimal in compact form: 22.5 shows as "22.5", 90.04 as "90".
constexpr MeasureKindTable kAngle{"Angle", "deg", kAngleUnits, kAngleConversions, false, "deg", 1, 1};

constexpr const char* kTemperatureUnits[] = {"Fahrenheit", "celsius"};
// Fahrenheit has an offset besides its factor, so the order of operations matters and a
// temperature difference cannot be converted this way. 212 gives 180 * 0.5555555555555556, about
// 100, and 100 gives 180 + 32 = 212. "Celsius" differs in case from the offered "celsius", so
// lookups depend on names being compared ignoring case.
constexpr UnitConversion kTemperatureConversions[] = {
    {"Fahrenheit", [](double x) { return (x - 32) * 0.5555555555555556; },
     [](double v) { return v * 9 / 5 + 32; }},
    {"Celsius", Same, Same},
};
constexpr MeasureKindTable kTemperature{
    "Temperature", "celsius", kTemperatureUnits, kTemperatureConversions, false, "celsius", 1, 1};

constexpr const char* kWtPerAreaUnits[] = {"kg/Sqm", "kg/Sqft", "lbs/Sqft"};
// A weight per square foot grows when restated per square metre, so kg/Sqft multiplies on the way
// in: 1 becomes about 10.764. For pounds the inward divisor is 92903.04 * 2.20462262 up to
// rounding, while the outward direction uses 10.76391041671, so a round trip agrees only as
// closely as those constants do.
constexpr UnitConversion kWtPerAreaConversions[] = {
    {"kg/Sqm", Same, Same},
    {"kg/Sqft", [](double x) { return x * 10.76391041671; }, [](double v) { return v / 10.76391041671; }},
    {"lbs/Sqft", [](double x) { return x * 1000 * 1000 / 204816.1434507648; },
     [](double v) { return v * 2.20462262 / 10.76391041671; }},
};
constexpr MeasureKindTable kWtPerArea{
    "WtPerArea", "kg/Sqm", kWtPerAreaUnits, kWtPerAreaConversions, false, "kg/Sqm", 3, 1};

} // namespace

// The returned table is a constant that lives as long as the program, so the reference stays
// valid. These functions are what ties each kind class to its table.
const MeasureKindTable& CMeasureLengthMm::Table() {
    return kLength;
}
const MeasureKindTable& CMeasureAreaSqmm::Table() {
    return kArea;
}
const MeasureKindTable& CMeasureTimeSec::Table() {
    return kTime;
}
const MeasureKindTable& CMeasureVolLit::Table() {
    return kVolume;
}
const MeasureKindTable& CMeasureWeightGm::Table() {
    return kWeight;
}
const MeasureKindTable& CMeasureQtyUnit::Table() {
    return kQty;
}
const MeasureKindTable& CMeasureCurrencyRs::Table() {
    return kCurrency;
}
const MeasureKindTable& CMeasureWtPerLenKgPerM::Table() {
    return kWtPerLen;
}
const MeasureKindTable& CMeasureAngleDeg::Table() {
    return kAngle;
}
const MeasureKindTable& CMeasureTempCelsius::Table() {
    return kTemperature;
}
const MeasureKindTable& CMeasureWtPerAreaKgPerSqm::Table() {
    return kWtPerArea;
}
