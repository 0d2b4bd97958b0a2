#pragma once

#include <QString>
#include <QStringList>

// Splitting, joining and filtering of the program's delimited texts (list
// values joined with "::" and the like).

// Splits the trimmed text at every occurrence of the separator (exact,
// case-sensitive), keeping empty parts; a trailing empty part is dropped. A
// single blank separator first collapses white-space runs; an empty separator
// means ",". A blank text gives 0 and leaves the list untouched.
int SplitString(const QString& text, QStringList& parts, const QString& separator = QStringLiteral(","),
                bool trim = true);
// The number of parts SplitString (untrimmed) gives, without making them.
int CountSplitParts(const QString& text, const QString& separator);
// The first `maxParts` parts SplitString (untrimmed) gives, each exactly as
// it gives it: the rest of a long line is only searched, not copied.
QStringList SplitLeadingParts(const QString& text, const QString& separator, int maxParts);
// White space removed at the left, then every run reduced to its first character.
void CollapseWhitespace(QString& text);
// Every element (NULs as blanks, trimmed) followed by the separator.
QString JoinStrings(const QStringList& parts, const QString& separator = QStringLiteral(","));
void JoinLines(const QStringList& lines, QString& out);
int FindStringInArray(const QString& text, const QStringList& list);
bool IsNameInArray(const QString& name, const QStringList& list, bool ignoreCase, int skipIndex = -1);
QString KeepDigitsAndPoint(const QString& text);
QString KeepLetters(const QString& text);
// Characters `from` to `to`, counted from 1, both included; the whole text
// when `to` is below `from`.
QString ExtractCharRange(const QString& text, int from, int to);

// printf-style "%W.Df" and zero-padded "%d", always with a "." point.
QString FormatFixed(double x, int width, int decimals);
QString FormatInt(long long n, int width);
