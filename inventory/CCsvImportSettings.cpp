/*
 * Reads and writes the import settings of one profile section and checks the values a user enters
 * for them. Reading and writing share the four key names and the "::" list form. The column
 * functions translate between a stored number and an entry of the column list, where index 0
 * stands for the expression item. The last functions judge a typed delimiter and limit the number
 * of lines to skip.
 */
#include "inventory/CCsvImportSettings.h"

#include "foundation/util/Profile.h"
#include "foundation/util/TextRoutines.h"

#include <algorithm>

namespace {

const QString kColumnNos = QStringLiteral("MappedColumnNos");
const QString kDefaults = QStringLiteral("MappedColumnDefaults");
const QString kDelimiter = QStringLiteral("DelimiterStr");
const QString kHeaderSkip = QStringLiteral("FirstHeaderSkipLines");

QString Number(int value) {
    return QString::number(value);
}

} // namespace

// The mark after the last entry keeps empty entries countable: an empty list gives "", one empty
// entry gives "::".
QString JoinCsvProfileList(const QStringList& entries) {
    QString out;
    for (const QString& e : entries)
        out += e + QStringLiteral("::");
    return out;
}

QStringList SplitCsvProfileList(const QString& value) {
    QStringList parts;
    SplitString(value, parts, QStringLiteral("::"), false);
    return parts;
}

CCsvImportSettings ReadCsvImportSettings(const QString& section, const QString& detectedDelimiter,
                                         int detectedHeaders, int detectedSkip, int fieldCount) {
    CCsvImportSettings s;
    s.delimiter = GetProfileString(section, kDelimiter, detectedDelimiter);
    const QStringList headerSkip = SplitCsvProfileList(GetProfileString(
        section, kHeaderSkip, JoinCsvProfileList({Number(detectedHeaders), Number(detectedSkip)})));
    // Both numbers come from the profile or both from detection; a single stored entry is not
    // used. A stored entry that is no number becomes 0.
    s.hasHeaderSkip = headerSkip.size() >= 2;
    s.headers = s.hasHeaderSkip ? headerSkip[0].trimmed().toInt() : detectedHeaders;
    s.linesToSkip = s.hasHeaderSkip ? headerSkip[1].trimmed().toInt() : detectedSkip;

    // Without a stored list, row i maps to column-list index i: three fields give "0::1::2::".
    // `fieldCount` shapes only these fallbacks; a stored list keeps its own length.
    QStringList defaultNos, defaultDefaults;
    for (int i = 0; i < fieldCount; ++i) {
        defaultNos << Number(i);
        defaultDefaults << QString();
    }
    s.columnNos = SplitCsvProfileList(GetProfileString(section, kColumnNos, JoinCsvProfileList(defaultNos)));
    // Empty defaults keep their places: "::" once per field splits into as
    // many empty entries.
    s.defaults =
        SplitCsvProfileList(GetProfileString(section, kDefaults, JoinCsvProfileList(defaultDefaults)));
    return s;
}

// Stops at the first write that fails, so the values written before it stay in the profile.
bool WriteCsvImportSettings(const QString& section, const CCsvImportSettings& s) {
    return WriteProfileString(section, kColumnNos, JoinCsvProfileList(s.columnNos)) &&
           WriteProfileString(section, kDefaults, JoinCsvProfileList(s.defaults)) &&
           WriteProfileString(section, kDelimiter, s.delimiter) &&
           WriteProfileString(section, kHeaderSkip,
                              JoinCsvProfileList({Number(s.headers), Number(s.linesToSkip)}));
}

QString CsvColumnNameOf(const QString& savedNumber, const QStringList& columnList) {
    bool ok = false;
    const int index = savedNumber.trimmed().toInt(&ok);
    if (!ok || index <= 0 || index >= columnList.size())
        return QString::fromLatin1(kCsvExpressionItem);
    return columnList[index];
}

int CsvColumnIndexOf(const QString& text, const QStringList& columnList) {
    if (text == QLatin1String(kCsvExpressionItem))
        return 0;
    // Starts at 1 because index 0 is the expression item, handled above whatever text the list
    // holds there.
    for (int i = 1; i < columnList.size(); ++i)
        if (columnList[i] == text)
            return i;
    return -1;
}

CsvDelimiterText CheckCsvDelimiterText(const QString& typed) {
    // Trimming comes first, so a typed blank or tab counts as Empty, not as a delimiter.
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return CsvDelimiterText::Empty;
    if (text.size() == 1 && !text[0].isDigit() && !text[0].isLetter())
        return CsvDelimiterText::Valid;
    return CsvDelimiterText::Invalid;
}

int CsvSkipLinesMaximum(int sampleLineCount) {
    if (sampleLineCount >= 14)
        return 14;
    // The lower bound keeps samples of fewer than two lines from giving a negative maximum.
    return std::max(0, sampleLineCount - 2);
}

// A value out of range goes back to 0, not to the nearest limit: 12 with 10 sample lines gives 0.
int ClampCsvSkipLines(int value, int sampleLineCount) {
    return (value < 0 || value >= sampleLineCount) ? 0 : value;
}
