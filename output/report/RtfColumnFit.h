#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QFontMetricsF;

// What a table cell needs so that LibreOffice and Word never break a number
// or a word inside it: the text's widest unbreakable piece in the table font
// (Times New Roman 10 pt, bold in header rows) plus the cell's gaps and
// borders, in twips.
class CRtfCellMeasure {
public:
    // The two gaps of \trgaph108, both cell borders and room for rounding.
    static constexpr int kCellPadding = 2 * 108 + 2 * 15 + 40;

    CRtfCellMeasure();
    ~CRtfCellMeasure();
    CRtfCellMeasure(const CRtfCellMeasure&) = delete;
    CRtfCellMeasure& operator=(const CRtfCellMeasure&) = delete;

    // Width of the text on one line, in twips.
    int TextTwips(const QString& text, bool bold) const;
    // The twips a cell needs: its widest word, or with `whole` its whole text
    // (numbers with their units stay on one line); 0 for an empty cell.
    int NeededTwips(const QString& text, bool bold, bool whole) const;

private:
    const QFontMetricsF* Metrics(bool bold) const;

    mutable std::unique_ptr<QFontMetricsF> m_regular;
    mutable std::unique_ptr<QFontMetricsF> m_bold;
};

// Column widths in twips across `pageWidth`. Where every column's share of
// the page by its relative width is at least what it needs, the shares stand
// as they are (w x page / sum, truncated). Otherwise the columns that need
// more get what they need and the others share the rest by their relative
// widths, as long as that leaves each of them what it needs; when even the
// needs do not fit, every column gets its need scaled down to the page.
// Without any relative width the columns count as equal.
std::vector<int> FitColumnWidths(const std::vector<std::uint16_t>& relative, const std::vector<int>& needed,
                                 int pageWidth);
