#pragma once

#include "inventory/CCsvExpression.h"
#include "inventory/CsvFieldRule.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The widget-free half of the CSV import: sampling, delimiter and heading
// detection, the preview columns, and the import of rows by a column mapping.
// Every line number here is a physical line of the file counted from 0, blank
// lines included, so what the preview shows is what the import skips.

inline constexpr int kCsvSampleLines = 17;

struct CCsvSample {
    QStringList lines;  // physical lines, trimmed, up to the last sampled non-empty line
    QList<int> filled;  // indexes into `lines` of the non-empty ones (at most 17)
    int blankCount = 0; // blank lines at the top, and after the k-th kept line while k of them were seen
};

struct CCsvLayout {
    QString delimiter;
    int expectedCount = 0;
    int linesToSkip = 0;
    bool headers = false;
};

CCsvSample SampleCsvLines(const QStringList& fileLines);

// The delimiter of three sample lines: the first candidate of ",", ":", "\t",
// "|", ";", " ", "::" (the decimal separator skipped) whose field counts agree
// on two neighbouring lines with at least `minColumns` fields.
QString DetectCsvDelimiter(const QStringList& three, int minColumns, QChar decimalSeparator,
                           int& expectedCount);

// Delimiter, lines to skip and heading flag of a sample; false without any
// non-empty line.
bool AnalyseCsvSample(const CCsvSample& sample, int minColumns, QChar decimalSeparator, CCsvLayout& layout);

// Splits at the delimiter as the import does: parts not trimmed, inner empty
// parts kept, an empty last part dropped, blank runs collapsed for " ".
QStringList SplitCsvLine(const QString& line, const QString& delimiter);
// Trimmed; enclosing double quotes removed; each pair of double quotes made one.
QString CleanCsvValue(const QString& value);

// What a preview shows of a text: the text, or for a longer one its first
// kCsvShownChars characters and "...". Painting a cell of megabytes would
// stop the dialog for minutes.
inline constexpr int kCsvShownChars = 256;
QString CsvShownText(const QString& text);

// The column names of the heading line: "Col 1".. or the heading's own texts,
// as CsvShownText shows them.
QStringList CsvColumnNames(const QStringList& lines, const CCsvLayout& layout);
// Up to `maxRows` non-empty lines after the heading, each cut to `columns`,
// each value as CsvShownText shows it.
QList<QStringList> CsvPreviewRows(const QStringList& lines, const CCsvLayout& layout, int columns,
                                  int maxRows = 4);

// Where one target field takes its value: a file column (from 1) or, for 0, the
// default expression; and what the value must be, with the field's name for
// the report of a value that is not.
struct CCsvFieldSource {
    int column = 0;
    CCsvExpression expression;
    QString name;
    CCsvFieldRule rule;
};

struct CCsvImportResult {
    QList<QStringList> rows; // one list of values per accepted line, fields in order
    // Lines whose mapped column was empty or missing, and lines with a value
    // its field's rule refuses: "Line N: " (the physical line, from 1) and why.
    QStringList rejected;
};

CCsvImportResult ImportCsvLines(const QStringList& fileLines, const CCsvLayout& layout,
                                const std::vector<CCsvFieldSource>& fields);

// "The following %d lines had errors and have been skipped\n %s", listing at
// most `maxListed` lines and saying how many more there were.
QString CsvRejectedLinesMessage(const QStringList& rejected, int maxListed = 20);
