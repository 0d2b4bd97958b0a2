/*
 * Types names into the custom columns dialog, closes it, and checks what reaches the column list,
 * the message services and the stored profile. OkWith does the typing and pressing for most tests
 * and hands the closed dialog back, so they can read its result next to the list they passed in.
 * Tests of storage load a second list object for the same table to see what was really saved.
 */
#include "ControlsTestApp.h"
#include "foundation/controls/CCustomColSettingsDlg.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/Profile.h"
#include "model/CCustomColSettingsInfo.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class CustomColSettingsDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ControlsApp(); }

    // Opens the dialog over `info`, types `rows` into the grid and presses OK.
    std::unique_ptr<CCustomColSettingsDlg> OkWith(CCustomColSettingsInfo& info, const QStringList& rows) {
        auto dialog = MakeCustomColSettingsDlg(info);
        dialog->EnsureInitialized();
        // Grid rows count from 1, as row 0 holds the heading, while the list counts from 0. With
        // two names given, rows 1 and 2 take them and the remaining rows are blanked, which also
        // clears names the dialog loaded from the list.
        for (int r = 1; r <= CCustomColSettingsDlg::kGridRows; ++r)
            dialog->Grid()->SetValueRange(CGridRange::Cell(r, 1), r <= rows.size() ? rows[r - 1] : QString());
        // A refused OK leaves the result at something other than Accepted, so the dialog is
        // returned for the caller to check.
        dialog->accept();
        return dialog;
    }

    static QStringList Names(const CCustomColSettingsInfo& info) {
        QStringList names;
        for (int i = 0; i < info.GetCount(); ++i)
            names << info.GetColumnName(i);
        return names;
    }

    // Stands in for the user's profile during the whole test, so saved names do not carry over
    // into the real settings.
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
};

TEST_F(CustomColSettingsDlgTest, ShowsTheNamesInFourFixedRows) {
    CCustomColSettingsInfo info("Ring");
    info.AddName("Grade");
    info.AddName("Heat No");
    auto dialog = MakeCustomColSettingsDlg(info);
    dialog->EnsureInitialized();
    CSGridWnd& grid = *dialog->Grid();
    EXPECT_EQ(dialog->windowTitle(), "Add Custom Columns To Table...");
    // Two names still give four rows: the unused ones are shown blank, and rows can be neither
    // appended nor deleted.
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "Grade");
    EXPECT_EQ(grid.GetValueRowCol(2, 1), "Heat No");
    EXPECT_EQ(grid.GetValueRowCol(3, 1), "");
    EXPECT_EQ(grid.GetValueRowCol(0, 1), "Column Name");
    EXPECT_FALSE(grid.GetAllowAppendRow());
    EXPECT_FALSE(grid.GetAllowDeleteRows());
    EXPECT_EQ(dialog->MaximumLabel()->font().weight(), QFont::Weight(800));
    EXPECT_EQ(dialog->WidthLabel()->font().weight(), QFont::Weight(800));
}

// Names are compared with the built-in headings of the same table, ignoring case and outer spaces.
// " REMARKS " therefore clashes, and the message quotes it as typed but trimmed, "[REMARKS]".
TEST_F(CustomColSettingsDlgTest, BuiltInHeadingInAnotherCaseIsRejected) {
    struct Case {
        const char* table;
        const char* name;
    } cases[] = {
        {"Ring", "material"}, {"Ring", " REMARKS "}, {"Stock", "re-order qty"}, {"Stock", "density [kg/m3]"}};
    for (const Case& c : cases) {
        CCustomColSettingsInfo info(c.table);
        info.AddName("Old");
        // The fake services last for the whole test and collect messages, so they are emptied for
        // the count of one to hold for each case.
        ui->messages.clear();
        auto dialog = OkWith(info, {"Fine", c.name});
        EXPECT_NE(dialog->result(), QDialog::Accepted) << c.name;
        ASSERT_EQ(ui->messages.size(), 1u) << c.name;
        EXPECT_EQ(
            ui->messages[0].text,
            QString("Duplicate Item name[%1]. Please enter a unique name.").arg(QString(c.name).trimmed()));
        EXPECT_EQ(ui->messages[0].icon, MsgIcon::Question);
        // A refusal is all or nothing: "Fine" is a good name, yet it is not taken over and "Old"
        // stays.
        EXPECT_EQ(Names(info), QStringList{"Old"}) << c.name;
    }
}

TEST_F(CustomColSettingsDlgTest, SameNameTwiceIsRejectedNamingIt) {
    CCustomColSettingsInfo info("Stock");
    // "  supplier " equals "Supplier" once trimmed and compared without case. The message names
    // the first spelling, not the repeated one.
    auto dialog = OkWith(info, {"Supplier", "Batch", "  supplier "});
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Duplicate Item name[Supplier]. Please enter a unique name.");
    EXPECT_EQ(info.GetCount(), 0);
}

TEST_F(CustomColSettingsDlgTest, BlankRowsCloseUpAndTheListIsStored) {
    CCustomColSettingsInfo info("Ring");
    // The blank second row leaves no gap: "Heat No" moves from row 3 to the second place in the
    // list, and " Grade " is stored without its spaces.
    auto dialog = OkWith(info, {" Grade ", "", "Heat No"});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(Names(info), (QStringList{"Grade", "Heat No"}));
    CCustomColSettingsInfo reread("Ring");
    reread.Load();
    EXPECT_EQ(Names(reread), (QStringList{"Grade", "Heat No"}));
}

TEST_F(CustomColSettingsDlgTest, ClearingEveryRowStoresAnEmptyList) {
    CCustomColSettingsInfo info("Stock");
    info.AddName("Supplier");
    // Saved beforehand so that the profile holds a name to remove. Otherwise the empty list read
    // back below would prove nothing.
    ASSERT_TRUE(info.Save());
    auto dialog = OkWith(info, {});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(info.GetCount(), 0);
    CCustomColSettingsInfo reread("Stock");
    reread.Load();
    EXPECT_EQ(reread.GetCount(), 0);
}

TEST_F(CustomColSettingsDlgTest, CancelChangesNothing) {
    CCustomColSettingsInfo info("Ring");
    info.AddName("Grade");
    auto dialog = MakeCustomColSettingsDlg(info);
    dialog->EnsureInitialized();
    // The grid is changed before Cancel to show that edits stay in the dialog and reach the list
    // only through OK.
    dialog->Grid()->SetValueRange(CGridRange::Cell(1, 1), "Other");
    dialog->reject();
    EXPECT_EQ(Names(info), QStringList{"Grade"});
}

} // namespace
