#include "GridTestApp.h"
#include "foundation/grid/GridExpressions.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/NumberLimits.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The three kinds of number column a page has: a length in the user's unit
// (OD), a length in millimetres typed as a plain number (a plate's
// thickness) and a number that may be any finite one (a cost).
enum EColumn { kUnitLength = 1, kPlainLength = 2, kAnyNumber = 3 };

enum class EOutcome { Taken, MoreThan, LessThan, NotANumber };

struct LimitCase {
    const char* text;
    EOutcome length; // in both length columns
    EOutcome any;    // in the any-number column
};

const LimitCase kCases[] = {
    {"100000000", EOutcome::Taken, EOutcome::Taken},
    {"-100000000", EOutcome::Taken, EOutcome::Taken},
    {"1e9", EOutcome::MoreThan, EOutcome::Taken},
    {"1e308", EOutcome::MoreThan, EOutcome::Taken},
    {"-1e9", EOutcome::LessThan, EOutcome::Taken},
    {"inf", EOutcome::NotANumber, EOutcome::NotANumber},
    {"nan", EOutcome::NotANumber, EOutcome::NotANumber},
    {"1e999", EOutcome::NotANumber, EOutcome::NotANumber},
};

// The refused value as the message shows it: as typed, or (a unit cell, a
// computed number) in the cell's number form, named by its first 64
// characters.
QString Shown(const LimitCase& c, bool formatted) {
    const QString text = QString::fromLatin1(c.text);
    if (!formatted || IsNonFiniteNumberText(text))
        return text;
    const QString number = FormatDecimal(ParseDouble(text), 3, 1);
    return number.size() > 64 ? number.left(64) + QStringLiteral("...") : number;
}

QString Expected(EOutcome outcome, int col, const QString& shown) {
    const QString field = QStringLiteral("H%1 \"%2\"").arg(col).arg(shown);
    const QString limit = col == kUnitLength ? QStringLiteral("100000000 mm") : QStringLiteral("100000000");
    switch (outcome) {
    case EOutcome::MoreThan:
        return field + QStringLiteral(" is more than ") + limit;
    case EOutcome::LessThan:
        return field + QStringLiteral(" is less than -") + limit;
    case EOutcome::NotANumber:
        return field + QStringLiteral(" is not a number");
    default:
        return QString();
    }
}

class GridNumberLimitTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillGrid(m_grid, 2, 3);
        for (int c = 1; c <= 3; ++c)
            m_grid.Model().SetValue(1, c, QString());
        m_grid.SetColLength(kUnitLength);
        m_grid.SetColNumberLimit(kUnitLength, kMaxJobLength);
        m_grid.SetColNumberLimit(kPlainLength, kMaxJobLength);
        m_grid.SetColNumberLimit(kAnyNumber, kAnyFiniteNumber);
        for (int c = 1; c <= 3; ++c)
            m_grid.EnableExpressionCommands(c, true, false);
    }
    static EOutcome OutcomeIn(int col, const LimitCase& c) { return col == kAnyNumber ? c.any : c.length; }

    LengthUnit m_mm{QStringLiteral("mm"), 3, 1};
    CScopedFakeUiServices m_ui;
    CSGridWnd m_grid;
};

} // namespace

// Typed: the editor keeps the refused text and says why, as a refused
// count does.
TEST_F(GridNumberLimitTest, ATypedNumberBeyondTheLimitStaysInTheEditorWithTheReason) {
    for (int col : {kUnitLength, kPlainLength, kAnyNumber}) {
        for (const LimitCase& c : kCases) {
            SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(col));
            m_ui->messages.clear();
            const QString before = m_grid.GetValueRowCol(1, col);
            ASSERT_TRUE(m_grid.SetCurrentCell(1, col));
            m_grid.setFocus();
            m_grid.edit(m_grid.currentIndex());
            auto* editor = qobject_cast<QLineEdit*>(m_grid.CurrentEditor());
            ASSERT_NE(editor, nullptr);
            editor->setText(QString::fromLatin1(c.text));
            QTest::keyClick(editor, Qt::Key_Tab);
            const EOutcome outcome = OutcomeIn(col, c);
            if (outcome == EOutcome::Taken) {
                EXPECT_TRUE(m_ui->MessageTexts().isEmpty()) << m_ui->MessageTexts().join('|').toStdString();
                EXPECT_FALSE(m_grid.IsEditing());
                EXPECT_FALSE(m_grid.CheckColNumbers(col, false));
                continue;
            }
            EXPECT_EQ(m_ui->MessageTexts(),
                      QStringList{Expected(outcome, col, Shown(c, col == kUnitLength))});
            EXPECT_TRUE(m_grid.IsEditing());
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.text));
            EXPECT_EQ(m_grid.GetValueRowCol(1, col), before);
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_EQ(m_grid.GetValueRowCol(1, col), before);
        }
    }
}

// Pasted: the text reaches the cell unchecked, as a pasted count does; the
// column check the pages run on leaving refuses it and moves to the cell.
TEST_F(GridNumberLimitTest, APastedNumberBeyondTheLimitIsRefusedByTheColumnCheck) {
    for (int col : {kUnitLength, kPlainLength, kAnyNumber}) {
        for (const LimitCase& c : kCases) {
            SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(col));
            m_ui->messages.clear();
            m_grid.SetCurrentCell(2, col);
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
            ASSERT_TRUE(m_grid.PasteAddingRows());
            ASSERT_TRUE(m_grid.SetCurrentCell(1, 1));
            const EOutcome outcome = OutcomeIn(col, c);
            EXPECT_EQ(m_grid.CheckColNumbers(col, true), outcome != EOutcome::Taken);
            if (outcome == EOutcome::Taken) {
                EXPECT_TRUE(m_ui->MessageTexts().isEmpty()) << m_ui->MessageTexts().join('|').toStdString();
                continue;
            }
            EXPECT_EQ(m_ui->MessageTexts(),
                      QStringList{Expected(outcome, col, Shown(c, col == kUnitLength))});
            EXPECT_EQ(Current(m_grid), std::make_pair(2, col));
            // A cell the user cannot see is no fault the user could mend.
            m_grid.HideCols(col, col);
            EXPECT_FALSE(m_grid.CheckColNumbers(col, true));
            m_grid.HideCols(col, col, false);
        }
    }
}

// Computed: an expression's number is held to the cell's limit; the cells
// keep their values and the reason is shown.
TEST_F(GridNumberLimitTest, AComputedNumberBeyondTheLimitLeavesTheCellsAsTheyWere) {
    for (int col : {kUnitLength, kPlainLength, kAnyNumber}) {
        for (const LimitCase& c : kCases) {
            // No expression gives a number that is no finite double: the
            // parser refuses those itself.
            if (OutcomeIn(kUnitLength, c) == EOutcome::NotANumber)
                continue;
            SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(col));
            m_ui->messages.clear();
            m_grid.Model().SetValue(1, col, QStringLiteral("5"));
            m_grid.Model().SetValue(2, col, QStringLiteral("6"));
            const EOutcome outcome = OutcomeIn(col, c);
            EXPECT_EQ(FillRangeWithExpression(m_grid, CGridRange::Cells(1, col, 2, col),
                                              EExpressionMode::Evaluate, QString::fromLatin1(c.text)),
                      outcome == EOutcome::Taken);
            if (outcome == EOutcome::Taken) {
                EXPECT_TRUE(m_ui->MessageTexts().isEmpty()) << m_ui->MessageTexts().join('|').toStdString();
                EXPECT_FALSE(m_grid.CheckColNumbers(col, false));
                continue;
            }
            EXPECT_EQ(m_ui->MessageTexts(),
                      QStringList{QStringLiteral("The expression cannot be evaluated:\n") +
                                  Expected(outcome, col, Shown(c, true))});
            EXPECT_EQ(m_grid.GetValueRowCol(1, col), "5");
            EXPECT_EQ(m_grid.GetValueRowCol(2, col), "6");
        }
    }
}

// In inches a number can be too large for the conversion to millimetres:
// it is refused as beyond the bound, not stored as the 0 it would read as.
TEST_F(GridNumberLimitTest, ATypedLengthThatOverflowsInTheConversionIsRefused) {
    LengthUnit inch(QStringLiteral("inch"), 3, 1);
    m_ui->messages.clear();
    ASSERT_TRUE(m_grid.SetCurrentCell(1, kUnitLength));
    m_grid.setFocus();
    m_grid.edit(m_grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(m_grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("1e308"));
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(m_ui->MessageTexts().size(), 1);
    EXPECT_TRUE(m_ui->MessageTexts()[0].endsWith(" is more than 3937007.874 inch"))
        << m_ui->MessageTexts()[0].toStdString();
    EXPECT_TRUE(m_grid.IsEditing());
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(m_grid.GetValueRowCol(1, kUnitLength), "");
}
