#pragma once

#include "foundation/grid/CSGridWnd.h"
#include "support/CFakeUiServices.h"
#include "support/CsvValueCases.h"

#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <gtest/gtest.h>

// Types each quantity of the CSV value cases into cell (row, col) through its
// editor and leaves it with Tab, as a user would. A value the CSV import
// refuses (one above `max` too) is refused with the import's message for the
// field `heading` and stays in the editor until Escape; any other is stored
// in the plain form the import stores. A table whose layout has its own text
// for counts below zero (`negativeMessage`) shows that one for them. The cell
// ends holding the last value taken, which is returned.
inline QString ExpectTypedQuantitiesCheckedAsImported(CSGridWnd& grid, int row, int col, std::int64_t max,
                                                      const QString& heading, CFakeUiServices& ui,
                                                      const QString& negativeMessage = QString()) {
    for (const CCsvValueCase& c : CsvValueCases()) {
        // An emptied cell is no typing fault: the page's own checks judge it
        // when the page is left.
        if (c.field != CsvCaseField::Quantity || c.empty)
            continue;
        SCOPED_TRACE(c.value.toStdString());
        const QString before = grid.GetValueRowCol(row, col);
        ui.messages.clear();
        EXPECT_TRUE(grid.SetCurrentCell(row, col));
        grid.setFocus();
        grid.edit(grid.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
        if (!editor) {
            ADD_FAILURE() << "no editor";
            continue;
        }
        editor->setText(c.value);
        QTest::keyClick(editor, Qt::Key_Tab);
        const bool refused = c.stored.isEmpty() || (c.overUint16 && max < 65536);
        if (!refused) {
            EXPECT_TRUE(ui.MessageTexts().isEmpty()) << ui.MessageTexts().join('|').toStdString();
            EXPECT_FALSE(grid.IsEditing());
            EXPECT_EQ(grid.GetValueRowCol(row, col), c.stored);
            continue;
        }
        const bool negative = !negativeMessage.isEmpty() && c.value.trimmed().toDouble() < 0;
        EXPECT_EQ(ui.MessageTexts(),
                  QStringList{negative ? negativeMessage
                                       : QStringLiteral("%1 \"%2\" is not a whole number from 0 to %3")
                                             .arg(heading, c.value.trimmed(), QString::number(max))});
        EXPECT_TRUE(grid.IsEditing());
        EXPECT_EQ(grid.CurrentEditor(), editor);
        EXPECT_EQ(editor->text(), c.value);
        EXPECT_EQ(grid.GetValueRowCol(row, col), before);
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(grid.GetValueRowCol(row, col), before);
    }
    ui.messages.clear();
    return grid.GetValueRowCol(row, col);
}
