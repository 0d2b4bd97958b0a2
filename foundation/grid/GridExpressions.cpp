/*
 * Fills a range of cells from one expression text. GetExpressionRange picks and checks the range,
 * then FillRangeWithExpression finds once which columns the text names and handles the cells one
 * at a time. Evaluate mode gives those columns' numbers to a parser as variables, while format
 * mode pastes their texts into the expression. Both modes read the grid as it stands at that
 * moment, including cells filled earlier in the same run.
 */
#include "foundation/grid/GridExpressions.h"

#include "foundation/grid/CSGridWnd.h"
#include "foundation/grid/FormulaParser.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/util/CUiServices.h"

#include <algorithm>

namespace {

QString Token(int position) {
    return QStringLiteral("$%1").arg(position);
}

// The unit kind of a unit-valued cell, else null: such cells keep their
// value in the kind's base unit while the user reads and writes it in the
// chosen unit, so the expression must see the chosen unit.
CMeasureBase* UnitKindOf(const CSGridWnd& grid, int row, int col) {
    const CGridStyle style = grid.GetStyleRowCol(row, col);
    if (style.GetControl() != EGridControl::UnitVal)
        return nullptr;
    return FindMeasureKind(style.GetUserAttribute(kUnitKindAttribute));
}

// A referenced cell's number as the user sees it: unit-valued cells in the
// user's unit (from the stored value, so fractions of an inch are exact),
// others from the leading number of their shown text.
double ReferencedNumber(const CSGridWnd& grid, int row, int col) {
    if (const CMeasureBase* kind = UnitKindOf(grid, row, col))
        return kind->BaseToCurrentUnit(ParseDouble(grid.GetValueRowCol(row, col)));
    return ParseDouble(grid.GetControlText(row, col));
}

QString RowHeadingText(const CSGridWnd& grid, int row) {
    const QString shown = grid.GetControlText(row, 0);
    return shown.isEmpty() ? QString::number(row) : shown;
}

struct Substitution {
    QString token;
    QString text;
};

// Replaces the tokens in one pass, trying longer tokens first at each "$", so
// a substituted cell text is never itself searched for tokens.
QString SubstituteOnce(const QString& text, std::vector<Substitution> subs) {
    std::stable_sort(subs.begin(), subs.end(), [](const Substitution& a, const Substitution& b) {
        return a.token.size() > b.token.size();
    });
    // Output is built separately and never rescanned: if $1 stands for "$2" and $2 for "b", then
    // "$1$2" becomes "$2b", not "bb". A "$" that starts no known token is copied as it is.
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const Substitution* hit = nullptr;
        if (text[i] == '$')
            for (const Substitution& s : subs)
                if (text.mid(i, s.token.size()) == s.token) {
                    hit = &s;
                    break;
                }
        if (hit) {
            out += hit->text;
            i += hit->token.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool ColumnOffers(const CSGridWnd& grid, int col, EExpressionMode mode) {
    bool evaluate = false, format = false;
    grid.GetExpressionCommands(col, evaluate, format);
    return mode == EExpressionMode::Evaluate ? evaluate : format;
}

} // namespace

// Columns are walked from the right because the highest positions have the longest tokens. With
// three columns and the second hidden, column 3 is tried as "$2", column 1 as "$1" and column 0 as
// "$0"; the hidden column keeps kNoColumnToken.
void MarkColumnTokens(const CSGridWnd& grid, const QString& text, ColumnTokenMap& map) {
    const int cols = grid.GetColCount();
    map.assign(std::size_t(cols) + 1, kNoColumnToken);
    int visible = 0;
    for (int c = 1; c <= cols; ++c)
        visible += grid.IsColHidden(c) ? 0 : 1;
    QString work = text;
    int position = visible;
    for (int c = cols; c >= 0; --c) {
        if (c > 0 && grid.IsColHidden(c))
            continue;
        const QString token = Token(position);
        if (work.contains(token)) {
            // A token found is taken out of the working copy, otherwise "$12" would be found again
            // as "$1" further on.
            work.remove(token);
            map[std::size_t(c)] = std::uint16_t(position);
        }
        --position;
    }
}

bool EvaluateExpression(CSGridWnd& grid, int row, int col, const QString& text, const ColumnTokenMap& map,
                        QString* error) {
    // Creating the parser empties the shared variable table, so no value of the previous cell is
    // left for this one.
    std::unique_ptr<CFormulaParser> parser = CreateFormulaParser();
    for (std::size_t i = 0; i < map.size(); ++i) {
        const int p = map[i];
        if (p == kNoColumnToken)
            continue;
        // The index i is the real column and p the position the user typed. With column 2 hidden,
        // "$2" is variable V2 but reads column 3.
        const double value = p == 0 ? double(row) : ReferencedNumber(grid, row, int(i));
        SetFormulaVariable(*parser, QStringLiteral("V%1").arg(p), value);
    }
    const CMeasureBase* kind = UnitKindOf(grid, row, col);
    double own = ParseDouble(grid.GetValueRowCol(row, col));
    // The cell's own number goes in, and the result comes back, in the user's unit. If the base
    // unit is mm and the user works in inches, a stored 25.4 gives VX = 1, "VX*2" gives 2, and
    // 50.8 is stored.
    if (kind)
        own = kind->BaseToCurrentUnit(own);
    SetFormulaVariable(*parser, QStringLiteral("VX"), own);
    double result = 0.0;
    if (!EvaluateFormula(*parser, text, result, error))
        return false;
    if (kind)
        result = kind->CurrentUnitToBase(result);
    QString stored;
    FormatDecimalTo(result, stored, 3, 1);
    // A number the cell refuses when typed is refused when computed.
    const QString problem = grid.GetNumberLimitProblem(row, col, stored);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    grid.SetValueRange(CGridRange::Cell(row, col), stored);
    return true;
}

void ApplyFormatExpression(CSGridWnd& grid, int row, int col, const QString& text,
                           const ColumnTokenMap& map) {
    std::vector<Substitution> subs;
    for (std::size_t i = 0; i < map.size(); ++i) {
        const int p = map[i];
        if (p == kNoColumnToken)
            continue;
        subs.push_back({Token(p), i == 0 ? RowHeadingText(grid, row) : grid.GetControlText(row, int(i))});
    }
    subs.push_back({QStringLiteral("$N"), QString::number(row)});
    // "$X" inserts the stored value, whereas the column tokens insert the text as shown.
    subs.push_back({QStringLiteral("$X"), grid.GetValueRowCol(row, col)});
    grid.SetValueRange(CGridRange::Cell(row, col), SubstituteOnce(text, subs));
}

bool GetExpressionRange(CSGridWnd& grid, EExpressionMode mode, CGridRange& range) {
    const CGridRangeList ranges = grid.GetSelectedRanges(true);
    if (ranges.empty())
        return false;
    // Whole-column selections have an open bottom of kGridRangeOpen, so they must be cut before
    // anything loops over them. Column 2 of a five-row table becomes rows 0 to 5, then 1 to 5 once
    // the heading is left out. In a table without rows, top 1 lies below bottom 0 and the range is
    // refused.
    range = ranges.front().Clipped(grid.GetRowCount(), grid.GetColCount());
    range.top = std::max(range.top, 1);
    range.left = std::max(range.left, 1);
    if (!range.IsValid())
        return false;
    for (int c = range.left; c <= range.right; ++c) {
        if (!ColumnOffers(grid, c, mode)) {
            ShowMessageBox(
                QStringLiteral("Modification is only supported in columns where number is input. "
                               "Selection includes columns where modification is not supported. "));
            return false;
        }
    }
    return true;
}

bool FillRangeWithExpression(CSGridWnd& grid, const CGridRange& range, EExpressionMode mode,
                             const QString& text) {
    ColumnTokenMap map;
    // The tokens must be looked up before the "$" signs are replaced, as the search is for "$".
    // For the parser, "$2*$X" then becomes "V2*VX".
    MarkColumnTokens(grid, text, map);
    QString expression = text;
    if (mode == EExpressionMode::Evaluate)
        expression.replace('$', 'V');
    std::vector<QString> before;
    for (int c = range.left; c <= range.right; ++c)
        for (int r = range.top; r <= range.bottom; ++r)
            before.push_back(grid.GetValueRowCol(r, c));

    grid.BeginTransaction(QStringLiteral("EditData"));
    QString error;
    bool ok = true;
    // A column filled earlier feeds later ones: with columns 2 and 3 selected and "$2+1" as text,
    // a plain 5 in column 2 becomes 6, and column 3 then gets 7.
    for (int c = range.left; c <= range.right && ok; ++c) {
        for (int r = range.top; r <= range.bottom && ok; ++r) {
            if (mode == EExpressionMode::Evaluate)
                ok = EvaluateExpression(grid, r, c, expression, map, &error);
            else
                ApplyFormatExpression(grid, r, c, expression, map);
        }
    }
    if (!ok) {
        // Cells filled before the failing one go back, so a failed command
        // leaves the table as it was.
        std::size_t i = 0;
        // This must walk the cells in the order in which they were saved, as the counter alone
        // pairs a cell with its old value. It moves on for unchanged cells too, which are not
        // written again.
        for (int c = range.left; c <= range.right; ++c)
            for (int r = range.top; r <= range.bottom; ++r)
                if (grid.GetValueRowCol(r, c) != before[i++])
                    grid.SetValueRange(CGridRange::Cell(r, c), before[i - 1]);
    }
    // Reached on success and failure alike, so the transaction is closed before a message box can
    // open.
    grid.CommitTransaction();
    grid.Redraw();
    if (!ok) {
        ShowMessageBox(QStringLiteral("The expression cannot be evaluated:\n%1").arg(error), MsgButtons::Ok,
                       MsgIcon::Warning);
        return false;
    }
    grid.Notify(EGridNotify::CellModified);
    return true;
}
