#include "foundation/units/DecimalText.h"

#include "foundation/numeric/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// The blanks "%lf" and atoi skip: the C locale's white space.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Only ASCII matters to a number; anything else stops the scan where it is.
QByteArray AsciiBytes(const QString& text) {
    return text.toLatin1();
}

// Skips the leading blanks and one sign, as the C readers do; returns where
// the digits should start.
const char* SkipBlanksAndSign(const char* p, const char* end, bool& negative) {
    while (p != end && IsCSpace(*p))
        ++p;
    negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    return p;
}

} // namespace

namespace {

enum class ELeadingNumber { None, Finite, NotFinite };

// The leading number as ParseDouble reads it. A number that reads but is no
// finite double ("nan", "inf", "1e999") is told apart from no number at all.
ELeadingNumber ReadLeadingNumber(const QString& text, double& value) {
    const QByteArray bytes = AsciiBytes(text);
    const char* end = bytes.constData() + bytes.size();
    bool negative = false;
    const char* p = SkipBlanksAndSign(bytes.constData(), end, negative);
    // from_chars takes a minus of its own; a second sign is no number.
    if (p == end || *p == '+' || *p == '-')
        return ELeadingNumber::None;
    double read = 0.0;
    const auto res = std::from_chars(p, end, read, std::chars_format::general);
    if (res.ec == std::errc::invalid_argument)
        return ELeadingNumber::None;
    if (res.ec != std::errc() || !std::isfinite(read))
        return ELeadingNumber::NotFinite;
    value = negative ? -read : read;
    return ELeadingNumber::Finite;
}

} // namespace

double ParseDouble(const QString& text) {
    double value = 0.0;
    return ReadLeadingNumber(text, value) == ELeadingNumber::Finite ? value : 0.0;
}

bool IsNonFiniteNumberText(const QString& text) {
    double value = 0.0;
    return ReadLeadingNumber(text, value) == ELeadingNumber::NotFinite;
}

bool ParseWholeDouble(const QString& text, double& value) {
    const QByteArray bytes = AsciiBytes(text);
    const char* end = bytes.constData() + bytes.size();
    while (end != bytes.constData() && IsCSpace(end[-1]))
        --end;
    bool negative = false;
    const char* p = SkipBlanksAndSign(bytes.constData(), end, negative);
    if (p == end || *p == '+' || *p == '-')
        return false;
    double read = 0.0;
    const auto res = std::from_chars(p, end, read, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(read))
        return false;
    value = negative ? -read : read;
    return true;
}

int ParseLeadingInt(const QString& text) {
    const QByteArray bytes = AsciiBytes(text);
    const char* end = bytes.constData() + bytes.size();
    bool negative = false;
    const char* p = SkipBlanksAndSign(bytes.constData(), end, negative);
    long long value = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

double RoundToDecimals(double x, int decimals) {
    return ParseDouble(QString::fromStdString(FormatFixedC(x, 0, decimals)));
}

QString FormatDecimal(double x, int precision, int compact) {
    QString text = QString::fromStdString(FormatFixedC(x, 0, precision));
    if (compact != 0)
        TrimTrailingZeros(text);
    return text;
}

void FormatDecimalTo(double x, QString& target, int precision, int compact) {
    target = FormatDecimal(x, precision, compact);
}

QString FormatDoubleCompact(double x) {
    return FormatDecimal(x, 6, 1);
}

void TrimTrailingZeros(QString& text) {
    const qsizetype point = text.lastIndexOf(QChar(u'.'));
    if (point < 0)
        return;
    qsizetype keep = text.size();
    while (keep > point + 1 && text.at(keep - 1) == QChar(u'0'))
        --keep;
    if (keep == point + 1)
        keep = point;
    text.truncate(keep);
}

void TrimTrailingZerosStr(QString& text) {
    TrimTrailingZeros(text);
}

QChar GetDecimalSeparator(QString& out) {
    // The second character of 1.2 printed as "%4.2lf", under the fixed "."
    // that all number texts of the program use.
    const std::string printed = FormatFixedC(1.2, 4, 2);
    const QChar sep = QChar::fromLatin1(printed.at(1));
    out = QString(sep);
    return sep;
}

bool IsWholeNumberText(const QString& text, int n) {
    return text == QString::number(n);
}
