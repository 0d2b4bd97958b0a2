#pragma once

#include <QString>

// The two imperial length forms: fractional inches ("1 3/8\"") and feet with
// fractional inches ("3' 3 3/8\""). The inch mark is the double quote, the
// foot mark the apostrophe. D is the fraction denominator (1, 2, 4 ... 32);
// a D below 1 counts as 1. With compact set, fractions are reduced (4/8 is 1/2).

inline constexpr QChar kInchMark = QChar(u'"');
inline constexpr QChar kFootMark = QChar(u'\'');

// What ParseFractionalInch met while reading; only the last remark is kept.
enum FractionalInchStatus : int {
    kInchReadOk = 0,
    kInchZeroNumerator = 1,     // the fraction's numerator is 0 or missing
    kInchZeroDenominator = 2,   // the denominator is 0 or missing; D was used
    kInchBadWholePart = 3,      // the whole number before the blank is no plain integer
    kInchTextAfterMark = 4,     // characters follow the inch mark; they are ignored
    kInchNumeratorTooLarge = 5, // numerator above the denominator: D used, or fraction dropped
    kInchNotAnInteger = 6,      // a part that must be an integer is not one
};

// The length rounded to the nearest D-th of an inch, a half away from zero;
// a fraction that rounds up to a whole inch carries into the whole inches.
QString FormatFractionalInch(double millimetres, int denominator, int compact);
// Whole feet, then the inches as FormatFractionalInch writes them; no feet
// part below one foot. Inches that round up to a whole foot carry into the
// feet ("2'", never "1' 12\"").
QString FormatFeetInch(double millimetres, int denominator, int compact);

// Reads "W N/M\"", "N/M", "W N", "1.25" or "5" (the inch mark optional). A
// leading minus applies to the whole value; a second sign after the first
// ("--2", "+ -2") reads as no number (0, kInchNotAnInteger). Returns a
// FractionalInchStatus.
int ParseFractionalInch(const QString& text, int denominator, double& inches);
// Reads "F' W N/M\"", "F'", "F' W N/M" (inches without their mark), "W N/M\""
// (inches only) or a decimal number of feet. A leading minus applies to the
// whole value; two signs read as no number (0, kInchNotAnInteger). Returns
// the status of the inch part (0 when there is none).
int ParseFeetInch(const QString& text, int denominator, double& millimetres);
// Reads a length typed under the fractional-inch unit into millimetres. A
// text with a foot mark ("4' 6 1/2\"", "12'") says it is in feet, so it is read
// as feet and inches rather than having its mark dropped; any other text is
// fractional inches. Returns the status of the inch part.
int ParseInchUnitText(const QString& text, int denominator, double& millimetres);
