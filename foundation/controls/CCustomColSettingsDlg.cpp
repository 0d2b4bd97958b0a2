/*
 * Lets the user edit a table's custom column headings in a small grid. The names passed to the
 * constructor reach the grid through FillGrid at initialisation; on OK, accept reads them back
 * with CollectNames and has ValidateNames check them. Only a list that passes goes to the store
 * function, so Cancel or a duplicate leaves the stored names as they were.
 */
#include "foundation/controls/CCustomColSettingsDlg.h"

#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/CUiServices.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The most names the grid is ever filled with; the grid itself has four rows.
constexpr int kMaxFilledNames = 8;

// Any table name other than exactly "Ring" gets the headings of the stock layout.
QStringList BuiltInHeadings(const QString& tableName) {
    QStringList headings;
    GetLayoutColumnHeadings(tableName == QLatin1String("Ring") ? QStringLiteral("IDR_RINGS_OGL")
                                                               : QStringLiteral("IDR_DB_STOCK_OGL"),
                            headings);
    return headings;
}

// Case and outer spaces do not count, so " Width" and "width" are the same name.
bool SameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

CCustomColSettingsDlg::CCustomColSettingsDlg(const QString& tableName, const QStringList& names,
                                             StoreNames store, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_tableName(tableName), m_initialNames(names),
      m_store(std::move(store)) {
    setWindowTitle(QStringLiteral("Add Custom Columns To Table..."));
    m_grid = new CSGridWnd(this);
    m_maximum =
        new QLabel(QStringLiteral("A maximum of 4 Custom Columns can be added. Type the headings in the same "
                                  "sequence as you want in the table. Blank name removes the column."),
                   this);
    m_maximum->setWordWrap(true);
    m_width = new QLabel(QStringLiteral("Column width is proportional to the length of the name."), this);
    m_width->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCustomColSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCustomColSettingsDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_maximum);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_width);
    layout->addWidget(buttons);
    resize(380, 300);
}

CCustomColSettingsDlg::~CCustomColSettingsDlg() = default;

bool CCustomColSettingsDlg::OnInitDialog() {
    m_grid->Initialize(QStringLiteral("IDR_ADDITIONAL_COL_OGL"));
    FillGrid();
    // The base makes the bold font, so it has to run before the two SetBoldFont calls below, which
    // would otherwise change nothing.
    CBoldFontDlg::OnInitDialog();
    SetBoldFont(m_maximum);
    SetBoldFont(m_width);
    m_grid->SetAllowAppendRow(false);
    m_grid->SetAllowDeleteRows(false);
    // Four rows are all there is: a paste must not add more.
    m_grid->SetAllowPasteAddRows(false);
    return true;
}

void CCustomColSettingsDlg::FillGrid() {
    CSGridParamLock lock(*m_grid);
    m_grid->SetRowCount(kGridRows);
    // The smaller of 8 and 4 caps the count, so six given names fill the four rows and the last
    // two are not shown.
    const int count = std::min<int>(int(m_initialNames.size()), std::min(kMaxFilledNames, kGridRows));
    for (int i = 0; i < count; ++i)
        m_grid->SetValueRange(CGridRange::Cell(i + 1, 1), m_initialNames[i]);
    // Names filled in by the program are not to count as the user's edits.
    m_grid->SetModifiedFlag(false);
}

void CCustomColSettingsDlg::CollectNames() {
    m_names.clear();
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        // Names are trimmed before the test, so a row of spaces counts as blank. Rows "A", "", "B"
        // give the list "A", "B".
        const QString name = m_grid->GetCellText(r, 1).trimmed();
        if (!name.isEmpty())
            m_names << name;
    }
}

bool CCustomColSettingsDlg::ValidateNames() {
    const QStringList builtIn = BuiltInHeadings(m_tableName);
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        bool duplicate = false;
        // Every name is compared with all the others, before and after it, while j != i keeps it
        // from matching itself. The message therefore names the first of a pair: "Note", "Lot",
        // "note" reports "Note".
        for (qsizetype j = 0; j < m_names.size() && !duplicate; ++j)
            duplicate = j != i && SameName(m_names[i], m_names[j]);
        for (const QString& heading : builtIn)
            duplicate = duplicate || SameName(m_names[i], heading);
        if (duplicate) {
            ShowMessageBox(
                QStringLiteral("Duplicate Item name[%1]. Please enter a unique name.").arg(m_names[i]),
                MsgButtons::Ok, MsgIcon::Question);
            return false;
        }
    }
    return true;
}

void CCustomColSettingsDlg::accept() {
    // OK can be triggered on a dialog that was never shown; without this the grid would not yet
    // hold the initial names when they are collected.
    EnsureInitialized();
    CollectNames();
    if (!ValidateNames()) {
        // Returning before the base accept keeps the dialog open, with the typed names still in
        // the grid.
        m_grid->setFocus();
        return;
    }
    // The dialog is accepted before the names are stored, so a failed save brings a warning but
    // does not reopen it. An empty store function is skipped without a message.
    CBoldFontDlg::accept();
    if (m_store && !m_store(m_names))
        ShowMessageBox(QStringLiteral("The custom column names could not be saved in the settings."),
                       MsgButtons::Ok, MsgIcon::Warning);
}
