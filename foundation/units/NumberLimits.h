#pragma once

#include <QString>
#include <limits>

// The numbers a job can hold. The job-file reader refuses a file with any
// other, so every place where a typed, pasted, computed or imported number
// enters a job holds it to the same limits: a job the program saves always
// opens again.

// The largest length a job holds, in millimetres, of either sign: a size,
// margin, kerf, allowance, thickness or placed centre. 100 km is far beyond
// any plate, and every output (pictures, report, DXF, NC) still carries any
// sum of a few such lengths in its own number ranges.
inline constexpr double kMaxJobLength = 1e8;

// The limit of a number that may be as large as it likes, as long as it is a
// finite number (a value, a cost).
inline constexpr double kAnyFiniteNumber = std::numeric_limits<double>::infinity();

// True when the length is finite and within kMaxJobLength either way.
bool IsJobLength(double millimetres);

// A limit for a message: `limit`, given in the base unit of the named kind,
// in that kind's current unit and followed by the unit ("100000000 mm",
// "3937007.874 inch"); without a kind, the plain number.
QString LimitText(double limit, const QString& kindName = QString());

// Why the value `shown` of `fieldName` is refused, given the number it is
// (only its sign counts; NaN stands for a text that reads as no finite
// number) and the limit it passes:
//   Cost "inf" is not a number
//   OD "1e9" is more than 100000000 mm
//   Thk "-1e9" is less than -100000000 mm
QString OutOfLimitMessage(const QString& fieldName, const QString& shown, double value,
                          const QString& limitText);

// A text in the current length unit in millimetres, as ParseLength reads it,
// except that a number too large for the conversion (1e308 inches) gives an
// infinite length instead of 0.
double ParseLengthUnbounded(const QString& text);
// Why a length text in the current unit is no length a job holds; empty when
// it is one or is no number at all (the caller's own check judges that).
QString JobLengthTextProblem(const QString& fieldName, const QString& text);
