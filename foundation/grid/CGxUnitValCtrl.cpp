/*
 * Translates between the base-unit number a cell stores and the text a user reads or types in the
 * current unit. Typed text goes through the measure kind's parser and is written as base value
 * text; for display the stored number is formatted by the same kind. Blank stays blank both ways.
 */
#include "foundation/grid/CGxUnitValCtrl.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"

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

QString CGxUnitValCtrl::GetControlText(const QString& value, const CGridStyle& style) const {
    if (value.trimmed().isEmpty())
        return QString();
    // Through the value: a paint must leave the shared kind object alone.
    return KindOf(style).FormatBase(ParseDouble(value));
}

bool CGxUnitValCtrl::GetValue(const QString& editText, const CGridStyle& style, QString& value) const {
    value = UserTextToValue(editText, style.GetUserAttribute(kUnitKindAttribute));
    return true;
}

bool CGxUnitValCtrl::ConvertControlTextToValue(QString& text, const CGridStyle& style) const {
    // With conversion off the text is left as it is, and so has to be a base value already.
    if (IsPasteConversionOn())
        text = UserTextToValue(text, style.GetUserAttribute(kUnitKindAttribute));
    return true;
}

std::unique_ptr<CGridControl> CSGxControlFactory::CreateControl(EGridControl control) {
    if (control == EGridControl::UnitVal)
        return std::make_unique<CGxUnitValCtrl>();
    return CGridControlFactory::CreateControl(control);
}
