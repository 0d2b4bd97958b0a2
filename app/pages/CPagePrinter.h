#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// One printed cell: its text, placed as on screen, or a check box.
struct CPrintCell {
    enum class ECheck { None, Unchecked, Checked };
    QString text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    ECheck check = ECheck::None;

    CPrintCell() = default;
    CPrintCell(const QString& t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) : text(t), align(a) {}
};

// A table to print: its headings, its rows of cells and the relative width
// of each column.
struct CPrintTable {
    QStringList headings;
    QList<QList<CPrintCell>> rows;
    QList<int> widths;
};

// Lays printed matter down the pages of a paged device from top to bottom:
// headings, lines, caption and value pairs, tables (cut between rows, their
// headings repeated at the top of every page they run onto) and pictures in
// a box of their own. Coordinates are points (1/72 inch) inside the page's
// printable area.
class CPagePrinter {
public:
    CPagePrinter(QPainter& painter, QPagedPaintDevice& device);

    void Heading(const QString& text);
    void Line(const QString& text);
    // One caption and value per row, captions in one column.
    void Values(const QList<QPair<QString, QString>>& values);
    void Table(const CPrintTable& table);
    // A box of the given height, as wide as the page (the rest of this page
    // when it is taller than that); `paint` draws into it.
    void Picture(double height, const std::function<void(QPainter&, const QRectF&)>& paint);

    int GetPageCount() const { return m_pages; }
    double GetPageHeight() const { return m_height; }

private:
    // Starts a new page when less than `height` is left on this one.
    void Reserve(double height);
    void NewPage();
    void TableRow(const QList<CPrintCell>& cells, const QList<double>& widths, bool heading);
    double RowHeight() const;

    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    QFont m_text;
    QFont m_bold;
    QFont m_heading;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_y = 0.0;
    int m_pages = 1;
};
