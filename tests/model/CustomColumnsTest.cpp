/*
 * Checks how custom column names pass between CCustomColSettingsInfo and the profile. The names of
 * one table sit under section "CustomColumnData", keyed by the table's name, as a single string
 * with "::" after each name. Each test opens its own ScopedTestProfile before it touches the
 * profile.
 */
#include "foundation/util/Profile.h"
#include "model/CCustomColSettingsInfo.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <gtest/gtest.h>

TEST(CustomColumns, NoProfileValue) {
    ScopedTestProfile profile;
    CCustomColSettingsInfo info("Ring");
    // Added so that the count of 0 below proves Load clears the list even when the profile holds
    // no value.
    info.AddName("old");
    info.Load();
    EXPECT_EQ(info.GetCount(), 0);
    // An index outside the list, negative or too high, gives a single blank and not an empty
    // string.
    EXPECT_EQ(info.GetColumnName(0), " ");
    EXPECT_EQ(info.GetColumnName(-1), " ");
}

TEST(CustomColumns, LoadKeepsTheFirstEight) {
    ScopedTestProfile profile;
    QString value;
    // Builds "N1::N2::" up to "N10::"; Load keeps N1 to N8 at indexes 0 to 7 and drops the other
    // two.
    for (int i = 1; i <= 10; ++i)
        value += QStringLiteral("N%1::").arg(i);
    ASSERT_TRUE(WriteProfileString("CustomColumnData", "Stock", value));
    CCustomColSettingsInfo info("Stock");
    info.Load();
    ASSERT_EQ(info.GetCount(), 8);
    EXPECT_EQ(info.GetColumnName(0), "N1");
    EXPECT_EQ(info.GetColumnName(7), "N8");
    EXPECT_EQ(info.GetColumnName(8), " ");
}

TEST(CustomColumns, SaveTrimsAndJoins) {
    ScopedTestProfile profile;
    CCustomColSettingsInfo info("Ring");
    EXPECT_EQ(info.AddName(" Grade "), 1);
    EXPECT_EQ(info.AddName("Heat No"), 2);
    ASSERT_TRUE(info.Save());
    EXPECT_EQ(GetProfileString("CustomColumnData", "Ring"), "Grade::Heat No::");

    info.Reset();
    ASSERT_TRUE(info.Save());
    // The fallback "x" would come back if the key were absent, so "" shows that Save stored an
    // empty value.
    EXPECT_EQ(GetProfileString("CustomColumnData", "Ring", "x"), "");
    info.AddName("left");
    info.Load();
    EXPECT_EQ(info.GetCount(), 0);
}
