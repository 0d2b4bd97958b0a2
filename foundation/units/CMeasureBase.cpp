/*
 * Supplies the parts of a measure that are the same for every kind, on top of the unit conversions
 * a derived kind implements. Calls without a unit name pass the kind's current unit to their
 * InUnit counterparts. Calls that take or return a base value work on a clone from Scratch, so the
 * object they are called on keeps its own value.
 */
#include "foundation/units/CMeasureBase.h"

#include "foundation/units/DecimalText.h"

#include <cmath>

CMeasureBase::~CMeasureBase() = default;

QString CMeasureBase::FormatInUnit(const QString& unit) const {
    return FormatNumber(GetValueInUnit(unit), GetPrecision(), GetCompactForm());
}

// ParseDouble yields 0 for text that is no number, so such text stores the converted 0 instead of
// keeping the old value.
void CMeasureBase::ParseInUnit(const QString& text, const QString& unit) {
    SetValueInUnit(ParseDouble(text), unit);
    // A number near the double range can overflow in the conversion.
    if (!std::isfinite(m_value))
        m_value = 0.0;
}

double CMeasureBase::GetValue() const {
    return GetValueInUnit(GetCurrentUnit());
}

void CMeasureBase::SetValue(double x) {
    SetValueInUnit(x, GetCurrentUnit());
}

QString CMeasureBase::Format() const {
    return FormatInUnit(GetCurrentUnit());
}

void CMeasureBase::Parse(const QString& text) {
    ParseInUnit(text, GetCurrentUnit());
}

// Clone keeps the derived kind, so the virtual conversions still apply; its copied value is
// overwritten at once. The caller owns the result.
std::unique_ptr<CMeasureBase> CMeasureBase::Scratch(double baseValue) const {
    std::unique_ptr<CMeasureBase> scratch = Clone();
    scratch->SetBaseValue(baseValue);
    return scratch;
}

QString CMeasureBase::FormatBase(double baseValue) const {
    return FormatBaseInUnit(baseValue, GetCurrentUnit());
}

QString CMeasureBase::FormatBaseInUnit(double baseValue, const QString& unit) const {
    return Scratch(baseValue)->FormatInUnit(unit);
}

double CMeasureBase::ParseToBase(const QString& text) const {
    return ParseToBaseInUnit(text, GetCurrentUnit());
}

// A unit the kind does not offer leaves the scratch value as it started: 0.
double CMeasureBase::ParseToBaseInUnit(const QString& text, const QString& unit) const {
    const std::unique_ptr<CMeasureBase> scratch = Scratch(0.0);
    scratch->ParseInUnit(text, unit);
    return scratch->GetBaseValue();
}

double CMeasureBase::BaseToCurrentUnit(double baseValue) const {
    return Scratch(baseValue)->GetValue();
}

double CMeasureBase::CurrentUnitToBase(double x) const {
    const std::unique_ptr<CMeasureBase> scratch = Scratch(0.0);
    scratch->SetValue(x);
    return scratch->GetBaseValue();
}

QString CMeasureBase::FormatNumber(double x, int precision, int compact) {
    return FormatDecimal(x, precision, compact);
}

// No unit is involved: "12.5" becomes 12.5 base units whatever the current unit is.
void CMeasureBase::ParseBaseValue(const QString& text) {
    m_value = ParseDouble(text);
}

QString CMeasureBase::FormatBaseValue() const {
    return BaseValueText(m_value);
}

// The decimals are fixed at six and the kind's precision is ignored, so changing display settings
// does not alter stored text: 25.4 gives "25.400000".
QString CMeasureBase::BaseValueText(double baseValue) {
    return FormatDecimal(baseValue, 6, 0);
}
