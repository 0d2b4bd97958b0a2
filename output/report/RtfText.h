#pragma once

#include <QString>

// Plain text as RTF: backslash and braces escaped, line breaks as \line, tabs
// as \tab, other control characters dropped, every character above 127 as a
// \u escape (signed 16-bit value, "?" for readers without Unicode). Nothing in
// a user's text can then end a group, start a field or change the formatting.
QString RtfEscape(const QString& text);

// Truncating conversions to twips (1/1440 inch).
int MmToTwips(double millimetres);
int InchesToTwips(double inches);
