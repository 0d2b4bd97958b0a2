/*
 * Holds one table of CSV cell values with the outcome expected for each, and builds from it a
 * complete import file, the rows that must be stored and the exact error message. MakeCsvCaseFile
 * gives each case a line of its own and fills the other fields with plain values, so a refused
 * line has one cause. The caller supplies the heading, line layout, field names and largest
 * quantity, which lets one table serve importers with different formats and limits.
 */
#include "support/CsvValueCases.h"

namespace {

// The NUL is added as a QChar because fromLatin1 stops at the first NUL of a C string.
QString WithNul(const char* before, const char* after) {
    return QString::fromLatin1(before) + QChar(u'\0') + QString::fromLatin1(after);
}

} // namespace

const QList<CCsvValueCase>& CsvValueCases() {
    using F = CsvCaseField;
    // Each case gives the field, the text in the file and the text stored, where an empty stored
    // text means the line is refused. The flags that follow are, in order: over 16 bits, too
    // small, empty, too large.
    static const QList<CCsvValueCase> cases = {
        {F::Name, WithNul("Na", "me"), "Name"},
        {F::Name, QStringLiteral("Bell\x07 T\tab"), "Bell T\tab"},
        {F::Length, "1524", "1524"},
        {F::Length, " 12.5 ", "12.5"},
        {F::Length, "+7", "7"},
        {F::Length, "1e3", "1000"},
        {F::Length, "0.1", "0.1"},
        {F::Length, "0", "", false, true},
        {F::Length, "-50", "", false, true},
        {F::Length, "0.09", "", false, true},
        // The largest length a job file keeps, and what lies beyond it.
        {F::Length, "100000000", "100000000"},
        {F::Length, "1e9", "", false, false, false, true},
        {F::Length, "1e308", "", false, false, false, true},
        {F::Length, "-1e9", "", false, true},
        {F::Length, "inf", ""},
        {F::Length, "nan", ""},
        {F::Length, "1e999", ""},
        {F::Length, "abc", ""},
        {F::Length, "1.000,5", ""},
        {F::Length, "1,000.5", ""},
        {F::Length, "1000,5", ""},
        {F::Length, WithNul("2", "00"), ""},
        {F::Length, "12mm", ""},
        // Quotes do not protect the delimiter: the length is cut at it.
        {F::Length, "\"1;5\"", ""},
        {F::Length, "", "", false, false, true},
        {F::Length, "\"\"", "", false, false, true},
        {F::Quantity, "10", "10"},
        {F::Quantity, "0", "0"},
        {F::Quantity, "5.0", "5"},
        {F::Quantity, "1e2", "100"},
        {F::Quantity, "70000", "70000", true},
        {F::Quantity, "-3", ""},
        {F::Quantity, "2.7", ""},
        {F::Quantity, "99999999999", ""},
        {F::Quantity, "many", ""},
        {F::Quantity, "", "", false, false, true},
        {F::Quantity, "  ", "", false, false, true},
    };
    return cases;
}

CCsvCaseFile MakeCsvCaseFile(const CCsvCaller& caller) {
    CCsvCaseFile file;
    QString text = caller.heading + QStringLiteral("\r\n");
    QStringList listed;
    int lineNumber = 1;
    for (const CCsvValueCase& c : CsvValueCases()) {
        ++lineNumber;
        const QString plainName = QStringLiteral("N%1").arg(lineNumber);
        const QString name = c.field == CsvCaseField::Name ? c.value : plainName;
        const QString length = c.field == CsvCaseField::Length ? c.value : QStringLiteral("100");
        const QString quantity = c.field == CsvCaseField::Quantity ? c.value : QStringLiteral("1");
        text += caller.line(name, length, quantity) + QStringLiteral("\r\n");

        // 70000 is refused by a caller whose limit is 65535 and stored by one with a higher limit,
        // so the outcome depends on the caller.
        const bool tooMany = c.overUint16 && caller.maxQuantity < 65536;
        if (!c.stored.isEmpty() && !tooMany) {
            file.rows.append({c.field == CsvCaseField::Name ? c.stored : plainName,
                              c.field == CsvCaseField::Length ? c.stored : QStringLiteral("100"),
                              c.field == CsvCaseField::Quantity ? c.stored : QStringLiteral("1")});
            continue;
        }
        // The message shows the value trimmed and with NUL made visible: a 2 and 00 around a NUL
        // read 2<0x00>00.
        QString shown = c.value.trimmed();
        shown.replace(QChar(u'\0'), QStringLiteral("<0x00>"));
        // The delimiter cuts even a quoted value, so "1;5" is reported as "1 with its opening
        // quote.
        if (shown.startsWith(u'"'))
            shown = shown.section(u';', 0, 0);
        QString why = QStringLiteral("%1 \"%2\" is not a number").arg(caller.lengthName, shown);
        if (c.field == CsvCaseField::Quantity)
            why = QStringLiteral("%1 \"%2\" is not a whole number from 0 to %3")
                      .arg(caller.quantityName, shown, QString::number(caller.maxQuantity));
        else if (c.tooSmall)
            why = QStringLiteral("%1 \"%2\" is less than 0.1 mm").arg(caller.lengthName, shown);
        else if (c.tooLarge)
            why = QStringLiteral("%1 \"%2\" is more than 100000000 mm").arg(caller.lengthName, shown);
        // Tested last and for both fields, so an empty quantity is reported as empty and not as
        // out of range.
        if (c.empty)
            why = QStringLiteral("%1 is empty")
                      .arg(c.field == CsvCaseField::Quantity ? caller.quantityName : caller.lengthName);
        listed << QStringLiteral("Line %1: %2,\n").arg(QString::number(lineNumber), why);
    }
    file.bytes = text.toUtf8();
    // The message names the first 20 lines and counts the rest.
    constexpr qsizetype kNamed = 20;
    // The table has 24 refused lines, or 25 when 70000 is too many, so the message ends with "...
    // and 4 more" or "... and 5 more". Its first line still gives the full count.
    QString named = listed.mid(0, kNamed).join(QString());
    if (listed.size() > kNamed)
        named += QStringLiteral("... and %1 more\n").arg(listed.size() - kNamed);
    file.message = QStringLiteral("The following %1 lines had errors and have been skipped\n %2")
                       .arg(QString::number(listed.size()), named);
    return file;
}
