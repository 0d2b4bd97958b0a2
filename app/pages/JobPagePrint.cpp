#include "app/pages/JobPagePrint.h"

#include "app/pages/CDetailsPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CPagePrinter.h"
#include "app/pages/CSPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/numeric/DrawScale.h"
#include "model/CAnulexDoc.h"
#include "model/CLayout.h"
#include "model/CStock.h"
#include "output/dialogs/PatternMapping.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>

namespace {

// The share of the page's height the layout drawing of the Details page takes.
constexpr double kDrawingShare = 0.55;

// Tries the field types in turn, since a form's field is known only as a QWidget. Any other widget
// yields an empty text, so its caption is printed without a value.
QString FieldText(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* date = qobject_cast<const QDateEdit*>(field))
        return date->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(field))
        return text->toPlainText();
    return {};
}

// A cell as the page shows it: the grid's own text for it (a unit-valued
// cell in the unit and precision of the moment), the text being typed into
// the cell in edit, a check box as a check box, placed as on screen.
CPrintCell CellFromGrid(const CSGridWnd& grid, int row, int col) {
    const CGridModel& model = grid.Model();
    const QModelIndex index = model.IndexOf(row, col);
    CPrintCell cell;
    const QVariant align = model.data(index, Qt::TextAlignmentRole);
    if (align.isValid())
        cell.align = Qt::Alignment(align.toInt());
    const CGridStyle style = model.GetStyle(row, col);
    if (IsCheckBoxControl(style.GetControl())) {
        cell.check = model.data(index, Qt::CheckStateRole).toInt() == Qt::Checked
                         ? CPrintCell::ECheck::Checked
                         : CPrintCell::ECheck::Unchecked;
        return cell;
    }
    int currentRow = 0, currentCol = 0;
    QString editing;
    if (grid.GetCurrentCell(currentRow, currentCol) && currentRow == row && currentCol == col &&
        grid.GetEditorText(editing))
        cell.text = editing;
    else if (style.GetControl() == EGridControl::PushButton)
        cell.text = style.GetValue();
    else
        cell.text = grid.GetControlText(row, col);
    return cell;
}

// The visible columns and the rows that hold anything, with the headings of
// row 0 and the columns' widths on screen.
CPrintTable TableFromGrid(const CSGridWnd& grid) {
    CPrintTable table;
    QList<int> columns;
    for (int c = 1; c <= grid.GetColCount(); ++c) {
        if (grid.IsColHidden(c))
            continue;
        columns << c;
        table.headings << grid.GetValueRowCol(0, c);
        table.widths << std::max(1, grid.GetColWidth(c));
    }
    for (int r = 1; r <= grid.GetRowCount(); ++r) {
        QList<CPrintCell> row;
        bool any = false;
        for (int c : columns) {
            row << CellFromGrid(grid, r, c);
            any = any || !row.back().text.trimmed().isEmpty();
        }
        if (any)
            table.rows << row;
    }
    return table;
}

// The caption and field of every row of the page's forms, and the checked
// choice of each group of radio buttons, in the order they were laid out.
QList<QPair<QString, QString>> FormValues(const QWidget& page) {
    QList<QPair<QString, QString>> values;
    for (const QFormLayout* form : page.findChildren<QFormLayout*>()) {
        for (int r = 0; r < form->rowCount(); ++r) {
            const QLayoutItem* label = form->itemAt(r, QFormLayout::LabelRole);
            const QLayoutItem* field = form->itemAt(r, QFormLayout::FieldRole);
            const auto* caption = label ? qobject_cast<const QLabel*>(label->widget()) : nullptr;
            // isHidden tests whether the field itself was hidden, not whether it is on screen now,
            // so fields inside a parent that is not shown still print. Rows whose field is a
            // nested layout have no widget and are passed over.
            if (caption && field && field->widget() && !field->widget()->isHidden())
                values.append({caption->text().trimmed(), FieldText(field->widget())});
        }
    }
    for (const QRadioButton* radio : page.findChildren<QRadioButton*>()) {
        if (!radio->isChecked())
            continue;
        // The group's title serves as caption, which needs the radio button to sit directly in the
        // QGroupBox; with another parent the caption is empty.
        const auto* box = qobject_cast<const QGroupBox*>(radio->parentWidget());
        values.append({box ? box->title() : QString(), radio->text()});
    }
    return values;
}

// The rows of the page's grid layouts that hold a caption and then a field.
QList<QPair<QString, QString>> GridValues(const QWidget& page) {
    QList<QPair<QString, QString>> values;
    for (const QGridLayout* grid : page.findChildren<QGridLayout*>()) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Looks at columns 0 and 1 only. itemAtPosition gives null for an empty cell, and both
            // casts must succeed, so a row with a label beside anything but a line edit is
            // skipped.
            const QLayoutItem* first = grid->itemAtPosition(r, 0);
            const QLayoutItem* second = grid->itemAtPosition(r, 1);
            const auto* caption = first ? qobject_cast<const QLabel*>(first->widget()) : nullptr;
            const auto* field = second ? qobject_cast<const QLineEdit*>(second->widget()) : nullptr;
            if (caption && field && !field->isHidden())
                values.append({caption->text().trimmed(), field->text()});
        }
    }
    return values;
}

void PrintGrids(CPagePrinter& out, const QWidget& page) {
    for (const CSGridWnd* grid : page.findChildren<CSGridWnd*>())
        out.Table(TableFromGrid(*grid));
}

// The totals as the page lays them out: the counts, then the areas and
// weights under the page's own captions (which name the units of the moment),
// then the three tables with the part totals under theirs.
void PrintSummary(CPagePrinter& out, const CSummaryPage& page) {
    using F = CSummaryPage;
    auto field = [&page](F::Field f) { return page.TotalField(f)->text(); };
    out.Values({{QStringLiteral("Number Of Sheet"), field(F::kSheets)},
                {QStringLiteral("Overall Utilization %"), field(F::kUtilization)}});
    CPrintTable amounts;
    amounts.headings = {QString(), page.AreaCaption()->text(), page.WeightCaption()->text()};
    amounts.widths = {1, 1, 1};
    const char* rows[] = {"Stock", "Parts", "Scrap"};
    for (int i = 0; i < 3; ++i) {
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        amounts.rows << QList<CPrintCell>{CPrintCell(QString::fromLatin1(rows[i])),
                                          CPrintCell(field(F::Field(F::kStockArea + i)), right),
                                          CPrintCell(field(F::Field(F::kStockWeight + i)), right)};
    }
    out.Table(amounts);
    out.Line(QStringLiteral("Summary Of Layout"));
    out.Table(TableFromGrid(*page.LayoutGrid()));
    out.Line(QStringLiteral("Summary Of Rings"));
    out.Table(TableFromGrid(*page.RingGrid()));
    out.Values(
        {{QStringLiteral("Total"), field(F::kPartsCut) + QStringLiteral("    ") + field(F::kPartsLeft)}});
    out.Line(QStringLiteral("Summary Of Stock"));
    out.Table(TableFromGrid(*page.StockGrid()));
}

// The layout drawn by the program's layout drawing, fitted into the box.
void DrawLayoutInto(QPainter& painter, const QRectF& box, const CLayout& layout,
                    const CDrawSettings& settings) {
    // The mapping below is computed from the plate's length and width, so a layout without a plate
    // draws nothing.
    const CStock* stock = layout.GetStock();
    if (!stock)
        return;
    // The drawing scale is shared state outside this function, so it is set here before the font
    // and mapping rather than taken as the last drawing left it.
    SetDrawScale(1.0);
    QFont font = painter.font();
    font.setPixelSize(7);
    painter.setFont(font);
    CPainterDc dc(painter, 0xFFFFFF);
    dc.SetMapMode(CPainterDc::MapMode::Isotropic);
    const QRect client = box.toRect();
    // Works out the window and viewport that fit the plate into the box at zoom 1.0 with no
    // offset. All four settings must reach the dc before DrawLayout, which then draws through this
    // mapping.
    const CPatternMapping m = ComputePatternMapping(
        stock->GetLength(), stock->GetWidth(),
        CDcRect{client.left(), client.top(), client.width(), client.height()}, 1.0, 0, 0);
    dc.SetWindowExt(m.windowExt.x, m.windowExt.y);
    dc.SetViewportExt(m.viewportExt.x, m.viewportExt.y);
    dc.SetViewportOrg(m.viewportOrg.x, m.viewportOrg.y);
    dc.SetWindowOrg(m.windowOrg.x, m.windowOrg.y);
    // DrawLayout needs somewhere to put its tips; paper has no use for them, so they are dropped
    // on return.
    CInfoTipArray tips;
    DrawLayout(layout, dc, settings, tips, false);
}

void PrintDetails(CPagePrinter& out, const CDetailsPage& page) {
    out.Line(QStringLiteral("Layout %1 %2    %3    %4")
                 .arg(page.NumberEdit()->text(), page.CaptionLabel()->text(), page.PlateLabel()->text(),
                      page.CutLabel()->text()));
    out.Values(GridValues(page));
    if (const CLayout* layout = page.GetCurrentLayout()) {
        const CDrawSettings& settings = page.DrawSettings();
        out.Picture(out.GetPageHeight() * kDrawingShare, [&](QPainter& painter, const QRectF& box) {
            DrawLayoutInto(painter, box, *layout, settings);
        });
    }
    out.Line(QStringLiteral("Rings in layout :"));
    out.Table(TableFromGrid(*page.PartsGrid()));
}

} // namespace

int PrintJobPage(CJobView& view, const QString& jobTitle, QPagedPaintDevice& device) {
    CSSheet& sheet = view.GetSheet();
    CSPage* page = sheet.GetActivePage();
    QPainter painter;
    // Without an active page, or when the device cannot be opened for painting, nothing is printed
    // and the result is 0, which PrintJobView reports as not printed.
    if (!page || !painter.begin(&device))
        return 0;
    CPagePrinter out(painter, device);
    out.Heading(jobTitle + QStringLiteral(" - ") + sheet.TabBar().tabToolTip(sheet.GetActiveIndex()));
    switch (sheet.GetActiveIndex()) {
    case CSSheet::kSetting:
        out.Values(FormValues(*page));
        break;
    case CSSheet::kSummary:
        // The cast is unchecked: it holds only as long as the page at index kSummary is a
        // CSummaryPage. The same goes for kDetails and CDetailsPage below.
        PrintSummary(out, *static_cast<CSummaryPage*>(page));
        break;
    case CSSheet::kDetails:
        PrintDetails(out, *static_cast<CDetailsPage*>(page));
        break;
    // Every other page prints its form fields first and then each of its grids.
    default:
        out.Values(FormValues(*page));
        PrintGrids(out, *page);
        break;
    }
    painter.end();
    return out.GetPageCount();
}
