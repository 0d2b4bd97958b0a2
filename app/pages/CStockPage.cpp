/*
 * Edits the job's plates in a grid whose rows are loaded from the document and written back as a
 * whole. FillStockGrid loads the rows, ValidateStockGrid can refuse, and StoreStockGrid replaces
 * all the document's stocks, but only while the grid's modified flag is set; code that changes
 * cells for the job therefore sets that flag last. Hidden columns such as the location must be
 * filled too, as storing reads them back. The material and margin settings decide which columns
 * show and what is stored. Both imports put plates into the grid, and the next store takes them to
 * the job.
 */
#include "app/pages/CStockPage.h"

#include "app/pages/GridCellText.h"
#include "app/pages/PageCsvImport.h"
#include "app/pages/PageCustomColumns.h"
#include "app/pages/PagePictures.h"
#include "foundation/controls/ControlStates.h"
#include "foundation/controls/FieldSizing.h"
#include "foundation/controls/GridExpressionEditor.h"
#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/numeric/Tolerance.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "inventory/CsInventory.h"
#include "inventory/CsStockRec.h"
#include "inventory/dialogs/CStockmarginSettingDlg.h"
#include "inventory/dialogs/SelectDefaultMaterial.h"
#include "model/CAnulexDoc.h"
#include "model/CCustomColSettingsInfo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QString kLayoutName = QStringLiteral("IDR_STOCK_OGL");
const QString kProfileName = QStringLiteral("STOCK_PAGE_GRID");
// The number the page's control-state table knows the grid by.
constexpr int kGridControlId = 289;
// Material names are short codes such as "St 37-2"; half a text field holds them.
constexpr int kMaterialChars = kTextFieldChars / 2;
const QString kOtherMaterial = QStringLiteral(
    "The stock you are importing has a different material and thickness than the default setting. If you "
    "would like to optimize different materials in the same job, you have to click  \"Select material\" "
    "button and enable the \"Specify Material & Thickness with each stock\". This setting is being enabled "
    "automatically.");
// A plate's count, typed or imported: what the model's quantity holds.
const CCsvFieldRule kQuantityRule = CCsvFieldRule::Quantity();
const QString kAlreadyThere = QStringLiteral("Stocks of following names already exist and are not added :\n");
// The columns of the page's lengths, all in millimetres.
constexpr int kLengthCols[] = {CStockPage::kLength,      CStockPage::kWidth,       CStockPage::kThk,
                               CStockPage::kLeftMargin,  CStockPage::kRightMargin, CStockPage::kTopMargin,
                               CStockPage::kBottomMargin};

// Seven digits hide the tail a float shows once widened: 0.1f is about 0.1000000015 as a double
// and prints as "0.1".
QString FloatText(float value) {
    return QString::asprintf("%.7g", static_cast<double>(value));
}

// A record whose numbers a job holds: the inventory's file is read as it is,
// and a plate from it must not make the job unsaveable.
bool FitsJob(const CsStockRec& rec) {
    // All seven lengths must pass. The cost only has to be finite, which matches the limit set on
    // the cost column.
    for (float length : {rec.length, rec.width, rec.thickness, rec.leftMargin, rec.rightMargin, rec.topMargin,
                         rec.bottomMargin})
        if (!IsJobLength(length))
            return false;
    return std::isfinite(rec.costPerSheet);
}

// The closing line break lets the ids of the records left out follow, one to a line.
QString NoJobNumbersText() {
    return QStringLiteral("Stocks of following names have a size or cost that is not a number, or a size "
                          "beyond %1, and are not added :\n")
        .arg(LimitText(kMaxJobLength, QStringLiteral("Length")));
}

// Empty parts leave no brackets: name "P1", remarks "old" and the texts "A", "" and "B" give
// "P1[old][A][B]".
QString RecordRemarks(const CsStockRec& rec) {
    QString text = rec.name;
    if (!rec.remarks.isEmpty())
        text += QStringLiteral("[") + rec.remarks + QStringLiteral("]");
    for (const QString& t : rec.texts)
        if (!t.isEmpty())
            text += QStringLiteral("[") + t + QStringLiteral("]");
    return text;
}

// Every text that is not empty is followed by "::", the last one too: "A" and "B" give "A::B::".
QString RecordTip(const CsStockRec& rec) {
    QString tip;
    for (const QString& t : rec.texts)
        if (!t.isEmpty())
            tip += t + QStringLiteral("::");
    return tip;
}
} // namespace

CStockPage::CStockPage(CSSheet& sheet, const CCustomColSettingsInfo& customColumns)
    : CSPage(QStringLiteral("Stocks"), QStringLiteral("Stock Details"), sheet),
      m_customColumns(customColumns) {}

// The grid is a child widget and still exists here, as Qt deletes children only after this body
// has run. A page that never built its grid has no layout to save.
CStockPage::~CStockPage() {
    if (m_grid)
        m_grid->SaveColumnLayout();
}

bool CStockPage::OnInitDialog() {
    m_grid = new CSGridWnd(this);
    m_grid->setObjectName(QStringLiteral("StockGrid"));
    m_grid->Initialize(kLayoutName);
    SetControlId(m_grid, kGridControlId);
    auto* selectMaterial = new QPushButton(QStringLiteral("Select Material..."), this);
    auto* margins = new QPushButton(QStringLiteral("Stock Margins..."), this);
    auto* importCsv = new QPushButton(QStringLiteral("Import stock from CSV"), this);
    auto* importDb = new QPushButton(QStringLiteral("Import Stocks from database"), this);
    m_defaultMaterial = new QLineEdit(this);
    m_defaultMaterial->setReadOnly(true);
    m_defaultThickness = new QLineEdit(this);
    m_defaultThickness->setReadOnly(true);
    // Only mirrors the job's stock-cost flag; the user is not offered it.
    m_stockCost =
        new QCheckBox(QStringLiteral("Input Stock Cost (optimize to reduce cost - see help)"), this);
    m_stockCost->setVisible(false);
    m_stockCost->setEnabled(false);
    SetFieldChars(*m_defaultMaterial, kMaterialChars);
    SetNumberField(*m_defaultThickness);

    auto* defaults = new QFormLayout;
    defaults->addRow(QStringLiteral("Default Material:"), m_defaultMaterial);
    defaults->addRow(QStringLiteral("Default Thickness:"), m_defaultThickness);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {selectMaterial, margins, importCsv, importDb})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* details = new QHBoxLayout;
    details->addLayout(defaults);
    details->addWidget(NewPictureLabel(this, PagePictureId::kStockPage, QStringLiteral("PagePicture")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(details);
    layout->addLayout(buttons);
    connect(selectMaterial, &QPushButton::clicked, this, &CStockPage::OnSelectMaterial);
    connect(margins, &QPushButton::clicked, this, &CStockPage::OnStockMargins);
    connect(importCsv, &QPushButton::clicked, this, &CStockPage::OnImportCsv);
    connect(importDb, &QPushButton::clicked, this, &CStockPage::OnImportFromInventory);

    m_grid->SetColsUnitKind(kLength, kWidth, QStringLiteral("Length"));
    // The same list feeds the limits here and the number check in ValidateStockGrid, so a new
    // length column has to join it to get both.
    for (int col : kLengthCols)
        m_grid->SetColNumberLimit(col, kMaxJobLength);
    m_grid->SetColNumberLimit(kCost, kAnyFiniteNumber);
    m_grid->SetColQuantity(kQty, kQuantityRule.maxQuantity);
    // Cost and margins only start hidden. FillStockGrid shows the cost when the job's flag asks
    // for it, and ApplyMarginColumns shows margins for modes 1 and 4.
    m_grid->HideCols(kCost, kCost);
    m_grid->HideCols(kLeftMargin, kLocation);
    CGridStyle list;
    list.SetControl(EGridControl::DropDownList).SetChoiceList(GetMaterialChoiceList());
    m_grid->SetStyleRange(CGridRange::Cols(kMaterial, kMaterial), list);
    ApplyMarginColumns();
    ApplyStockCustomColumns();
    m_grid->SetExpressionEditor(&EditGridData);
    // Visibility is read at this moment, so whatever shows or hides custom columns has to run
    // before this loop.
    for (int c = kCustomFirst; c <= kCustomLast; ++c)
        if (!m_grid->IsColHidden(c))
            m_grid->EnableExpressionCommands(c, true, true);
    CSPage::OnInitDialog();
    m_grid->SetCurrentCell(1, 1);
    m_grid->setFocus();
    // Switched on after the columns are set up, so that undo starts from the finished grid.
    m_grid->SetUndoEnabled(true);
    m_grid->EnableExpressionCommands(kName, false, true);
    for (int c : {kThk, kLength, kWidth, kQty})
        m_grid->EnableExpressionCommands(c, true, false);
    m_grid->EnableExpressionCommands(kRemarks, true, true);
    m_grid->LoadColumnLayout(kProfileName);
    ApplyPageControlStates(this, kStockPageStates);
    return true;
}

// Material and thickness show together, and only when plates have their own. Otherwise the job's
// defaults apply and StoreStockGrid does not read these cells.
void CStockPage::ShowMaterialColumns() {
    m_grid->HideCols(kMaterial, kThk, !GetDocument().IsMaterialPerStock());
}

// Row 0 holds the headings. Mode 1 shows the left margin column alone, titled "Margin" because its
// value stands for all four sides; mode 4 shows all four and has to put the heading "Lm" back. For
// a mode not listed the columns stay as they are.
void CStockPage::ApplyMarginColumns() {
    if (!m_grid)
        return;
    switch (GetDocument().GetMarginMode()) {
    case 0:
        m_grid->HideCols(kLeftMargin, kBottomMargin);
        break;
    case 1:
        m_grid->HideCols(kLeftMargin, kLeftMargin, false);
        m_grid->HideCols(kRightMargin, kBottomMargin);
        m_grid->Model().SetValue(0, kLeftMargin, QStringLiteral("Margin"));
        break;
    case 4:
        m_grid->HideCols(kLeftMargin, kBottomMargin, false);
        m_grid->Model().SetValue(0, kLeftMargin, QStringLiteral("Lm"));
        break;
    default:
        break;
    }
}

void CStockPage::ApplyStockCustomColumns() {
    if (m_grid)
        ApplyCustomColumnHeadings(*m_grid, m_customColumns, kCustomFirst, kCustomLast);
}

bool CStockPage::DoDataExchange(bool store) {
    // Without a grid nothing was shown, so there is nothing to fill, store or refuse.
    if (!m_grid)
        return true;
    CAnulexDoc& doc = GetDocument();
    if (!store) {
        FillStockGrid();
        m_defaultMaterial->setText(doc.GetDefaultMaterial());
        m_defaultThickness->setText(FormatLength(doc.GetDefaultThickness()));
        m_stockCost->setChecked(doc.GetStockCostFlag());
        return true;
    }
    if (!ValidateStockGrid()) {
        m_grid->setFocus();
        return false;
    }
    // Reached only after the grid has passed, because StoreStockGrid deletes the job's plates
    // before it reads the rows.
    StoreStockGrid();
    // The getter returns a reference, which is how the flag is written. This happens even when the
    // grid was not modified.
    doc.GetStockCostFlag() = m_stockCost->isChecked();
    return true;
}

// The column checks answer true when they find a problem, so true from them means refusal here.
// StoreCurrentCell comes first, so that a cell still being edited is checked with its new text.
bool CStockPage::ValidateStockGrid() {
    if (!m_grid->StoreCurrentCell())
        return false;
    if (m_grid->CheckColUnique(kName, true))
        return false;
    if (m_grid->CheckColNotEmpty(kName, &CSGridWnd::IsRowEmpty, true))
        return false;
    if (m_grid->CheckColQuantities(kQty, true))
        return false;
    // What is stored must be what the job file keeps, however it got here.
    if (!m_grid->GetModifiedFlag())
        return true;
    // An unmodified grid has returned above: it will not be stored, so numbers loaded from the job
    // do not keep the user on the page.
    for (int col : kLengthCols)
        if (m_grid->CheckColNumbers(col, true))
            return false;
    return !m_grid->CheckColNumbers(kCost, true);
}

// Replaces the job's plates by the rows, in row order. An unmodified grid returns at once and
// leaves the plates and the job's modified state alone; a modified one marks the job even if its
// values came out the same.
void CStockPage::StoreStockGrid() {
    if (!m_grid->GetModifiedFlag())
        return;
    CAnulexDoc& doc = GetDocument();
    doc.DeleteAllStocks();
    m_grid->StoreCurrentCell();
    const bool perStock = doc.IsMaterialPerStock();
    const int mode = doc.GetMarginMode();
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        const QString name = CellText(*m_grid, r, kName);
        const double length = CellDouble(*m_grid, r, kLength);
        const double width = CellDouble(*m_grid, r, kWidth);
        // Only a row with neither name nor size is dropped. A named row with both sizes 0 is still
        // stored.
        if (IsLessOrEqual(length, 0.0) && IsLessOrEqual(width, 0.0) && name.isEmpty())
            continue;
        // Left, right, top, bottom, the order in which the CStock call below passes them. Mode 0
        // stores zeros whatever the cells hold; mode 1 spreads the left one, so 5, 0, 0, 0 is
        // stored as 5, 5, 5, 5; other modes take the four cells as they are.
        double margins[4] = {CellDouble(*m_grid, r, kLeftMargin), CellDouble(*m_grid, r, kRightMargin),
                             CellDouble(*m_grid, r, kTopMargin), CellDouble(*m_grid, r, kBottomMargin)};
        if (mode == 0)
            margins[0] = margins[1] = margins[2] = margins[3] = 0.0;
        else if (mode == 1)
            margins[1] = margins[2] = margins[3] = margins[0];
        // Blank cells are added as well, because an entry's position is what ties it to its column
        // when FillStockGrid reads the list.
        QStringList custom;
        for (int c = kCustomFirst; c <= kCustomLast; ++c)
            custom << CellText(*m_grid, r, c);
        // Without material per stock the defaults win over the cells, so a changed default reaches
        // all plates at the next store.
        const QString material = perStock ? CellText(*m_grid, r, kMaterial) : doc.GetDefaultMaterial();
        const double thickness = perStock ? CellDouble(*m_grid, r, kThk) : doc.GetDefaultThickness();
        // The cost column travels both ways, so a job file's costs survive
        // a visit of the page; a row without one has the "no cost" -1.
        const QString costText = CellText(*m_grid, r, kCost).trimmed();
        const double cost = costText.isEmpty() ? -1.0 : ParseDouble(costText);
        doc.AddStock(std::make_unique<CStock>(name, length, width, CellQuantity(*m_grid, r, kQty),
                                              CellText(*m_grid, r, kRemarks), CellText(*m_grid, r, kLocation),
                                              thickness, material, custom, cost, margins[0], margins[1],
                                              margins[2], margins[3], CellInt(*m_grid, r, kPriority)));
    }
    SetModified(true);
    // The rows are in the job now; left set, the flag would have the next leaving rebuild the
    // plates and mark the job again.
    m_grid->SetModifiedFlag(false);
}

void CStockPage::FillStockGrid() {
    ShowMaterialColumns();
    ApplyMarginColumns();
    const CAnulexDoc& doc = GetDocument();
    {
        // Held in a block of its own, so that the lock ends before the flag is reset and the grid
        // redrawn.
        CSGridParamLock lock(*m_grid);
        // Emptied first, so that no row of the earlier contents remains. At least one row follows,
        // which gives a job without plates a line to type in.
        m_grid->SetRowCount(0);
        m_grid->SetRowCount(std::max(1, doc.GetStockCount()));
        // The getter hands out a writable reference and is not const, hence the cast; the flag is
        // only read here.
        m_grid->HideCols(kCost, kCost, !const_cast<CAnulexDoc&>(doc).GetStockCostFlag());
        for (int i = 0; i < doc.GetStockCount(); ++i) {
            const CStock& s = *doc.GetStockAt(i);
            // Row 0 is the heading row, so stock 0 goes to row 1.
            const int r = i + 1;
            SetCellText(*m_grid, r, kName, s.GetName());
            SetCellText(*m_grid, r, kLength, GridDoubleText(s.GetLength()));
            SetCellText(*m_grid, r, kWidth, GridDoubleText(s.GetWidth()));
            SetCellText(*m_grid, r, kQty, GridUnsignedText(s.GetQuantity()));
            SetCellText(*m_grid, r, kCost, GridDoubleText(s.GetCostPerPlate()));
            SetCellText(*m_grid, r, kMaterial, s.GetMaterial());
            SetCellText(*m_grid, r, kThk, GridDoubleText(s.GetThickness()));
            SetCellText(*m_grid, r, kLeftMargin, GridDoubleText(s.GetLeftMargin()));
            SetCellText(*m_grid, r, kRightMargin, GridDoubleText(s.GetRightMargin()));
            SetCellText(*m_grid, r, kTopMargin, GridDoubleText(s.GetTopMargin()));
            SetCellText(*m_grid, r, kBottomMargin, GridDoubleText(s.GetBottomMargin()));
            const QStringList& custom = s.GetCustomValues();
            // A plate with fewer values than there are custom columns gets blanks in the rest, so
            // the index stays within the list.
            for (int k = 0; k <= kCustomLast - kCustomFirst; ++k)
                SetCellText(*m_grid, r, kCustomFirst + k, k < custom.size() ? custom[k] : QString());
            SetCellText(*m_grid, r, kPriority, GridUnsignedText(s.GetPriority()));
            // Storing reads the location back from its hidden column, so it
            // is shown there too; otherwise every visit of the page lost it.
            SetCellText(*m_grid, r, kLocation, s.GetLocation());
            SetCellText(*m_grid, r, kRemarks, s.GetRemarks());
        }
    }
    // Loading is no edit. Left set, the flag would make a mere visit of the page rebuild the
    // plates and mark the job.
    m_grid->SetModifiedFlag(false);
    m_grid->Redraw();
}

void CStockPage::OnSelectMaterial() {
    DoDataExchange(true);
    if (!SelectDefaultMaterial(GetDocument(), this))
        return;
    OnMaterialChosen();
}

void CStockPage::OnMaterialChosen() {
    ShowMaterialColumns();
    // Refilling ends by clearing the modified flag, so the flag can only be set after this call.
    DoDataExchange(false);
    // The next leaving stores the plates again with the new defaults.
    m_grid->SetModifiedFlag(true);
}

void CStockPage::OnStockMargins() {
    CStockmarginSettingDlg dlg(GetDocument().GetMarginMode(), this);
    if (dlg.DoModal() != QDialog::Accepted)
        return;
    ApplyMarginMode(dlg.GetMarginMode());
}

// The order counts. StoreStockGrid reads margins by the mode in force, so the exchange runs before
// the new mode is set. The columns follow the new mode, and the cells come last.
void CStockPage::ApplyMarginMode(int mode) {
    DoDataExchange(true);
    GetDocument().SetMarginMode(mode);
    ApplyMarginColumns();
    ApplyMarginModeToCells(mode);
}

// Mode 0 writes zeros from the left column on. Mode 1 keeps the left value and copies it over the
// other three, so 10, 0, 5, 0 becomes 10, 10, 10, 10. Other modes leave cells and modified flag
// alone. The loop needs the four margin columns side by side, left first and bottom last.
void CStockPage::ApplyMarginModeToCells(int mode) {
    if (mode != 0 && mode != 1)
        return;
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        const QString left =
            mode == 0 ? GridDoubleText(0.0) : GridDoubleText(CellDouble(*m_grid, r, kLeftMargin));
        for (int c = mode == 0 ? kLeftMargin : kRightMargin; c <= kBottomMargin; ++c)
            SetCellText(*m_grid, r, c, left);
    }
    m_grid->SetModifiedFlag(true);
}

// Name, length and width decide; a row with nothing but a quantity or remarks counts as unused.
bool CStockPage::IsStockRowUsed(int row) const {
    for (int c : {kName, kLength, kWidth})
        if (!CellText(*m_grid, row, c).isEmpty())
            return true;
    return false;
}

void CStockPage::OnImportFromInventory() {
    CsInventory* inventory = TheInventory();
    std::vector<CsStockRec> records;
    // No inventory, or a nonzero answer from SelectStock, ends the import with the grid untouched.
    if (!inventory || inventory->SelectStock(records, &GetDocument()) != 0)
        return;
    ImportStockRecords(records);
}

// Makes room for all records after the last used row and cuts the grid back at the end. With 3
// rows, the last one unused, r0 is 2; five records give 7 rows and target starts at 3. If two
// records are left out, target ends at 6 and the grid keeps 5 rows.
void CStockPage::ImportStockRecords(const std::vector<CsStockRec>& records) {
    CAnulexDoc& doc = GetDocument();
    int r0 = m_grid->GetRowCount();
    if (r0 > 0 && !IsStockRowUsed(r0))
        --r0;
    // A record is skipped when a row there before names it by its id.
    QSet<QString> namesThere;
    namesThere.reserve(r0);
    // Collected once, so that a record costs one lookup instead of a pass over the grid.
    for (int r = 1; r <= r0; ++r)
        namesThere.insert(CellText(*m_grid, r, kName));
    // Protection is lifted for writing and put back near the end, and the batch is opened and
    // closed likewise. The loop between them has no return; one added there would leave both open.
    m_grid->SetReadOnlyProtection(false);
    // The rows' tips are row styles: the grid fits its columns once, not per row.
    m_grid->Model().BeginBatch();
    m_grid->SetRowCount(r0 + static_cast<int>(records.size()));
    int target = r0 + 1;
    QString skipped;
    QString unfit;
    for (const CsStockRec& rec : records) {
        const QString id = QString::number(rec.id);
        // Tested before the name, so a record failing both tests is listed once, as unfit.
        if (!FitsJob(rec)) {
            unfit += id + QStringLiteral("\n");
            continue;
        }
        if (namesThere.contains(id)) {
            skipped += id + QStringLiteral("\n");
            continue;
        }
        // The id becomes the plate's name, which is how a later import recognizes the record. The
        // record's own name goes into the remarks.
        SetCellText(*m_grid, target, kName, QString::asprintf("%u", static_cast<unsigned>(rec.id)));
        SetCellText(*m_grid, target, kLength, FloatText(rec.length));
        SetCellText(*m_grid, target, kWidth, FloatText(rec.width));
        SetCellText(*m_grid, target, kQty, QString::number(rec.quantity));
        SetCellText(*m_grid, target, kCost, FloatText(rec.costPerSheet));
        const float margins[4] = {rec.leftMargin, rec.rightMargin, rec.topMargin, rec.bottomMargin};
        // Relies on the margin columns lying side by side in the order of the array.
        for (int k = 0; k < 4; ++k)
            SetCellText(*m_grid, target, kLeftMargin + k, FloatText(margins[k]));
        SetCellText(*m_grid, target, kLocation, rec.location);
        SetCellText(*m_grid, target, kRemarks, RecordRemarks(rec));
        // Runs at most once per import, since the flag set here makes the test false for later
        // records. Rows added before need no correction: their material and thickness matched the
        // defaults they were given.
        if (!doc.IsMaterialPerStock() && (rec.material != doc.GetDefaultMaterial() ||
                                          !IsEqual(rec.thickness, doc.GetDefaultThickness()))) {
            ShowMessageBox(kOtherMaterial, MsgButtons::Ok);
            doc.SetMaterialPerStock(true);
            ShowMaterialColumns();
            FitRemarksColumn();
        }
        // Asked again because the block above may just have switched it on; this record must then
        // keep its own material.
        const bool own = doc.IsMaterialPerStock();
        SetCellText(*m_grid, target, kMaterial, own ? rec.material : doc.GetDefaultMaterial());
        SetCellText(*m_grid, target, kThk,
                    own ? FloatText(rec.thickness) : GridDoubleText(doc.GetDefaultThickness()));
        CGridStyle tip;
        tip.SetUserAttribute(kToolTipAttribute, RecordTip(rec));
        m_grid->SetStyleRange(CGridRange::Rows(target, target), tip);
        ++target;
    }
    m_grid->Model().EndBatch();
    if (!skipped.isEmpty())
        ShowMessageBox(kAlreadyThere + skipped, MsgButtons::Ok, MsgIcon::Question);
    if (!unfit.isEmpty())
        ShowMessageBox(NoJobNumbersText() + unfit, MsgButtons::Ok, MsgIcon::Warning);
    // Records left out leave spare rows at the end, and target - 1 is the last row filled. One row
    // stays even if there is nothing to show.
    m_grid->SetRowCount(std::max(1, target - 1));
    m_grid->SetReadOnlyProtection(true);
    m_grid->Redraw();
    // Set after all the writing, so that the next store takes the new rows into the job.
    m_grid->SetModifiedFlag(true);
}

// The remarks column gives up the width that the shown columns need. The base is measured at the
// first call and kept, so repeated calls do not shrink the column further. With a base of 300 and
// two shown columns of 80 and 50 it gets 170; it does not go below 40.
void CStockPage::FitRemarksColumn() {
    static int firstWidth = -1;
    if (firstWidth < 0)
        firstWidth = m_grid->GetColWidth(kRemarks);
    int width = firstWidth;
    for (int c : {kMaterial, kThk, kCost, kLocation})
        width -= m_grid->IsColHidden(c) ? 0 : m_grid->GetColWidth(c);
    m_grid->SetColWidthKeepModified(kRemarks, std::max(width, 40));
}

// An entry gives a heading, a sample value, the grid column it fills and, for numbers, the rule to
// meet. Material and thickness are fields only while plates have their own, so the template
// depends on the job's setting at the time of the call.
CCsvTemplate CStockPage::GetStockCsvTemplate() const {
    CCsvTemplate t;
    t.Add(QStringLiteral("Stock"), QStringLiteral("Stock1"), kName);
    // The smallest sizes the stock table takes when they are typed.
    t.Add(QStringLiteral("Length"), QStringLiteral("3000"), kLength, CCsvFieldRule::Length().AtLeast(0.1));
    t.Add(QStringLiteral("Width"), QStringLiteral("1250"), kWidth, CCsvFieldRule::Length().AtLeast(0.1));
    t.Add(QStringLiteral("Qty"), QStringLiteral("20"), kQty, kQuantityRule);
    if (GetDocument().IsMaterialPerStock()) {
        t.Add(QStringLiteral("Material"), QStringLiteral("steel"), kMaterial);
        t.Add(QStringLiteral("Thk"), QStringLiteral("10.00"), kThk, CCsvFieldRule::Length());
    }
    t.Add(QStringLiteral("Remarks"), QStringLiteral("Stock1"), kRemarks);
    return t;
}

void CStockPage::OnImportCsv() {
    QList<QStringList> rows;
    if (!RunCsvImportDialogs(QStringLiteral("Select CSV file to import..."),
                             QStringLiteral("Select CSV file to Import..."), QStringLiteral("Stock_Csv"),
                             GetStockCsvTemplate(), rows))
        return;
    // Reached only when the dialogs returned true; otherwise the grid is left as it was.
    ImportCsvRows(rows);
}

// Builds the template anew instead of being handed it. The material setting must therefore be the
// same as when the rows were read, or their fields would not match the columns.
void CStockPage::ImportCsvRows(const QList<QStringList>& rows) {
    CSGridParamLock lock(*m_grid);
    // IsStockRowUsed tells the import which rows hold a plate, by the same test as the inventory
    // import.
    PutCsvRows(*m_grid, GetStockCsvTemplate(), rows, [this](int row) { return IsStockRowUsed(row); });
    m_grid->SetModifiedFlag(true);
}
