/*
 * Checks cells that hold measures: the value is stored as text in the base unit, millimetres for
 * lengths, and converted when it is shown, typed, pasted or copied. LengthUnit sets the unit for
 * one test and restores it afterwards, because the kind objects from FindMeasureKind are shared by
 * all grids. Most tests build a grid with MakeUnitGrid, then either set the model directly, which
 * skips conversion, or go through an editor or the clipboard, which converts.
 */
#include "GridTestApp.h"
#include "foundation/grid/CGridControl.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "support/QStringPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {
// Column 2 becomes the length column. Its cells are emptied because FillGrid leaves texts such as
// "r1c2", which are not numbers.
void MakeUnitGrid(CSGridWnd& grid) {
    FillGrid(grid, 2, 3);
    grid.SetColLength(2);
    grid.Model().SetValue(1, 2, QString());
    grid.Model().SetValue(2, 2, QString());
}

// Goes through a real editor, so the text is converted as it would be for a user, and
// StoreCurrentCell commits it. A failed assertion leaves only this helper; the calling test runs
// on.
void TypeInto(CSGridWnd& grid, int row, int col, const QString& text) {
    grid.SetCurrentCell(row, col);
    grid.setFocus();
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    ASSERT_TRUE(grid.StoreCurrentCell());
}

TEST(GridUnitCells, MillimetresShowInPrecisionAndStoreSixDecimals) {
    LengthUnit mm("mm", 1, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    grid.Model().SetValue(1, 2, QStringLiteral("12.345"));
    // Precision 1 affects only what is shown: 12.345 appears as 12.3, while a typed 12.3 is stored
    // with six decimals.
    EXPECT_EQ(grid.GetControlText(1, 2), QStringLiteral("12.3"));
    TypeInto(grid, 2, 2, QStringLiteral("12.3"));
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("12.300000"));
    // Left as the fallback makes a missing alignment fail the check.
    EXPECT_EQ(grid.GetStyleRowCol(1, 2).align.value_or(EGridAlign::Left), EGridAlign::Right);
}

TEST(GridUnitCells, InchesAreTypedAndShownButMillimetresStored) {
    LengthUnit inch("inch", 3, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    TypeInto(grid, 1, 2, QStringLiteral("1"));
    // One inch is 25.4 mm, stored with six decimals like a typed millimetre value.
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("25.400000"));
    EXPECT_EQ(grid.GetControlText(1, 2), QStringLiteral("1\""));
}

TEST(GridUnitCells, PasteConvertsFromTheUserUnitOnlyDuringThePaste) {
    LengthUnit inch("inch", 3, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    grid.SetCurrentCell(1, 2);
    QGuiApplication::clipboard()->setText("2\n\n");
    ASSERT_TRUE(grid.PasteAddingRows());
    // The pasted 2 is read as inches: 2 x 25.4 = 50.8.
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("50.800000"));
    // The switch is read through a free function and belongs to no single grid. If it stayed on
    // after a paste, values set by code later could be converted as well.
    EXPECT_FALSE(IsPasteConversionOn());
    // Text set by code is stored as given.
    grid.Model().SetValue(2, 2, QStringLiteral("2"));
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("2"));
}

TEST(GridUnitCells, BlankTextStoresAnEmptyValueTypedOrPasted) {
    LengthUnit mm("mm", 3, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    grid.Model().SetValue(1, 2, QStringLiteral("5.000000"));
    // Blanks count as no value and must not turn into a stored zero. The cell is given 5 before
    // each way of entry, so the empty result comes from the typing or the paste itself.
    TypeInto(grid, 1, 2, QStringLiteral("   "));
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QString());
    EXPECT_EQ(grid.GetControlText(1, 2), QString());
    grid.Model().SetValue(1, 2, QStringLiteral("5.000000"));
    grid.SetCurrentCell(1, 2);
    QGuiApplication::clipboard()->setText(" \n");
    ASSERT_TRUE(grid.PasteAddingRows());
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QString());
}

TEST(GridUnitCells, CellWithoutKindIsALengthAndAreaKindsConvertTheirOwnWay) {
    LengthUnit mm("mm", 1, 1);
    CSGridWnd grid;
    FillGrid(grid, 1, 2);
    CGridStyle bare;
    // The style names the unit control but no kind of measure, and the cell is then treated as a
    // length: 12.345 shows as 12.3.
    bare.SetControl(EGridControl::UnitVal).SetValue(QStringLiteral("12.345"));
    grid.SetStyleRange(CGridRange::Cell(1, 1), bare);
    EXPECT_EQ(grid.GetControlText(1, 1), QStringLiteral("12.3"));
    grid.SetColUnitKind(2, QStringLiteral("Area"));
    grid.Model().SetValue(1, 2, QStringLiteral("1000000"));
    CMeasureBase& area = *FindMeasureKind("Area");
    // The test fixes only the Length unit, so the expected area text is taken from the kind
    // object's own Format instead of being written out.
    area.SetBaseValue(1000000);
    EXPECT_EQ(grid.GetControlText(1, 2), area.Format());
}

TEST(GridUnitCells, PaintingAndTypingLeaveTheKindObjectsAlone) {
    LengthUnit inch("inch", 4, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    grid.SetColUnitKind(3, QStringLiteral("Area"));
    grid.Model().SetValue(1, 2, QStringLiteral("40.000000"));
    grid.Model().SetValue(1, 3, QStringLiteral("1000.000000"));
    CMeasureBase& length = *FindMeasureKind("Length");
    CMeasureBase& area = *FindMeasureKind("Area");
    // Marker values that match no cell in the grid. Code that used the shared objects for its own
    // conversions and did not put them back would change them.
    length.SetBaseValue(1181.89375);
    area.SetBaseValue(45852400);
    grid.resize(400, 200);
    grid.show();
    // grab renders the widget at once, so the cells are painted without waiting for the event
    // loop.
    grid.grab();
    // 40 / 25.4 is about 1.5748 inches, and the nearest sixteenth is 25/16, shown as 1 9/16.
    EXPECT_EQ(grid.GetControlText(1, 2), QStringLiteral("1 9/16\""));
    TypeInto(grid, 2, 2, QStringLiteral("2"));
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("50.800000"));
    grid.grab();
    EXPECT_EQ(length.GetBaseValue(), 1181.89375);
    EXPECT_EQ(area.GetBaseValue(), 45852400);
}

TEST(GridUnitCells, CopiedTextIsInTheUserUnit) {
    LengthUnit inch("inch", 3, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    grid.Model().SetValue(1, 2, QStringLiteral("25.400000"));
    grid.SelectRange(CGridRange::Cell(1, 2));
    ASSERT_TRUE(grid.CopyCells());
    // The clipboard gets the shown text with its inch mark, not the stored 25.400000, and a line
    // end after the row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\"\n"));
}
} // namespace

namespace {
// Cell numbers keep the point under a locale whose decimal separator is ",".
class CommaLocale {
public:
    // A null name only asks for the current locale. The answer is copied into a string because a
    // later setlocale call may overwrite the buffer it points to.
    CommaLocale() : m_saved(std::setlocale(LC_NUMERIC, nullptr)) {
        // Locale names differ between systems, so the first one accepted is used. If none is, the
        // locale stays as it was and Active gives false.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) {
                m_active = true;
                return;
            }
    }
    // The locale belongs to the whole process, so it has to be put back for the tests that follow.
    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    bool Active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active = false;
};

TEST(GridUnitCells, NumbersKeepThePointUnderACommaLocale) {
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    LengthUnit mm("mm", 1, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    TypeInto(grid, 1, 2, QStringLiteral("12.3"));
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("12.300000"));
    EXPECT_EQ(grid.GetControlText(1, 2), QStringLiteral("12.3"));
    double x = 0;
    // Outer blanks are accepted. A reader that followed the locale would stop at the point and
    // give 0.
    EXPECT_TRUE(GridReadNumber(QStringLiteral(" 0.05 "), x, true));
    EXPECT_EQ(x, 0.05);
}
} // namespace

namespace {
TEST(GridUnitCells, LeavingAnEditorUnchangedKeepsTheFullValue) {
    LengthUnit mm("mm", 1, 1);
    CSGridWnd grid;
    MakeUnitGrid(grid);
    grid.Model().SetValue(1, 2, QStringLiteral("12.345"));
    // Cleared after the value is set, so the check at the end sees only what the editor did.
    grid.SetModifiedFlag(false);
    grid.SetCurrentCell(1, 2);
    grid.setFocus();
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("12.3"));
    ASSERT_TRUE(grid.StoreCurrentCell());
    // The editor held the rounded 12.3. Storing it back untouched would have turned 12.345 into
    // 12.300000, so an unchanged text must not be written at all.
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("12.345"));
    EXPECT_FALSE(grid.GetModifiedFlag());
}
} // namespace
