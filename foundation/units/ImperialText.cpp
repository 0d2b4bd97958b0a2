/*
 * Writes millimetres as inch or feet-and-inch text with a fraction, and reads such text back.
 * Formatting works on the magnitude, rounds it to the nearest step of the denominator, carries a
 * full step upward and puts the sign in front. Reading takes a minus off first, chooses the form
 * by the marks, blank, point or slash it finds, and applies the minus to the finished sum. Odd
 * text still yields a value; the returned status tells what was odd, and a later finding replaces
 * an earlier one.
 */
#include "foundation/units/ImperialText.h"

#include "foundation/units/DecimalText.h"
#include "foundation/units/Fractions.h"

#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMmPerFoot = 304.8;
constexpr double kInchesPerFoot = 12.0;
// Beyond this the whole part no longer fits the "%d" of the text forms.
constexpr double kLargestWhole = 2147483646.0;

// Anything below 1 counts as 1, which means whole inches and keeps zero out of the divisions.
int Denominator(int d) {
    return d < 1 ? 1 : d;
}

// A magnitude the text forms can print: finite and within the int range.
double Printable(double x) {
    if (!std::isfinite(x))
        return 0.0;
    // The limit is one below the largest int, so a carry to the next whole inch or foot still
    // fits.
    return std::fmin(std::fabs(x), kLargestWhole);
}

// Whole inches and D-ths of an inch, 0 <= n < D.
struct InchParts {
    int whole = 0;
    int n = 0;
};

InchParts RoundInches(double inches, int d) {
    InchParts parts;
    const double whole = std::trunc(inches);
    parts.whole = static_cast<int>(whole);
    parts.n = static_cast<int>(std::round((inches - whole) * d));
    // Rounding can fill the whole inch: 3.99 in 16ths gives 15.84, rounded to 16, so the result is
    // 4 inches and no fraction.
    if (parts.n >= d) {
        ++parts.whole;
        parts.n = 0;
    }
    return parts;
}

QString InchText(InchParts parts, int d, int compact) {
    if (parts.n == 0)
        return QString::number(parts.whole) + kInchMark;
    int n = parts.n;
    // Both are local copies, so 8/16 prints as 1/2 when compact is set and as 8/16 otherwise.
    if (compact != 0)
        ReduceFraction(n, d);
    const QString fraction = QString::number(n) + QChar(u'/') + QString::number(d) + kInchMark;
    if (parts.whole != 0)
        return QString::number(parts.whole) + QChar(u' ') + fraction;
    return fraction;
}

QString FeetText(int feet) {
    return QString::number(feet) + kFootMark;
}

QString SignPrefix(double millimetres) {
    return millimetres < 0 ? QStringLiteral("-") : QString();
}

qsizetype SkipBlanks(const QString& text, qsizetype i) {
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

bool IsSign(QChar c) {
    return c == QChar(u'-') || c == QChar(u'+');
}

// Leading blanks off; a leading minus taken off (with the blanks after it)
// and reported, so that it applies to the whole value. A second sign after
// the first ("--2", "+ -2") makes the text no number, as in the decimal
// reader: `twoSigns` is set then.
QString TakeSign(const QString& text, bool& negative, bool& twoSigns) {
    qsizetype i = SkipBlanks(text, 0);
    const bool hasSign = i < text.size() && IsSign(text.at(i));
    negative = hasSign && text.at(i) == QChar(u'-');
    const qsizetype afterSign = hasSign ? SkipBlanks(text, i + 1) : i;
    twoSigns = hasSign && afterSign < text.size() && IsSign(text.at(afterSign));
    // A plus stays in the text, as the number readers accept one themselves.
    if (negative)
        i = afterSign;
    return text.mid(i);
}

// The fraction's checks: numerator, denominator and their order.
double FractionValue(int whole, int num, int den, int d, int& status) {
    if (num == 0)
        status = kInchZeroNumerator;
    if (den == 0) {
        den = d;
        status = kInchZeroDenominator;
    }
    if (num > den) {
        if (num >= d)
            num = 0;
        else
            den = d;
        status = kInchNumeratorTooLarge;
    }
    return static_cast<double>(num) / den + whole;
}

// "W N/M" or "W N": the part before the blank is the whole number.
double ReadWithBlank(const QString& text, qsizetype blank, qsizetype slash, int d, int& status) {
    const QString after = text.mid(blank + 1);
    int num = ParseLeadingInt(after);
    int den = d;
    if (slash >= 0) {
        den = ParseLeadingInt(text.mid(slash + 1));
    } else if (!IsWholeNumberText(after, num)) {
        status = kInchNotAnInteger;
    }
    const QString wholeText = text.left(blank);
    const int whole = ParseLeadingInt(wholeText);
    if (!IsWholeNumberText(wholeText, whole))
        status = kInchBadWholePart;
    return FractionValue(whole, num, den, d, status);
}

double ReadUnsignedInches(QString text, int d, int& status) {
    const qsizetype mark = text.indexOf(kInchMark);
    if (mark >= 0) {
        // Text after the mark only sets the status; it is cut off and the rest is still read.
        if (mark != text.size() - 1)
            status = kInchTextAfterMark;
        text.truncate(mark);
    }
    QString separator;
    const qsizetype blank = text.indexOf(QChar(u' '));
    const qsizetype slash = text.indexOf(QChar(u'/'));
    const qsizetype point = text.isEmpty() ? -1 : text.indexOf(GetDecimalSeparator(separator));
    // The blank is tested first because "2 3/8" holds a slash too and would otherwise lose its
    // whole part.
    if (blank >= 0)
        return ReadWithBlank(text, blank, slash, d, status);
    if (point >= 0)
        return ParseDouble(text);
    if (slash >= 0)
        return FractionValue(0, ParseLeadingInt(text.left(slash)), ParseLeadingInt(text.mid(slash + 1)), d,
                             status);
    // "7x" reads as 7 and an empty text as 0, both with kInchNotAnInteger.
    const int whole = ParseLeadingInt(text);
    if (!IsWholeNumberText(text, whole))
        status = kInchNotAnInteger;
    return whole;
}

} // namespace

QString FormatFractionalInch(double millimetres, int denominator, int compact) {
    const int d = Denominator(denominator);
    const double inches = Printable(millimetres / kMmPerInch);
    return SignPrefix(millimetres) + InchText(RoundInches(inches, d), d, compact);
}

QString FormatFeetInch(double millimetres, int denominator, int compact) {
    const int d = Denominator(denominator);
    const double feet = Printable(millimetres / kMmPerFoot);
    const double whole = std::trunc(feet);
    const int wholeFeet = static_cast<int>(whole);
    // More than 0.996 of a foot, about 11.95 inches, goes to the next foot: 609 mm is 1.998 feet
    // and prints as 2 feet without an inch part.
    if (feet - whole > 0.996)
        return SignPrefix(millimetres) + FeetText(wholeFeet + 1);
    const InchParts inches = RoundInches((feet - whole) * kMmPerFoot / kMmPerInch, d);
    // A coarse denominator can still round up to 12 inches: 11.6 inches with d = 1 becomes 12 and
    // prints as 1 foot.
    if (inches.whole >= kInchesPerFoot)
        return SignPrefix(millimetres) + FeetText(wholeFeet + 1);
    const QString feetPart = wholeFeet >= 1 ? FeetText(wholeFeet) + QChar(u' ') : QString();
    return SignPrefix(millimetres) + feetPart + InchText(inches, d, compact);
}

int ParseFractionalInch(const QString& text, int denominator, double& inches) {
    int status = kInchReadOk;
    bool negative = false;
    bool twoSigns = false;
    // Blanks after a minus go too; otherwise the one in "- 2" would be taken for the gap between
    // whole number and fraction.
    const QString unsignedText = TakeSign(text, negative, twoSigns);
    if (twoSigns) {
        inches = 0.0;
        return kInchNotAnInteger;
    }
    const double value = ReadUnsignedInches(unsignedText, Denominator(denominator), status);
    // Negating the finished sum makes "-2 1/2" -2.5, not -1.5.
    inches = negative ? -value : value;
    return status;
}

int ParseFeetInch(const QString& text, int denominator, double& millimetres) {
    bool negative = false;
    bool twoSigns = false;
    const QString t = TakeSign(text.trimmed(), negative, twoSigns);
    if (twoSigns) {
        millimetres = 0.0;
        return kInchNotAnInteger;
    }
    const qsizetype foot = t.indexOf(kFootMark);
    double feet = 0.0;
    double inches = 0.0;
    int status = kInchReadOk;
    // With neither mark the number is feet, decimals allowed: "5" gives 1524 mm.
    if (foot < 0 && t.indexOf(kInchMark) < 0) {
        feet = ParseDouble(t);
    } else if (foot < 0) {
        status = ParseFractionalInch(t, denominator, inches);
    } else {
        feet = ParseDouble(t.left(foot));
        // Trimmed because a blank left in front would be read as the end of an empty whole part.
        const QString rest = t.mid(foot + 1).trimmed();
        if (!rest.isEmpty())
            status = ParseFractionalInch(rest, denominator, inches);
    }
    // 5 feet 6 1/2 inches becomes 6.5 + 60 = 66.5 inches, or 1689.1 mm.
    double value = (inches + feet * kInchesPerFoot) * kMmPerInch;
    // A number of feet near the double range overflows on the way to millimetres.
    if (!std::isfinite(value))
        value = 0.0;
    millimetres = negative ? -value : value;
    return status;
}

// The foot mark alone selects the reader, so here a bare "5" is inches and gives 127 mm, while
// ParseFeetInch would take it as feet.
int ParseInchUnitText(const QString& text, int denominator, double& millimetres) {
    if (text.contains(kFootMark))
        return ParseFeetInch(text, denominator, millimetres);
    double inches = 0.0;
    const int status = ParseFractionalInch(text, denominator, inches);
    millimetres = inches * kMmPerInch;
    return status;
}
