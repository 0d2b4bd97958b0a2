// Columns and row cells of the job report's tables.
#include "foundation/units/DecimalText.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/TextRoutines.h"
#include "model/CAnulexDoc.h"
#include "output/report/CJobReport.h"

namespace {

QString Number(long long value) {
    return QString::number(value);
}

// Utilisations with two decimals and a "." whatever the locale.
QString Percent(double value) {
    return FormatFixed(value, 0, 2);
}

// QStringList::value gives an empty string past the end, so exactly `count` cells are added
// whatever the record holds. With three custom names and one stored value, the row gets that value
// and two empty cells; values beyond `count` are dropped. Without this padding, cells added later
// would slide under the wrong captions.
void AppendCustomValues(QStringList& cells, const QStringList& values, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        cells.push_back(values.value(i));
}

} // namespace

// The material choice comes from the job for each table, while the margin mode is the caller's. A
// caller passes 0 when its rows carry no margin cells.
ExtraColumnsChoice CJobReport::ChoiceFor(const QStringList& customNames, int marginMode) const {
    ExtraColumnsChoice choice;
    choice.materialPerStock = m_doc.IsMaterialPerStock();
    choice.marginMode = marginMode;
    choice.customNames = customNames;
    return choice;
}

ReportColumns CJobReport::GetStockTableColumns() const {
    ReportColumns columns;
    columns.LoadFrom(kStockTableColumns);
    // The row builder GetStockReportRow tests the same margin mode and material flag. A change to
    // the extra columns here needs the matching change there, or captions and cells no longer line
    // up.
    AddStockExtraColumns(columns, ChoiceFor(m_inputs.stockCustomNames, m_doc.GetMarginMode()));
    return columns;
}

ReportColumns CJobReport::GetRingTableColumns() const {
    ReportColumns columns;
    columns.LoadFrom(kRingTableColumns);
    AddPartExtraColumns(columns, ChoiceFor(m_inputs.partCustomNames, 0));
    return columns;
}

ReportColumns CJobReport::GetDiscTableColumns() const {
    ReportColumns columns;
    columns.LoadFrom(kDiscTableColumns);
    AddPartExtraColumns(columns, ChoiceFor(m_inputs.partCustomNames, 0));
    return columns;
}

ReportColumns CJobReport::GetStockUsedTableColumns() const {
    ReportColumns columns;
    columns.LoadFrom(kStockUsedTableColumns);
    AddStockExtraColumns(columns, ChoiceFor(m_inputs.stockCustomNames, 0));
    return columns;
}

QStringList CJobReport::GetStockReportRow(int index) const {
    const CStock& stock = *m_doc.GetStockAt(index);
    // The result is dereferenced without a check, so `index` must name an existing plate.
    QStringList cells{stock.GetName(),
                      FormatLength(stock.GetLength()),
                      FormatLength(stock.GetWidth()),
                      Number(stock.GetQuantity()),
                      FormatArea(stock.GetUsableArea() * stock.GetQuantity()),
                      FormatWeight(m_doc.GetStockWeight(index))};
    if (m_doc.IsMaterialPerStock())
        cells << stock.GetMaterial() << FormatLength(stock.GetThickness());
    cells << stock.GetRemarks();
    // Mode 1 adds a single cell, taken from the left margin. Mode 4 adds four cells in the order
    // left, right, top, bottom, and other modes add none.
    if (m_doc.GetMarginMode() == 1) {
        cells << FormatLength(stock.GetLeftMargin());
    } else if (m_doc.GetMarginMode() == 4) {
        cells << FormatLength(stock.GetLeftMargin()) << FormatLength(stock.GetRightMargin())
              << FormatLength(stock.GetTopMargin()) << FormatLength(stock.GetBottomMargin());
    }
    AppendCustomValues(cells, stock.GetCustomValues(), m_inputs.stockCustomNames.size());
    return cells;
}

// Rings and discs are both read as CRing entries by the same index. `withInner` is the only
// difference between their rows: a disc row leaves out the inner diameter, which moves its later
// cells one place to the left.
QStringList CJobReport::PartCells(int index, bool withInner) const {
    const CRing& ring = *m_doc.GetRingAt(index);
    QStringList cells{ring.GetName(), FormatLength(ring.GetOuterDiameter())};
    if (withInner)
        cells << FormatLength(ring.GetInnerDiameter());
    cells << Number(ring.GetQuantity()) << FormatArea(ring.GetArea() * ring.GetQuantity())
          << FormatWeight(m_doc.GetRingWeight(index));
    if (m_doc.IsMaterialPerStock())
        cells << ring.GetMaterial() << FormatLength(ring.GetThickness());
    // Part rows put the custom values before the remarks, whereas the stock rows put them after.
    // The two orders must not be unified on one side only, because the columns are built
    // separately.
    AppendCustomValues(cells, ring.GetCustomValues(), m_inputs.partCustomNames.size());
    cells << ring.GetRemarks();
    return cells;
}

QStringList CJobReport::GetRingReportRow(int index) const {
    return PartCells(index, true);
}

QStringList CJobReport::GetDiscReportRow(int index) const {
    return PartCells(index, false);
}

// The header carries the stock table's custom columns after "Remarks", so
// the rows carry the plates' custom values there too.
QStringList CJobReport::GetStockUsedReportRow(int index) const {
    const CStock& stock = *m_doc.GetStockAt(index);
    QStringList cells{stock.GetName(), FormatLength(stock.GetLength()), FormatLength(stock.GetWidth()),
                      Number(stock.GetQuantity()), Number(stock.GetUsedQuantity())};
    if (m_doc.IsMaterialPerStock())
        cells << stock.GetMaterial() << FormatLength(stock.GetThickness());
    cells << stock.GetRemarks();
    AppendCustomValues(cells, stock.GetCustomValues(), m_inputs.stockCustomNames.size());
    return cells;
}

// Unlike PartCells, this row has no material, thickness or custom cells, whatever the job's
// settings are, so its length depends on `withInner` alone: seven cells with the inner diameter
// left out would be wrong; it is six without it and seven with it.
QStringList CJobReport::NestedCells(int index, bool withInner) const {
    const CRing& ring = *m_doc.GetRingAt(index);
    QStringList cells{ring.GetName(), FormatLength(ring.GetOuterDiameter())};
    if (withInner)
        cells << FormatLength(ring.GetInnerDiameter());
    // Plus binds tighter than the stream operator, so the pieces join into one cell: 8 nested out
    // of 10 asked for gives "8(10)".
    cells << Number(ring.GetNestedQuantity()) + QLatin1Char('(') + Number(ring.GetQuantity()) +
                 QLatin1Char(')')
          << FormatArea(ring.GetArea() * ring.GetQuantity()) << FormatWeight(m_doc.GetRingWeight(index))
          << ring.GetRemarks();
    return cells;
}

QStringList CJobReport::GetRingsNestedReportRow(int index) const {
    return NestedCells(index, true);
}

QStringList CJobReport::GetDiscsNestedReportRow(int index) const {
    return NestedCells(index, false);
}

QStringList CJobReport::GetLayoutSummaryReportRow(int index) const {
    const CLayout& layout = *m_doc.GetJob().GetResult().GetLayoutAt(index);
    const CStock* stock = layout.GetStock();
    // Layouts are indexed from 0 but numbered from 1 in the report. A layout without a plate keeps
    // its row and gets an empty name, so the cells after it stay in their columns.
    return {Number(index + 1),
            stock != nullptr ? stock->GetName() : QString(),
            Number(layout.GetTimesToCut()),
            Percent(layout.GetUtilization()),
            Number(layout.GetTotalPartCount()),
            layout.IsAccepted() ? QStringLiteral("1") : QStringLiteral("0")};
}

QString CJobReport::GetLayoutReportRows(const CLayout& layout) const {
    // Two spaces and a tab close each field, the last one included, so the optional cost field can
    // be left out without touching its neighbours.
    const QString end = QStringLiteral("  \t");
    const CStock* stock = layout.GetStock();
    QString text = QStringLiteral("Stock:") + (stock != nullptr ? stock->GetName() : QString()) + end;
    text += QStringLiteral("Qty:") + Number(layout.GetTimesToCut()) + end;
    text += QStringLiteral("Util %:") + Percent(layout.GetUtilization()) + end;
    if (m_doc.GetJob().GetStockCostFlag())
        text += QStringLiteral("Total Cost:") + FormatDoubleCompact(layout.GetTotalCost()) + end;
    text += QStringLiteral("Total No. Rings cut:") + Number(layout.GetTotalPartCount()) + end;
    return text;
}
