/*
 * Lets the user pick a unit system or set unit, precision and compact form for each kind of
 * measure, and applies each choice to the live settings at once so that the example column shows
 * its effect. A radio click applies the system and then refills the grid; a cell change applies
 * its row and refills likewise. Since the settings change while the dialog is open, cancelling has
 * to be undone from outside: RunUnitsDialog takes a copy of them first and puts it back unless the
 * dialog was accepted. EditUnitSettings then stores whatever is in force.
 */
#include "foundation/controls/CSetMeasureUnitsDlg.h"

#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitSystem.h"
#include "foundation/util/CUiServices.h"
#include "foundation/util/Profile.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

// The C library's reading of a cell as an integer: leading blanks, a sign and
// the digits that follow; anything else reads as 0.
int CellInt(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == '-' || t[end] == '+'))
        ++end;
    // The limit of 11 characters, sign included, keeps the number well inside a long long; the
    // clamp then brings it into int range. "3.5" stops at the point and gives 3, "12345678901"
    // gives INT_MAX, and an empty cell fails the conversion and gives 0.
    while (end < t.size() && t[end].isDigit() && end < 11)
        ++end;
    bool ok = false;
    const long long v = t.left(end).toLongLong(&ok);
    return ok ? int(std::clamp<long long>(v, INT_MIN, INT_MAX)) : 0;
}

struct Example {
    const char* kind;
    const char* text;
    const char* unit;
};

// The values the example column shows, each given in a unit of its kind.
constexpr Example kExamples[] = {
    {"Qty", "12", "unit"},         {"Length", "1181.89375", "mm"},
    {"Area", "45.85240", "Sqm"},   {"Volume", "5.49375", "lit"},
    {"Weight", "2500.40000", "g"}, {"Time", "4200", "sec"},
    {"Currency", "101.50", "Rs"},  {"WtPerLen", "1.123", "kg/m"},
    {"Angle", "90", "deg"},        {"Temperature", "40", "Celsius"},
};

const char* const kRadioTexts[] = {"MKS", "FPS", "Custom"};

// The kind's example in its base unit; a kind without one shows 0.
double ExampleValue(const CMeasureBase& kind) {
    // The example is converted from the unit named beside it, not from the kind's current unit, so
    // the result does not depend on the settings in force.
    for (const Example& e : kExamples)
        if (kind.GetKindName().compare(QLatin1String(e.kind), Qt::CaseInsensitive) == 0)
            return kind.ParseToBaseInUnit(QLatin1String(e.text), QLatin1String(e.unit));
    return 0.0;
}

} // namespace

CSetMeasureUnitsDlg::CSetMeasureUnitsDlg(CUnitSettings& units, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_units(units) {
    setObjectName(QStringLiteral("CSetMeasureUnitsDlg"));
    setWindowTitle(QStringLiteral("Change Units..."));
    BuildMeasureList(m_kinds);
    const EUnitSystem mode = m_units.GetUnitSystemMode();
    m_system = mode == EUnitSystem::Metric ? kMks : mode == EUnitSystem::Imperial ? kFps : kCustom;
    // The dialog keeps its examples itself: the kind objects are shared with
    // every grid behind it, whose painting must not show through here.
    for (const CMeasureBase* kind : m_kinds)
        m_examples.append(ExampleValue(*kind));

    m_radios = new QButtonGroup(this);
    auto* radioRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(kRadioTexts[i], this);
        // The button's id is its position in kRadioTexts. Other methods look buttons up by kMks,
        // kFps and kCustom, so the texts must stand in the order of those constants.
        m_radios->addButton(radio, i);
        radioRow->addWidget(radio);
    }
    radioRow->addStretch();
    m_grid = new CSGridWnd(this, kGridControlId);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetMeasureUnitsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetMeasureUnitsDlg::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Compact form : 1.200 as 1.2,  4/8 as 1/2"), this));
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radioRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
    resize(630, 420);
}

CSetMeasureUnitsDlg::~CSetMeasureUnitsDlg() {
    // Pairs with BuildMeasureList in the constructor; the list is used by every FillGrid and so
    // has to last as long as the dialog.
    FreeMeasureList(m_kinds);
}

QRadioButton* CSetMeasureUnitsDlg::SystemRadio(int system) const {
    return qobject_cast<QRadioButton*>(m_radios->button(system));
}

bool CSetMeasureUnitsDlg::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    m_grid->Initialize(QStringLiteral("IDR_ZK_MEASURE_UNITS_OGL"));
    m_grid->SetAllowDeleteRows(false);
    m_grid->SetAllowAppendRow(false);
    m_grid->SetAllowPasteAddRows(false);
    m_grid->SetColReadOnly(kColKind, true);
    m_grid->SetColReadOnly(kColExample, true);
    m_grid->SetColChoiceList(kColPrecision, {"0", "1", "2", "3", "4", "5"});
    connect(m_grid, &CSGridWnd::GridNotify, this, &CSetMeasureUnitsDlg::OnGridNotify);
    DataExchangeIn();
    // Connected after the first exchange so that setting the radio button
    // from the stored mode does not count as the user's choice.
    connect(m_radios, &QButtonGroup::idClicked, this, &CSetMeasureUnitsDlg::OnSystemRadio);
    return true;
}

void CSetMeasureUnitsDlg::DataExchangeIn() {
    if (QAbstractButton* radio = m_radios->button(m_system))
        radio->setChecked(true);
    FillGrid();
}

void CSetMeasureUnitsDlg::ChooseSystem(int system) {
    // click() also emits idClicked, so once OnInitDialog has connected it, a choice made by code
    // takes the same path as the user's.
    if (QAbstractButton* radio = m_radios->button(system))
        radio->click();
}

void CSetMeasureUnitsDlg::accept() {
    EnsureInitialized();
    // A grid that fails the check keeps the dialog open and takes the focus, before SaveSettings
    // can run.
    if (!IsGridValid()) {
        m_grid->setFocus();
        return;
    }
    SaveSettings();
    CBoldFontDlg::accept();
}

bool CSetMeasureUnitsDlg::IsGridValid() {
    // Stores the cell still being edited first, so the checks below see what was typed in it.
    m_grid->StoreCurrentCell();
    // A true result counts as a failure here, despite the method's name. The precision column is
    // checked only when the unit column has passed.
    if (m_grid->CheckColNotEmpty(kColUnit, nullptr, true))
        return false;
    return !m_grid->CheckColNotEmpty(kColPrecision, nullptr, true);
}

void CSetMeasureUnitsDlg::SaveSettings() {
    if (m_system == kMks) {
        m_units.ApplyUnitSystem(QStringLiteral("MKS"));
        return;
    }
    if (m_system == kFps) {
        m_units.ApplyUnitSystem(QStringLiteral("FPS"));
        return;
    }
    // FillGrid clears the flag after each fill, and OnRowChanged has applied its row by then, so a
    // clear flag means there is nothing left to write.
    if (!m_grid->GetModifiedFlag())
        return;
    m_units.SetUnitSystemMode(EUnitSystem::Custom);
    m_grid->StoreCurrentCell();
    // Grid rows count from 1, and the limit is inclusive.
    for (int r = 1; r <= m_grid->GetRowCount(); ++r)
        ApplyRow(m_grid->GetValueRowCol(r, kColKind), m_grid->GetValueRowCol(r, kColUnit),
                 CellInt(m_grid->GetValueRowCol(r, kColPrecision)),
                 CellInt(m_grid->GetValueRowCol(r, kColCompact)));
    m_grid->SetModifiedFlag(false);
}

void CSetMeasureUnitsDlg::FillGrid() {
    {
        CSGridParamLock lock(*m_grid);
        // The number of kinds is the upper bound, so every row written below exists; the surplus
        // is cut off at the end. With ten kinds of which three are skipped, the grid goes to 10
        // rows and then down to 7.
        m_grid->SetRowCount(int(m_kinds.size()));
        // Holding Ctrl also lists the kinds whose flag is 0. The key is read at each fill, so a
        // radio click or a cell change can add or remove those rows.
        const bool all = UiServices().IsControlKeyHeld();
        int row = 0;
        for (qsizetype i = 0; i < m_kinds.size(); ++i) {
            const CMeasureBase* kind = m_kinds[i];
            if (!all && kind->GetFlag() == 0)
                continue;
            ++row;
            m_grid->SetValueRange(CGridRange::Cell(row, kColKind), kind->GetKindName());
            m_grid->SetValueRange(CGridRange::Cell(row, kColUnit), kind->GetCurrentUnit());
            m_grid->SetValueRange(CGridRange::Cell(row, kColPrecision),
                                  QString::number(kind->GetPrecision()));
            m_grid->SetValueRange(CGridRange::Cell(row, kColCompact),
                                  QString::number(kind->GetCompactForm()));
            // The example goes by the kind's index i and not by the row, as the two drift apart
            // once a kind is skipped.
            m_grid->SetValueRange(CGridRange::Cell(row, kColExample), kind->FormatBase(m_examples[i]));
        }
        m_grid->SetRowCount(row);
    }
    ApplySystemChoice();
    // Filling the cells is not an edit by the user, so the flag is cleared last.
    m_grid->SetModifiedFlag(false);
}

void CSetMeasureUnitsDlg::ApplySystemChoice() {
    QAbstractButton* checked = m_radios->checkedButton();
    if (!checked)
        return;
    const int system = m_radios->id(checked);
    const bool fixed = system != kCustom;
    // These three columns can be edited only under Custom; a fixed system supplies their values
    // itself.
    for (int c : {kColUnit, kColPrecision, kColCompact})
        m_grid->SetColReadOnly(c, fixed);
    if (system == kMks)
        m_units.ApplyUnitSystem(QStringLiteral("MKS"));
    else if (system == kFps)
        m_units.ApplyUnitSystem(QStringLiteral("FPS"));
    else
        m_units.SetUnitSystemMode(EUnitSystem::Custom);
}

void CSetMeasureUnitsDlg::OnSystemRadio(int system) {
    m_system = system;
    // The system is applied before the refill, since FillGrid reads units and precisions from the
    // kinds. FillGrid applies it once more, but ApplySystemChoice never refills, so the two do not
    // loop.
    ApplySystemChoice();
    FillGrid();
}

void CSetMeasureUnitsDlg::OnGridNotify(CSGridWnd* grid, EGridNotify what) {
    if (what == EGridNotify::CellMoved)
        LoadUnitChoices();
    else if (what == EGridNotify::CellChanging)
        OnRowChanged();
    else if (what == EGridNotify::RowsDeleting)
        grid->SetGridDeleteAllowed(false);
}

void CSetMeasureUnitsDlg::LoadUnitChoices() {
    int row = 0, col = 0;
    // Choices are loaded only on entering a unit cell of a data row, because each row's list
    // depends on its kind.
    if (!m_grid->GetCurrentCell(row, col) || col != kColUnit || row < 1)
        return;
    QStringList units;
    GetKindUnits(m_grid->GetCellText(row, kColKind), units);
    m_grid->SetCellChoiceList(row, kColUnit, units);
}

void CSetMeasureUnitsDlg::OnRowChanged() {
    int row = 0, col = 0;
    if (!m_grid->GetCurrentCell(row, col) || row < 1 || row > m_grid->GetRowCount())
        return;
    ApplyGridRow(row);
    // Refills the whole grid, so the example is formatted again with the new unit, precision and
    // compact form.
    FillGrid();
}

void CSetMeasureUnitsDlg::ApplyGridRow(int row) {
    ApplyRow(m_grid->GetCellText(row, kColKind), m_grid->GetCellText(row, kColUnit),
             CellInt(m_grid->GetCellText(row, kColPrecision)),
             CellInt(m_grid->GetCellText(row, kColCompact)));
}

int CSetMeasureUnitsDlg::GetKindUnits(const QString& kind, QStringList& units) {
    units.clear();
    return FindMeasureKind(kind)->GetUnitList(units);
}

void CSetMeasureUnitsDlg::ApplyRow(const QString& kind, const QString& unit, int precision, int compact) {
    FindMeasureKind(kind)->SetUnitSettings(unit, precision, compact);
}

int RunUnitsDialog(CUnitSettings& units, QWidget* parent) {
    // Must be taken before the dialog runs, because its first fill already applies a system. Any
    // result but Accepted restores this copy.
    const QString kept = units.BuildUnitSystemString();
    CSetMeasureUnitsDlg dialog(units, parent);
    if (dialog.DoModal() != QDialog::Accepted)
        units.ApplyUnitSystem(kept);
    return 1;
}

int EditUnitSettings(CUnitSettings& units, QWidget* parent) {
    RunUnitsDialog(units, parent);
    // Written after a cancel as well; the settings have been put back by then, so the stored entry
    // matches those in force. The return value is 1 either way and does not tell whether the user
    // accepted.
    WriteProfileString(QString::fromLatin1(kUnitsSection), QString::fromLatin1(kUnitsEntry),
                       units.BuildUnitSystemString());
    return 1;
}
