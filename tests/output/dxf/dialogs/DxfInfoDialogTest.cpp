/*
 * Drives the DXF settings dialog without showing it: the tests fill the grid, the height field and
 * the check box directly and call accept() in place of a click on OK. Accepting checks the height
 * and then stores the input in the CDxfSettings object passed to the constructor, with the height
 * also going to the profile. The fake UI services catch the messages.
 */
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/Profile.h"
#include "output/dxf/CDxfSettings.h"
#include "output/dxf/dialogs/CDxfInfoDialog.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

TEST(DxfInfoDialog, ShowsTheItemsAndTheHeight) {
    ScopedTestProfile profile;
    CDxfSettings settings;
    settings.SetUsePartNameAlias(true);
    CDxfInfoDialog dialog(settings);
    dialog.EnsureInitialized();
    CSGridWnd& grid = *dialog.Grid();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dxf Settings"));
    ASSERT_EQ(grid.GetRowCount(), 6);
    // Grid rows count from 1, so row 4 is item 3 of the settings. Column 1 holds the name, 2 the
    // output flag and 3 the layer number.
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("Stock"));
    EXPECT_EQ(grid.GetValueRowCol(4, 1), QStringLiteral("PartTable"));
    EXPECT_EQ(grid.GetValueRowCol(4, 2), QStringLiteral("0"));
    EXPECT_EQ(grid.GetValueRowCol(4, 3), QStringLiteral("4"));
    EXPECT_FALSE(grid.GetAllowAppendRow());
    EXPECT_EQ(dialog.TextHeightEdit()->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.AliasCheck()->isChecked());

    // A request to delete rows is refused.
    grid.SetGridDeleteAllowed(true);
    // The answer was set to allowed just before, so a false afterwards can only come from the
    // dialog's handling of this notification.
    grid.Notify(EGridNotify::RowsDeleting);
    EXPECT_FALSE(grid.GridDeleteAnswer());
}

TEST(DxfInfoDialog, OkStoresTheGridAndTheHeight) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CDxfSettings settings;
    CDxfInfoDialog dialog(settings);
    dialog.EnsureInitialized();
    dialog.Grid()->SetValueRange(CGridRange::Cell(4, 2), QStringLiteral("1"));
    dialog.Grid()->SetValueRange(CGridRange::Cell(4, 3), QStringLiteral("7"));
    dialog.TextHeightEdit()->setText(QStringLiteral("2.5"));
    dialog.AliasCheck()->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(settings.GetItemOutput(QStringLiteral("PartTable")), 1);
    EXPECT_EQ(settings.GetItems()[3].layerNumber, 7);
    EXPECT_TRUE(settings.GetUsePartNameAlias());
    // Fixed 2.5 for this run, stored as 2.
    EXPECT_FALSE(settings.IsTextHeightAutomatic());
    EXPECT_DOUBLE_EQ(settings.GetTextHeight(), 2.5);
    // The fallback of 0 differs from the expected 2, so a missing entry cannot pass.
    EXPECT_EQ(GetProfileInt(QStringLiteral("DxfSettings"), QStringLiteral("DxfTextHeight"), 0), 2);
}

TEST(DxfInfoDialog, HeightOutsideTheRangeKeepsTheDialogOpen) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // The dialog is stricter than CDxfSettings, which takes 0.5 and raises it to 1. Text that is
    // no number has its own message.
    const Case cases[] = {
        {"300", "Please enter a number between 1 and 200."},
        {"0.5", "Please enter a number between 1 and 200."},
        {"abc", "Please enter a number."},
    };
    for (const Case& c : cases) {
        ScopedTestProfile profile;
        CScopedFakeUiServices ui;
        CDxfSettings settings;
        CDxfInfoDialog dialog(settings);
        dialog.EnsureInitialized();
        // A valid grid edit goes along with the bad height. It must not reach the settings either,
        // so a refused dialog stores nothing by halves.
        dialog.Grid()->SetValueRange(CGridRange::Cell(4, 2), QStringLiteral("1"));
        dialog.TextHeightEdit()->setText(QString::fromLatin1(c.typed));
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(ui->MessageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.typed;
        EXPECT_EQ(settings.GetItemOutput(QStringLiteral("PartTable")), 0) << c.typed;
        EXPECT_TRUE(settings.IsTextHeightAutomatic()) << c.typed;
    }
}
