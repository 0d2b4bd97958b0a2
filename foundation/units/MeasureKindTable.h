#pragma once

#include <QString>
#include <span>

// The fixed description of one unit kind: its names, its units and how each
// unit converts to and from the base unit.

// One unit of a kind. toBase turns x in this unit into the base unit,
// fromBase turns a base value into this unit.
struct UnitConversion {
    const char* unit;
    double (*toBase)(double x);
    double (*fromBase)(double value);
};

struct MeasureKindTable {
    const char* kindName;
    const char* baseUnit;
    // The units offered to the user, in list order.
    std::span<const char* const> offeredUnits;
    // The units converted, in the order they are tried.
    std::span<const UnitConversion> conversions;
    // What reading the value in a unit the kind does not know gives: the base
    // value itself, or 0.
    bool unknownUnitReadsBaseValue;
    const char* initialUnit;
    int initialPrecision;
    int initialCompact;
};

// The process-wide display setting of one kind.
struct MeasureKindState {
    QString unit;
    int precision = 0;
    int compact = 0;
    int flag = 0;
};

// Decimals a kind shows: the units dialog offers 0..5, and anything else
// (from a hand-edited profile) would make no sense or no fraction denominator.
inline constexpr int kMinPrecision = 0;
inline constexpr int kMaxPrecision = 5;
