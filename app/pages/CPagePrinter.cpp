/*
 * Lays out printed blocks one under another in points, with m_y as the running position the
 * drawing calls share. The constructor scales the painter, so later code can ignore the device's
 * resolution. A block asks Reserve for room, which may start a new page and set m_y back to 0,
 * then draws at m_y and moves it down. TableRow draws without asking, so Table tests the room
 * before each row and repeats the headings after a break.
 */
#include "app/pages/CPagePrinter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kCellPadding = 3.0;
constexpr double kGap = 6.0;

// The painter works in points, so a font is made smaller by the device's
// resolution: the painter's scale brings it back to its size in points, and
// its metrics on the device read in points.
QFont MakeFont(double points, bool bold, int dpi) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // At 1200 dpi an 8.5 point font is made 0.51 points: that is 8.5 device units, which the
    // painter's scale of 1200 / 72 enlarges to 8.5 points on paper.
    font.setPointSizeF(points * kPointsPerInch / dpi);
    font.setBold(bold);
    return font;
}

} // namespace

CPagePrinter::CPagePrinter(QPainter& painter, QPagedPaintDevice& device)
    : m_painter(painter), m_device(device), m_text(MakeFont(8.5, false, device.logicalDpiY())),
      m_bold(MakeFont(8.5, true, device.logicalDpiY())),
      m_heading(MakeFont(13.0, true, device.logicalDpiY())) {
    // Work in points whatever the device's resolution.
    const double sx = device.logicalDpiX() / kPointsPerInch;
    const double sy = device.logicalDpiY() / kPointsPerInch;
    m_painter.scale(sx, sy);
    m_width = device.width() / sx;
    m_height = device.height() / sy;
}

void CPagePrinter::Reserve(double height) {
    // At the top of a page nothing moves on: a block taller than the page would fit no better on
    // the next one and would leave a blank page behind.
    if (m_y > 0.0 && m_y + height > m_height)
        NewPage();
}

void CPagePrinter::NewPage() {
    m_device.newPage();
    ++m_pages;
    m_y = 0.0;
}

void CPagePrinter::Heading(const QString& text) {
    const double h = QFontMetricsF(m_heading, &m_device).height() + kGap;
    // Room for twice the height keeps a heading from standing alone at the foot of a page.
    Reserve(h * 2.0);
    m_painter.setFont(m_heading);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, m_width, h), Qt::AlignLeft | Qt::AlignTop, text);
    m_y += h;
}

void CPagePrinter::Line(const QString& text) {
    const double h = RowHeight();
    Reserve(h);
    m_painter.setFont(m_text);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, m_width, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    m_y += h;
}

void CPagePrinter::Values(const QList<QPair<QString, QString>>& values) {
    // The captions' column is as wide as the widest caption, within limits.
    const QFontMetricsF metrics(m_bold, &m_device);
    double widest = 0.0;
    for (const auto& value : values)
        widest = std::max(widest, metrics.horizontalAdvance(value.first));
    // On a page 500 wide the column lies between 125 and 300: a widest caption of 150 gives 162,
    // one of 400 gives 300 and is then cut with an ellipsis.
    const double captionWidth = std::clamp(widest + 2.0 * kGap, m_width * 0.25, m_width * 0.6);
    const double h = RowHeight();
    for (const auto& [caption, value] : values) {
        Reserve(h);
        m_painter.setPen(Qt::black);
        m_painter.setFont(m_bold);
        m_painter.drawText(QRectF(0, m_y, captionWidth - kGap, h), Qt::AlignLeft | Qt::AlignVCenter,
                           metrics.elidedText(caption, Qt::ElideRight, captionWidth - kGap));
        m_painter.setFont(m_text);
        m_painter.drawText(QRectF(captionWidth, m_y, m_width - captionWidth, h),
                           Qt::AlignLeft | Qt::AlignVCenter, value);
        m_y += h;
    }
    m_y += kGap;
}

double CPagePrinter::RowHeight() const {
    return QFontMetricsF(m_text, &m_device).height() + 2.0 * kCellPadding;
}

namespace {
// A check box prints as the ballot box it is, ticked or not.
QString CellText(const CPrintCell& cell) {
    switch (cell.check) {
    case CPrintCell::ECheck::Checked:
        return QString(QChar(0x2611));
    case CPrintCell::ECheck::Unchecked:
        return QString(QChar(0x2610));
    case CPrintCell::ECheck::None:
        break;
    }
    return cell.text;
}
} // namespace

void CPagePrinter::TableRow(const QList<CPrintCell>& cells, const QList<double>& widths, bool heading) {
    const double h = RowHeight();
    double x = 0.0;
    m_painter.setFont(heading ? m_bold : m_text);
    // The widths set the number of boxes, so a row with too few cells still prints its full grid,
    // and cells beyond the last width are left out.
    for (int c = 0; c < widths.size(); ++c) {
        const QRectF cell(x, m_y, widths[c], h);
        if (heading)
            m_painter.fillRect(cell, QColor(225, 228, 234));
        m_painter.setPen(QPen(Qt::black, 0.5));
        m_painter.drawRect(cell);
        const CPrintCell shown = c < cells.size() ? cells[c] : CPrintCell();
        const QRectF inner = cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
        const QFontMetricsF metrics(m_painter.font(), &m_device);
        // The page's horizontal placement, always centred in the row's height.
        const Qt::Alignment align = (shown.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        m_painter.drawText(inner, static_cast<int>(align.toInt()),
                           metrics.elidedText(CellText(shown), Qt::ElideRight, inner.width()));
        x += widths[c];
    }
    m_y += h;
}

void CPagePrinter::Table(const CPrintTable& table) {
    const int columns = int(table.headings.size());
    if (columns == 0)
        return;
    double total = 0.0;
    for (int c = 0; c < columns; ++c)
        total += std::max(1, c < table.widths.size() ? table.widths[c] : 1);
    QList<double> widths;
    // A missing width or one below 1 counts as 1, which also keeps total above zero. Three columns
    // with widths 2 and 0 on a page 400 wide become 200, 100 and 100.
    for (int c = 0; c < columns; ++c)
        widths << m_width * std::max(1, c < table.widths.size() ? table.widths[c] : 1) / total;
    const double h = RowHeight();
    // The headings and at least one row together.
    Reserve(2.0 * h);
    QList<CPrintCell> headings;
    for (const QString& heading : table.headings)
        headings << CPrintCell(heading);
    TableRow(headings, widths, true);
    for (const QList<CPrintCell>& row : table.rows) {
        if (m_y + h > m_height) {
            NewPage();
            TableRow(headings, widths, true);
        }
        TableRow(row, widths, false);
    }
    m_y += kGap;
}

void CPagePrinter::Picture(double height, const std::function<void(QPainter&, const QRectF&)>& paint) {
    // Capped at the page's height, so a picture of 900 on a page of 750 starts at the top of a
    // page and gets a box of 750.
    Reserve(std::min(height, m_height));
    const QRectF box(0, m_y, m_width, std::min(height, m_height - m_y));
    // Saving here and restoring below undoes the clip and whatever pen, font or transform paint
    // leaves behind, which the next block would otherwise inherit.
    m_painter.save();
    m_painter.setClipRect(box);
    paint(m_painter, box);
    m_painter.restore();
    m_y += box.height() + kGap;
}
