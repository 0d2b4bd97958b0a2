#pragma once

#include <QString>

// Lengths, areas and weights in the user's current units, through the
// process-wide kind objects. Base units: millimetres, square millimetres;
// weights are given in kilograms.

QString FormatLength(double millimetres);
// A text in the current length unit, in millimetres (0 when it is no number).
double ParseLength(const QString& text);
double LengthToUserUnit(double millimetres);
double LengthFromUserUnit(double value);
double AreaToUserUnit(double squareMillimetres);
QString FormatArea(double squareMillimetres);
QString FormatWeight(double kilograms);
// True when the current length unit is "inch" or "inchDecimal" (any case).
bool IsLengthUnitInch();
// Replaces what lies between the first "[" and the first "]" after it by the
// insert, keeping the brackets; a text without such a pair stays as it is.
void ReplaceBracketText(QString& text, const QString& insert);
