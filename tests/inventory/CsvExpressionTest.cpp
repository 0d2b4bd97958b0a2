/*
 * Checks a small language that builds one text from the fields of a CSV row. Parse reads the
 * expression and reports errors; Evaluate then fills in fields and row number and can be called
 * again with other rows. "$1" is the first field and "$N" the row number. $SA keeps letters, $SN
 * digits, $SC a range of characters and $SS one piece of a split text.
 */
#include "inventory/CCsvExpression.h"

#include <gtest/gtest.h>

TEST(CsvExpression, FunctionsAndFields) {
    struct Case {
        const char* expression;
        QStringList fields;
        int row;
        const char* expected;
    };
    // All digits after "$" form one number, so "$12" is field 12, not field 1 and a "2". Ranges
    // and pieces count from 1: on "A-12b", characters 2 to 3 are "-1" and piece 2 at "-" is "12b".
    // A missing field or piece and a surplus argument give empty text, while "$0" and a function
    // name without brackets stay as written.
    const Case cases[] = {
        {"$SA($1)", {"A-12b"}, 1, "Ab"},
        {"$SN($1)", {"A-12b"}, 1, "12"},
        {"$SC($1,2,3)", {"A-12b"}, 1, "-1"},
        {"$SS($1,-,2)", {"A-12b"}, 1, "12b"},
        {"$SA($SS($2,/,1))", {"x", "ab1/cd"}, 1, "ab"},
        {"Plate$N", {}, 1, "Plate1"},
        {"Plate$N", {}, 2, "Plate2"},
        {"$12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"}, 1, "twelve"},
        {"$2", {"only"}, 1, ""},
        {"plain (text) $", {}, 1, "plain (text) $"},
        {"no dollar ) here", {}, 1, "no dollar ) here"},
        {"$SC($1,4,2)", {"ABCDEF"}, 1, "ABCDEF"},
        {"$SS($1, / ,5)", {"a/b"}, 1, ""},
        {"$SS($1,/,0)", {"a/b"}, 1, ""},
        {"$SA($1,$2)", {"a", "b"}, 1, ""},
        {"$1-$2", {"a", "b"}, 1, "a-b"},
        {"$0", {"a"}, 1, "$0"},
        {"$SN", {"a"}, 1, "$SN"},
        {"x($1)", {"a"}, 1, "x(a)"},
    };
    for (const Case& c : cases) {
        CCsvExpression e;
        QString error;
        ASSERT_TRUE(e.Parse(c.expression, error)) << c.expression << ": " << error.toStdString();
        EXPECT_EQ(e.Evaluate(c.fields, c.row).toStdString(), c.expected) << c.expression;
    }
}

TEST(CsvExpression, FileValuesAreLiterals) {
    CCsvExpression e;
    QString error;
    ASSERT_TRUE(e.Parse("$SA($1)", error));
    // A value that looks like an expression or holds brackets stays a value.
    EXPECT_EQ(e.Evaluate({"Plate (A)"}, 1), "PlateA");
    EXPECT_EQ(e.Evaluate({"$2"}, 1), "");
    ASSERT_TRUE(e.Parse("$1", error));
    EXPECT_EQ(e.Evaluate({"$SA($2))("}, 1), "$SA($2))(");
}

TEST(CsvExpression, MalformedExpressionsAreReported) {
    // In order: an open bracket, an unknown function, a stray closing bracket, a bracket as
    // separator and unbalanced nesting. "$1)" fails although "no dollar ) here" passes above.
    const char* bad[] = {"$SA($1", "$XY($1)", "$1)", "$SS($1,(,2)", "$SA(((x)"};
    for (const char* text : bad) {
        CCsvExpression e;
        QString error;
        EXPECT_FALSE(e.Parse(text, error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
    QString deep;
    // The brackets balance in the end, so it is the depth of 100 nested calls that is refused.
    for (int i = 0; i < 100; ++i)
        deep += "$SA(";
    deep += "x" + QString(100, u')');
    CCsvExpression e;
    QString error;
    EXPECT_FALSE(e.Parse(deep, error));
}

TEST(CsvExpression, HighestField) {
    CCsvExpression e;
    QString error;
    // The answer is the highest field number, not how many fields are used: two appear here, one
    // of them inside a function, and the result is 12.
    ASSERT_TRUE(e.Parse("$SS($3,/,1)-$12", error));
    EXPECT_EQ(e.HighestField(), 12);
    ASSERT_TRUE(e.Parse("fixed", error));
    // 0 means that the expression uses no field, since fields count from 1.
    EXPECT_EQ(e.HighestField(), 0);
}
