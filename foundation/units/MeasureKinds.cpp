/*
 * Gives the measure kinds their shared behaviour: a value is kept in the kind's base unit, and the
 * kind's table supplies conversions, offered units and starting settings. Unit, precision and
 * compact form live in one static state per kind, so a change through one object shows in all
 * objects of that kind. Length has its own formatting and parsing for fractions, and Currency its
 * own setter without conversion.
 */
#include "foundation/units/MeasureKinds.h"

#include "foundation/units/DecimalText.h"
#include "foundation/units/ImperialText.h"
#include "foundation/units/MeasureRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

bool SameUnit(const QString& unit, const char* name) {
    return unit.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

const UnitConversion* FindConversion(const MeasureKindTable& table, const QString& unit) {
    for (const UnitConversion& c : table.conversions)
        if (SameUnit(unit, c.unit))
            return &c;
    return nullptr;
}

bool IsOffered(const MeasureKindTable& table, const QString& unit) {
    return std::any_of(table.offeredUnits.begin(), table.offeredUnits.end(),
                       [&](const char* name) { return SameUnit(unit, name); });
}

} // namespace

template <class Kind>
MeasureKindState& CMeasureKind<Kind>::State() {
    // Built on the first call, once per template instance; later calls return it without reading
    // the table again.
    static MeasureKindState state{QString::fromLatin1(Kind::Table().initialUnit),
                                  Kind::Table().initialPrecision, Kind::Table().initialCompact, 0};
    return state;
}

template <class Kind>
double CMeasureKind<Kind>::GetValueInUnit(const QString& unit) const {
    const MeasureKindTable& table = Kind::Table();
    if (const UnitConversion* c = FindConversion(table, unit))
        return c->fromBase(m_value);
    return table.unknownUnitReadsBaseValue ? m_value : 0.0;
}

template <class Kind>
void CMeasureKind<Kind>::SetValueInUnit(double x, const QString& unit) {
    if (const UnitConversion* c = FindConversion(Kind::Table(), unit))
        m_value = c->toBase(x);
}

template <class Kind>
void CMeasureKind<Kind>::SetUnitSettings(const QString& unit, int precision, int compact) {
    MeasureKindState& s = State();
    // A unit the kind cannot show would turn every value into 0 and lose
    // every typed value, so the current one stays.
    if (IsOffered(Kind::Table(), unit))
        s.unit = unit;
    // These two are taken even when the unit was refused. For Length the precision is also the
    // exponent of the fraction denominator, so this range bounds that too.
    s.precision = std::clamp(precision, kMinPrecision, kMaxPrecision);
    s.compact = compact;
}

template <class Kind>
int CMeasureKind<Kind>::GetUnitList(QStringList& units) const {
    for (const char* name : Kind::Table().offeredUnits)
        units.append(QString::fromLatin1(name));
    // Counts the whole list, including names that were in it before the call.
    return static_cast<int>(units.size());
}

template <class Kind>
QString CMeasureKind<Kind>::GetKindName() const {
    return QString::fromLatin1(Kind::Table().kindName);
}

template <class Kind>
QString CMeasureKind<Kind>::GetBaseUnit() const {
    return QString::fromLatin1(Kind::Table().baseUnit);
}

template <class Kind>
QString CMeasureKind<Kind>::GetCurrentUnit() const {
    return State().unit;
}

template <class Kind>
int CMeasureKind<Kind>::GetPrecision() const {
    return State().precision;
}

template <class Kind>
int CMeasureKind<Kind>::GetCompactForm() const {
    return State().compact;
}

template <class Kind>
void CMeasureKind<Kind>::SetFlag(int flag) {
    State().flag = flag;
}

template <class Kind>
int CMeasureKind<Kind>::GetFlag() const {
    return State().flag;
}

template <class Kind>
void CMeasureKind<Kind>::SetCompactForm(int compact) {
    State().compact = compact;
}

template <class Kind>
std::unique_ptr<CMeasureBase> CMeasureKind<Kind>::Clone() const {
    // The cast lets the copy be made as the concrete kind; the settings are static, so the copy
    // shares them.
    return std::make_unique<Kind>(static_cast<const Kind&>(*this));
}

// The member bodies above are visible only in this source file, so a new kind needs a line in this
// list, or code using it fails to link.
template class CMeasureKind<CMeasureLengthMm>;
template class CMeasureKind<CMeasureAreaSqmm>;
template class CMeasureKind<CMeasureTimeSec>;
template class CMeasureKind<CMeasureVolLit>;
template class CMeasureKind<CMeasureWeightGm>;
template class CMeasureKind<CMeasureQtyUnit>;
template class CMeasureKind<CMeasureCurrencyRs>;
template class CMeasureKind<CMeasureWtPerLenKgPerM>;
template class CMeasureKind<CMeasureAngleDeg>;
template class CMeasureKind<CMeasureTempCelsius>;
template class CMeasureKind<CMeasureWtPerAreaKgPerSqm>;

QString CMeasureLengthMm::FormatInUnit(const QString& unit) const {
    // Only the names "inch" and "ft" take the fraction forms; "inchDecimal" falls through to the
    // base class. A Length precision of 4 gives a denominator of 16.
    if (SameUnit(unit, "inch"))
        return FormatFractionalInch(m_value, GetFractionDenominator(), GetCompactForm());
    if (SameUnit(unit, "ft"))
        return FormatFeetInch(m_value, GetFractionDenominator(), GetCompactForm());
    return CMeasureBase::FormatInUnit(unit);
}

void CMeasureLengthMm::ParseInUnit(const QString& text, const QString& unit) {
    // Under "inch" a plain number is that many inches in any form the program
    // reads: the fraction reader would take "1e3" as 1.
    double plain = 0.0;
    if (SameUnit(unit, "inch") && !ParseWholeDouble(text, plain)) {
        ParseInchUnitText(text, GetFractionDenominator(), m_value);
    } else if (SameUnit(unit, "ft")) {
        ParseFeetInch(text, GetFractionDenominator(), m_value);
    } else {
        CMeasureBase::ParseInUnit(text, unit);
    }
    // A number too large for the conversion, such as 1e308 inches, ends as infinity and is stored
    // as 0, so a parsed length is finite.
    if (!std::isfinite(m_value))
        m_value = 0.0;
}

void CMeasureCurrencyRs::SetValueInUnit(double x, const QString& unit) {
    m_value = x;
    // The unit goes straight into the shared state, so setting one currency object changes the
    // unit of all of them; precision and compact form stay.
    State().unit = SameUnit(unit, "Rs") ? unit : QStringLiteral("Rs");
}
