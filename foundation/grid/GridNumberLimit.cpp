#include "foundation/grid/GridNumberLimit.h"

#include "foundation/grid/CGridStyle.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/NumberLimits.h"

#include <cmath>

namespace {

// A cell can hold megabytes; the message names the value by its start.
constexpr qsizetype kShownChars = 64;

} // namespace

bool BreaksNumberLimit(const CGridStyle& style, const QString& value, double& number) {
    if (!style.numberLimit)
        return false;
    // Read as the pages read a cell (its leading number), so what passes
    // here is what the job gets.
    number = IsNonFiniteNumberText(value) ? std::nan("") : ParseDouble(value);
    return !(std::fabs(number) <= *style.numberLimit);
}

QString NumberLimitMessage(const CGridStyle& style, const QString& heading, const QString& shown,
                           double number) {
    // A unit-valued cell without a kind is a length.
    QString kind;
    if (style.GetControl() == EGridControl::UnitVal) {
        kind = style.GetUserAttribute(kUnitKindAttribute);
        if (kind.isEmpty())
            kind = QStringLiteral("Length");
    }
    const QString text = shown.size() > kShownChars ? shown.left(kShownChars) + QStringLiteral("...") : shown;
    return OutOfLimitMessage(heading, text.trimmed(), number,
                             LimitText(style.numberLimit.value_or(0.0), kind));
}
