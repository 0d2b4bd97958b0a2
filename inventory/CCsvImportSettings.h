#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The saved settings of one CSV import caller, kept in the profile under the
// caller's section ("Disc_Csv", "Ring_Csv", "Stock_Csv", "StockDb_Csv"). Lists
// are stored with "::" after every entry.
struct CCsvImportSettings {
    QString delimiter;
    bool hasHeaderSkip = false; // "FirstHeaderSkipLines" held both entries
    int headers = 0;
    int linesToSkip = 0;
    QStringList columnNos; // column-list indexes as stored, one per mapping row
    QStringList defaults;  // default expressions, one per mapping row
};

inline constexpr char kCsvExpressionItem[] = "<Expression>";

// Reads the section; missing values take the given detected ones.
CCsvImportSettings ReadCsvImportSettings(const QString& section, const QString& detectedDelimiter,
                                         int detectedHeaders, int detectedSkip, int fieldCount);
// Writes the four values; false when the profile cannot be written.
bool WriteCsvImportSettings(const QString& section, const CCsvImportSettings& settings);

// Joins entries with "::" after each, the form every list value takes.
QString JoinCsvProfileList(const QStringList& entries);
QStringList SplitCsvProfileList(const QString& value);

// The column-list entry a saved number names: "<Expression>" for 0, for a
// number outside the list, and for a text that is no number.
QString CsvColumnNameOf(const QString& savedNumber, const QStringList& columnList);
// 0 for "<Expression>", the index of the first equal entry, else -1.
int CsvColumnIndexOf(const QString& text, const QStringList& columnList);

enum class CsvDelimiterText { Empty, Valid, Invalid };
// Checks the text typed as "Other" delimiter: one character that is neither a
// digit nor a letter is valid.
CsvDelimiterText CheckCsvDelimiterText(const QString& typed);
// The upper end of the lines-to-skip up-down control.
int CsvSkipLinesMaximum(int sampleLineCount);
// A lines-to-skip value outside 0 .. sample lines - 1 becomes 0.
int ClampCsvSkipLines(int value, int sampleLineCount);
