#include "foundation/units/UnitShortcuts.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"

namespace {

CMeasureBase& Kind(const char* name) {
    return *FindMeasureKind(QLatin1String(name));
}

constexpr double kGramsPerKilogram = 1000.0;

} // namespace

QString FormatLength(double millimetres) {
    CMeasureBase& length = Kind("Length");
    length.SetBaseValue(millimetres);
    return length.Format();
}

double ParseLength(const QString& text) {
    CMeasureBase& length = Kind("Length");
    length.Parse(text);
    return length.GetBaseValue();
}

double LengthToUserUnit(double millimetres) {
    CMeasureBase& length = Kind("Length");
    length.SetBaseValue(millimetres);
    return length.GetValue();
}

double LengthFromUserUnit(double value) {
    CMeasureBase& length = Kind("Length");
    length.SetValue(value);
    return length.GetBaseValue();
}

double AreaToUserUnit(double squareMillimetres) {
    CMeasureBase& area = Kind("Area");
    area.SetBaseValue(squareMillimetres);
    return area.GetValue();
}

QString FormatArea(double squareMillimetres) {
    CMeasureBase& area = Kind("Area");
    area.SetBaseValue(squareMillimetres);
    return area.Format();
}

QString FormatWeight(double kilograms) {
    CMeasureBase& weight = Kind("Weight");
    weight.SetBaseValue(kilograms * kGramsPerKilogram);
    return weight.Format();
}

bool IsLengthUnitInch() {
    const QString unit = Kind("Length").GetCurrentUnit();
    return unit.compare(QLatin1String("inchDecimal"), Qt::CaseInsensitive) == 0 ||
           unit.compare(QLatin1String("inch"), Qt::CaseInsensitive) == 0;
}

void ReplaceBracketText(QString& text, const QString& insert) {
    const qsizetype open = text.indexOf(QChar(u'['));
    const qsizetype close = text.indexOf(QChar(u']'));
    if (open < 0 || close < 0)
        return;
    // A "]" before the "[" encloses nothing: take the first one after it.
    const qsizetype end = close > open ? close : text.indexOf(QChar(u']'), open + 1);
    if (end < 0)
        return;
    text.replace(open + 1, end - open - 1, insert);
}
