#pragma once

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureKindTable.h"

// The eleven unit kinds. Each is its own class with its own process-wide
// setting; CMeasureKind holds the behaviour they share, driven by the kind's
// MeasureKindTable (Kind::Table()).
template <class Kind>
class CMeasureKind : public CMeasureBase {
public:
    double GetValueInUnit(const QString& unit) const override;
    void SetValueInUnit(double x, const QString& unit) override;
    void SetUnitSettings(const QString& unit, int precision, int compact) override;
    int GetUnitList(QStringList& units) const override;
    QString GetKindName() const override;
    QString GetBaseUnit() const override;
    QString GetCurrentUnit() const override;
    int GetPrecision() const override;
    int GetCompactForm() const override;
    void SetFlag(int flag) override;
    int GetFlag() const override;
    void SetCompactForm(int compact) override;
    std::unique_ptr<CMeasureBase> Clone() const override;

    // The kind's setting, shared by all its objects; starts at its table's
    // initial unit, precision and compact form, flag 0.
    static MeasureKindState& State();
};

// Lengths in millimetres. "inch" and "ft" show and read fractional inches
// (feet and fractional inches); "inchDecimal" and "ftDecimal" are decimals.
class CMeasureLengthMm : public CMeasureKind<CMeasureLengthMm> {
public:
    static const MeasureKindTable& Table();
    QString FormatInUnit(const QString& unit) const override;
    void ParseInUnit(const QString& text, const QString& unit) override;
};

class CMeasureAreaSqmm : public CMeasureKind<CMeasureAreaSqmm> {
public:
    static const MeasureKindTable& Table();
};

class CMeasureTimeSec : public CMeasureKind<CMeasureTimeSec> {
public:
    static const MeasureKindTable& Table();
};

class CMeasureVolLit : public CMeasureKind<CMeasureVolLit> {
public:
    static const MeasureKindTable& Table();
};

class CMeasureWeightGm : public CMeasureKind<CMeasureWeightGm> {
public:
    static const MeasureKindTable& Table();
};

class CMeasureQtyUnit : public CMeasureKind<CMeasureQtyUnit> {
public:
    static const MeasureKindTable& Table();
};

// Costs have no conversion: the value reads the same in any unit. Setting a
// value also sets the current unit: the given name when it is "Rs" (any
// case), else "Rs".
class CMeasureCurrencyRs : public CMeasureKind<CMeasureCurrencyRs> {
public:
    static const MeasureKindTable& Table();
    void SetValueInUnit(double x, const QString& unit) override;
};

class CMeasureWtPerLenKgPerM : public CMeasureKind<CMeasureWtPerLenKgPerM> {
public:
    static const MeasureKindTable& Table();
};

class CMeasureAngleDeg : public CMeasureKind<CMeasureAngleDeg> {
public:
    static const MeasureKindTable& Table();
};

class CMeasureTempCelsius : public CMeasureKind<CMeasureTempCelsius> {
public:
    static const MeasureKindTable& Table();
};

class CMeasureWtPerAreaKgPerSqm : public CMeasureKind<CMeasureWtPerAreaKgPerSqm> {
public:
    static const MeasureKindTable& Table();
};

extern template class CMeasureKind<CMeasureLengthMm>;
extern template class CMeasureKind<CMeasureAreaSqmm>;
extern template class CMeasureKind<CMeasureTimeSec>;
extern template class CMeasureKind<CMeasureVolLit>;
extern template class CMeasureKind<CMeasureWeightGm>;
extern template class CMeasureKind<CMeasureQtyUnit>;
extern template class CMeasureKind<CMeasureCurrencyRs>;
extern template class CMeasureKind<CMeasureWtPerLenKgPerM>;
extern template class CMeasureKind<CMeasureAngleDeg>;
extern template class CMeasureKind<CMeasureTempCelsius>;
extern template class CMeasureKind<CMeasureWtPerAreaKgPerSqm>;
