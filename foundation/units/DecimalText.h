#pragma once

#include <QChar>
#include <QString>

// Plain number texts of measured values. Every routine here writes and reads
// "." as the decimal point whatever the process locale, so a file or a cell
// written on one machine reads the same on any other.

// The leading number of the text (leading blanks skipped, anything after the
// number ignored); 0 when no number can be read, and also for "nan", "inf" and
// numbers too large for a double, which no length or weight can be.
double ParseDouble(const QString& text);
// True when the leading number of the text, read as ParseDouble reads it, is
// no finite double: "nan", "inf", "-infinity", or a number beyond the double
// range either way ("1e999", "1e-999"). ParseDouble gives 0 for these, so a
// field that takes numbers refuses them rather than storing that 0.
bool IsNonFiniteNumberText(const QString& text);
// The leading whole number as the C library's atoi reads it (blanks, an
// optional sign, digits up to the first other character); 0 without digits.
// Values beyond the int range saturate instead of overflowing.
int ParseLeadingInt(const QString& text);
// True when the whole text, blanks at either end aside, is one finite number
// in the form ParseDouble reads ("." as the point, optional sign and
// exponent); `value` is then that number. "1,5", "1.000,5", "12abc", "" or a
// number beyond the double range are not.
bool ParseWholeDouble(const QString& text, double& value);

// x printed in fixed point with n decimals and read back.
double RoundToDecimals(double x, int decimals);
// x in fixed point with `precision` decimals; trailing zeros removed when
// compact is not 0.
QString FormatDecimal(double x, int precision, int compact);
void FormatDecimalTo(double x, QString& target, int precision, int compact);
// Six decimals, trailing zeros removed.
QString FormatDoubleCompact(double x);

// Removes the zeros that end the decimals, and the point when no decimal is
// left ("1.500" -> "1.5", "2.000" -> "2", ".000" -> ""). A text without "." is
// left alone; only "." counts as the point.
void TrimTrailingZeros(QString& text);
void TrimTrailingZerosStr(QString& text);

// The decimal separator the number texts use: always ".". Also written into `out`.
QChar GetDecimalSeparator(QString& out);
// True when the text is exactly the "%d" text of n.
bool IsWholeNumberText(const QString& text, int n);
