#include "inventory/CsvFieldRule.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/units/QuantityText.h"
#include "foundation/units/UnitShortcuts.h"

namespace {

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

// Enough to find the value in the file; a message box of megabytes would
// stop the program.
constexpr qsizetype kShownValueChars = 64;

QString Shown(const QString& value) {
    return ShowControlCharacters(
        value.size() > kShownValueChars ? value.left(kShownValueChars) + QStringLiteral("...") : value);
}

QString Quoted(const QString& value) {
    return QStringLiteral("\"") + Shown(value) + QStringLiteral("\"");
}

// A number or length that read (`number`, a length in millimetres): false
// with the problem when it is below the rule's minimum.
bool CheckMinimum(const CCsvFieldRule& rule, const QString& fieldName, const QString& value, double number,
                  QString& problem) {
    if (!rule.minimum || number >= *rule.minimum)
        return true;
    // Written in full: the user's length form may round 0.1 mm to nothing.
    const CMeasureBase& unit = *FindMeasureKind(QStringLiteral("Length"));
    const QString smallest =
        rule.kind == CsvFieldKind::Length
            ? QString::number(unit.BaseToCurrentUnit(*rule.minimum)) + u' ' + unit.GetCurrentUnit()
            : QString::number(*rule.minimum);
    problem = QStringLiteral("%1 %2 is less than %3").arg(fieldName, Quoted(value), smallest);
    return false;
}

// The same for what lies beyond the field: every length beyond the largest a
// job holds, a number above the rule's maximum.
bool CheckMaximum(const CCsvFieldRule& rule, const QString& fieldName, const QString& value, double number,
                  QString& problem) {
    QString limit;
    if (rule.kind == CsvFieldKind::Length) {
        if (IsJobLength(number))
            return true;
        limit = LimitText(kMaxJobLength, QStringLiteral("Length"));
    } else {
        if (!rule.maximum || number <= *rule.maximum)
            return true;
        limit = LimitText(*rule.maximum);
    }
    problem = OutOfLimitMessage(fieldName, Shown(value), number, limit);
    return false;
}

// A number or length that read: false with the problem when it is below its
// minimum or beyond its maximum.
bool CheckBounds(const CCsvFieldRule& rule, const QString& fieldName, const QString& value,
                 QString& problem) {
    double number = 0.0;
    if (rule.kind == CsvFieldKind::Length)
        number = ParseLengthUnbounded(value);
    else
        ParseWholeDouble(value, number);
    return CheckMinimum(rule, fieldName, value, number, problem) &&
           CheckMaximum(rule, fieldName, value, number, problem);
}

} // namespace

bool CheckCsvValue(const CCsvFieldRule& rule, const QString& fieldName, QString& value, QString& problem) {
    // No value is no number either: the field stays empty, as a cell the user
    // left blank.
    if (value.trimmed().isEmpty() && rule.kind != CsvFieldKind::Text) {
        value.clear();
        return true;
    }
    switch (rule.kind) {
    case CsvFieldKind::Text:
        value = RemoveControlCharacters(value);
        return true;
    case CsvFieldKind::Number: {
        double number = 0.0;
        if (ParseWholeDouble(value, number)) {
            value = value.trimmed();
            return CheckBounds(rule, fieldName, value, problem);
        }
        break;
    }
    case CsvFieldKind::Length:
        if (ReadsWhollyAsLength(value)) {
            value = value.trimmed();
            return CheckBounds(rule, fieldName, value, problem);
        }
        break;
    case CsvFieldKind::Quantity: {
        std::int64_t quantity = 0;
        if (ReadQuantity(value, rule.maxQuantity, quantity)) {
            value = QString::number(quantity);
            return true;
        }
        problem = NotAQuantityMessage(fieldName, Shown(value), rule.maxQuantity);
        return false;
    }
    }
    problem = QStringLiteral("%1 %2 is not a number").arg(fieldName, Quoted(value));
    return false;
}

QString RemoveControlCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c == u'\t' || !IsControl(c))
            out.append(c);
    return out;
}

QString ShowControlCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Tab is shown here too, as "<0x09>", although RemoveControlCharacters keeps it.
        if (IsControl(c))
            out += QStringLiteral("<0x%1>").arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(2, QChar(u'0')));
        else
            out.append(c);
    }
    return out;
}
