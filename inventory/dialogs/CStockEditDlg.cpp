/*
 * Shows the stock records in a grid, either to manage them (edit, append, import from CSV) or to
 * mark plates for a job. FillGrid writes the records into the cells and ReadGrid rebuilds the list
 * from them, with record i at row i + 1. ReadGrid does nothing while the grid's modified flag is
 * clear, so code that fills cells itself has to leave the flag in the right state, with the
 * snapshot as its guide after an append. The two handlers that mark plates call ReadGrid first and
 * then change the records directly, so changes pending in the grid are kept.
 */
#include "inventory/dialogs/CStockEditDlg.h"

#include "foundation/controls/CRestoreCurrDir.h"
#include "foundation/controls/ChoiceTable.h"
#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/numeric/Tolerance.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/units/QuantityText.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "foundation/util/TextRoutines.h"
#include "inventory/CsInventory.h"
#include "inventory/CsStockDb.h"
#include "inventory/dialogs/FloatText.h"
#include "inventory/dialogs/StockCsvImport.h"
#include "inventory/dialogs/StockDateText.h"
#include "model/CAnulexDoc.h"
#include "model/CCustomColSettingsInfo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

const char kLayoutName[] = "IDR_DB_STOCK_OGL";
const char kTitle[] = "Import stock from database...";
const char kHintText[] = "Doubleclick on THICKNESS value to select/unselect similar stocks.";
const char kOverwriteQuestion[] =
    "All the stock inventory data will be overwritten. Click [YES] to continue.";
const char kNoStockText[] = "Stock with Material : \"%1\" and Thickness : %2 is not available in Inventory.";
const QString kCsvSeparator = QStringLiteral("::");
// The columns kColT2 to kColT7, in step with the entries of a record's texts.
constexpr int kCustomTextColumns = 6;
// Has to agree with the names, samples and rules of the CSV template and with the positions 0 to 7
// that ImportRows reads.
constexpr int kCsvFieldCount = 8;
// A record's count is 16 bits wide, typed or imported.
constexpr std::int64_t kMaxRecordQuantity = 65535;
// The record's lengths, in millimetres: plates a job takes from here.
constexpr int kLengthColumns[] = {CStockEditDlg::kColLength,      CStockEditDlg::kColWidth,
                                  CStockEditDlg::kColThickness,   CStockEditDlg::kColLeftMargin,
                                  CStockEditDlg::kColRightMargin, CStockEditDlg::kColTopMargin,
                                  CStockEditDlg::kColBottomMargin};
// Its other numbers are single-precision fields.
constexpr int kFloatColumns[] = {CStockEditDlg::kColCost, CStockEditDlg::kColDensity};

// The entry without text ends the table; TypeChoices stops there, so it offers Prime and Offcut.
const CChoiceEntry kStockTypeChoices[] = {
    {"Prime", CsStockRec::kPrime, 0}, {"Offcut", CsStockRec::kOffcut, 0}, {nullptr, CsStockRec::kPrime, -1}};

// Whole numbers of the table go into 16-bit fields: out-of-range values are
// held at the ends instead of wrapping (a typed -1 is no 65535 plates).
std::uint16_t ToUint16(double value) {
    // Written as a negated comparison so that NaN, which compares false with everything, gives 0
    // as well.
    if (!(value > 0.0))
        return 0;
    // 12.9 becomes 12 and 70000 becomes 65535. The cap comes before the cast, because converting a
    // double that does not fit the integer type is undefined in C++.
    return static_cast<std::uint16_t>(std::min(std::trunc(value), 65535.0));
}

// A number of the table read back into its field. The file's "inf" and
// "nan" stay what they were: a job refuses such a plate when it takes it,
// where read as 0 it would be a plate of no size. (Editing refuses them
// before they are read.)
float RecordNumber(const QString& text) {
    if (!IsNonFiniteNumberText(text))
        return static_cast<float>(ParseDouble(text));
    // Looked for before the sign, so "-nan" is a NaN too and does not end up as an infinity.
    if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
        return std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Trimmed first, so that " -inf" with a leading blank still gives minus infinity.
    return text.trimmed().startsWith(u'-') ? -infinity : infinity;
}

QStringList TypeChoices() {
    QStringList choices;
    for (int i = 0; !kStockTypeChoices[i].IsEnd(); ++i)
        choices.append(kStockTypeChoices[i].GetText());
    return choices;
}

} // namespace

CStockEditDlg::CStockEditDlg(CsStockDb& stock, bool selectionMode, const CAnulexDoc* job, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_stock(stock), m_selectionMode(selectionMode), m_job(job) {
    setWindowTitle(QString::fromLatin1(kTitle));
    m_grid = new CSGridWnd(this, kGridControlId);
    m_grid->setWindowTitle(QString::fromLatin1(kLayoutName));
    m_import = new QPushButton(QStringLiteral("Import Stock Db from CSV..."), this);
    m_autoSelect = new QPushButton(QStringLiteral("Auto Select Stocks"), this);
    m_hint = new QLabel(QString::fromLatin1(kHintText), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CStockEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CStockEditDlg::reject);
    connect(m_import, &QPushButton::clicked, this, &CStockEditDlg::OnImportCsv);
    connect(m_autoSelect, &QPushButton::clicked, this, &CStockEditDlg::OnAutoSelectStocks);
    connect(m_grid, &CSGridWnd::GridNotify, this, &CStockEditDlg::OnGridNotify);

    auto* commands = new QHBoxLayout;
    commands->addWidget(m_import);
    commands->addWidget(m_autoSelect);
    commands->addWidget(m_hint, 1);
    commands->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(commands);
    resize(1000, 480);
}

bool CStockEditDlg::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    m_grid->Initialize(QString::fromLatin1(kLayoutName));
    // The same two column tables drive HasRefusedNumber, so a column added to one of them gets
    // both its limit here and its check on reading.
    for (int col : kLengthColumns) {
        m_grid->SetColLength(col);
        m_grid->SetColNumberLimit(col, kMaxJobLength);
    }
    // These fields are floats, so the limit is the largest float, about 3.4e38; a larger double
    // would not fit when ReadGrid narrows it.
    for (int col : kFloatColumns)
        m_grid->SetColNumberLimit(col, std::numeric_limits<float>::max());
    // ReadGrid passes the same limit to ReadQuantity, so the grid and the record agree on the
    // largest count.
    m_grid->SetColQuantity(kColQuantity, kMaxRecordQuantity);
    if (m_selectionMode) {
        m_grid->SetAllowDeleteRows(false);
        m_grid->SetAllowAppendRow(false);
        // Picking plates adds none: pasted rows would come back as records.
        m_grid->SetAllowPasteAddRows(false);
    } else {
        m_grid->SetAllowPasteAddRows(true);
        m_grid->SetColChoiceList(kColType, TypeChoices());
        m_grid->SetColChoiceList(kColMaterial, SplitChoiceList(GetMaterialChoiceList()));
    }
    FillGrid();
    ShowCustomColumns();
    SetupMode();
    m_grid->SetCurrentCell(1, 1);
    m_grid->setFocus();
    return true;
}

void CStockEditDlg::ShowCustomColumns() {
    // Writing the headings below must not count as an edit. The flag is cleared again only if it
    // was clear on entry, so real edits stay marked.
    const bool wasModified = m_grid->GetModifiedFlag();
    m_grid->HideCols(kColT2, kColT7);
    CCustomColSettingsInfo names(QStringLiteral("Stock"));
    names.Load();
    // Settings with 2 names show kColT2 and kColT3, and settings with 9 names show the six columns
    // there are. The rest stay hidden by the call above.
    const int shown = std::min(names.GetCount(), kCustomTextColumns);
    {
        CSGridParamLock lock(*m_grid);
        for (int k = 0; k < shown; ++k) {
            m_grid->HideCols(kColT2 + k, kColT2 + k, false);
            // Row 0 is the header row. Adding k to kColT2 relies on the custom columns being
            // numbered consecutively.
            m_grid->SetValueRange(CGridRange::Cell(0, kColT2 + k), names.GetColumnName(k));
        }
    }
    if (!wasModified)
        m_grid->SetModifiedFlag(false);
}

void CStockEditDlg::SetupMode() {
    // Hiding a column does not take it out of the round trip: ReadGrid rebuilds each record from
    // the hidden cells too. FillGrid must therefore fill them, or an edit elsewhere in the table
    // would reset these values in the records.
    m_grid->HideCols(kColReorderLevel, kColReorderQuantity);
    m_grid->HideCols(kColN1, kColN4);
    if (m_selectionMode) {
        m_hint->show();
        SetBoldFont(m_hint);
        m_import->hide();
        m_grid->HideCols(kColCost, kColCost);
        m_grid->HideCols(kColLeftMargin, kColDate);
        // Two loops rather than one: a column numbered between kColN4 and kColT2 is not made
        // read-only here, so marks can still be ticked in the table.
        for (int col = kColId; col <= kColN4; ++col)
            m_grid->SetColReadOnly(col, true);
        for (int col = kColT2; col <= kColRemarks; ++col)
            m_grid->SetColReadOnly(col, true);
        m_autoSelect->show();
        EnableAutoSelect();
    } else {
        m_hint->hide();
        m_import->show();
        m_grid->HideCols(kColSelected, kColSelected);
        // Ids are handed out from the database's lastId, in OnGridRowAppended and ReadGrid, and
        // are not typed.
        m_grid->SetColReadOnly(kColId, true);
        m_autoSelect->hide();
    }
    setWindowTitle(QString::fromLatin1(kTitle));
}

void CStockEditDlg::EnableAutoSelect() {
    // Without a job, or with one that has no rings, there are no materials and thicknesses to look
    // for. The job pointer is tested first, since management mode is opened without one.
    m_autoSelect->setEnabled(m_job && m_job->GetRingCount() != 0);
}

void CStockEditDlg::FillGrid() {
    {
        CSGridParamLock lock(*m_grid);
        const int rows = static_cast<int>(m_stock.records.size());
        m_grid->SetRowCount(rows);
        // The text each column got last: an equal text (the zeros, the type,
        // the material, the date of an import) shares it, so a long
        // inventory keeps one copy of what repeats down a column.
        std::array<QString, kColRemarks + 1> last;
        for (int r = 1; r <= rows; ++r) {
            const CsStockRec& s = m_stock.records[static_cast<std::size_t>(r - 1)];
            auto set = [this, r, &last](int col, const QString& text) {
                QString& previous = last[static_cast<std::size_t>(col)];
                if (text != previous)
                    previous = text;
                // The grid is given previous and not text. QString shares its buffer between
                // copies, so for 1000 rows of "Prime" the 999 equal texts made later are dropped
                // and the first is handed on.
                m_grid->SetValueRange(CGridRange::Cell(r, col), previous);
            };
            set(kColId, QString::number(s.id));
            set(kColName, s.name);
            set(kColType, GetChoiceText(s.type, kStockTypeChoices));
            set(kColLength, FloatText(s.length));
            set(kColWidth, FloatText(s.width));
            set(kColQuantity, QString::number(s.quantity));
            set(kColMaterial, s.material);
            set(kColThickness, FloatText(s.thickness));
            set(kColCost, FloatText(s.costPerSheet));
            set(kColLocation, s.location);
            set(kColReorderLevel, QString::number(s.reorderLevel));
            set(kColReorderQuantity, QString::number(s.reorderQuantity));
            set(kColLeftMargin, FloatText(s.leftMargin));
            set(kColRightMargin, FloatText(s.rightMargin));
            set(kColTopMargin, FloatText(s.topMargin));
            set(kColBottomMargin, FloatText(s.bottomMargin));
            set(kColDensity, FloatText(s.density));
            set(kColDate, StockDateText(s.date));
            // The four numbers go to consecutive columns from kColN1 on. ReadGrid takes them back
            // with the same offsets, so the two loops must change together.
            for (int k = 0; k < 4; ++k)
                set(kColN1 + k, FloatText(s.numbers[static_cast<std::size_t>(k)]));
            set(kColSelected, QString::number(s.selected ? 1 : 0));
            for (int k = 0; k < kCustomTextColumns; ++k)
                set(kColT2 + k, s.texts[static_cast<std::size_t>(k)]);
            set(kColRemarks, s.remarks);
        }
    }
    // From here the cells and the records agree, so OK without a further change leaves the records
    // alone. The snapshot has to be taken at this same point, since later appends are judged
    // against it.
    m_grid->SetModifiedFlag(false);
    m_snapshot.Take(*m_grid);
    m_grid->Redraw();
}

bool CStockEditDlg::ReadGrid() {
    // OnAutoSelectStocks relies on this exit: its marks are already in the records when it clears
    // the flag, so there is nothing to read back.
    if (!m_grid->GetModifiedFlag())
        return true;
    // The cell being edited is stored first, so that the check of the quantity column sees its
    // text. Both come before the first record is built, so a refusal leaves the stock as it was.
    if (!m_grid->StoreCurrentCell() || m_grid->CheckColQuantities(kColQuantity, true))
        return false;
    // Picking plates changes no number: a record the file holds as it is is
    // refused when the job takes it, not here, where it cannot be mended.
    if (!m_selectionMode && HasRefusedNumber())
        return false;
    auto text = [this](int row, int col) { return m_grid->GetValueRowCol(row, col); };
    // Goes through RecordNumber because in selection mode an infinite or NaN value from the file
    // gets this far and has to survive the round trip.
    auto number = [&text](int row, int col) { return RecordNumber(text(row, col)); };
    auto whole = [&text](int row, int col) { return ToUint16(ParseLeadingInt(text(row, col))); };
    std::vector<CsStockRec> records;
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        CsStockRec s;
        s.id = ParseLeadingInt(text(r, kColId));
        // A row whose id reads as 0, such as a pasted one without an id, gets the next number:
        // with lastId at 41 the record becomes 42 and lastId stays 42.
        if (s.id == 0)
            s.id = ++m_stock.lastId;
        s.type = static_cast<std::uint16_t>(GetChoiceValue(text(r, kColType), kStockTypeChoices));
        s.name = text(r, kColName);
        s.length = number(r, kColLength);
        s.width = number(r, kColWidth);
        s.thickness = number(r, kColThickness);
        s.costPerSheet = number(r, kColCost);
        std::int64_t quantity = 0;
        // A text that ReadQuantity does not accept gives 0 plates. The cast cannot wrap, since the
        // limit passed is the largest 16-bit value.
        s.quantity = ReadQuantity(text(r, kColQuantity), kMaxRecordQuantity, quantity)
                         ? static_cast<std::uint16_t>(quantity)
                         : 0;
        s.material = text(r, kColMaterial);
        s.location = text(r, kColLocation);
        s.reorderLevel = whole(r, kColReorderLevel);
        s.reorderQuantity = whole(r, kColReorderQuantity);
        s.leftMargin = number(r, kColLeftMargin);
        s.rightMargin = number(r, kColRightMargin);
        s.topMargin = number(r, kColTopMargin);
        s.bottomMargin = number(r, kColBottomMargin);
        s.density = number(r, kColDensity);
        const QString date = text(r, kColDate).trimmed();
        // A blank date means today, while any other text goes to the date parser.
        s.date = date.isEmpty() ? COleDate::CurrentLocal() : ParseStockDate(date);
        for (int k = 0; k < 4; ++k)
            s.numbers[static_cast<std::size_t>(k)] = number(r, kColN1 + k);
        s.remarks = text(r, kColRemarks);
        for (int k = 0; k < kCustomTextColumns; ++k)
            s.texts[static_cast<std::size_t>(k)] = text(r, kColT2 + k);
        s.selected = ParseLeadingInt(text(r, kColSelected)) != 0;
        records.push_back(s);
    }
    // Moved in after the last row, so the loop never leaves a half-built list behind. The rows'
    // order becomes the records' order, which OnAutoSelectStocks needs to find a record's row.
    m_stock.records = std::move(records);
    return true;
}

bool CStockEditDlg::HasRefusedNumber() {
    // Stops at the first column with a refused number; the columns after it are checked on the
    // next try.
    for (int col : kLengthColumns)
        if (m_grid->CheckColNumbers(col, true))
            return true;
    for (int col : kFloatColumns)
        if (m_grid->CheckColNumbers(col, true))
            return true;
    return false;
}

void CStockEditDlg::accept() {
    EnsureInitialized();
    // When a cell or number is refused the dialog stays open with the table as the user left it.
    if (!ReadGrid())
        return;
    CBoldFontDlg::accept();
}

void CStockEditDlg::OnGridNotify(CSGridWnd*, EGridNotify what) {
    if (what == EGridNotify::CellDblClk)
        OnGridDblClk();
    else if (what == EGridNotify::RowAppended)
        OnGridRowAppended();
}

void CStockEditDlg::OnGridDblClk() {
    int row = 0, col = 0;
    if (!m_selectionMode || !m_grid->GetCurrentCell(row, col) || row < 1 || row > m_grid->GetRowCount())
        return;
    // The clicked plate's values are copied out before ReadGrid replaces the records and FillGrid
    // rewrites the cells.
    const QString material = m_grid->GetValueRowCol(row, kColMaterial);
    const double thickness = ParseDouble(m_grid->GetValueRowCol(row, kColThickness));
    const bool wasSelected = ParseLeadingInt(m_grid->GetValueRowCol(row, kColSelected)) != 0;
    if (!ReadGrid())
        return;
    // The clicked row decides for the whole group, so mixed marks become equal: if it was
    // unselected and one of three similar plates was selected, all four end up selected. Thickness
    // is compared with a tolerance because the record holds a float, where 3.2 is stored as about
    // 3.20000005, while the cell's text is parsed as a double.
    for (CsStockRec& s : m_stock.records)
        if (IsEqual(s.thickness, thickness) && s.material == material)
            s.selected = !wasSelected;
    // Shows the new marks and clears the flag. Nothing is lost by it, since ReadGrid has already
    // brought the user's changes into the records.
    FillGrid();
}

void CStockEditDlg::OnGridRowAppended() {
    int row = 0, col = 0;
    if (!m_grid->GetCurrentCell(row, col))
        return;
    {
        CSGridParamLock lock(*m_grid);
        // The number is taken from the database at once, so a second append before OK gets a
        // different id.
        m_grid->SetValueRange(CGridRange::Cell(row, kColId), QString::number(++m_stock.lastId));
        if (row >= 2) {
            // The id is left out of the copy, so the row keeps the one just given. The date is
            // written after the copy, so that the new row shows today and not the date of the row
            // above.
            for (int c = kColName; c <= kColN4; ++c)
                m_grid->SetValueRange(CGridRange::Cell(row, c), m_grid->GetValueRowCol(row - 1, c));
            m_grid->SetValueRange(CGridRange::Cell(row, kColDate), StockDateText(COleDate::CurrentLocal()));
        }
    }
    // A new row left untouched is not read back on OK; edits made before the
    // append still are.
    if (m_snapshot.Matches(*m_grid, row - 1)) {
        // With 10 rows taken and row 11 appended, the first 10 are compared. Equal digests mean
        // that the flag was set by the append alone and may be cleared; a changed quantity in row
        // 3 keeps it set, and OK then reads the new row as well.
        m_grid->SetModifiedFlag(false);
        m_snapshot.Take(*m_grid);
    }
    m_grid->Redraw();
}

void CStockEditDlg::OnAutoSelectStocks() {
    if (!m_job)
        return;
    // Selections ticked in the table count too: they are read first, so the
    // table and the records agree when the flag is cleared below.
    if (!ReadGrid())
        return;
    QStringList materials;
    std::vector<double> thicknesses;
    m_job->CollectMaterialThicknesses(nullptr, &materials, &thicknesses);
    {
        CSGridParamLock lock(*m_grid);
        // The two lists run in parallel: entry k of both describes one kind of plate the job
        // needs. The loop ends with the shorter one.
        for (std::size_t k = 0; k < thicknesses.size() && k < static_cast<std::size_t>(materials.size());
             ++k) {
            const QString& material = materials[static_cast<qsizetype>(k)];
            bool found = false;
            for (std::size_t i = 0; i < m_stock.records.size(); ++i) {
                CsStockRec& s = m_stock.records[i];
                if (s.material != material || !IsEqual(s.thickness, thicknesses[k]))
                    continue;
                // The search goes on after a hit, so each record of this material and thickness is
                // marked. Marks set earlier are not taken away.
                s.selected = true;
                // Record i stands at row i + 1 because ReadGrid has just succeeded. Only this one
                // cell is written, so no refill of the whole table is needed.
                m_grid->SetValueRange(CGridRange::Cell(static_cast<int>(i) + 1, kColSelected),
                                      QStringLiteral("1"));
                found = true;
            }
            // One message for each missing kind of plate; the loop then carries on with the
            // remaining ones.
            if (!found)
                ShowMessageBox(QString::fromLatin1(kNoStockText).arg(material, FormatLength(thicknesses[k])));
        }
    }
    m_grid->SetModifiedFlag(false);
    m_snapshot.Take(*m_grid);
}

int CStockEditDlg::GetCsvTemplate(QStringList& names, QStringList& samples, std::vector<int>& targets) {
    // Names, samples and targets are in one order, entry k of each describing the same field.
    // GetCsvFieldRules lists its rules in that order and ImportRows reads by the same positions,
    // for example 3 for the quantity, so a new or moved field has to be changed in all of them.
    SplitString(QStringLiteral("Name::L::W::Qty::Mate::Thick::Cost/Sheet::Remarks"), names, kCsvSeparator);
    SplitString(QStringLiteral("Name::2500::1250::99::Hrs::3.0::1000::Remarks text"), samples, kCsvSeparator);
    for (int col :
         {kColName, kColLength, kColWidth, kColQuantity, kColMaterial, kColThickness, kColCost, kColRemarks})
        targets.push_back(col);
    return kCsvFieldCount;
}

std::vector<CCsvFieldRule> CStockEditDlg::GetCsvFieldRules() {
    const CCsvFieldRule text = CCsvFieldRule::Text();
    // A plate's sides as the stock table of a job takes them: an imported
    // record is a plate the job picks from here.
    const CCsvFieldRule side = CCsvFieldRule::Length().AtLeast(0.1);
    return {text,
            side,
            side,
            CCsvFieldRule::Quantity(kMaxRecordQuantity),
            text,
            CCsvFieldRule::Length(),
            CCsvFieldRule::Number().AtMost(std::numeric_limits<float>::max()),
            text};
}

void CStockEditDlg::OnImportCsv() {
    // Any answer but Yes returns with the table untouched. After Yes the table is refilled from
    // the records even if no file is chosen, so edits not yet read back are given up.
    if (ShowMessageBox(QString::fromLatin1(kOverwriteQuestion), MsgButtons::YesNo, MsgIcon::Question) !=
        MsgAnswer::Yes)
        return;
    QString path;
    {
        CRestoreCurrDir keep;
        CFileDialogRequest request;
        request.title = QStringLiteral("Select CSV file to import...");
        request.filter = QStringLiteral("Csv File(*.csv)|*.csv|");
        request.defaultSuffix = QStringLiteral("csv");
        request.mustExist = true;
        path = UiServices().GetOpenFileName(request);
    }
    if (!path.isEmpty()) {
        CStockCsvRequest request;
        std::vector<int> targets;
        GetCsvTemplate(request.fieldNames, request.samples, targets);
        request.title = QStringLiteral("Csv Stock Input...");
        request.path = path;
        request.section = QStringLiteral("StockDb_Csv");
        request.minColumns = 3;
        request.rules = GetCsvFieldRules();
        QList<QStringList> rows;
        // An importer that has been set takes the place of the settings dialog; both fill rows and
        // report success. The old records are cleared in ImportRows and not before, so a cancelled
        // file choice or a failed import leaves them in place.
        const bool ok = m_importer ? m_importer(request, rows) : RunCsvImportSettingsDialog(request, rows);
        if (ok)
            ImportRows(rows);
    }
    // The question was answered Yes: the table shows the records, imported or not.
    FillGrid();
}

void CStockEditDlg::ImportRows(const QList<QStringList>& rows) {
    // The old records go, so numbering starts again: the first three rows of the file get the ids
    // 1, 2 and 3.
    m_stock.lastId = 1;
    m_stock.records.clear();
    m_stock.records.reserve(static_cast<std::size_t>(rows.size()));
    // Taken by value because short rows are padded: a row of 3 fields gets 5 empty ones, so that
    // the positions 0 to 7 below exist.
    for (QStringList values : rows) {
        while (values.size() < kCsvFieldCount)
            values.append(QString());
        CsStockRec s;
        s.id = m_stock.lastId++;
        // The file has no column for the type, the date or the mark, so an imported plate is
        // Prime, dated today and unselected.
        s.type = CsStockRec::kPrime;
        s.name = values[0];
        s.length = static_cast<float>(ParseLength(values[1]));
        s.width = static_cast<float>(ParseLength(values[2]));
        // Held between 0 and 65535 by ToUint16, so a count outside the field's range cannot wrap
        // into another number.
        s.quantity = ToUint16(ParseDouble(values[3]));
        s.material = values[4];
        s.thickness = static_cast<float>(ParseLength(values[5]));
        s.costPerSheet = static_cast<float>(ParseDouble(values[6]));
        s.remarks = values[7];
        s.date = COleDate::CurrentLocal();
        s.numbers = {};
        s.selected = false;
        m_stock.records.push_back(s);
    }
}
