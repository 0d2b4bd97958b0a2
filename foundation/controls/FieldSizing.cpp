/*
 * Turns character and column counts into pixel widths using the widget's own font, style and
 * frame. FieldWidthForChars is the common measure for single-line fields and notes boxes, which
 * makes equal character counts line up. For tables, a minimum width is computed from the headers
 * and recomputed whenever they signal a change.
 */
#include "foundation/controls/FieldSizing.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <algorithm>
#include <limits>

namespace {
int DigitsWidth(const QWidget& field, int chars) {
    return field.fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0')));
}
} // namespace

int FieldWidthForChars(const QWidget& field, int chars) {
    // The frame and text margins as the line edit style adds them to its text.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    int margins = 4; // the line edit's own horizontal text margin, both sides, given to every field alike
    if (const auto* edit = qobject_cast<const QLineEdit*>(&field)) {
        const QMargins m = edit->textMargins();
        margins += m.left() + m.right();
    }
    // The style adds the frame to this content size, so the result follows the platform's look.
    const QSize text(DigitsWidth(field, chars) + margins, field.fontMetrics().height());
    return field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &field).width();
}

void SetFieldChars(QWidget& field, int chars) {
    field.setFixedWidth(std::max(FieldWidthForChars(field, chars), field.minimumSizeHint().width()));
}

void SetNotesBox(QPlainTextEdit& box, int chars, int lines) {
    const QFontMetrics metrics = box.fontMetrics();
    // Frame and document margin count twice, for top and bottom: a frame of 1 and a margin of 4
    // add 10 pixels to the lines.
    const int frame = 2 * box.frameWidth() + 2 * static_cast<int>(box.document()->documentMargin());
    // As wide as a line edit of as many characters, so that it lines up with the text fields above it.
    box.setFixedSize(FieldWidthForChars(box, chars), metrics.lineSpacing() * lines + frame);
}

int TableWidthForColumns(const QTableView& table, int wanted) {
    const QHeaderView& header = *table.horizontalHeader();
    int columns = 0;
    // Hidden sections do not count towards the wanted number: with widths 50, hidden and 60, two
    // wanted columns give 110.
    for (int i = 0, shown = 0; i < header.count() && shown < wanted; ++i)
        if (!header.isSectionHidden(i)) {
            columns += header.sectionSize(i);
            ++shown;
        }
    const QHeaderView& rows = *table.verticalHeader();
    // isHidden is true only after an explicit hide, so the row headings are counted even before
    // the table is on screen.
    const int rowHeadings = rows.isHidden() ? 0 : std::max(rows.sizeHint().width(), rows.minimumWidth());
    const int scrollBar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    return columns + rowHeadings + 2 * table.frameWidth() + scrollBar;
}

void KeepColumnsInView(QTableView& table) {
    KeepColumnsInView(table, std::numeric_limits<int>::max());
}

void KeepColumnsInView(QTableView& table, int wanted) {
    // Capturing the table by reference is sound because the table is also the context object of
    // the connections, which end with it.
    auto fit = [&table, wanted] { table.setMinimumWidth(TableWidthForColumns(table, wanted)); };
    QHeaderView* header = table.horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, &table, fit);
    QObject::connect(header, &QHeaderView::sectionCountChanged, &table, fit);
    QObject::connect(table.verticalHeader(), &QHeaderView::geometriesChanged, &table, fit);
    // The signals report later changes only, so the present columns are fitted here.
    fit();
}
