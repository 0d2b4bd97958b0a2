#include "foundation/grid/CSGridWnd.h"
#include "inventory/CsDefInventory.h"
#include "inventory/CsMateDb.h"
#include "inventory/dialogs/CMateEditDlg.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/dialogs/DialogTestApp.h"
#include "support/gui/PopupMenuDriver.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

CsMaterialRec Material(const char* code, float density, float cost, float minLength, float minWidth) {
    CsMaterialRec m;
    m.name = QStringLiteral("Name of ") + QString::fromLatin1(code);
    m.code = QString::fromLatin1(code);
    m.density = density;
    m.costPerKg = cost;
    m.minOffcutLength = minLength;
    m.minOffcutWidth = minWidth;
    return m;
}

// Grid rows count from 1 below the header row 0, so materials[0], "MS", is row 1 and materials[2],
// "SS304", is row 3. Columns 1 to 6 follow the arguments of Material: name, code, density, cost,
// smallest length and smallest width.
class MateEditDlgTest : public ::testing::Test {
protected:
    MateEditDlgTest() {
        library.materials = {Material("MS", 7850.f, 60.f, 250.f, 150.f),
                             Material("AL", 2700.f, 210.5f, 300.f, 120.f),
                             Material("SS304", 8000.f, 320.f, 200.f, 200.f)};
    }
    CScopedFakeUiServices ui;
    ScopedLengthUnit mm{QStringLiteral("mm"), 2, 1};
    CsMateDb library;
};

TEST_F(MateEditDlgTest, ShowsEveryMaterialAndProtectsTheCodeInUse) {
    CMateEditDlg dlg(library, QStringLiteral("AL"));
    dlg.EnsureInitialized();
    CSGridWnd& grid = *dlg.Grid();
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetValueRowCol(0, 3), QStringLiteral("Density [Kg/m3]"));
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("Name of AL"));
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("AL"));
    EXPECT_EQ(grid.GetValueRowCol(2, 4), QStringLiteral("210.5"));
    EXPECT_EQ(grid.GetControlText(1, 5), QStringLiteral("250"));
    EXPECT_FALSE(grid.GetModifiedFlag());
    // Only the code cell of the protected row is locked and coloured; its name, and the codes of
    // other rows, stay editable.
    EXPECT_TRUE(grid.IsCellUserReadOnly(2, 2));
    EXPECT_EQ(grid.GetStyleRowCol(2, 2).interior.value_or(0), GridRgb(0, 255, 255));
    EXPECT_FALSE(grid.IsCellUserReadOnly(1, 2));
    EXPECT_FALSE(grid.IsCellUserReadOnly(2, 1));
}

TEST_F(MateEditDlgTest, LengthColumnsShowTheUserUnit) {
    ScopedLengthUnit inch(QStringLiteral("inchDecimal"), 3, 1);
    CMateEditDlg dlg(library, QString());
    dlg.EnsureInitialized();
    CSGridWnd& grid = *dlg.Grid();
    // The cell value stays in millimetres while the control text follows the user's unit, so only
    // the text differs from "200" here.
    EXPECT_EQ(grid.GetValueRowCol(3, 6), QStringLiteral("200"));
    EXPECT_NE(grid.GetControlText(3, 6), QStringLiteral("200"));
    TypeInto(grid, 3, 6, QStringLiteral("10"));
    PressOk(dlg);
    // The typed 10 is taken as inches: 10 x 25.4 = 254 mm.
    EXPECT_FLOAT_EQ(library.materials[2].minOffcutWidth, 254.0f);
}

TEST_F(MateEditDlgTest, OkWithoutAnEditLeavesTheLibraryAlone) {
    // Reading the rows back without an edit would replace this density with the shorter number in
    // the cell, so an exact match proves that OK skipped the read.
    library.materials[0].density = 7850.123f; // more digits than the table shows
    CMateEditDlg dlg(library, QString());
    dlg.EnsureInitialized();
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(library.materials[0].density, 7850.123f);
}

TEST_F(MateEditDlgTest, EditsAreReadBackOnOkOnly) {
    {
        CMateEditDlg dlg(library, QStringLiteral("AL"));
        dlg.EnsureInitialized();
        TypeInto(*dlg.Grid(), 1, 2, QStringLiteral("MS-1"));
        PressCancel(dlg);
        // Checked while the dialog still exists: after Cancel the edited code must not have
        // reached the library.
        EXPECT_EQ(library.materials[0].code, QStringLiteral("MS"));
    }
    CMateEditDlg dlg(library, QStringLiteral("AL"));
    dlg.EnsureInitialized();
    TypeInto(*dlg.Grid(), 1, 2, QStringLiteral("MS-1"));
    // An emptied number reads back as 0, not as the record default.
    TypeInto(*dlg.Grid(), 3, 3, QString());
    PressOk(dlg);
    ASSERT_EQ(library.materials.size(), 3u);
    EXPECT_EQ(library.materials[0].code, QStringLiteral("MS-1"));
    EXPECT_EQ(library.materials[0].name, QStringLiteral("Name of MS"));
    EXPECT_EQ(library.materials[2].density, 0.0f);
    // The row of "AL" was not typed into, yet it is read back with the others and must keep its
    // cost.
    EXPECT_EQ(library.materials[1].costPerKg, 210.5f);
}

TEST_F(MateEditDlgTest, DeletingRowsWithTheProtectedCodeDeletesNone) {
    struct Case {
        std::vector<CGridRange> ranges;
        bool refused;
    };
    // The second range holds the protected row: it is looked at as well,
    // since the grid would delete it with the others.
    const std::vector<Case> cases = {{{CGridRange::Rows(1, 3)}, true},
                                     {{CGridRange::Rows(1, 1), CGridRange::Rows(2, 2)}, true},
                                     {{CGridRange::Rows(3, 3), CGridRange::Rows(1, 1)}, false}};
    // The cases share the fixture's library. The refused ones never press OK, so it still has
    // three materials when the last case shrinks it to one; a case added after that one would
    // start with a single row.
    for (const Case& c : cases) {
        // A new fake for each case starts with no messages, so a refusal in one case is not
        // counted in the next.
        CScopedFakeUiServices fake;
        CMateEditDlg dlg(library, QStringLiteral("AL"));
        dlg.EnsureInitialized();
        CSGridWnd& grid = *dlg.Grid();
        // False for the first range starts a new selection; true for later ranges adds to it,
        // which makes a selection in several parts.
        bool add = false;
        for (const CGridRange& r : c.ranges) {
            grid.SelectRange(r, add);
            add = true;
        }
        // Refusal covers the whole selection: with rows 1 and 2 selected, row 1 stays too,
        // although only row 2 holds "AL".
        grid.DeleteSelectedRows();
        if (c.refused) {
            EXPECT_EQ(fake->MessageTexts(),
                      QStringList{QStringLiteral("Current Selected material cannot be deleted")});
            EXPECT_EQ(grid.GetRowCount(), 3);
        } else {
            EXPECT_TRUE(fake->MessageTexts().isEmpty());
            ASSERT_EQ(grid.GetRowCount(), 1);
            EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("AL"));
            // The protection moves up with its row.
            EXPECT_TRUE(grid.IsCellUserReadOnly(1, 2));
            PressOk(dlg);
            ASSERT_EQ(library.materials.size(), 1u);
            EXPECT_EQ(library.materials[0].code, QStringLiteral("AL"));
        }
    }
}

TEST_F(MateEditDlgTest, AnAppendedRowStartsWithTheNumbersAbove) {
    CMateEditDlg dlg(library, QString());
    dlg.EnsureInitialized();
    CSGridWnd& grid = *dlg.Grid();
    // The current row is 2, but the new row goes to the end as row 4 and takes its numbers from
    // row 3, the one directly above it, not from the current row.
    grid.SetCurrentCell(2, 1);
    grid.OnAppendRow();
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetValueRowCol(4, 1), QString());
    EXPECT_EQ(grid.GetValueRowCol(4, 2), QString());
    for (int c = 3; c <= 6; ++c)
        EXPECT_EQ(grid.GetValueRowCol(4, c), grid.GetValueRowCol(3, c)) << c;
    // Untouched, the new row is not read back.
    EXPECT_FALSE(grid.GetModifiedFlag());
    PressOk(dlg);
    EXPECT_EQ(library.materials.size(), 3u);
}

TEST_F(MateEditDlgTest, AnEditedAppendedRowIsReadBack) {
    CMateEditDlg dlg(library, QString());
    dlg.EnsureInitialized();
    CSGridWnd& grid = *dlg.Grid();
    grid.SetCurrentCell(3, 1);
    grid.OnAppendRow();
    // One typed cell is enough for the whole row to be read back, so the numbers copied from
    // "SS304" (8000 and 200) are stored along with the new code.
    TypeInto(grid, 4, 2, QStringLiteral("CU"));
    PressOk(dlg);
    ASSERT_EQ(library.materials.size(), 4u);
    EXPECT_EQ(library.materials[3].code, QStringLiteral("CU"));
    EXPECT_EQ(library.materials[3].density, 8000.0f);
    EXPECT_EQ(library.materials[3].minOffcutLength, 200.0f);
}

TEST_F(MateEditDlgTest, AppendingKeepsEditsMadeBefore) {
    CMateEditDlg dlg(library, QString());
    dlg.EnsureInitialized();
    CSGridWnd& grid = *dlg.Grid();
    TypeInto(grid, 1, 4, QStringLiteral("65"));
    grid.OnAppendRow();
    // Appending a row leaves the flag unset in an untouched table, but it must not clear a flag
    // set by an earlier edit, or OK would drop the cost of 65.
    EXPECT_TRUE(grid.GetModifiedFlag());
    PressOk(dlg);
    ASSERT_GE(library.materials.size(), 3u);
    EXPECT_EQ(library.materials[0].costPerKg, 65.0f);
}

TEST_F(MateEditDlgTest, AppendingToAnEmptyTableGivesAnEmptyRow) {
    library.materials.clear();
    CMateEditDlg dlg(library, QString());
    dlg.EnsureInitialized();
    CSGridWnd& grid = *dlg.Grid();
    ASSERT_EQ(grid.GetRowCount(), 0);
    // There is no row above to copy from, so the number columns stay empty as well.
    grid.OnAppendRow();
    ASSERT_EQ(grid.GetRowCount(), 1);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(grid.GetValueRowCol(1, c), QString()) << c;
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST(MateEditDlgService, AnEmptiedDensityIsWhatTheInventoryAnswers) {
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    ScopedTestInventory inv(dir.path(), {QStringLiteral("MS"), QStringLiteral("AL")});
    // The inventory hands its own library to this function, which edits it through a real dialog
    // that is never shown. The returned result tells the inventory whether the user accepted.
    inv.Dialogs().editMaterials = [](CsMateDb& lib, const QString& code) {
        CMateEditDlg dlg(lib, code);
        dlg.EnsureInitialized();
        TypeInto(*dlg.Grid(), 2, 3, QString());
        PressOk(dlg);
        return dlg.result() == QDialog::Accepted;
    };
    EXPECT_EQ(inv.Inventory().EditMaterials(QStringLiteral("MS")), kInventoryOk);
    EXPECT_EQ(inv.Inventory().GetDensity(QStringLiteral("AL")), 0.0);
    // ScopedTestInventory sets only name and code, so 7800 is the density a record has by default.
    // It must survive the read-back, while the emptied cell of "AL" gives 0.
    EXPECT_EQ(inv.Inventory().GetDensity(QStringLiteral("MS")), 7800.0);
    // The library was saved: a new inventory over the folder reads the change.
    CsDefInventory again(dir.path());
    EXPECT_EQ(again.GetDensity(QStringLiteral("AL")), 0.0);
}

} // namespace

namespace {

// The library of a new data folder is empty: the table's first row comes from
// the pop-up menu over the empty area or from Tab, as a new user would try.
class EmptyLibraryTest : public MateEditDlgTest {
protected:
    // The base constructor has already filled in three materials by the time this body runs.
    EmptyLibraryTest() { library.materials.clear(); }
};

TEST_F(EmptyLibraryTest, ThePopupOverTheEmptyAreaGivesTheFirstRow) {
    CMateEditDlg dlg(library, QString());
    dlg.show();
    CSGridWnd& grid = *dlg.Grid();
    ASSERT_EQ(grid.GetRowCount(), 0);
    // A point 10 pixels above the bottom edge, in a table that has no rows yet. The dialog is
    // shown first because the point depends on the viewport's height.
    const QPoint empty(40, grid.viewport()->height() - 10);
    ASSERT_EQ(ChoosePopupItem(grid.viewport(), empty, QStringLiteral("Append Row")),
              QStringLiteral("Append Row"));
    ASSERT_EQ(grid.GetRowCount(), 1);
    TypeInto(grid, 1, 1, QStringLiteral("Mild steel"));
    TypeInto(grid, 1, 2, QStringLiteral("MS"));
    PressOk(dlg);
    ASSERT_EQ(library.materials.size(), 1u);
    EXPECT_EQ(library.materials[0].code, QStringLiteral("MS"));
}

TEST_F(EmptyLibraryTest, TabGivesTheFirstRow) {
    CMateEditDlg dlg(library, QString());
    dlg.show();
    CSGridWnd& grid = *dlg.Grid();
    grid.setFocus();
    // With no cell to move to, Tab has to append the first row.
    QTest::keyClick(&grid, Qt::Key_Tab);
    ASSERT_EQ(grid.GetRowCount(), 1);
    TypeInto(grid, 1, 2, QStringLiteral("AL"));
    PressOk(dlg);
    ASSERT_EQ(library.materials.size(), 1u);
    EXPECT_EQ(library.materials[0].code, QStringLiteral("AL"));
}

} // namespace
