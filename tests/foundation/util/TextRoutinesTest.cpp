/*
 * Pins down the edge cases of the text helpers: splitting and joining, whitespace, name lookup,
 * character filters and number formatting. The split functions are also checked against each
 * other, since counting and taking leading parts must agree with a full untrimmed split.
 */
#include "foundation/util/TextRoutines.h"

#include <gtest/gtest.h>

TEST(TextRoutines, SplitString) {
    struct Case {
        QString text, separator;
        bool trim;
        QStringList expected;
    };
    // An empty separator means a comma, so "x;y" stays whole and "x,y" splits. A separator at the
    // end adds no empty last part: "a::" gives one part and "::" gives one empty part. Empty parts
    // between commas are kept, while a run of blanks counts as one separator.
    const Case cases[] = {
        {" a, b,,c, ", ",", true, {"a", "b", "", "c"}},
        {"a  b   c", " ", true, {"a", "b", "c"}},
        {"a:: b ::c", "::", true, {"a", "b", "c"}},
        {"a:: b ::c", "::", false, {"a", " b ", "c"}},
        {"x;y", "", true, {"x;y"}},
        {"x,y", "", true, {"x", "y"}},
        {"a::", "::", true, {"a"}},
        {"::", "::", true, {""}},
    };
    for (const Case& c : cases) {
        // The list starts with an entry to show that a split of filled text replaces the old
        // content instead of appending to it.
        QStringList parts{"old"};
        EXPECT_EQ(SplitString(c.text, parts, c.separator, c.trim), c.expected.size()) << c.text.toStdString();
        EXPECT_EQ(parts, c.expected) << c.text.toStdString();
        // Counting and taking the leading parts agree with the untrimmed split.
        QStringList untrimmed;
        const int n = SplitString(c.text, untrimmed, c.separator, false);
        EXPECT_EQ(CountSplitParts(c.text, c.separator), n) << c.text.toStdString();
        // Runs from 0, which must give an empty list, to one more than the parts present, which
        // must give them all.
        for (int k = 0; k <= n + 1; ++k)
            EXPECT_EQ(SplitLeadingParts(c.text, c.separator, k), untrimmed.mid(0, k))
                << c.text.toStdString() << " " << k;
    }
}

TEST(TextRoutines, SplitsALineOfAMillionFieldsWhole) {
    QString line;
    // Every field is followed by a separator, including the last, and the count must still be
    // exactly one million.
    for (int i = 0; i < 1000000; ++i)
        line += QString::number(i % 10) + u';';
    QStringList parts;
    ASSERT_EQ(SplitString(line, parts, ";", false), 1000000);
    EXPECT_EQ(parts[999999], "9");
    EXPECT_EQ(CountSplitParts(line, ";"), 1000000);
    EXPECT_EQ(SplitLeadingParts(line, ";", 3), (QStringList{"0", "1", "2"}));
}

TEST(TextRoutines, SplitBlankTextLeavesListAsItWas) {
    QStringList parts{"keep"};
    // Blank text returns 0 without clearing the list, unlike other text, so a caller must look at
    // the count before using the list.
    EXPECT_EQ(SplitString("   ", parts), 0);
    EXPECT_EQ(parts, QStringList{"keep"});
}

TEST(TextRoutines, CollapseWhitespace) {
    QString t = "  a \t\tb\n\n c ";
    CollapseWhitespace(t);
    // Leading whitespace goes, and each later run shrinks to its first character: blank and tabs
    // become a blank, two line breaks and a blank become one line break. The single blank at the
    // end stays.
    EXPECT_EQ(t, "a b\nc ");
}

TEST(TextRoutines, JoinStringsAndLines) {
    EXPECT_EQ(JoinStrings({"a", "b"}, ","), "a,b,");
    // Items are trimmed, a null character becomes a blank, and the separator also follows the last
    // item.
    EXPECT_EQ(JoinStrings({" a ", QString("b") + QChar(0) + "c"}, "::"), "a::b c::");
    EXPECT_EQ(JoinStrings({}, "::"), "");
    EXPECT_EQ(JoinStrings({"a"}, ""), "a,");
    QString out = "x";
    JoinLines({"a", "b"}, out);
    // JoinLines overwrites the output text, so the earlier "x" is gone.
    EXPECT_EQ(out, "a\nb\n");
}

TEST(TextRoutines, FindAndNameLookup) {
    const QStringList list{"Steel", " steel ", "Brass"};
    EXPECT_EQ(FindStringInArray("Brass", list), 2);
    EXPECT_EQ(FindStringInArray("brass", list), -1);
    EXPECT_TRUE(IsNameInArray(" steel", list, false));
    // Index 1 is left out of the search, so only "Steel" could match, and it does so just when
    // case is ignored, as in the next check.
    EXPECT_FALSE(IsNameInArray("steel", list, false, 1));
    EXPECT_TRUE(IsNameInArray("steel", list, true, 1));
    EXPECT_FALSE(IsNameInArray("copper", list, true));
}

TEST(TextRoutines, Filters) {
    EXPECT_EQ(KeepDigitsAndPoint("  12a.5 mm"), "12.5");
    EXPECT_EQ(KeepLetters("  12a.5 mm"), "amm");
    // Positions count from 1 and include both ends. Reversed bounds return the whole text, and
    // bounds outside the text are clipped: 5 to 99 gives "EF".
    EXPECT_EQ(ExtractCharRange("ABCDEF", 2, 4), "BCD");
    EXPECT_EQ(ExtractCharRange("ABCDEF", 4, 2), "ABCDEF");
    EXPECT_EQ(ExtractCharRange("ABCDEF", 5, 99), "EF");
    EXPECT_EQ(ExtractCharRange("ABCDEF", 0, 1), "A");
}

TEST(TextRoutines, NumberTexts) {
    EXPECT_EQ(FormatFixed(3.14159, 8, 2), "    3.14");
    // A width smaller than the number never cuts it, and the value is rounded to the given
    // decimals.
    EXPECT_EQ(FormatFixed(3.14159, 2, 3), "3.142");
    EXPECT_EQ(FormatFixed(-1.5, -5, 1), "-1.5");
    EXPECT_EQ(FormatInt(7, 3), "007");
    EXPECT_EQ(FormatInt(-7, 3), "0-7");
    EXPECT_EQ(FormatInt(1234, 3), "1234");
}
