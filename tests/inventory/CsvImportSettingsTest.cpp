/*
 * Checks how the column mapping, defaults and layout of a CSV import are kept in the profile, and
 * the helpers that validate what is read or typed. ReadCsvImportSettings takes the detected
 * delimiter, heading flag and skip count plus the number of columns, and uses the detected values
 * where the section has nothing usable. Each test that touches the profile does so under a
 * ScopedTestProfile.
 */
#include "foundation/util/Profile.h"
#include "inventory/CCsvImportSettings.h"
#include "support/ScopedTestProfile.h"

#include <gtest/gtest.h>

TEST(CsvImportSettings, MissingSectionGivesDetectedValuesAndIdentityMapping) {
    ScopedTestProfile profile;
    const CCsvImportSettings s = ReadCsvImportSettings("Ring_Csv", ";", 1, 2, 3);
    EXPECT_EQ(s.delimiter, ";");
    // With nothing stored the flag is true, whereas a stored value that is too short makes it
    // false.
    EXPECT_TRUE(s.hasHeaderSkip);
    EXPECT_EQ(s.headers, 1);
    EXPECT_EQ(s.linesToSkip, 2);
    EXPECT_EQ(s.columnNos, QStringList({"0", "1", "2"}));
    EXPECT_EQ(s.defaults, QStringList({"", "", ""}));
}

TEST(CsvImportSettings, SaveWritesTheStoredFormsAndReadsThemBack) {
    ScopedTestProfile profile;
    CCsvImportSettings s;
    s.delimiter = "\t";
    s.headers = 1;
    s.linesToSkip = 3;
    s.columnNos = {"2", "0", "-1"};
    s.defaults = {"", "Plate$N", ""};
    ASSERT_TRUE(WriteCsvImportSettings("Stock_Csv", s));
    // Each item is followed by the separator, including the last and the empty ones. The defaults
    // "", "Plate$N" and "" therefore become "::", "Plate$N::" and "::", which keeps their number
    // recoverable.
    EXPECT_EQ(GetProfileString("Stock_Csv", "MappedColumnNos"), "2::0::-1::");
    EXPECT_EQ(GetProfileString("Stock_Csv", "MappedColumnDefaults"), "::Plate$N::::");
    EXPECT_EQ(GetProfileString("Stock_Csv", "FirstHeaderSkipLines"), "1::3::");

    // The detected values passed here differ from the saved ones, so a match can come from the
    // profile alone.
    const CCsvImportSettings back = ReadCsvImportSettings("Stock_Csv", ",", 0, 0, 3);
    EXPECT_EQ(back.delimiter, "\t");
    EXPECT_EQ(back.headers, 1);
    EXPECT_EQ(back.linesToSkip, 3);
    EXPECT_EQ(back.columnNos, s.columnNos);
    EXPECT_EQ(back.defaults, s.defaults);
}

TEST(CsvImportSettings, ShortHeaderSkipValueCountsAsAbsent) {
    ScopedTestProfile profile;
    WriteProfileString("Disc_Csv", "FirstHeaderSkipLines", "1::");
    // One piece is not enough: the stored 1 is dropped too, and both values come from the
    // arguments.
    const CCsvImportSettings s = ReadCsvImportSettings("Disc_Csv", ",", 0, 4, 2);
    EXPECT_FALSE(s.hasHeaderSkip);
    EXPECT_EQ(s.headers, 0);
    EXPECT_EQ(s.linesToSkip, 4);
}

TEST(CsvImportSettings, SavedColumnNumbersAreCheckedAgainstTheColumns) {
    // Position 0 is the expression entry, which also stands in for a saved number that is
    // negative, not numeric or past the end, such as 4 in a list of four.
    const QStringList columns = {kCsvExpressionItem, "Name", "Outer", "Outer"};
    const struct {
        QString saved;
        QString shown;
    } cases[] = {{"0", kCsvExpressionItem},
                 {"1", "Name"},
                 {"3", "Outer"},
                 {"-1", kCsvExpressionItem},
                 {"4", kCsvExpressionItem},
                 {"x", kCsvExpressionItem}};
    for (const auto& c : cases)
        EXPECT_EQ(CsvColumnNameOf(c.saved, columns), c.shown) << c.saved.toStdString();
    EXPECT_EQ(CsvColumnIndexOf(kCsvExpressionItem, columns), 0);
    // Of two columns with the same name the first is found, and the comparison respects case.
    EXPECT_EQ(CsvColumnIndexOf("Outer", columns), 2);
    EXPECT_EQ(CsvColumnIndexOf("outer", columns), -1);
}

TEST(CsvImportSettings, OtherDelimiterAndSkipLineLimits) {
    // Surrounding blanks are removed before the check, and a letter, a digit or more than one
    // character is refused.
    EXPECT_EQ(CheckCsvDelimiterText("  "), CsvDelimiterText::Empty);
    EXPECT_EQ(CheckCsvDelimiterText(" # "), CsvDelimiterText::Valid);
    EXPECT_EQ(CheckCsvDelimiterText("ab"), CsvDelimiterText::Invalid);
    EXPECT_EQ(CheckCsvDelimiterText("7"), CsvDelimiterText::Invalid);
    EXPECT_EQ(CheckCsvDelimiterText("x"), CsvDelimiterText::Invalid);
    EXPECT_EQ(CsvSkipLinesMaximum(17), 14);
    EXPECT_EQ(CsvSkipLinesMaximum(5), 3);
    EXPECT_EQ(CsvSkipLinesMaximum(1), 0);
    // A count outside the lines goes back to 0 and not to the nearest limit: 5 of 5 gives 0, while
    // 4 of 5 stays.
    EXPECT_EQ(ClampCsvSkipLines(5, 5), 0);
    EXPECT_EQ(ClampCsvSkipLines(-1, 5), 0);
    EXPECT_EQ(ClampCsvSkipLines(4, 5), 4);
}
