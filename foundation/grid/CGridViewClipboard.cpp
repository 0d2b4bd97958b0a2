// The kit's clipboard work of CGridView: copy, cut, paste, clear and fill.
#include "foundation/grid/CGridControl.h"
#include "foundation/grid/CGridView.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// Makes one entry per row of clipboard text, for PasteText. Both kinds of line end are taken:
// "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece, and ends as "a" and "b".
QStringList SplitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // Only one trailing empty entry goes, the one left by the last line end, so a blank line
    // before it still counts as a row. An empty text ends as an empty list, which PasteText
    // refuses.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

QString CGridView::CopyText(const CGridRange& range) const {
    const CGridRange c = range.Clipped(GetRowCount(), GetColCount());
    QString out;
    // Row 0 holds the headings; it and column 0 stay out of the text even when the range takes
    // them in.
    for (int r = std::max(c.top, 1); r <= c.bottom; ++r) {
        QStringList cells;
        for (int col = std::max(c.left, 1); col <= c.right; ++col) {
            // Hidden columns are left out with no empty field in their place. PasteText steps over
            // them in the same way, so the fields keep lining up. isColumnHidden counts from 0,
            // the grid's columns from 1.
            if (isColumnHidden(col - 1))
                continue;
            const EGridControl control = m_model->GetStyle(r, col).GetControl();
            // Check boxes copy their stored 1 / 0; everything else what it shows.
            cells << (IsCheckBoxControl(control) ? m_model->GetValue(r, col)
                                                 : m_model->GetDisplayText(r, col));
        }
        out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

bool CGridView::CopyCells() {
    // The open editor's text is stored first so that the copy has it; if it cannot be stored, the
    // clipboard is left alone.
    if (!StoreCurrentCell())
        return false;
    const CGridRangeList ranges = GetSelectedRanges(true);
    if (ranges.empty())
        return false;
    QGuiApplication::clipboard()->setText(CopyText(ranges.front()));
    return true;
}

bool CGridView::CutCells() {
    if (!CopyCells())
        return false;
    return ClearCells();
}

bool CGridView::PasteCells() {
    return PasteText(QGuiApplication::clipboard()->text());
}

bool CGridView::PasteText(const QString& text) {
    if (m_readOnly || !StoreCurrentCell())
        return false;
    const QStringList lines = SplitLines(text);
    if (lines.isEmpty())
        return false;
    int row = 1, col = 1;
    // The paste starts at the top left of the first selected range, else at the current cell, else
    // at row 1, column 1.
    const CGridRangeList ranges = GetSelectedRanges(false);
    if (!ranges.empty()) {
        row = std::max(ranges.front().top, 1);
        col = std::max(ranges.front().left, 1);
    } else if (!GetCurrentCell(row, col)) {
        row = 1;
        col = 1;
    }
    if (GetColCount() < 1)
        return false;
    // Four lines pasted at row 3 want row 6. In a table of 5 rows extra is then 1: with a row
    // limit of 1 or more a row is added and lastRow is 6; with a limit of 0 lastRow stays 5 and
    // the fourth line is dropped.
    const long long lastWanted = static_cast<long long>(row) + lines.size() - 1;
    const long long extra = std::max(0LL, lastWanted - GetRowCount());
    const int added = int(std::min<long long>(extra, std::max(m_pasteRowLimit, 0)));
    BeginTransaction(QStringLiteral("Paste"));
    if (added > 0)
        SetRowCount(GetRowCount() + added);
    // Never beyond the row count, so it fits an int.
    const int lastRow = static_cast<int>(std::min<long long>(lastWanted, GetRowCount()));
    for (int r = row; r <= lastRow; ++r) {
        const QStringList cells = lines[r - row].split(QLatin1Char('\t'));
        int c = col;
        for (const QString& cellText : cells) {
            while (c <= GetColCount() && isColumnHidden(c - 1))
                ++c;
            if (c > GetColCount())
                break; // a paste never adds columns
            // A read-only cell uses up its text: the column still advances, so the texts after it
            // keep their places.
            if (!IsCellUserReadOnly(r, c)) {
                const CGridStyle style = m_model->GetStyle(r, c);
                QString value = cellText;
                m_controls->Get(style.GetControl()).ConvertControlTextToValue(value, style);
                m_model->SetValue(r, c, value);
            }
            ++c;
        }
    }
    CommitTransaction();
    Redraw();
    return true;
}

bool CGridView::ClearCells() {
    if (m_readOnly || !StoreCurrentCell())
        return false;
    const CGridRangeList ranges = GetSelectedRanges(true);
    if (ranges.empty())
        return false;
    BeginTransaction(QStringLiteral("Clear"));
    for (const CGridRange& range : ranges) {
        const CGridRange c = range.Clipped(GetRowCount(), GetColCount());
        for (int r = std::max(c.top, 1); r <= c.bottom; ++r)
            for (int col = std::max(c.left, 1); col <= c.right; ++col)
                if (!IsCellUserReadOnly(r, col) && !m_model->GetValue(r, col).isEmpty())
                    m_model->SetValue(r, col, QString());
    }
    CommitTransaction();
    return true;
}

bool CGridView::FillCells(const CGridRange& source, const CGridRange& target) {
    if (m_readOnly || !StoreCurrentCell())
        return false;
    const bool done = OnFillCells(source, target);
    // Runs whatever OnFillCells returned, so an override hears of the end of a fill that changed
    // nothing too.
    OnFillDone();
    return done;
}

bool CGridView::OnFillCells(const CGridRange& source, const CGridRange& target) {
    const CGridRange s = source.Clipped(GetRowCount(), GetColCount());
    const CGridRange t = target.Clipped(GetRowCount(), GetColCount());
    if (!s.IsValid() || !t.IsValid())
        return false;
    BeginTransaction(QStringLiteral("Fill"));
    // Down a column: each column's first source value; across a row: each row's.
    const bool down = t.top > s.bottom || t.bottom < s.top;
    for (int r = std::max(t.top, 1); r <= t.bottom; ++r) {
        for (int c = std::max(t.left, 1); c <= t.right; ++c) {
            if (IsCellUserReadOnly(r, c))
                continue;
            // With source rows 2 to 3 and target rows 4 to 8, down is true and sr is 2 throughout,
            // so row 3 is not used.
            const int sr = down ? s.top : r, sc = down ? c : s.left;
            // The style is the target's: its control decides which source text is taken and how
            // that becomes a value.
            const CGridStyle style = m_model->GetStyle(r, c);
            // The source text as shown, converted as typed text is.
            QString value = IsCheckBoxControl(style.GetControl()) ? m_model->GetValue(sr, sc)
                                                                  : m_model->GetDisplayText(sr, sc);
            m_controls->Get(style.GetControl()).ConvertControlTextToValue(value, style);
            m_model->SetValue(r, c, value);
        }
    }
    CommitTransaction();
    return true;
}
