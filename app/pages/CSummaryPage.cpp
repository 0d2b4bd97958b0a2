/*
 * Shows the cutting result as totals and three grids, for layouts, rings and stock plates.
 * OnInitDialog builds the widgets; DoDataExchange(false) then refreshes the page by calling
 * UpdateTotals, which reloads the figures from the document and refills the grids, and by writing
 * the figures into the fields. Grid events arrive in OnGridNotify: a row change in the layout or
 * ring grid highlights the related rows of the other, and a click in the confirm column writes the
 * accept flags back, recalculates and refreshes. Grid rows count from 1 while the document's
 * indices count from 0.
 */
#include "app/pages/CSummaryPage.h"

#include "app/pages/CJobView.h"
#include "app/pages/GridCellText.h"
#include "foundation/controls/FieldSizing.h"
#include "foundation/controls/UnitExchange.h"
#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "foundation/util/TextRoutines.h"
#include "inventory/JobInventory.h"
#include "model/CAnulexDoc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Cyan marks rows related to the current row of the other grid; the rest are repainted with
// kPlain, which wipes the highlight of the previous selection.
constexpr quint32 kHighlight = GridRgb(0, 255, 255);
constexpr quint32 kPlain = kGridReadOnlyGrey;
// Text colours of a ring's counts: the first while parts are still left to nest, the second once
// none are.
constexpr quint32 kLeftColour = GridRgb(255, 24, 24);
constexpr quint32 kNestedColour = GridRgb(128, 0, 128);
const QString kAreaCaption = QStringLiteral("Area [m²]");
const QString kWeightCaption = QStringLiteral("Weight (Kg)");

void SetRowTip(CSGridWnd& grid, int row, const QString& tip) {
    CGridStyle style;
    style.SetUserAttribute(kToolTipAttribute, tip);
    grid.SetStyleRange(CGridRange::Rows(row, row), style);
}

// Painting starts at column 1, so column 0 keeps its own look.
void SetRowInterior(CSGridWnd& grid, int row, quint32 colour) {
    CGridStyle style;
    style.SetInterior(colour);
    grid.SetStyleRange(CGridRange::Cells(row, 1, row, grid.GetColCount()), style);
}

void ShowNumber(QLineEdit& edit, double value, int decimals) {
    DDX_TextRounded(false, edit, value, decimals);
}
} // namespace

CSummaryPage::CSummaryPage(CSSheet& sheet)
    : CSPage(QStringLiteral("Summary"), QStringLiteral("Summary Details"), sheet) {}

// The layout grid is a child widget, so it still exists here; Qt deletes it later, in the base
// destructor. The pointer is null when the page was never initialised, and then there is no column
// layout to save.
CSummaryPage::~CSummaryPage() {
    if (m_layouts)
        m_layouts->SaveColumnLayout();
}

// Locks columns 1 to `readOnlyCols` and leaves later ones open. The layout grid passes 7, so
// column 8, kLayoutConfirm, stays open for the accept flag. The page is the grid's parent and so
// owns it.
CSGridWnd* CSummaryPage::MakeGrid(const QString& layout, int readOnlyCols) {
    auto* grid = new CSGridWnd(this);
    grid->Initialize(layout);
    grid->SetAllowDeleteRows(false);
    grid->SetAllowAppendRow(false);
    for (int c = 1; c <= readOnlyCols; ++c)
        grid->SetColReadOnly(c, true);
    connect(grid, &CSGridWnd::GridNotify, this, &CSummaryPage::OnGridNotify);
    return grid;
}

// Until this has run, m_layouts is null and DoDataExchange returns early. The grids and fields
// have to exist before the group boxes below take them in.
bool CSummaryPage::OnInitDialog() {
    m_layouts = MakeGrid(QStringLiteral("IDR_RESULTSUMM_OGL"), 7);
    m_rings = MakeGrid(QStringLiteral("IDR_RINGSUMM_OGL"), 3);
    m_stocks = MakeGrid(QStringLiteral("IDR_STOCKSUMM_OGL"), 3);
    // Hidden columns keep their numbers and are still filled, so the column enum stays valid for
    // the whole grid.
    m_layouts->HideCols(kLayoutOffcuts, kLayoutOffcuts);
    m_layouts->HideCols(kLayoutCost, kLayoutCost);

    // The loop variable is a reference to the pointer, so each new field lands in m_fields itself;
    // a plain copy would leave the array null.
    for (QLineEdit*& field : m_fields) {
        field = new QLineEdit(this);
        field->setReadOnly(true);
        SetNumberField(*field);
    }
    // The time field stays invisible and is put into no layout, yet DoDataExchange still fills it.
    m_timeText = new QLineEdit(this);
    m_timeText->setVisible(false);
    m_updateInventory = new QPushButton(QStringLiteral("Update Inventory..."), this);
    connect(m_updateInventory, &QPushButton::clicked, this, &CSummaryPage::OnUpdateInventory);

    auto* totals = new QGroupBox(this);
    auto* totalsLayout = new QGridLayout(totals);
    totalsLayout->addWidget(new QLabel(QStringLiteral("Number Of Sheet"), this), 0, 0);
    totalsLayout->addWidget(m_fields[kSheets], 0, 1);
    totalsLayout->addWidget(new QLabel(QStringLiteral("Overall Utilization %"), this), 1, 0);
    totalsLayout->addWidget(m_fields[kUtilization], 1, 1);
    m_areaCaption = new QLabel(kAreaCaption, this);
    totalsLayout->addWidget(m_areaCaption, 2, 1);
    m_weightCaption = new QLabel(kWeightCaption, this);
    totalsLayout->addWidget(m_weightCaption, 2, 2);
    const char* rows[] = {"Stock", "Parts", "Scrap"};
    // Relies on the order of the Field enum: area and weight fields both run stock, parts, scrap.
    // For i = 1, kStockArea + 1 is kPartsArea and kStockWeight + 1 is kPartsWeight, both placed in
    // grid row 4 beside "Parts".
    for (int i = 0; i < 3; ++i) {
        totalsLayout->addWidget(new QLabel(QString::fromLatin1(rows[i]), this), 3 + i, 0);
        totalsLayout->addWidget(m_fields[kStockArea + i], 3 + i, 1);
        totalsLayout->addWidget(m_fields[kStockWeight + i], 3 + i, 2);
    }
    totalsLayout->addWidget(m_updateInventory, 6, 0, 1, 3, Qt::AlignLeft);

    // Wraps a grid in a captioned box. The grid gets the stretch, so a row passed as `below` keeps
    // its natural height.
    auto group = [this](const QString& caption, CSGridWnd* grid, QLayout* below = nullptr) {
        KeepColumnsInView(*grid);
        auto* box = new QGroupBox(caption, this);
        auto* l = new QVBoxLayout(box);
        l->addWidget(grid, 1);
        if (below)
            l->addLayout(below);
        return box;
    };
    auto* partTotals = new QHBoxLayout;
    partTotals->addWidget(new QLabel(QStringLiteral("Total"), this));
    partTotals->addWidget(m_fields[kPartsCut]);
    partTotals->addWidget(m_fields[kPartsLeft]);
    partTotals->addStretch(1);
    // The totals keep their height at the top left and the part summary takes
    // the rest of that side, so no empty band opens under the totals; the
    // layouts and the plates share the other side.
    auto* left = new QVBoxLayout;
    left->addWidget(totals);
    left->addWidget(group(QStringLiteral("Summary Of Rings"), m_rings, partTotals), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(group(QStringLiteral("Summary Of Layout"), m_layouts), 1);
    right->addWidget(group(QStringLiteral("Summary Of Stock"), m_stocks), 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    CSPage::OnInitDialog();
    for (CSGridWnd* grid : {m_layouts, m_rings, m_stocks})
        grid->SetReadOnlyProtection(true);
    // Restores the column layout that the destructor saves.
    m_layouts->LoadColumnLayout(QStringLiteral("LAY_SUMM_PAGE_GRID"));
    ShowUnitCaptions();
    return true;
}

bool CSummaryPage::DoDataExchange(bool store) {
    // Nothing on this page is the user's to change; storing has nothing to do.
    if (store || !m_layouts)
        return true;
    // Must come first: most fields below show members that UpdateTotals sets. Without results it
    // leaves them at zero, so the fields are cleared instead of showing the previous job.
    UpdateTotals();
    ShowUnitCaptions();
    m_fields[kSheets]->setText(QString::number(m_sheetCount));
    m_fields[kPartsLeft]->setText(QString::number(m_partsLeft));
    m_fields[kPartsCut]->setText(QString::number(m_partsCut));
    m_timeText->setText(GetDocument().GetTimeText());
    // The members keep the document's units and are converted only for display, so a change of
    // unit needs just another refresh. Utilization is a percentage and is not converted.
    ShowNumber(*m_fields[kStockArea], AreaToUserUnit(m_stockArea), 3);
    ShowNumber(*m_fields[kPartsArea], AreaToUserUnit(m_partsArea), 3);
    ShowNumber(*m_fields[kScrapArea], AreaToUserUnit(m_scrapArea), 3);
    ShowNumber(*m_fields[kUtilization], m_utilization, 2);
    ShowNumber(*m_fields[kStockWeight], WeightToUserUnit(m_stockWeight), 2);
    ShowNumber(*m_fields[kPartsWeight], WeightToUserUnit(m_partsWeight), 2);
    ShowNumber(*m_fields[kScrapWeight], WeightToUserUnit(GetDocument().GetWasteWeight()), 2);
    return true;
}

// The areas and weights are shown in the units of the moment, so are their
// captions.
void CSummaryPage::ShowUnitCaptions() {
    // The area caption carries its unit in square brackets and the weight caption in round ones,
    // which is why the second call passes its brackets explicitly.
    m_areaCaption->setText(CaptionInCurrentUnit(kAreaCaption, QStringLiteral("Area")));
    m_weightCaption->setText(
        CaptionInCurrentUnit(kWeightCaption, QStringLiteral("Weight"), QChar(u'('), QChar(u')')));
}

// Everything is zeroed before the check for results, so the early return cannot leave totals of an
// earlier result behind.
void CSummaryPage::UpdateTotals() {
    m_materialCost = m_scrapArea = m_utilization = m_stockWeight = m_partsWeight = 0.0;
    m_stockArea = m_partsArea = 0.0;
    m_sheetCount = m_partsLeft = m_partsCut = 0;
    const CAnulexDoc& doc = GetDocument();
    if (!doc.HasResults()) {
        // The lock lives for one pass of the loop, so each grid is released before the next is
        // emptied.
        for (CSGridWnd* grid : {m_layouts, m_rings, m_stocks}) {
            CSGridParamLock lock(*grid);
            grid->SetRowCount(0);
        }
        return;
    }
    // Once the job has been booked into the inventory the button is disabled; OnUpdateInventory
    // refreshes the page afterwards, which brings the new state here.
    m_updateInventory->setEnabled(!doc.GetInventoryUpdated());
    const CResult& result = doc.GetJob().GetResult();
    m_sheetCount = result.GetSheetCount();
    m_materialCost = result.GetTotalCost();
    m_stockArea = result.GetStockArea();
    m_scrapArea = result.GetWasteArea();
    m_partsArea = doc.GetRequiredPartArea();
    m_utilization = result.GetUtilization();
    // Required minus nested: with 10 parts required and 7 nested, 3 are left.
    m_partsLeft = doc.GetRequiredPartCount() - doc.GetNestedPartCount();
    m_partsCut = result.GetPartCount();
    m_stockWeight = doc.GetUsedStockWeight();
    m_partsWeight = doc.GetNestedPartWeight();
    FillLayoutGrid();
    FillRingGrid();
    FillStockGrid();
}

// Writes one row per layout, in result order. The number in column kLayoutNo is the key by which
// the other methods find the layout again, so it has to stay the 0-based index plus one.
void CSummaryPage::FillLayoutGrid() {
    const CResult& result = GetDocument().GetJob().GetResult();
    CSGridParamLock lock(*m_layouts);
    m_layouts->SetRowCount(result.GetLayoutCount());
    for (int i = 0; i < result.GetLayoutCount(); ++i) {
        const CLayout& layout = *result.GetLayoutAt(i);
        // A layout may have no plate; its name cell is then empty and no tip is set.
        const CStock* stock = layout.GetStock();
        const int r = i + 1;
        SetCellText(*m_layouts, r, kLayoutNo, QString::number(r));
        SetCellText(*m_layouts, r, kLayoutStock, stock ? stock->GetName() : QString());
        SetCellText(*m_layouts, r, kLayoutQty, QString::number(layout.GetTimesToCut()));
        SetCellText(*m_layouts, r, kLayoutUtil, FormatFixed(layout.GetUtilization(), 0, 2));
        SetCellText(*m_layouts, r, kLayoutCost, GridDoubleText(layout.GetTotalCost()));
        SetCellText(*m_layouts, r, kLayoutParts, QString::number(layout.GetTotalPartCount()));
        SetCellText(*m_layouts, r, kLayoutOffcuts, QStringLiteral("0"));
        // Stored as "1" or "0" because ApplyAcceptFlags reads the cell back as an integer and
        // takes non-zero as accepted.
        SetCellText(*m_layouts, r, kLayoutConfirm,
                    layout.IsAccepted() ? QStringLiteral("1") : QStringLiteral("0"));
        // This tip gives the usable size of the plate, while FillStockGrid shows its full length
        // and width. The multi-argument arg() substitutes in one pass, so a "%2" inside a plate
        // name is shown as it is.
        if (stock)
            SetRowTip(*m_layouts, r,
                      QStringLiteral("StkId : %1, L x W : %2 x %3")
                          .arg(stock->GetName(), FormatLength(stock->GetUsableLength()),
                               FormatLength(stock->GetUsableWidth())));
    }
}

// Row r shows entry r - 1; OnLayoutRowChanged depends on this order when it colours rows by entry
// index.
void CSummaryPage::FillRingGrid() {
    const CAnulexDoc& doc = GetDocument();
    CSGridParamLock lock(*m_rings);
    m_rings->SetRowCount(doc.GetRingCount());
    for (int i = 0; i < doc.GetRingCount(); ++i) {
        const CRing& ring = *doc.GetRingAt(i);
        const int r = i + 1;
        // Widened before subtracting, so the difference is computed in 64 bits. A quantity of 10
        // with 7 nested gives 3, shown in kLeftColour; zero or less gives kNestedColour.
        const std::int64_t left = std::int64_t{ring.GetQuantity()} - ring.GetNestedQuantity();
        SetCellText(*m_rings, r, 1, ring.GetName());
        SetCellText(*m_rings, r, 2, QString::number(ring.GetNestedQuantity()));
        SetCellText(*m_rings, r, 3, QString::number(left));
        CGridStyle colour;
        colour.SetTextColour(left > 0 ? kLeftColour : kNestedColour);
        m_rings->SetStyleRange(CGridRange::Cells(r, 2, r, 3), colour);
        const QString od = FormatLength(ring.GetOuterDiameter());
        // Only entries of kind Ring get an inner diameter in the tip; the others show the outer
        // diameter and quantity.
        SetRowTip(
            *m_rings, r,
            ring.GetKind() == EPartKind::Ring
                ? QStringLiteral("%1, OD : %2, ID : %3 Qty : %4")
                      .arg(ring.GetName(), od, FormatLength(ring.GetInnerDiameter()))
                      .arg(ring.GetQuantity())
                : QStringLiteral("%1, OD : %2, Qty : %3").arg(ring.GetName(), od).arg(ring.GetQuantity()));
    }
}

// One row per plate type: name, quantity, quantity used.
void CSummaryPage::FillStockGrid() {
    const CAnulexDoc& doc = GetDocument();
    CSGridParamLock lock(*m_stocks);
    m_stocks->SetRowCount(doc.GetStockCount());
    for (int i = 0; i < doc.GetStockCount(); ++i) {
        const CStock& stock = *doc.GetStockAt(i);
        const int r = i + 1;
        SetCellText(*m_stocks, r, 1, stock.GetName());
        SetCellText(*m_stocks, r, 2, QString::number(stock.GetQuantity()));
        SetCellText(*m_stocks, r, 3, QString::number(stock.GetUsedQuantity()));
        SetRowTip(*m_stocks, r,
                  QStringLiteral("%1, L x W : %2 x %3")
                      .arg(stock.GetName(), FormatLength(stock.GetLength()), FormatLength(stock.GetWidth())));
    }
}

// The three grids share this slot, so the sender decides what happens; the stock grid's
// notifications match no branch. ButtonClicked brings no position, so the cell is taken from the
// grid's current cell.
void CSummaryPage::OnGridNotify(CSGridWnd* grid, EGridNotify what) {
    if (grid == m_layouts && what == EGridNotify::ButtonClicked) {
        int row = 0, col = 0;
        grid->GetCurrentCell(row, col);
        OnLayoutCellButton(row, col);
    } else if (grid == m_layouts && what == EGridNotify::RowChanged) {
        OnLayoutRowChanged();
    } else if (grid == m_rings && what == EGridNotify::RowChanged) {
        OnRingRowChanged();
    }
}

// The flags have to reach the document before the refresh, which refills the confirm column from
// it. A button in another column just refreshes.
void CSummaryPage::OnLayoutCellButton(int, int col) {
    if (col == kLayoutConfirm)
        ApplyAcceptFlags();
    DoDataExchange(false);
}

// Transfers the flags of the whole grid, not just the clicked row, and recalculates once at the
// end. A row numbered 3 sets layout index 2. An invalid number ends the loop, but the rows before
// it are already written and the recalculation still runs.
void CSummaryPage::ApplyAcceptFlags() {
    CAnulexDoc& doc = GetDocument();
    const CResult& result = doc.GetJob().GetResult();
    for (int r = 1; r <= result.GetLayoutCount() && r <= m_layouts->GetRowCount(); ++r) {
        const int number = CellInt(*m_layouts, r, kLayoutNo);
        // The number is checked as well: a stale row must not reach another layout.
        if (number <= 0 || number > result.GetLayoutCount())
            break;
        doc.SetLayoutAccepted(number - 1, CellInt(*m_layouts, r, kLayoutConfirm) != 0);
    }
    doc.RecalculateResults();
}

// Highlights the rings that the current layout contains. When there is no current cell or its
// number matches no layout, the colours stay as they were.
void CSummaryPage::OnLayoutRowChanged() {
    int row = 0, col = 0;
    if (!m_layouts->GetCurrentCell(row, col))
        return;
    const CResult& result = GetDocument().GetJob().GetResult();
    const int number = CellInt(*m_layouts, row, kLayoutNo);
    if (number <= 0 || number > result.GetLayoutCount())
        return;
    const CLayout& layout = *result.GetLayoutAt(number - 1);
    // Asking for as many counts as there are rings keeps counts[j] in range in the loop below.
    const std::vector<std::int64_t> counts =
        layout.GetPartCountsPerEntry(static_cast<std::size_t>(GetDocument().GetRingCount()));
    CSGridParamLock lock(*m_rings);
    for (int j = 0; j < GetDocument().GetRingCount() && j < m_rings->GetRowCount(); ++j)
        SetRowInterior(*m_rings, j + 1, counts[static_cast<std::size_t>(j)] > 0 ? kHighlight : kPlain);
}

// The reverse of OnLayoutRowChanged: highlights the layouts holding the current ring. The entry is
// looked up by the name in column 1, not by row, and a negative index means no match.
void CSummaryPage::OnRingRowChanged() {
    int row = 0, col = 0;
    if (!m_rings->GetCurrentCell(row, col))
        return;
    const int entry = GetDocument().FindRingByName(CellText(*m_rings, row, 1));
    if (entry < 0)
        return;
    const CResult& result = GetDocument().GetJob().GetResult();
    CSGridParamLock lock(*m_layouts);
    for (int r = 1; r <= m_layouts->GetRowCount(); ++r) {
        const int number = CellInt(*m_layouts, r, kLayoutNo);
        // The range test has to come first, since && then keeps GetLayoutAt from being called with
        // an index outside the result.
        const bool holds = number > 0 && number <= result.GetLayoutCount() &&
                           result.GetLayoutAt(number - 1)->GetPartCountByIndex(entry) > 0;
        SetRowInterior(*m_layouts, r, holds ? kHighlight : kPlain);
    }
}

void CSummaryPage::OnUpdateInventory() {
    // As every command that reads the job, it starts from what the page holds.
    if (!GetView().ExchangeActivePage(true))
        return;
    // The command tells the user itself when the job was updated before.
    if (CsInventory* inventory = TheInventory())
        RunInventoryUpdate(GetDocument(), *inventory);
    else
        ShowMessageBox(QString::fromLatin1(kInventoryUnavailable), MsgButtons::Ok, MsgIcon::Warning);
    // Runs after the warning as well; after an update it brings totals, grids and the button in
    // line with the document.
    DoDataExchange(false);
}
