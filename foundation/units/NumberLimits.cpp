#include "foundation/units/NumberLimits.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitShortcuts.h"

#include <cmath>

namespace {

// Enough digits for 100 km in any length unit, and no rounding noise.
constexpr int kLimitDigits = 10;

} // namespace

bool IsJobLength(double millimetres) {
    return std::fabs(millimetres) <= kMaxJobLength;
}

QString LimitText(double limit, const QString& kindName) {
    if (kindName.isEmpty())
        return QString::number(limit, 'g', kLimitDigits);
    const CMeasureBase& kind = *FindMeasureKind(kindName);
    return QString::number(kind.BaseToCurrentUnit(limit), 'g', kLimitDigits) + u' ' + kind.GetCurrentUnit();
}

QString OutOfLimitMessage(const QString& fieldName, const QString& shown, double value,
                          const QString& limitText) {
    if (std::isnan(value))
        return QStringLiteral("%1 \"%2\" is not a number").arg(fieldName, shown);
    if (value < 0.0)
        return QStringLiteral("%1 \"%2\" is less than -%3").arg(fieldName, shown, limitText);
    return QStringLiteral("%1 \"%2\" is more than %3").arg(fieldName, shown, limitText);
}

double ParseLengthUnbounded(const QString& text) {
    const double millimetres = ParseLength(text);
    if (millimetres != 0.0)
        return millimetres;
    // 0 is also what an overflowing conversion gives. The leading number in
    // millimetres overflows exactly where the whole length does: only its
    // sign and size matter then.
    const double leading = LengthFromUserUnit(ParseDouble(text));
    return std::isfinite(leading) ? 0.0 : leading;
}

QString JobLengthTextProblem(const QString& fieldName, const QString& text) {
    const double millimetres = IsNonFiniteNumberText(text) ? std::nan("") : ParseLengthUnbounded(text);
    if (IsJobLength(millimetres))
        return QString();
    return OutOfLimitMessage(fieldName, text.trimmed(), millimetres,
                             LimitText(kMaxJobLength, QStringLiteral("Length")));
}
