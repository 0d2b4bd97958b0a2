/*
 * Runs the grid's expression commands through the real input dialog. Each test selects cells,
 * queues an answer with AnswerDialog() and then calls the command, which blocks until the queued
 * callback closes the dialog. EditGridData, installed in SetUp(), links the grid to that dialog.
 * Results are read back from the cells, and refusals from the recorded messages.
 */
#include "foundation/controls/GridExpressionEditor.h"

#include "ControlsTestApp.h"
#include "foundation/controls/CEditValueDlg.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/grid/GridExpressions.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Filled in by the queued callback after AnswerDialog() has returned, so it has to live in the
// test until the command is done.
struct Seen {
    QString title;
    bool shown = false;
};

// Answers the expression dialog that is about to open: types `text` and
// presses OK, or Cancel when `text` is null.
void AnswerDialog(const QString& text, Seen* seen) {
    // `text` is captured by value because the callback runs after this function has returned.
    QTimer::singleShot(0, [text, seen] {
        auto* dialog = qobject_cast<CEditValueDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen->shown = true;
        seen->title = dialog->windowTitle();
        // Null and empty differ here: QString() cancels, while "" would press OK with an empty
        // expression.
        if (text.isNull()) {
            dialog->reject();
            return;
        }
        dialog->ExpressionEdit()->setText(text);
        dialog->accept();
    });
}

class GridExpressionEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ControlsApp();
        grid.SetColCount(3);
        grid.SetRowCount(2);
        // Column 3 gets the format command but not the evaluate command; the refusal test depends
        // on that.
        for (int c = 1; c <= 3; ++c)
            grid.EnableExpressionCommands(c, c != 3, true);
        grid.Model().SetValue(1, 1, "500");
        grid.Model().SetValue(1, 2, "400");
        grid.Model().SetValue(2, 1, "50");
        grid.Model().SetValue(2, 2, "60");
        grid.resize(400, 200);
        grid.show();
        grid.SetExpressionEditor(&EditGridData);
    }

    CScopedFakeUiServices ui;
    CSGridWnd grid;
};

TEST_F(GridExpressionEditorTest, EvaluateCommandFillsTheSelection) {
    grid.SelectRange(CGridRange::Cells(1, 2, 2, 2));
    Seen seen;
    // The expression is worked out for each row with the values held before the change: 500 + 400
    // = 900 and 50 + 60 = 110, although column 2 is also the target.
    AnswerDialog("$1 + $2", &seen);
    grid.OnEvaluateExpression();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Input Expression for Selected Cells");
    EXPECT_EQ(grid.GetValueRowCol(1, 2), "900");
    EXPECT_EQ(grid.GetValueRowCol(2, 2), "110");
}

TEST_F(GridExpressionEditorTest, FormatCommandHasItsOwnTitle) {
    grid.SelectRange(CGridRange::Cells(1, 3, 2, 3));
    Seen seen;
    // $1 and $2 give the row's cells as text and $N gives the row number, so row 2 becomes "50x60
    // #2".
    AnswerDialog("$1x$2 #$N", &seen);
    grid.OnFormatExpression();
    EXPECT_EQ(seen.title, "Edit String Expression");
    EXPECT_EQ(grid.GetValueRowCol(1, 3), "500x400 #1");
    EXPECT_EQ(grid.GetValueRowCol(2, 3), "50x60 #2");
}

TEST_F(GridExpressionEditorTest, CancelChangesNothing) {
    grid.SelectRange(CGridRange::Cell(1, 1));
    Seen seen;
    AnswerDialog(QString(), &seen);
    grid.OnEvaluateExpression();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "500");
}

TEST_F(GridExpressionEditorTest, ColumnWithoutTheCommandShowsTheMessageAndNoDialog) {
    // One column without the command is enough to refuse the whole selection. No answer is queued,
    // as no dialog may open.
    grid.SelectRange(CGridRange::Cells(1, 2, 1, 3));
    grid.OnEvaluateExpression();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(
        ui->messages[0].text.startsWith("Modification is only supported in columns where number is input."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
