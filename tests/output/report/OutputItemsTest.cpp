/*
 * Checks the ordered list of report sections: its default content, how it is saved to the profile,
 * and which stored lists are accepted when it is loaded again. The profile holds three comma-ended
 * texts that run in parallel, one each for codes, show switches and page breaks, so the same
 * position in each text belongs to the same section. A stored order that cannot be used leaves the
 * default list in place. Every test that touches the profile works on a scoped one of its own.
 */
#include "foundation/util/Profile.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/ReportPreviews.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

const QString kSection = QStringLiteral("CustRtfSettings");

// Reduces a list to its codes in order, so that a whole order can be compared at once.
std::vector<int> Codes(const COutputItems& items) {
    std::vector<int> codes;
    for (const CItem& item : items.GetItems())
        codes.push_back(item.code);
    return codes;
}

// Writes the three texts directly and not through SaveToProfile, so that tests can store lists
// which saving would not produce, such as ones of unequal length.
void Store(const char* codes, const char* shows, const char* breaks) {
    WriteProfileString(kSection, QStringLiteral("RtfItemCode"), QString::fromLatin1(codes));
    WriteProfileString(kSection, QStringLiteral("RtfItemShow"), QString::fromLatin1(shows));
    WriteProfileString(kSection, QStringLiteral("RtfItemPgBrk"), QString::fromLatin1(breaks));
}

// Code 3 is not offered, so positions and codes part from the fourth entry on: position 3 holds
// code 4 and position 9 holds code 10.
const std::vector<int> kDefaultCodes{0, 1, 2, 4, 5, 6, 7, 8, 9, 10};

class OutputItemsTest : public ::testing::Test {
protected:
    ScopedTestProfile profile;
    CRingsOutputItems items;
};

TEST_F(OutputItemsTest, DefaultListHasTheTenSectionsShownWithoutBreaks) {
    items.AddItems();
    EXPECT_EQ(Codes(items), kDefaultCodes);
    // Listed by position, not by code: 171 at position 4 belongs to code 5.
    const std::vector<int> previews{166, 169, 167, 162, 171, 170, 168, 163, 165, 164};
    for (int i = 0; i < items.GetItemCount(); ++i) {
        EXPECT_EQ(items.GetItemAt(i).previewBitmap, previews[static_cast<std::size_t>(i)]);
        EXPECT_EQ(items.GetItemAt(i).show, 1);
        EXPECT_EQ(items.GetItemAt(i).pageBreak, 0);
        EXPECT_FALSE(ReportPreviewResource(items.GetItemAt(i).previewBitmap).isEmpty());
    }
    EXPECT_EQ(items.GetItemAt(4).caption, QStringLiteral("Summary Of Optimization"));
    EXPECT_EQ(items.GetItemAt(9).caption, QStringLiteral("Each Layout Details"));
}

TEST_F(OutputItemsTest, SavingTheDefaultListWritesCommaEndedTexts) {
    items.AddItems();
    ASSERT_TRUE(items.SaveToProfile());
    const QString codes = GetProfileString(kSection, QStringLiteral("RtfItemCode"));
    EXPECT_EQ(codes, QStringLiteral("0,1,2,4,5,6,7,8,9,10,"));
    // Nine codes of one digit with their commas make 18 characters, and "10," adds 3.
    EXPECT_EQ(codes.size(), 21);
    EXPECT_EQ(GetProfileString(kSection, QStringLiteral("RtfItemShow")), QStringLiteral("1,").repeated(10));
    EXPECT_EQ(GetProfileString(kSection, QStringLiteral("RtfItemPgBrk")), QStringLiteral("0,").repeated(10));
    // The default of -1 tells an entry that was never written from one stored as 0.
    EXPECT_EQ(GetProfileInt(kSection, QStringLiteral("RtfShadeHeader"), -1), 1);
    EXPECT_EQ(GetProfileInt(kSection, QStringLiteral("RtfReducePartDetails"), -1), 1);
}

TEST_F(OutputItemsTest, SavedOrderAndSwitchesLoadBack) {
    items.AddItems();
    // Code 10 moves to the front and code 0 to the end. The switches set next belong to positions
    // 1 and 2, which the swap did not touch.
    items.SwapItems(0, 9);
    items.GetItemAt(1).show = 0;
    items.GetItemAt(2).pageBreak = 1;
    items.SetShadeHeader(0);
    ASSERT_TRUE(items.SaveToProfile());

    // A fresh list without AddItems, so whatever it holds afterwards came from loading.
    CRingsOutputItems loaded;
    EXPECT_EQ(loaded.LoadFromProfile(), 1);
    EXPECT_EQ(Codes(loaded), Codes(items));
    // Caption and preview are not in the three stored texts; they are found again through the
    // code.
    EXPECT_EQ(loaded.GetItemAt(0).caption, QStringLiteral("Each Layout Details"));
    EXPECT_EQ(loaded.GetItemAt(0).previewBitmap, kPreviewEachLayout);
    EXPECT_EQ(loaded.GetItemAt(1).show, 0);
    EXPECT_EQ(loaded.GetItemAt(2).pageBreak, 1);
    EXPECT_EQ(loaded.GetShadeHeader(), 0);
}

struct StoredCase {
    const char* name;
    const char* codes;
    const char* shows;
    const char* breaks;
    // The value expected from LoadFromProfile: 1 when the stored order was taken, 0 when the
    // default list stands.
    int applied;
    std::vector<int> codesAfter;
};

class StoredListTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredListTest, LoadsAsExpected) {
    ScopedTestProfile profile;
    const StoredCase& c = GetParam();
    Store(c.codes, c.shows, c.breaks);
    CRingsOutputItems items;
    EXPECT_EQ(items.LoadFromProfile(), c.applied);
    EXPECT_EQ(Codes(items), c.codesAfter);
}

// In these cases an order is taken only when there are ten show values, as many as there are
// default sections; three or eleven leave the default list. The number of codes may differ, as
// nine codes with ten show values are accepted. In UnknownCodesDropped the ten entries lose 3, 11
// and x, which leaves seven sections. The case names become test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Profile, StoredListTest,
    ::testing::Values(
        StoredCase{"Nothing", "", "", "", 0, kDefaultCodes},
        StoredCase{"NoShowText", "10,9,", "", "", 0, kDefaultCodes},
        StoredCase{"EachLayoutFirst",
                   "10,0,1,2,4,5,6,7,8,9,",
                   "1,1,1,1,1,1,1,1,1,1,",
                   "",
                   1,
                   {10, 0, 1, 2, 4, 5, 6, 7, 8, 9}},
        // The section missing from the stored order is no longer offered.
        StoredCase{
            "NineCodes", "0,1,2,4,5,6,7,8,9,", "1,1,1,1,1,1,1,1,1,1,", "", 1, {0, 1, 2, 4, 5, 6, 7, 8, 9}},
        StoredCase{"ShowListTooShort", "9,8,7,6,5,4,2,1,0,10,", "1,1,1,", "", 0, kDefaultCodes},
        StoredCase{"ShowListTooLong", "9,8,", "1,1,1,1,1,1,1,1,1,1,1,", "", 0, kDefaultCodes},
        // More codes than show values: the list stops at the shorter one.
        StoredCase{"MoreCodesThanShows",
                   "10,9,8,7,6,5,4,2,1,0,3,",
                   "1,1,1,1,1,1,1,1,1,1,",
                   "",
                   1,
                   {10, 9, 8, 7, 6, 5, 4, 2, 1, 0}},
        // A code met twice keeps its first place only.
        StoredCase{
            "Duplicated", "5,5,0,1,2,4,6,7,8,9,", "1,0,1,1,1,1,1,1,1,1,", "", 1, {5, 0, 1, 2, 4, 6, 7, 8, 9}},
        StoredCase{"UnknownCodesDropped",
                   "3,0,11,1,2,4,5,6,x,10,",
                   "1,1,1,1,1,1,1,1,1,1,",
                   "",
                   1,
                   {0, 1, 2, 4, 5, 6, 10}}),
    [](const ::testing::TestParamInfo<StoredCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(OutputItemsTest, ShortPageBreakListLeavesTheRestWithoutBreaks) {
    // Only the first two sections have a break value. Unlike a short show list, a short break list
    // does not cause the order to be refused.
    Store("0,1,2,4,5,6,7,8,9,10,", "1,0,1,0,1,0,1,0,1,0,", "1,1,");
    ASSERT_EQ(items.LoadFromProfile(), 1);
    EXPECT_EQ(items.GetItemAt(0).pageBreak, 1);
    EXPECT_EQ(items.GetItemAt(1).pageBreak, 1);
    EXPECT_EQ(items.GetItemAt(1).show, 0);
    EXPECT_EQ(items.GetItemAt(2).pageBreak, 0);
    EXPECT_EQ(items.GetItemAt(9).pageBreak, 0);
}

TEST_F(OutputItemsTest, SwitchesAreReadEvenWhenTheOrderIsIgnored) {
    WriteProfileInt(kSection, QStringLiteral("RtfShadeHeader"), 0);
    WriteProfileInt(kSection, QStringLiteral("RtfReducePartDetails"), 0);
    // Two codes with a single show value: the order is refused, yet both switches written above
    // still count.
    Store("0,1,", "1,", "");
    EXPECT_EQ(items.LoadFromProfile(), 0);
    EXPECT_EQ(items.GetShadeHeader(), 0);
    EXPECT_EQ(items.GetReducePartDetails(), 0);
    EXPECT_EQ(items.GetItemCount(), 10);
}

TEST_F(OutputItemsTest, FindByCodeAndIndexChecks) {
    items.AddItems();
    QString caption;
    int preview = -1;
    // A code that is not in the list returns false and leaves the preview argument as it was.
    EXPECT_FALSE(items.FindItemByCode(3, caption, preview));
    EXPECT_EQ(preview, -1);
    EXPECT_TRUE(items.FindItemByCode(8, caption, preview));
    EXPECT_EQ(caption, QStringLiteral("Discs Nested Details"));
    EXPECT_EQ(preview, kPreviewDiscsNested);
    // Ten items make 0 to 9 the valid positions, so 10 is the first one past the end. Setting an
    // item there throws as well and does not lengthen the list.
    EXPECT_THROW(items.GetItemAt(10), std::out_of_range);
    EXPECT_THROW(items.GetItemAt(-1), std::out_of_range);
    EXPECT_THROW(items.SetItemAt(10, CItem()), std::out_of_range);
}

TEST(OutputItemsBaseTest, BaseListAsksToBeDerived) {
    CScopedFakeUiServices ui;
    COutputItems items;
    // On the base class this adds nothing and only shows a message, so the fake has to be in place
    // before the call.
    items.AddItems();
    EXPECT_EQ(items.GetItemCount(), 0);
    EXPECT_EQ(ui->MessageTexts(), QStringList{QStringLiteral("Derive from this CLASS and Add your Items")});
}

} // namespace
