/*
 * Checks that typed or imported text is a whole-number count within limits, and words the refusal.
 */
#include "foundation/units/QuantityText.h"

#include "foundation/units/DecimalText.h"

#include <cmath>

bool ReadQuantity(const QString& text, std::int64_t max, std::int64_t& quantity) {
    double value = 0.0;
    // NaN fails the trunc test because it equals nothing; on refusal `quantity` stays unchanged.
    if (!ParseWholeDouble(text, value) || value != std::trunc(value) || value < 0.0 ||
        value > static_cast<double>(max))
        return false;
    quantity = static_cast<std::int64_t>(value);
    return true;
}

QString NotAQuantityMessage(const QString& fieldName, const QString& shownValue, std::int64_t max) {
    return QStringLiteral("%1 \"%2\" is not a whole number from 0 to %3")
        .arg(fieldName, shownValue, QString::number(max));
}
