/*
 * Drives the units dialog and its grid, and checks the effect on the shared measure kinds and on
 * the units string stored in the profile. Choosing a system or leaving an edited cell takes effect
 * at once; OK then stores the settings, while Cancel has to bring the earlier ones back. Tests
 * that need this outcome go through EditUnitSettings with an action queued for the open dialog,
 * and the others build the dialog directly. The fixture applies MKS before and after each test,
 * because the measure kinds are shared between tests.
 */
#include "ControlsTestApp.h"
#include "foundation/controls/CSetMeasureUnitsDlg.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitSystem.h"
#include "foundation/util/Profile.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class UnitsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ControlsApp();
        units.ApplyUnitSystem("MKS");
    }
    void TearDown() override { units.ApplyUnitSystem("MKS"); }

    // Row 0 holds the headings and rows count from 1. The cells are the kind, its unit, the
    // precision, a further number, and the example text.
    static QStringList Row(CSGridWnd& grid, int row) {
        QStringList cells;
        for (int c = 1; c <= 5; ++c)
            cells << grid.GetValueRowCol(row, c);
        return cells;
    }
    static QString StoredUnits() { return GetProfileString(kUnitsSection, kUnitsEntry); }

    // Runs the command; `act` works on the dialog while it is open and ends it.
    void RunCommand(std::function<void(CSetMeasureUnitsDlg&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<CSetMeasureUnitsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        // The command returns 1 after Cancel as well as after OK, so tests tell the two apart by
        // the settings and the stored string.
        EXPECT_EQ(EditUnitSettings(units), 1);
    }

    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CUnitSettings units;
};

TEST_F(UnitsDialogTest, MetricSystemShowsLengthAndArea) {
    CSetMeasureUnitsDlg dialog(units);
    // Fills the grid without showing the dialog; the grid is read only after this call.
    dialog.EnsureInitialized();
    CSGridWnd& grid = *dialog.Grid();
    EXPECT_EQ(dialog.windowTitle(), "Change Units...");
    EXPECT_TRUE(dialog.SystemRadio(CSetMeasureUnitsDlg::kMks)->isChecked());
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(Row(grid, 1), (QStringList{"Length", "mm", "1", "1", "1181.9"}));
    EXPECT_EQ(Row(grid, 2), (QStringList{"Area", "Sqm", "3", "1", "45.852"}));
    EXPECT_EQ(grid.GetValueRowCol(0, 5), "Example");
    EXPECT_FALSE(grid.GetAllowDeleteRows());
    EXPECT_FALSE(grid.GetAllowAppendRow());
    // Under a fixed system the unit cell is locked for the user; the custom system opens cells for
    // editing.
    EXPECT_TRUE(grid.IsCellUserReadOnly(1, 2));
    // Filling the grid must not count as a change by the user.
    EXPECT_FALSE(grid.GetModifiedFlag());
}

TEST_F(UnitsDialogTest, TheDialogRefusesEveryRowDeletionItsGridAsksFor) {
    CSetMeasureUnitsDlg dialog(units);
    dialog.EnsureInitialized();
    CSGridWnd& grid = *dialog.Grid();
    // The answer is preset to true, so the false found after the notification can only have been
    // set while it was handled.
    grid.SetGridDeleteAllowed(true);
    grid.Notify(EGridNotify::RowsDeleting);
    EXPECT_FALSE(grid.GridDeleteAnswer());
    // Also when the grid is asked to delete a whole row, which its own
    // permissions would not let the user do.
    grid.SelectRange(CGridRange::Cells(1, 1, 1, grid.GetColCount()));
    // The return value is true even though the dialog refuses, so the row count and the first row
    // are what prove that nothing was deleted.
    EXPECT_TRUE(grid.DeleteSelectedRows());
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(Row(grid, 1).front(), "Length");
}

TEST_F(UnitsDialogTest, ImperialSystemShowsInchesAndSquareFeet) {
    CSetMeasureUnitsDlg dialog(units);
    dialog.EnsureInitialized();
    dialog.ChooseSystem(CSetMeasureUnitsDlg::kFps);
    CSGridWnd& grid = *dialog.Grid();
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Imperial);
    ASSERT_EQ(grid.GetRowCount(), 2);
    const QStringList length = Row(grid, 1);
    EXPECT_EQ(length.mid(0, 4), (QStringList{"Length", "inch", "5", "1"}));
    // The example length is the same as in the metric case: about 1181.89 mm / 25.4 = 46.531
    // inches, and 17/32 is 0.53125. Only the start is compared, which leaves the end of the text
    // open.
    EXPECT_TRUE(length[4].startsWith("46 17/32")) << length[4].toStdString();
    EXPECT_EQ(Row(grid, 2), (QStringList{"Area", "Sqft", "3", "1", "493.551"}));
}

TEST_F(UnitsDialogTest, CtrlHeldListsAllElevenKindsInListOrder) {
    // Has to be set before the dialog is filled, as the key state decides there between the short
    // and the full list.
    ui->controlKeyHeld = true;
    CSetMeasureUnitsDlg dialog(units);
    dialog.EnsureInitialized();
    CSGridWnd& grid = *dialog.Grid();
    QStringList kinds;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        kinds << grid.GetValueRowCol(r, 1);
    EXPECT_EQ(kinds, (QStringList{"Qty", "Length", "Area", "Time", "Volume", "Weight", "WtPerLen", "Angle",
                                  "Temperature", "Currency", "WtPerArea"}));
    // Released again, a radio click lists two rows.
    ui->controlKeyHeld = false;
    // Choosing a system fills the list again and looks at the key afresh, even when MKS is already
    // the chosen system.
    dialog.ChooseSystem(CSetMeasureUnitsDlg::kMks);
    EXPECT_EQ(grid.GetRowCount(), 2);
}

TEST_F(UnitsDialogTest, LeavingAnEditedCustomRowUpdatesItsExampleAndCancelRestores) {
    RunCommand([](CSetMeasureUnitsDlg& dialog) {
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
        CSGridWnd& grid = *dialog.Grid();
        EXPECT_FALSE(grid.IsCellUserReadOnly(1, 3));
        ASSERT_TRUE(grid.SetCurrentCell(1, 3));
        grid.SetValueRange(CGridRange::Cell(1, 3), "2");
        // Moving to another row is what applies the edit to row 1. The new precision reaches the
        // shared Length kind at once, and the example goes from 1181.9 to 1181.89.
        ASSERT_TRUE(grid.SetCurrentCell(2, 3));
        EXPECT_EQ(FindMeasureKind("Length")->GetPrecision(), 2);
        EXPECT_EQ(grid.GetValueRowCol(1, 5), "1181.89");
        int row = 0, col = 0;
        grid.GetCurrentCell(row, col);
        // Rewriting row 1 must not pull the current cell back from where the user went.
        EXPECT_EQ(row, 2);
        dialog.reject();
    });
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Metric);
    // Cancel has to undo two things here: the switch to the custom system and the precision
    // already applied.
    EXPECT_EQ(FindMeasureKind("Length")->GetPrecision(), 1);
    EXPECT_EQ(StoredUnits(), "MKS");
}

TEST_F(UnitsDialogTest, TypedPrecisionAppliesWhenTabLeavesTheCell) {
    CSetMeasureUnitsDlg dialog(units);
    dialog.show();
    dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
    CSGridWnd& grid = *dialog.Grid();
    grid.setFocus();
    ASSERT_TRUE(grid.SetCurrentCell(1, 3));
    // F2 opens the editor inside the cell. From then on the keys go to that editor and not to the
    // grid.
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.IsEditing());
    QTest::keyClick(grid.CurrentEditor(), Qt::Key_2);
    // The result is "2" and not "12" or "21": the digit replaces the old content. The cell text
    // already follows the typing, before the edit is committed.
    EXPECT_EQ(grid.GetCellText(1, 3), "2");
    // Tab commits the cell and moves one column to the right within the same row, and that alone
    // is enough to apply the precision.
    QTest::keyClick(grid.CurrentEditor(), Qt::Key_Tab);
    EXPECT_EQ(FindMeasureKind("Length")->GetPrecision(), 2);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), "2");
    EXPECT_EQ(grid.GetValueRowCol(1, 5), "1181.89");
    int row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(1, 4));
    dialog.reject();
}

TEST_F(UnitsDialogTest, CancelAfterChoosingImperialKeepsThePreviousSystem) {
    RunCommand([this](CSetMeasureUnitsDlg& dialog) {
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kFps);
        // The choice already acts on `units` while the dialog is open, so Cancel has something to
        // restore.
        EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Imperial);
        dialog.reject();
    });
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Metric);
    EXPECT_EQ(FindMeasureKind("Length")->GetCurrentUnit(), "mm");
    EXPECT_EQ(StoredUnits(), "MKS");
}

TEST_F(UnitsDialogTest, OkWithImperialStoresIt) {
    RunCommand([](CSetMeasureUnitsDlg& dialog) {
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kFps);
        dialog.accept();
    });
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Imperial);
    EXPECT_EQ(StoredUnits(), "FPS");
}

TEST_F(UnitsDialogTest, OkWithUnchangedCustomStoresTheCustomString) {
    RunCommand([](CSetMeasureUnitsDlg& dialog) {
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
        dialog.accept();
    });
    EXPECT_EQ(units.GetUnitSystemMode(), EUnitSystem::Custom);
    EXPECT_TRUE(StoredUnits().startsWith("CUS@")) << StoredUnits().toStdString();
    // A row is stored as kind, unit, precision and the fourth column, joined by colons and set
    // between @ signs. The custom system starts from the settings in force, here the metric ones.
    EXPECT_TRUE(StoredUnits().contains("@Length:mm:1:1@"));
}

TEST_F(UnitsDialogTest, OkWithCustomGridStoresEveryRow) {
    RunCommand([](CSetMeasureUnitsDlg& dialog) {
        dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
        CSGridWnd& grid = *dialog.Grid();
        grid.SetValueRange(CGridRange::Cell(2, 2), "Sqft");
        // The flag is set by hand to mark the grid as changed by the user, since the value was
        // written by code and not typed.
        grid.SetModifiedFlag(true);
        dialog.accept();
    });
    EXPECT_EQ(FindMeasureKind("Area")->GetCurrentUnit(), "Sqft");
    EXPECT_TRUE(StoredUnits().contains("@Area:Sqft:3:1@")) << StoredUnits().toStdString();
}

TEST_F(UnitsDialogTest, EmptyUnitBlocksOk) {
    CSetMeasureUnitsDlg dialog(units);
    dialog.EnsureInitialized();
    dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
    dialog.Grid()->SetValueRange(CGridRange::Cell(2, 2), "");
    // The dialog must stay open on an empty unit. accept() then returns without setting the
    // Accepted result, and the message names the row by its grid number, 2.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error : Row 2 is empty. Unit cannot be empty.");
}

TEST_F(UnitsDialogTest, UnitCellOffersTheUnitsOfItsKind) {
    QStringList areaUnits;
    // The function fills the list and returns the number of units in it.
    EXPECT_EQ(CSetMeasureUnitsDlg::GetKindUnits("Area", areaUnits), 5);
    EXPECT_EQ(areaUnits, (QStringList{"Sqm", "Sqft", "Sqin", "Sqcm", "Sqmm"}));
    CSetMeasureUnitsDlg dialog(units);
    dialog.EnsureInitialized();
    dialog.ChooseSystem(CSetMeasureUnitsDlg::kCustom);
    CSGridWnd& grid = *dialog.Grid();
    // The cell is made current before its choices are read, as it would be when a user opens the
    // list. They must be the units of the kind in that row, in the same order.
    ASSERT_TRUE(grid.SetCurrentCell(2, 2));
    EXPECT_EQ(SplitChoiceList(grid.GetStyleRowCol(2, 2).choices.value_or(QString())), areaUnits);
}

} // namespace
