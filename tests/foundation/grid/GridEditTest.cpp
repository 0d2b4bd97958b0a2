/*
 * Tests editing in the grid through its real editors. A typical test opens a cell with OpenEditor,
 * changes the editor's text and commits it with StoreCurrentCell, a key or a change of focus;
 * until then the model keeps the old value. Other tests cover range checks, read-only columns,
 * undo steps for typing and pasting, and the order of notices and stored values. FillGrid supplies
 * texts such as r1c2, which the tests use to recognise a cell that was not changed.
 */
#include "GridTestApp.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// The current cell comes first because the edit opens on currentIndex.
void OpenEditor(CSGridWnd& grid, int row, int col) {
    grid.SetCurrentCell(row, col);
    grid.setFocus();
    grid.edit(grid.currentIndex());
}

TEST(GridEdit, RangeCheckFailureShowsTheMessageAndKeepsTheCellInEdit) {
    // Collects the messages, so that the test can read the refusal's text.
    CScopedFakeUiServices ui;
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    CGridStyle check;
    check.minValue = 0.1;
    check.rangeMessage = QStringLiteral("Length of Part should be minimum 0.1");
    grid.SetStyleRange(CGridRange::Cols(2, 2), check);
    OpenEditor(grid, 1, 2);
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("0.05"));
    // Tab tries to store 0.05, which is below 0.1. The refusal shows one message, leaves the
    // editor open, keeps the current cell at (1, 2) and leaves r1c2 in the model.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Length of Part should be minimum 0.1"}));
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(Current(grid), std::make_pair(1, 2));
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("r1c2"));
    // A move made by code is refused as well while the open editor holds a value that the check
    // rejects.
    EXPECT_FALSE(grid.SetCurrentCell(2, 1));
    editor->setText(QStringLiteral("0.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The toolkit commits an Enter through queued events; a busy machine may
    // need more than one round of them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.IsEditing(); }, 5000));
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("0.5"));
}

TEST(GridEdit, GetCellTextGivesTheOpenEditorsLiveText) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    OpenEditor(grid, 1, 1);
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("live"));
    // Only the cell in edit answers with the editor's text. The stored value is still the old one,
    // and a cell without an editor gives its stored text.
    EXPECT_EQ(grid.GetCellText(1, 1), QStringLiteral("live"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("r1c1"));
    EXPECT_EQ(grid.GetCellText(2, 1), QStringLiteral("r2c1"));
}

TEST(GridEdit, DropDownListOffersItsChoicesAndStoresTheChosenText) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    // With a choice list the column's editor is a combo box and no longer a line edit.
    grid.SetColChoiceList(2, {"0", "1", "2"});
    OpenEditor(grid, 1, 2);
    auto* box = qobject_cast<QComboBox*>(grid.CurrentEditor());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEditable());
    ASSERT_EQ(box->count(), 3);
    // The choice shows in GetCellText at once but reaches the model only with StoreCurrentCell.
    box->setCurrentIndex(2);
    EXPECT_EQ(grid.GetCellText(1, 2), QStringLiteral("2"));
    ASSERT_TRUE(grid.StoreCurrentCell());
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("2"));
}

// Opening the list with the mouse must not close the cell's editor: on a
// desktop the list is a window of its own that takes the focus while open.
TEST(GridEdit, OpeningTheDropDownListKeepsTheEditorAndAChoiceIsStored) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    grid.SetColChoiceList(2, {"0", "1", "2"});
    // Qt reports a focus widget only for the active window, and the wait below depends on that.
    QApplication::setActiveWindow(&grid);
    OpenEditor(grid, 1, 2);
    // The QPointer becomes null when the box is deleted, so an editor closed too early shows as a
    // failed check and not as a dangling pointer.
    QPointer<QComboBox> box = qobject_cast<QComboBox*>(grid.CurrentEditor());
    ASSERT_NE(box, nullptr);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 2000));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box && box->view()->isVisible(); }, 2000));
    QWidget* list = box->view();
    QApplication::setActiveWindow(list->window());
    list->setFocus(Qt::PopupFocusReason);
    // Lets a queued closing of the editor happen now, before the check that it is still there.
    QCoreApplication::processEvents();
    ASSERT_TRUE(box) << "the editor was closed when its list took the focus";
    EXPECT_EQ(grid.CurrentEditor(), box.data());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid.StoreCurrentCell());
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("1"));
}

TEST(GridEdit, TypingSendsCellModifiedAfterTheModifiedFlagIsSet) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    std::vector<bool> flagWhenSent;
    QObject::connect(&grid, &CSGridWnd::GridNotify, [&](CSGridWnd* g, EGridNotify what) {
        if (what == EGridNotify::CellModified)
            flagWhenSent.push_back(g->GetModifiedFlag());
    });
    OpenEditor(grid, 2, 2);
    qobject_cast<QLineEdit*>(grid.CurrentEditor())->setText(QStringLiteral("new"));
    ASSERT_TRUE(grid.StoreCurrentCell());
    // A single true entry proves two things: the notice came once, and the flag was already set
    // when it came.
    EXPECT_EQ(flagWhenSent, std::vector<bool>({true}));
}

TEST(GridEdit, ReadOnlyColumnIsGreyAndRefusesTheUserButNotCode) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    grid.SetColReadOnly(1, true);
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).interior.value_or(0), kGridReadOnlyGrey);
    EXPECT_FALSE(grid.Model().flags(grid.Model().IndexOf(1, 1)) & Qt::ItemIsEditable);
    grid.SelectRange(CGridRange::Cell(1, 1));
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("r1c1"));
    // Read-only holds back the user's keys, not the model: Delete left the text alone, while
    // SetValue replaces it.
    grid.Model().SetValue(1, 1, QStringLiteral("by code"));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("by code"));
    grid.SetColReadOnly(1, false);
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).interior.value_or(0), kGridWhite);
}

TEST(GridEdit, UndoTakesBackATypedValueAndAPasteAsOneStep) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    grid.SetUndoEnabled(true);
    OpenEditor(grid, 1, 1);
    qobject_cast<QLineEdit*>(grid.CurrentEditor())->setText(QStringLiteral("x"));
    ASSERT_TRUE(grid.StoreCurrentCell());
    grid.SetCurrentCell(1, 1);
    // Three lines are pasted at row 1 of a table with two rows. PasteText adds none, so a to d
    // land in rows 1 and 2 and the third line is left out.
    ASSERT_TRUE(grid.PasteText("a\tb\nc\td\ne\tf\n"));
    ASSERT_EQ(grid.GetRowCount(), 2); // the bare kit adds no rows
    // The first Undo takes back all pasted cells together and so returns to the typed x; the
    // second one takes back the typing.
    grid.Undo();
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("x"));
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("r2c2"));
    grid.Undo();
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("r1c1"));
}
} // namespace

namespace {
TEST(GridEdit, UndoOfAPasteThatAddedRowsRemovesThemAgain) {
    CSGridWnd grid;
    FillGrid(grid, 2, 2);
    grid.SetUndoEnabled(true);
    grid.SetCurrentCell(2, 1);
    // Three lines pasted from row 2 on need rows 2 to 4, so two rows are added to the two already
    // there.
    QGuiApplication::clipboard()->setText("a\nb\nc\n");
    ASSERT_TRUE(grid.PasteAddingRows());
    ASSERT_EQ(grid.GetRowCount(), 4);
    // Added rows and pasted values form one step: a single Undo reverses both, and Redo brings
    // both back.
    grid.Undo();
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("r2c1"));
    grid.Redo();
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetValueRowCol(4, 1), QStringLiteral("c"));
}

TEST(GridNotify, FocusFromOutsideActivatesAndLeavingDeactivatesAfterStoringTheEdit) {
    // The line edit gives the focus a place to go inside the same window. Both children belong to
    // the window, which deletes them.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new CSGridWnd(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(grid);
    layout->addWidget(other);
    FillGrid(*grid, 2, 2);
    window.show();
    QApplication::setActiveWindow(&window);
    // The focus starts outside the grid, so that the later setFocus on the grid is a true entry
    // from elsewhere.
    other->setFocus();
    QCoreApplication::processEvents();
    std::vector<std::pair<EGridNotify, QString>> seen;
    QObject::connect(grid, &CSGridWnd::GridNotify, [&](CSGridWnd* g, EGridNotify what) {
        if (what == EGridNotify::Activated || what == EGridNotify::Deactivated)
            seen.emplace_back(what, g->GetValueRowCol(1, 1));
    });
    grid->setFocus();
    QCoreApplication::processEvents();
    grid->SetCurrentCell(1, 1);
    grid->edit(grid->currentIndex());
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(grid->CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("kept"));
    other->setFocus();
    QCoreApplication::processEvents();
    // Exactly two entries are wanted, so the focus passing from the grid to its own editor must
    // send neither notice. The second entry already reads "kept", which shows that the edit is
    // stored before Deactivated goes out.
    const std::vector<std::pair<EGridNotify, QString>> want = {{EGridNotify::Activated, "r1c1"},
                                                               {EGridNotify::Deactivated, "kept"}};
    EXPECT_EQ(seen, want);
}
} // namespace
