/*
 * Checks how a CSV value is accepted or refused under the rule of its field, and how refusals are
 * worded for the user. The first test calls CheckCsvValue directly under several length units,
 * which are process-wide and therefore set and restored for each case. The second sends whole
 * lines through ImportCsvLines, where the same rules decide between an imported row and a rejected
 * line.
 */
#include "inventory/CsvFieldRule.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "inventory/CsvImportEngine.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Joins two texts around a null character; a single C string could not carry it, because
// fromLatin1 stops at the first null.
QString Nul(const char* before, const char* after) {
    return QString::fromLatin1(before) + QChar(u'\0') + QString::fromLatin1(after);
}

// The length unit for one test; millimetres again afterwards.
class ScopedUnit {
public:
    // Sets the process-wide length unit with precision 3 and compact form 1, so the expected texts
    // do not depend on earlier settings.
    explicit ScopedUnit(const char* unit) { Length().SetUnitSettings(QString::fromLatin1(unit), 3, 1); }
    ~ScopedUnit() { Length().SetUnitSettings(m_previous, m_precision, m_compact); }

private:
    static CMeasureBase& Length() { return *FindMeasureKind(QStringLiteral("Length")); }
    // These initializers run before the constructor body, so they hold the settings from before
    // the change. Setting the unit in an initializer ahead of them would save the new values
    // instead.
    QString m_previous = Length().GetCurrentUnit();
    int m_precision = Length().GetPrecision();
    int m_compact = Length().GetCompactForm();
};

} // namespace

TEST(CsvFieldRule, ValuesReadWhollyOrAreRefusedWithTheirText) {
    struct Case {
        const char* unit;
        CCsvFieldRule rule;
        QString value;
        bool ok;
        QString result; // the value handed on, or the problem
    };
    const CCsvFieldRule number = CCsvFieldRule::Number();
    const CCsvFieldRule length = CCsvFieldRule::Length();
    // The upper bound also appears in the message of a refused quantity; without an argument it is
    // 2147483647.
    const CCsvFieldRule qty = CCsvFieldRule::Quantity(65535);
    // Length limits are held in millimetres and shown in the current unit: 0.1 mm is 0.1 / 25.4 =
    // 0.00393701 inch, and 100000000 mm is 3937007.874 inch or 328083.9895 ft, so -328084 ft is
    // just outside. The unit also decides the notation, as 1 3/8" passes in inches but not in
    // millimetres. Quantities are rewritten as plain whole numbers ("1e2" becomes "100"), whereas
    // accepted numbers and lengths keep their trimmed text. A refused value is quoted up to 64
    // characters.
    const Case cases[] = {
        {"mm", number, " -12.5 ", true, "-12.5"},
        {"mm", number, "1e3", true, "1e3"},
        {"mm", number, "   ", true, ""},
        {"mm", number, "1,5", false, "F \"1,5\" is not a number"},
        {"mm", number, "1.000,5", false, "F \"1.000,5\" is not a number"},
        {"mm", number, "12 5", false, "F \"12 5\" is not a number"},
        {"mm", number, "- 5", false, "F \"- 5\" is not a number"},
        {"mm", number, "1e999", false, "F \"1e999\" is not a number"},
        {"mm", number, "nan", false, "F \"nan\" is not a number"},
        {"mm", number, "inf", false, "F \"inf\" is not a number"},
        {"mm", number, Nul("2", "00"), false, "F \"2<0x00>00\" is not a number"},
        {"mm", length, "2500", true, "2500"},
        {"mm", length, "1 3/8\"", false, "F \"1 3/8\"\" is not a number"},
        {"inch", length, "1 3/8\"", true, "1 3/8\""},
        {"inch", length, "2.5", true, "2.5"},
        {"inch", length, "1 3/8 x", false, "F \"1 3/8 x\" is not a number"},
        {"inch", length, "1 3/0", false, "F \"1 3/0\" is not a number"},
        {"ft", length, "3' 3 3/8\"", true, "3' 3 3/8\""},
        {"ft", length, "3 feet", false, "F \"3 feet\" is not a number"},
        {"inch", length, "--2", false, "F \"--2\" is not a number"},
        {"inch", length, "- -2\"", false, "F \"- -2\"\" is not a number"},
        {"ft", length, "+-2", false, "F \"+-2\" is not a number"},
        {"inch", length, "- 5", true, "- 5"},
        {"mm", length.AtLeast(0.0), "0", true, "0"},
        {"mm", length.AtLeast(0.0), " -5 ", false, "F \"-5\" is less than 0 mm"},
        {"mm", length.AtLeast(0.1), "0.1", true, "0.1"},
        {"mm", length.AtLeast(0.1), "-0", false, "F \"-0\" is less than 0.1 mm"},
        {"inch", length.AtLeast(0.1), "-1'", false, "F \"-1'\" is less than 0.00393701 inch"},
        {"mm", number.AtLeast(0.0001), "0", false, "F \"0\" is less than 0.0001"},
        // Every length within the largest a job file keeps; a number within
        // its rule's largest.
        {"mm", length, "100000000", true, "100000000"},
        {"mm", length, "-1e8", true, "-1e8"},
        {"mm", length, "1e9", false, "F \"1e9\" is more than 100000000 mm"},
        {"mm", length, "-1e9", false, "F \"-1e9\" is less than -100000000 mm"},
        {"mm", length.AtLeast(0.1), "-1e9", false, "F \"-1e9\" is less than 0.1 mm"},
        {"inch", length, "1e9", false, "F \"1e9\" is more than 3937007.874 inch"},
        {"inch", length.AtLeast(0.1), "1e308", false, "F \"1e308\" is more than 3937007.874 inch"},
        {"ft", length, "-328084", false, "F \"-328084\" is less than -328083.9895 ft"},
        {"mm", number, "1e308", true, "1e308"},
        {"mm", number.AtMost(3.4e38), "3.4e38", true, "3.4e38"},
        {"mm", number.AtMost(3.4e38), "3.5e38", false, "F \"3.5e38\" is more than 3.4e+38"},
        {"mm", qty, "65535", true, "65535"},
        {"mm", qty, "7.0", true, "7"},
        {"mm", qty, "1e2", true, "100"},
        {"mm", qty, "-0", true, "0"},
        {"mm", qty, "65536", false, "F \"65536\" is not a whole number from 0 to 65535"},
        // A value of megabytes is named by its start.
        {"mm", qty, QString(10000000, u'9'), false,
         "F \"" + QString(64, u'9') + "...\" is not a whole number from 0 to 65535"},
        {"mm", number, QString(64, u'x'), false, "F \"" + QString(64, u'x') + "\" is not a number"},
        {"mm", qty, "-1", false, "F \"-1\" is not a whole number from 0 to 65535"},
        {"mm", qty, "0.5", false, "F \"0.5\" is not a whole number from 0 to 65535"},
        {"mm", CCsvFieldRule::Quantity(), "2147483648", false,
         "F \"2147483648\" is not a whole number from 0 to 2147483647"},
        {"mm", CCsvFieldRule::Text(), Nul("a", "b\x1f\tc\x7f") + QChar(0x85), true, "ab\tc"},
    };
    for (const Case& c : cases) {
        // Names the value and unit in the output of a failed check, as all cases share the same
        // two expectations.
        SCOPED_TRACE(c.value.toStdString() + " in " + c.unit);
        // Created anew in each round, so its destructor puts the unit back before the next case
        // sets its own.
        ScopedUnit unit(c.unit);
        // CheckCsvValue changes the value in place, so it works on a copy and the case keeps its
        // input.
        QString value = c.value;
        QString problem;
        EXPECT_EQ(CheckCsvValue(c.rule, QStringLiteral("F"), value, problem), c.ok);
        // On success the changed value is compared, on refusal the problem text; one column of the
        // table serves both.
        EXPECT_EQ(c.ok ? value : problem, c.result);
    }
}

TEST(CsvFieldRule, TheImportChecksMappedAndExpressionValuesAndNamesTheLine) {
    const QStringList lines = {"Name,Qty,Size", "A,3,1", "B,x,2", "C,,3", "D,4,\"\"", "E,5, ", "F,6,7"};
    CCsvLayout layout;
    layout.delimiter = ",";
    layout.headers = true;
    CCsvFieldSource name;
    // This source has no name and no rule set, so the first column is taken as plain text.
    name.column = 1;
    CCsvFieldSource qty;
    QString error;
    // Quantity comes from an expression that reads column 2, while size is mapped to its column
    // directly. That difference decides what an empty value does: row C is imported with an empty
    // quantity, but rows D and E are rejected for an empty size.
    ASSERT_TRUE(qty.expression.Parse(QStringLiteral("$2"), error));
    qty.name = QStringLiteral("Qty");
    qty.rule = CCsvFieldRule::Quantity();
    CCsvFieldSource size;
    size.column = 3;
    size.name = QStringLiteral("Size");
    size.rule = CCsvFieldRule::Length();
    // Values in an imported row follow the order of this vector.
    std::vector<CCsvFieldSource> fields;
    fields.push_back(std::move(name));
    fields.push_back(std::move(qty));
    fields.push_back(std::move(size));
    const CCsvImportResult r = ImportCsvLines(lines, layout, fields);
    // A default that gives nothing leaves the field empty; a mapped number
    // column with nothing but blanks or quotes rejects its line.
    EXPECT_EQ(r.rows, (QList<QStringList>{{"A", "3", "1"}, {"C", "", "3"}, {"F", "6", "7"}}));
    EXPECT_EQ(r.rejected, (QStringList{"Line 3: Qty \"x\" is not a whole number from 0 to 2147483647",
                                       "Line 5: Size is empty", "Line 6: Size is empty"}));
}

TEST(CsvFieldRule, TheMessageShowsControlCharacters) {
    // The null character is written out as <0x00>, and each rejected line is followed by a comma
    // and a line break.
    const QString msg = CsvRejectedLinesMessage({Nul("A,", ",1")});
    EXPECT_EQ(msg, "The following 1 lines had errors and have been skipped\n A,<0x00>,1,\n");
}
