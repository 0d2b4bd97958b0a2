#pragma once

#include <QString>

// Lengths, areas and weights in the user's current units, through the
// process-wide kind objects. Base units: millimetres, square millimetres;
// weights are given in kilograms. None of them touches the kind objects'
// values, so they may be called while painting.

QString FormatLength(double millimetres);
// A text in the current length unit, in millimetres (0 when it is no number).
double ParseLength(const QString& text);
// True when the text reads as a length in the current unit with nothing left
// over (blanks around it aside): a number in the program's form, or under
// "inch" and "ft" their fraction and feet-and-inch forms.
bool ReadsWhollyAsLength(const QString& text);
double LengthToUserUnit(double millimetres);
double LengthFromUserUnit(double value);
double AreaToUserUnit(double squareMillimetres);
QString FormatArea(double squareMillimetres);
double WeightToUserUnit(double kilograms);
QString FormatWeight(double kilograms);
// True when the current length unit is "inch" or "inchDecimal" (any case).
bool IsLengthUnitInch();
// Replaces what lies between the first "[" and the first "]" after it by the
// insert, keeping the brackets; a text without such a pair stays as it is.
void ReplaceBracketText(QString& text, const QString& insert);
// The caption with the unit it names between `open` and `close` replaced by
// the current unit of the named kind ("Area [m²]" -> "Area [Sqft]"); a caption
// that names that unit already, in any case, is kept as written ("Weight (Kg)"
// under "kg"). Pages keep the caption as written and show this of it, so a
// caption follows every change of the unit system.
QString CaptionInCurrentUnit(const QString& caption, const QString& kindName, QChar open = QChar(u'['),
                             QChar close = QChar(u']'));
