/*
 * Checks the dates of a setting and the setting itself: day numbers to calendar dates and back,
 * dates to and from text, defaults, and a trip through an archive. A date carries a status beside
 * its day number, and both count: a Null status or a number out of range gives no calendar date.
 */
#include "foundation/numeric/Archive.h"
#include "model/CSetting.h"
#include "support/QStringPrinter.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

TEST(COleDate, DayNumbersBothWays) {
    struct Case {
        int year, month, day, hour, minute;
        double days;
    };
    // Day 0 is 30 December 1899. The fraction is the time of day and runs forward even before day
    // 0: -1.25 is 29 December at 06:00, not 18:00 on the 28th.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0.0},       {1899, 12, 31, 0, 0, 1.0},     {1900, 1, 1, 12, 0, 2.5},
        {2014, 3, 5, 0, 0, 41703.0},     {2014, 3, 5, 18, 0, 41703.75}, {1899, 12, 29, 6, 0, -1.25},
        {1899, 12, 29, 0, 0, -1.0},      {1800, 1, 1, 0, 0, -36522.0},  {100, 1, 1, 0, 0, -657434.0},
        {9999, 12, 31, 0, 0, 2958465.0},
    };
    for (const Case& c : cases) {
        const COleDate date = COleDate::FromParts(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_TRUE(date.IsValid());
        EXPECT_DOUBLE_EQ(date.GetDays(), c.days) << c.year << "-" << c.month << "-" << c.day;
        const QDateTime back = COleDate(c.days, COleDate::EStatus::Valid).ToDateTime();
        EXPECT_EQ(back, QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute))) << c.days;
    }
}

// The limits are the outer rows of the table above: 3e6 lies past 2958465 and -7e5 before -657434.
TEST(COleDate, OutOfRangeIsNoDate) {
    EXPECT_FALSE(COleDate::FromParts(99, 12, 31).IsValid());
    EXPECT_EQ(COleDate::FromParts(2014, 2, 30).GetDays(), 0.0);
    EXPECT_FALSE(COleDate(3e6, COleDate::EStatus::Valid).ToDateTime().isValid());
    EXPECT_FALSE(COleDate(-7e5, COleDate::EStatus::Valid).ToDateTime().isValid());
    EXPECT_FALSE(COleDate(1.0, COleDate::EStatus::Null).ToDateTime().isValid());
}

TEST(CSetting, Defaults) {
    const CSetting setting;
    EXPECT_EQ(setting.GetNestingMode(), CSetting::kNonConcentric);
    EXPECT_EQ(setting.GetKerf(), 0.0);
    EXPECT_EQ(setting.GetAllowance(), 0.0);
    EXPECT_TRUE(setting.GetDate().IsValid());
    EXPECT_EQ(setting.GetDate().ToDateTime().date(), QDate::currentDate());
}

TEST(CSetting, DateTexts) {
    CSetting setting;
    setting.SetDate(COleDate::FromParts(2014, 3, 5, 15, 30));
    EXPECT_EQ(setting.GetDateText(), "03/05/2014");
    // Null and Invalid both come with day number 0 here, so only the status decides between the
    // empty text and the error text.
    setting.SetDate(COleDate(0, COleDate::EStatus::Null));
    EXPECT_EQ(setting.GetDateText(), "");
    setting.SetDate(COleDate(0, COleDate::EStatus::Invalid));
    EXPECT_EQ(setting.GetDateText(), "Invalid DateTime");
}

TEST(CSetting, SetDateText) {
    // The user's locale decides the order of day and month.
    const QLocale saved;
    // The default locale is shared by the whole process. A failing EXPECT does not leave the test,
    // so the last line still restores it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CSetting setting;
    setting.SetDateText("no date");
    EXPECT_EQ(setting.GetDateText(), "Invalid DateTime");
    EXPECT_EQ(setting.GetDate().GetDays(), 0.0);
    setting.SetDateText("03/05/2014");
    EXPECT_EQ(setting.GetDateText(), "03/05/2014");
    setting.SetDateText("2014-03-05T18:00:00");
    // The date text shows no time, so 18:00 is checked as 0.75 of a day.
    EXPECT_EQ(setting.GetDate().GetDays(), 41703.75);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setting.SetDateText("05.03.2014");
    EXPECT_EQ(setting.GetDateText(), "03/05/2014");
    QLocale::setDefault(saved);
}

TEST(CSetting, RoundTripKeepsEveryField) {
    CSetting setting;
    setting.SetNestingMode(CSetting::kConcentric);
    setting.SetKerf(1.5);
    setting.SetAllowance(0.25);
    setting.SetProject("P");
    setting.SetCustomer("C");
    setting.SetCustomerNo("CN");
    setting.SetRemarks("R");
    setting.SetJobNo("J");
    setting.SetPreparedBy("PB");
    setting.SetCheckedBy("CB");
    setting.SetNotes("N1\r\nN2");
    setting.SetDate(COleDate(-1.25, COleDate::EStatus::Valid));
    CArchiveWriter out;
    setting.Serialize(out);

    CSetting back;
    CArchiveReader in(out.Bytes());
    back.Serialize(in, 221);
    ASSERT_FALSE(in.Failed());
    EXPECT_TRUE(in.AtEnd());
    // Writing the copy again compares the fields in one go: one lost in reading would fall back to
    // its default and change the bytes. The getters below also catch a field that neither
    // direction handles.
    CArchiveWriter again;
    back.Serialize(again);
    EXPECT_EQ(again.Bytes(), out.Bytes());
    EXPECT_EQ(back.GetDate(), setting.GetDate());
    EXPECT_EQ(back.GetCheckedBy(), "CB");
}
