#include "foundation/units/UnitShortcuts.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/ImperialText.h"
#include "foundation/units/MeasureRegistry.h"

#include <cmath>

namespace {

CMeasureBase& Kind(const char* name) {
    return *FindMeasureKind(QLatin1String(name));
}

constexpr double kGramsPerKilogram = 1000.0;

// The fractional-inch and feet-and-inch forms are read by their own readers,
// which take a leading number and pass over what follows; the text must
// therefore be made of their characters only and read without a remark.
bool ReadsAsImperialLength(const QString& text, const QString& unit) {
    static const QString kAllowed = QStringLiteral("0123456789 /.-+'\"");
    bool digit = false;
    for (QChar c : text) {
        if (!kAllowed.contains(c))
            return false;
        digit = digit || c.isDigit();
    }
    if (!digit)
        return false;
    double value = 0.0;
    if (unit.compare(QLatin1String("inch"), Qt::CaseInsensitive) == 0)
        return ParseInchUnitText(text, GetFractionDenominator(), value) == kInchReadOk &&
               std::isfinite(value);
    if (unit.compare(QLatin1String("ft"), Qt::CaseInsensitive) == 0)
        return ParseFeetInch(text, GetFractionDenominator(), value) == kInchReadOk && std::isfinite(value);
    return false;
}

} // namespace

QString FormatLength(double millimetres) {
    return Kind("Length").FormatBase(millimetres);
}

double ParseLength(const QString& text) {
    return Kind("Length").ParseToBase(text);
}

bool ReadsWhollyAsLength(const QString& text) {
    double value = 0.0;
    if (ParseWholeDouble(text, value))
        return true;
    return ReadsAsImperialLength(text.trimmed(), Kind("Length").GetCurrentUnit());
}

double LengthToUserUnit(double millimetres) {
    return Kind("Length").BaseToCurrentUnit(millimetres);
}

double LengthFromUserUnit(double value) {
    return Kind("Length").CurrentUnitToBase(value);
}

double AreaToUserUnit(double squareMillimetres) {
    return Kind("Area").BaseToCurrentUnit(squareMillimetres);
}

QString FormatArea(double squareMillimetres) {
    return Kind("Area").FormatBase(squareMillimetres);
}

double WeightToUserUnit(double kilograms) {
    return Kind("Weight").BaseToCurrentUnit(kilograms * kGramsPerKilogram);
}

QString FormatWeight(double kilograms) {
    return Kind("Weight").FormatBase(kilograms * kGramsPerKilogram);
}

bool IsLengthUnitInch() {
    const QString unit = Kind("Length").GetCurrentUnit();
    return unit.compare(QLatin1String("inchDecimal"), Qt::CaseInsensitive) == 0 ||
           unit.compare(QLatin1String("inch"), Qt::CaseInsensitive) == 0;
}

namespace {

// The span strictly between the first `open` and the first `close` after it;
// false when the text has no such pair.
bool FindMarkedSpan(const QString& text, QChar open, QChar close, qsizetype& from, qsizetype& length) {
    const qsizetype first = text.indexOf(open);
    if (first < 0 || text.indexOf(close) < 0)
        return false;
    // A close mark before the open one encloses nothing: take the first one after it.
    const qsizetype end = text.indexOf(close, first + 1);
    if (end < 0)
        return false;
    from = first + 1;
    length = end - first - 1;
    return true;
}

} // namespace

void ReplaceBracketText(QString& text, const QString& insert) {
    qsizetype from = 0, length = 0;
    if (FindMarkedSpan(text, QChar(u'['), QChar(u']'), from, length))
        text.replace(from, length, insert);
}

QString CaptionInCurrentUnit(const QString& caption, const QString& kindName, QChar open, QChar close) {
    const QString unit = FindMeasureKind(kindName)->GetCurrentUnit();
    qsizetype from = 0, length = 0;
    if (!FindMarkedSpan(caption, open, close, from, length) ||
        caption.mid(from, length).compare(unit, Qt::CaseInsensitive) == 0)
        return caption;
    QString text = caption;
    text.replace(from, length, unit);
    return text;
}
