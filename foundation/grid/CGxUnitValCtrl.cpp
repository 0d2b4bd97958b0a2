#include "foundation/grid/CGxUnitValCtrl.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"

#include <cmath>

namespace {
// The result is dereferenced directly, so FindMeasureKind must return a kind for every attribute
// text, a missing one included.
CMeasureBase& KindOf(const CGridStyle& style) {
    return *FindMeasureKind(style.GetUserAttribute(kUnitKindAttribute));
}
} // namespace

QString CGxUnitValCtrl::UserTextToValue(const QString& text, const QString& kind) {
    if (text.trimmed().isEmpty())
        return QString();
    return CMeasureBase::BaseValueText(FindMeasureKind(kind)->ParseToBase(text));
}

QString CGxUnitValCtrl::TextToValue(const QString& text, const CGridStyle& style) {
    const QString kind = style.GetUserAttribute(kUnitKindAttribute);
    // Read in the unit, a number no double holds would become 0; a cell
    // with a number limit keeps it as typed, for its check to name.
    if (style.numberLimit && (IsNonFiniteNumberText(text) ||
                              !std::isfinite(FindMeasureKind(kind)->CurrentUnitToBase(ParseDouble(text)))))
        return text.trimmed();
    return UserTextToValue(text, kind);
}

QString CGxUnitValCtrl::GetControlText(const QString& value, const CGridStyle& style) const {
    if (value.trimmed().isEmpty())
        return QString();
    // A kept text that is no finite number shows as it was typed.
    if (IsNonFiniteNumberText(value))
        return value;
    // Through the value: a paint must leave the shared kind object alone.
    return KindOf(style).FormatBase(ParseDouble(value));
}

bool CGxUnitValCtrl::GetValue(const QString& editText, const CGridStyle& style, QString& value) const {
    value = TextToValue(editText, style);
    return true;
}

bool CGxUnitValCtrl::ConvertControlTextToValue(QString& text, const CGridStyle& style) const {
    if (IsPasteConversionOn())
        text = TextToValue(text, style);
    return true;
}

std::unique_ptr<CGridControl> CSGxControlFactory::CreateControl(EGridControl control) {
    if (control == EGridControl::UnitVal)
        return std::make_unique<CGxUnitValCtrl>();
    return CGridControlFactory::CreateControl(control);
}
