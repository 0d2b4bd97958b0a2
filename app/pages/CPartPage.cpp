/*
 * Runs the editing grid shared by the disc and ring pages, with m_kind choosing the texts, the
 * columns and the document entries handled. FillPartGrid copies the document's entries of that
 * kind into the grid; DoDataExchange(true) validates the grid and then has StorePartGrid replace
 * those entries with new ones made from the rows. Naming and CSV import change the grid alone,
 * while combining works on the document and refills the grid. The grid's modified flag links the
 * two directions: a fill clears it, and a store does nothing unless it is set. The grid exists
 * only once OnInitDialog has run.
 */
#include "app/pages/CPartPage.h"

#include "app/pages/CGenNamesDlg.h"
#include "app/pages/GridCellText.h"
#include "app/pages/PageCsvImport.h"
#include "app/pages/PageCustomColumns.h"
#include "app/pages/PagePictures.h"
#include "foundation/controls/ControlStates.h"
#include "foundation/controls/GridExpressionEditor.h"
#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/numeric/Tolerance.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "inventory/CsInventory.h"
#include "model/CAnulexDoc.h"
#include "model/CCustomColSettingsInfo.h"
#include "model/MaterialGroupKey.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kLayoutName = QStringLiteral("IDR_RINGS_OGL");

struct PartPageTexts {
    const char* caption;
    const char* pageText;
    const char* profileName;
    const char* combine;
    const char* autoName;
    const char* import;
    const char* combineQuestion;
    const char* tableName;
    int gridControlId;
    const CControlState* states;
    int pictureId;
};

const PartPageTexts kRingTexts = {
    "Rings",
    "Rings Details",
    "RINGS_PAGE_GRID",
    "Combine Rings...",
    "Autoname...",
    "Import Rings from CSV",
    "Do you want to combine rings of the same size and material into a single entry ?",
    "Ring",
    268,
    kRingsPageStates,
    PagePictureId::kRingsPage};
const PartPageTexts kDiscTexts = {
    "Disc",
    "Disc Details",
    "DISCS_PAGE_GRID",
    "Combine Discs...",
    "AutoName...",
    "Import Disc from CSV",
    "Do you want to combine discs of the same size and material into a single entry ?",
    "Disc",
    200,
    kDiscPageStates,
    PagePictureId::kDiscPage};

const PartPageTexts& TextsOf(EPartKind kind) {
    return kind == EPartKind::Ring ? kRingTexts : kDiscTexts;
}

// A part's count, typed or imported: what the model's quantity holds.
const CCsvFieldRule kQuantityRule = CCsvFieldRule::Quantity();

QString Tr(const char* text) {
    return QString::fromUtf8(text);
}

// Blank cells are kept, so the list has one value per custom column and its index is the column
// less kCustomFirst: column 11 is index 2. FillPartGrid counts on the same order.
QStringList RowCustomValues(const CSGridWnd& grid, int row) {
    QStringList values;
    for (int c = CPartPage::kCustomFirst; c <= CPartPage::kCustomLast; ++c)
        values << CellText(grid, row, c);
    return values;
}
} // namespace

// Only a reference to customColumns is kept, so the caller's object has to outlive the page.
CPartPage::CPartPage(CSSheet& sheet, EPartKind kind, const CCustomColSettingsInfo& customColumns)
    : CSPage(Tr(TextsOf(kind).caption), Tr(TextsOf(kind).pageText), sheet), m_kind(kind),
      m_customColumns(customColumns) {}

// A page that was never shown has no grid. Otherwise the grid is a child widget, which QWidget's
// destructor deletes after this body, so it can still be used here.
CPartPage::~CPartPage() {
    if (m_grid)
        m_grid->SaveColumnLayout();
}

bool CPartPage::OnInitDialog() {
    const PartPageTexts& texts = TextsOf(m_kind);
    m_grid = new CSGridWnd(this);
    m_grid->setObjectName(QStringLiteral("PartGrid"));
    m_grid->Initialize(kLayoutName);
    SetControlId(m_grid, texts.gridControlId);
    m_combine = new QPushButton(Tr(texts.combine), this);
    m_autoName = new QPushButton(Tr(texts.autoName), this);
    m_import = new QPushButton(Tr(texts.import), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_combine);
    buttons->addWidget(m_autoName);
    buttons->addWidget(m_import);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(NewPictureLabel(this, texts.pictureId, QStringLiteral("PagePicture")));
    layout->addLayout(buttons);
    connect(m_combine, &QPushButton::clicked, this, &CPartPage::OnCombine);
    connect(m_autoName, &QPushButton::clicked, this, &CPartPage::OnAutoName);
    connect(m_import, &QPushButton::clicked, this, &CPartPage::OnImportCsv);
    connect(m_grid, &CSGridWnd::GridNotify, this, &CPartPage::OnGridNotify);

    m_grid->SetColsUnitKind(kOd, kId, QStringLiteral("Length"));
    if (!IsRingPage())
        m_grid->HideCols(kId, kId);
    ShowMaterialColumns();
    m_grid->SetColUnitKind(kThk, QStringLiteral("Length"));
    for (int col : {kOd, kId, kThk})
        m_grid->SetColNumberLimit(col, kMaxJobLength);
    m_grid->SetColNumberLimit(kValue, kAnyFiniteNumber);
    m_grid->SetColQuantity(kQty, kQuantityRule.maxQuantity);
    m_grid->SetColUnitKind(kArea, QStringLiteral("Area"));
    m_grid->SetColReadOnly(kArea, true);
    // Hides the value, the priority and the custom columns, 7 to 16. Hidden columns are still
    // filled and stored, so a priority that is not on view survives the round trip through the
    // grid.
    m_grid->HideCols(kValue, kCustomLast);
    ApplyPartCustomColumns();
    CGridStyle list;
    list.SetControl(EGridControl::DropDownList).SetChoiceList(GetMaterialChoiceList());
    m_grid->SetStyleRange(CGridRange::Cols(kMaterial, kMaterial), list);

    CSPage::OnInitDialog();
    m_grid->SetCurrentCell(1, 1);
    m_grid->setFocus();
    m_grid->SetUndoEnabled(true);
    m_grid->SetExpressionEditor(&EditGridData);
    m_grid->EnableExpressionCommands(kName, false, true);
    for (int col : {kThk, kOd, kQty})
        m_grid->EnableExpressionCommands(col, true, false);
    if (IsRingPage())
        m_grid->EnableExpressionCommands(kId, true, false);
    m_grid->EnableExpressionCommands(kRemarks, true, true);
    m_grid->LoadColumnLayout(Tr(texts.profileName));
    ApplyPageControlStates(this, texts.states);
    // Comes last, so that nothing done while building the page can pass for an edit by the user.
    m_grid->SetModifiedFlag(false);
    return true;
}

// Hides material and thickness unless the job sets material per stock. StorePartGrid tests the
// same setting and takes the document's defaults when the columns are hidden, so the two must stay
// in step.
void CPartPage::ShowMaterialColumns() {
    m_grid->HideCols(kMaterial, kThk, !GetDocument().IsMaterialPerStock());
}

// May be called before the page is built; the headings are then applied by OnInitDialog.
void CPartPage::ApplyPartCustomColumns() {
    if (m_grid)
        ApplyCustomColumnHeadings(*m_grid, m_customColumns, kCustomFirst, kCustomLast);
}

bool CPartPage::DoDataExchange(bool store) {
    if (!m_grid)
        return true;
    if (!store) {
        FillPartGrid();
        return true;
    }
    // A row Tab appended (with the values copied from the row above) that
    // the user left alone is no entry.
    m_grid->DropUntouchedAppendedRows();
    if (!ValidatePartGrid()) {
        m_grid->setFocus();
        return false;
    }
    StorePartGrid();
    return true;
}

// Folding is how a case-blind comparison matches two names, so equal folded
// names are exactly the names that compare equal ignoring case.
QSet<QString> CPartPage::OtherKindNames() const {
    QSet<QString> names;
    const CAnulexDoc& doc = GetDocument();
    names.reserve(doc.GetRingCount());
    for (int i = 0; i < doc.GetRingCount(); ++i) {
        const CRing* ring = doc.GetRingAt(i);
        // Entries of this page's own kind are left out: the grid holds their current names, which
        // CheckColUnique compares, and a row would otherwise clash with its own stored entry.
        if (ring->GetKind() != m_kind)
            names.insert(ring->GetName().toCaseFolded());
    }
    return names;
}

// The set must hold folded names, as OtherKindNames makes them: a disc "Flange" then clashes with
// a ring "FLANGE". The user is told here, so the caller only has to refuse.
bool CPartPage::RowNameClashes(int row, const QSet<QString>& otherKindNames) {
    const QString name = CellText(*m_grid, row, kName);
    if (!otherKindNames.contains(name.toCaseFolded()))
        return false;
    ShowMessageBox(QStringLiteral("Duplicate ring name [%1]. Either a Disc or a Ring of the same name "
                                  "exists. Please enter a unique name.")
                       .arg(name),
                   MsgButtons::Ok, MsgIcon::Question);
    return true;
}

// Stops at the first failure and returns false. The cell being edited is stored first, because the
// checks read the grid's cells. The grid's Check calls return true when they find something wrong,
// the reverse of this method. The number checks run only on a modified grid, as an unmodified one
// will not be stored.
bool CPartPage::ValidatePartGrid() {
    if (!m_grid->StoreCurrentCell())
        return false;
    if (m_grid->CheckColUnique(kName, true))
        return false;
    if (m_grid->CheckColNotEmpty(kName, &CSGridWnd::IsRowEmpty, true))
        return false;
    if (m_grid->CheckColQuantities(kQty, true))
        return false;
    // What is stored must be what the job file keeps, however it got here.
    for (int col : {kOd, kId, kThk, kValue})
        if (m_grid->GetModifiedFlag() && m_grid->CheckColNumbers(col, true))
            return false;
    // Built once, so the loop does not go through the document's entries again for every row.
    const QSet<QString> otherKindNames = OtherKindNames();
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        if (IsRingPage()) {
            const double od = CellDouble(*m_grid, r, kOd);
            const double id = CellDouble(*m_grid, r, kId);
            // An empty row reads as 0 and 0, which the next test would refuse.
            if (od == 0.0 && id == 0.0)
                continue;
            // Equal diameters are refused as well: 100 and 100 leave no ring.
            if (IsLessOrEqual(od, id)) {
                ShowMessageBox(
                    QStringLiteral("Outer Diameters in row \"%1\" may be less or equal to Inner Diameter.")
                        .arg(r),
                    MsgButtons::Ok);
                return false;
            }
        }
        if (RowNameClashes(r, otherKindNames))
            return false;
    }
    return true;
}

void CPartPage::StorePartGrid() {
    // Without this test, just leaving the page would rebuild the entries and, through SetModified,
    // drop the job's results.
    if (!m_grid->GetModifiedFlag())
        return;
    CAnulexDoc& doc = GetDocument();
    if (IsRingPage())
        doc.DeleteRingEntries();
    else
        doc.DeleteDiscEntries();
    m_grid->StoreCurrentCell();
    const bool perStock = doc.IsMaterialPerStock();
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        const QString name = CellText(*m_grid, r, kName);
        const double od = CellDouble(*m_grid, r, kOd);
        // A disc has no inner diameter; its ID column is hidden, so the cell is not consulted.
        const double id = IsRingPage() ? CellDouble(*m_grid, r, kId) : 0.0;
        // Only a row with neither size nor name is passed over, such as the blank row FillPartGrid
        // leaves for typing. A named row is stored even when its sizes are 0.
        if (IsLessOrEqual(od, 0.0) && IsLessOrEqual(id, 0.0) && name.isEmpty())
            continue;
        const QString material = perStock ? CellText(*m_grid, r, kMaterial) : doc.GetDefaultMaterial();
        const double thickness = perStock ? CellDouble(*m_grid, r, kThk) : doc.GetDefaultThickness();
        // Discs are CRing objects too, told apart by m_kind. The unique_ptr hands the new entry
        // over to the document.
        doc.AddRing(std::make_unique<CRing>(name, od, id, CellQuantity(*m_grid, r, kQty), material, thickness,
                                            CellText(*m_grid, r, kRemarks), RowCustomValues(*m_grid, r),
                                            CellDouble(*m_grid, r, kValue), m_kind,
                                            CellInt(*m_grid, r, kPriority)));
    }
    if (!IsRingPage())
        m_grid->SetColReadOnly(kArea, true);
    SetModified(true);
    m_grid->SetModifiedFlag(false);
}

void CPartPage::FillPartGrid() {
    ShowMaterialColumns();
    const CAnulexDoc& doc = GetDocument();
    {
        CSGridParamLock lock(*m_grid);
        m_grid->SetRowCount(0);
        // The rows are made in one step: a table growing row by row does work for every row.
        int rows = 0;
        for (int i = 0; i < doc.GetRingCount(); ++i)
            rows += doc.GetRingAt(i)->GetKind() == m_kind ? 1 : 0;
        m_grid->SetRowCount(rows);
        // Counts the entries shown, not those in the document, and grid rows start at 1. With
        // ring, disc, ring in the document, the entry at index 2 goes to row 2 of the rings page.
        int r = 0;
        for (int i = 0; i < doc.GetRingCount(); ++i) {
            const CRing& ring = *doc.GetRingAt(i);
            if (ring.GetKind() != m_kind)
                continue;
            ++r;
            SetCellText(*m_grid, r, kName, ring.GetName());
            SetCellText(*m_grid, r, kOd, GridDoubleText(ring.GetOuterDiameter()));
            SetCellText(*m_grid, r, kId, GridDoubleText(IsRingPage() ? ring.GetInnerDiameter() : 0.0));
            SetCellText(*m_grid, r, kQty, GridUnsignedText(ring.GetQuantity()));
            SetCellText(*m_grid, r, kMaterial, ring.GetMaterial());
            SetCellText(*m_grid, r, kThk, GridDoubleText(ring.GetThickness()));
            SetCellText(*m_grid, r, kValue, GridDoubleText(ring.GetValue()));
            SetCellText(*m_grid, r, kPriority, QString::number(ring.GetPriority()));
            const QStringList& custom = ring.GetCustomValues();
            for (int k = 0; k <= kCustomLast - kCustomFirst; ++k)
                SetCellText(*m_grid, r, kCustomFirst + k, k < custom.size() ? custom[k] : QString());
            // For display only: StorePartGrid does not read this column.
            SetCellText(*m_grid, r, kArea, GridDoubleText(ring.GetArea()));
            SetCellText(*m_grid, r, kRemarks, ring.GetRemarks());
            // Has to follow the cell writes above, since the fit is judged from the row's OD,
            // material and thickness cells.
            MarkRowFit(r);
        }
        // Leaves one blank row to type in when there are no entries.
        if (r == 0)
            m_grid->SetRowCount(1);
    }
    // Filling is not editing. Were the flag left set, the next store would write the same entries
    // back as a change.
    m_grid->SetModifiedFlag(false);
    m_grid->Redraw();
}

// Colours the row's OD, thickness and material cells when the part does not suit the stock. One
// stock shorter or narrower than the OD is enough: with stocks of 2000 x 1000 and 500 x 500, an OD
// of 800 is marked. With material per stock, a row is also marked when no stock has its material
// and thickness, so an empty stock list marks every row.
void CPartPage::MarkRowFit(int row) {
    const CAnulexDoc& doc = GetDocument();
    const double od = CellDouble(*m_grid, row, kOd);
    // Compared for equality with the stock's group key, so both have to be built in the same
    // format.
    const QString key = AppendLengthText(CellText(*m_grid, row, kMaterial), CellDouble(*m_grid, row, kThk));
    bool tooLarge = false;
    bool groupFound = false;
    for (int i = 0; i < doc.GetStockCount(); ++i) {
        const CStock& stock = *doc.GetStockAt(i);
        tooLarge = tooLarge || stock.GetUsableLength() < od || stock.GetUsableWidth() < od;
        groupFound = groupFound || stock.GetGroupKey() == key;
    }
    const bool marked = tooLarge || (doc.IsMaterialPerStock() && !groupFound);
    for (int col : {kOd, kThk, kMaterial})
        SetCellTextColour(*m_grid, row, col, marked);
}

// On the rings page, a newly appended row takes material, thickness and quantity from the row
// above; name and diameters are left for the user. Row 1 has no row above it, hence the test for
// 2.
void CPartPage::OnGridNotify(CSGridWnd*, EGridNotify what) {
    if (what != EGridNotify::RowAppended || !IsRingPage())
        return;
    int row = 0;
    int col = 0;
    if (!m_grid->GetCurrentCell(row, col) || row < 2)
        return;
    for (int c : {kMaterial, kThk, kQty})
        SetCellText(*m_grid, row, c, CellText(*m_grid, row - 1, c));
}

void CPartPage::OnCombine() {
    if (ShowMessageBox(Tr(TextsOf(m_kind).combineQuestion), MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // CombineParts works on the document, not on the grid, so the grid's edits are handed over
    // before it.
    DoDataExchange(true);
    if (GetDocument().CombineParts(m_kind)) {
        DoDataExchange(false);
        // The refill has cleared the grid's flag, so no later store would report the combined
        // entries; the document is marked here instead.
        SetModified(true);
    }
}

void CPartPage::OnAutoName() {
    CGenNamesDlg dlg(m_kind, Tr(TextsOf(m_kind).tableName), this);
    if (dlg.DoModal() != QDialog::Accepted)
        return;
    ApplyNamePattern(dlg.GetPattern());
}

// Fills the pattern in afresh for each row: "P$0-$Q" in row 3 with quantity 10 gives "P3-10", and
// "$N-$0" turns "A" in row 2 into "A-2". Nothing here tests for duplicates, which a pattern
// without $0 can easily produce; ValidatePartGrid does that when the page is stored.
void CPartPage::ApplyNamePattern(const QString& pattern) {
    m_grid->StoreCurrentCell();
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        QString name = pattern;
        // This is the digit zero, while $OD has the letter O, so replacing it first does not
        // damage $OD.
        name.replace(QStringLiteral("$0"), QString::number(r));
        name.replace(QStringLiteral("$N"), CellText(*m_grid, r, kName));
        name.replace(QStringLiteral("$OD"), FormatLength(CellDouble(*m_grid, r, kOd)));
        // On the disc page $ID is not a placeholder and stays in the name as typed.
        if (IsRingPage())
            name.replace(QStringLiteral("$ID"), FormatLength(CellDouble(*m_grid, r, kId)));
        name.replace(QStringLiteral("$T"), FormatLength(CellDouble(*m_grid, r, kThk)));
        name.replace(QStringLiteral("$M"), CellText(*m_grid, r, kMaterial));
        name.replace(QStringLiteral("$Q"), QString::number(CellQuantity(*m_grid, r, kQty)));
        SetCellText(*m_grid, r, kName, name);
    }
}

// Looks at the cells' text, not their numbers, so a typed 0 makes a row used. Material, thickness
// and quantity do not count, as OnGridNotify copies them into rows nobody has filled in.
bool CPartPage::IsPartRowUsed(int row) const {
    // Empty when the name, the OD and (rings) the ID are all empty.
    if (!CellText(*m_grid, row, kName).isEmpty() || !CellText(*m_grid, row, kOd).isEmpty())
        return true;
    return IsRingPage() && !CellText(*m_grid, row, kId).isEmpty();
}

// Lists the CSV fields with their sample values, grid columns and rules. Imported rows are matched
// to fields by position, and the template is built once for the dialogs and again for
// ImportCsvRows, so both calls must give the same fields in the same order.
CCsvTemplate CPartPage::GetPartCsvTemplate() const {
    const bool ring = IsRingPage();
    CCsvTemplate t;
    t.Add(QStringLiteral("Ring"), QStringLiteral("D1"), kName);
    // The smallest sizes the part table takes when they are typed.
    t.Add(QStringLiteral("OD"), QStringLiteral("1524"), kOd, CCsvFieldRule::Length().AtLeast(0.1));
    if (ring)
        t.Add(QStringLiteral("ID"), QStringLiteral("50.8"), kId, CCsvFieldRule::Length().AtLeast(0.0));
    t.Add(QStringLiteral("Qty"), QStringLiteral("10"), kQty, kQuantityRule);
    if (GetDocument().IsMaterialPerStock()) {
        t.Add(QStringLiteral("Material"), QStringLiteral("steel"), kMaterial);
        t.Add(QStringLiteral("Thk"), QStringLiteral("10.00"), kThk, CCsvFieldRule::Length());
    }
    const CCustomColSettingsInfo& names = m_customColumns;
    // Stops at the last custom column: with ten names, only the first eight become fields, in
    // columns 9 to 16.
    for (int i = 0; i < names.GetCount() && kCustomFirst + i <= kCustomLast; ++i)
        t.Add(names.GetColumnName(i), QStringLiteral("Proj100"), kCustomFirst + i);
    t.Add(QStringLiteral("Remarks"), ring ? QStringLiteral("Ring1") : QStringLiteral("Disc1"), kRemarks);
    return t;
}

void CPartPage::OnImportCsv() {
    const CCsvTemplate fields = GetPartCsvTemplate();
    QList<QStringList> rows;
    if (!RunCsvImportDialogs(
            QStringLiteral("Select CSV file to import..."), QStringLiteral("CSV Rings Input..."),
            IsRingPage() ? QStringLiteral("Ring_Csv") : QStringLiteral("Disc_Csv"), fields, rows))
        return;
    ImportCsvRows(rows);
}

// Kept apart from the dialogs, so rows can be put in without them. They reach the document only
// when the page is next stored.
void CPartPage::ImportCsvRows(const QList<QStringList>& rows) {
    PutCsvRows(*m_grid, GetPartCsvTemplate(), rows, [this](int row) { return IsPartRowUsed(row); });
}
