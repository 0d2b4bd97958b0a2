/*
 * Turns the lines of a delimited text into checked rows of values, in two stages joined by a
 * CCsvLayout. Sampling takes the top of the file, and the analysis of that sample settles the
 * delimiter, the line to start at and whether that line is a heading. Column names, preview and
 * import then read the file lines by that layout, so it must be filled first and from the same
 * lines. A refused line is reported in the result and does not stop the import.
 */
#include "inventory/CsvImportEngine.h"

#include "foundation/numeric/Tolerance.h"
#include "foundation/units/DecimalText.h"
#include "foundation/util/TextRoutines.h"

#include <algorithm>

namespace {

int FieldCount(const QString& line, const QString& delimiter) {
    return CountSplitParts(line, delimiter);
}

// The parts of a line that the fields read: up to the highest column or
// expression field any of them names.
int PartsNeeded(const std::vector<CCsvFieldSource>& fields) {
    int needed = 0;
    for (const CCsvFieldSource& field : fields)
        needed = std::max({needed, field.column, field.expression.HighestField()});
    return needed;
}

QString EmptyFieldProblem(const CCsvFieldSource& field) {
    const QString name = field.name.isEmpty() ? QStringLiteral("Column %1").arg(field.column) : field.name;
    return QStringLiteral("%1 is empty").arg(name);
}

} // namespace

CCsvSample SampleCsvLines(const QStringList& fileLines) {
    CCsvSample sample;
    for (const QString& raw : fileLines) {
        if (sample.filled.size() >= kCsvSampleLines)
            break;
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            if (sample.blankCount == sample.filled.size())
                ++sample.blankCount;
        } else {
            sample.filled.append(static_cast<int>(sample.lines.size()));
        }
        sample.lines.append(line);
    }
    return sample;
}

QString DetectCsvDelimiter(const QStringList& three, int minColumns, QChar decimalSeparator,
                           int& expectedCount) {
    static const char* const kCandidates[] = {",", ":", "\t", "|", ";", " ", "::"};
    for (const char* c : kCandidates) {
        const QString candidate = QString::fromLatin1(c);
        // With a decimal comma, "1,5;2,5" would split at the comma into three false fields;
        // skipping it lets ";" give the true two.
        if (candidate.compare(QString(decimalSeparator), Qt::CaseInsensitive) == 0)
            continue;
        const int a = FieldCount(three.value(0), candidate);
        const int b = FieldCount(three.value(1), candidate);
        const int d = FieldCount(three.value(2), candidate);
        // The middle line belongs to both pairs, so its count is the agreed one whichever pair
        // matches. Counts of 1, 5 and 5 with minColumns 3 pass on the second pair, so a title line
        // at the top does no harm.
        expectedCount = b;
        if ((a == b && a >= minColumns) || (b == d && b >= minColumns))
            return candidate;
    }
    expectedCount = FieldCount(three.value(0), QStringLiteral(","));
    return QStringLiteral(",");
}

bool AnalyseCsvSample(const CCsvSample& sample, int minColumns, QChar decimalSeparator, CCsvLayout& layout) {
    const int n = static_cast<int>(sample.filled.size());
    if (n == 0)
        return false;
    layout = CCsvLayout{};
    if (n == 1) {
        layout.delimiter = QStringLiteral(",");
        layout.linesToSkip = sample.filled[0];
        return true;
    }
    // A blank count not below the number of lines would point past them.
    const int c = std::min(sample.blankCount, n - 1);
    const QStringList three = {sample.lines[sample.filled[c]], sample.lines[sample.filled[(n + c) / 2]],
                               sample.lines[sample.filled[n - 1]]};
    layout.delimiter = DetectCsvDelimiter(three, minColumns, decimalSeparator, layout.expectedCount);

    int first = sample.filled[0];
    for (int index : sample.filled)
        if (FieldCount(sample.lines[index], layout.delimiter) == layout.expectedCount) {
            first = index;
            break;
        }
    // Usable as a file line number because the sample starts at the top of the file and keeps
    // blank lines.
    layout.linesToSkip = first;

    // A first row with fewer positive numbers than minColumns is taken as a heading. With
    // minColumns 3, "600,300,2" has three and is data; zeros and negative values do not count.
    int numbers = 0;
    for (const QString& part : SplitCsvLine(sample.lines[first], layout.delimiter))
        if (IsGreater(ParseDouble(part), 0.0))
            ++numbers;
    layout.headers = numbers < minColumns;
    return true;
}

QStringList SplitCsvLine(const QString& line, const QString& delimiter) {
    QStringList parts;
    SplitString(line, parts, delimiter, false);
    return parts;
}

QString CleanCsvValue(const QString& value) {
    QString v = value.trimmed();
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        v = v.mid(1, v.size() - 2);
    // Done after the outer quotes are off: a value of just "" is already empty here, while
    // replacing first would leave one quote behind. The cell "3/4"" ply" ends as 3/4" ply.
    v.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return v;
}

QString CsvShownText(const QString& text) {
    if (text.size() <= kCsvShownChars)
        return text;
    return text.left(kCsvShownChars) + QStringLiteral("...");
}

QStringList CsvColumnNames(const QStringList& lines, const CCsvLayout& layout) {
    const QStringList heading = SplitCsvLine(lines.value(layout.linesToSkip).trimmed(), layout.delimiter);
    QStringList names;
    names.reserve(heading.size());
    for (qsizetype i = 0; i < heading.size(); ++i)
        names.append(layout.headers ? CsvShownText(heading[i].trimmed())
                                    : QStringLiteral("Col ") + QString::number(i + 1));
    return names;
}

QList<QStringList> CsvPreviewRows(const QStringList& lines, const CCsvLayout& layout, int columns,
                                  int maxRows) {
    QList<QStringList> rows;
    // Same start and same skipping of blank lines as in ImportCsvLines; changed in one place only,
    // the preview would show other lines than the import takes.
    for (qsizetype i = layout.linesToSkip + (layout.headers ? 1 : 0);
         i < lines.size() && rows.size() < maxRows; ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = SplitLeadingParts(line, layout.delimiter, columns);
        QStringList row;
        row.reserve(columns);
        for (qsizetype c = 0; c < columns; ++c)
            row.append(CsvShownText(parts.value(c)));
        rows.append(row);
    }
    return rows;
}

CCsvImportResult ImportCsvLines(const QStringList& fileLines, const CCsvLayout& layout,
                                const std::vector<CCsvFieldSource>& fields) {
    CCsvImportResult result;
    const int needed = PartsNeeded(fields);
    // Counts accepted rows, not file lines: when the second of three lines is refused, the
    // expressions see 1, 2 and 2, and the third line becomes row 2.
    int rowNumber = 1;
    for (qsizetype i = layout.linesToSkip + (layout.headers ? 1 : 0); i < fileLines.size(); ++i) {
        const QString line = fileLines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = SplitLeadingParts(line, layout.delimiter, needed);
        QStringList values;
        values.reserve(static_cast<qsizetype>(fields.size()));
        QString problem;
        for (const CCsvFieldSource& field : fields) {
            QString value;
            if (field.column >= 1) {
                value = parts.value(field.column - 1);
                // An empty part, or one past the end of a short line, refuses the line for every
                // kind of field, text included.
                if (value.isEmpty()) {
                    problem = EmptyFieldProblem(field);
                    break;
                }
            } else {
                // An empty result here is not refused as an empty column is; CheckCsvValue lets it
                // through as an empty value.
                value = field.expression.Evaluate(parts, rowNumber);
            }
            value = CleanCsvValue(value);
            // A mapped column that holds only blanks or quotes is as empty
            // as a missing one where a number is wanted.
            if (field.column >= 1 && value.isEmpty() && field.rule.kind != CsvFieldKind::Text) {
                problem = EmptyFieldProblem(field);
                break;
            }
            // May rewrite the value, so the checked form is what goes into the row. Each refusal
            // sets `problem`, and the test after the loop relies on that to drop the half-filled
            // row.
            if (!CheckCsvValue(field.rule, field.name, value, problem))
                break;
            values.append(value);
        }
        if (!problem.isEmpty()) {
            result.rejected.append(QStringLiteral("Line %1: %2").arg(QString::number(i + 1), problem));
            continue;
        }
        result.rows.append(values);
        ++rowNumber;
    }
    return result;
}

QString CsvRejectedLinesMessage(const QStringList& rejected, int maxListed) {
    QString listed;
    // For 25 refused lines and maxListed 20, twenty are listed and "... and 5 more" follows, while
    // the headline still says 25.
    for (qsizetype i = 0; i < rejected.size() && i < maxListed; ++i)
        listed += ShowControlCharacters(rejected[i]) + QStringLiteral(",\n");
    if (rejected.size() > maxListed)
        listed += QStringLiteral("... and %1 more\n").arg(rejected.size() - maxListed);
    return QStringLiteral("The following %1 lines had errors and have been skipped\n %2")
        .arg(QString::number(rejected.size()), listed);
}
