/*
 * Lets the user edit the items, text height and alias flag of a CDxfSettings. The constructor
 * builds the widgets, OnInitDialog fills the grid and the check box, and accept reads everything
 * back. The settings are held by reference, so they must outlive the dialog, and they are changed
 * only in accept once the height has been accepted. Grid row r stands for item r - 1 both when
 * filling and when reading, so rows must keep the order of the items.
 */
#include "output/dxf/dialogs/CDxfInfoDialog.h"

#include "foundation/controls/FieldSizing.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/CUiServices.h"
#include "output/dxf/CDxfSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// ReadTextHeight spells both limits out in its message, which has to change along with them.
constexpr double kMinTextHeight = 1.0;
constexpr double kMaxTextHeight = 200.0;
constexpr int kLayerChoices = 9;

// Text that is not a whole number reads as 0, an empty cell included: " 3 " gives 3, "2.5" gives
// 0.
int CellInt(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QStringList LayerChoices() {
    QStringList choices;
    for (int i = 0; i < kLayerChoices; ++i)
        choices << QString::number(i);
    return choices;
}

} // namespace

CDxfInfoDialog::CDxfInfoDialog(CDxfSettings& settings, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_settings(settings) {
    setWindowTitle(QStringLiteral("Dxf Settings"));
    m_grid = new CSGridWnd(this, kGridControlId);
    m_textHeight = new QLineEdit(this);
    SetNumberField(*m_textHeight);
    // Written with a decimal point whatever the user's locale, which is how ReadTextHeight parses
    // it.
    m_textHeight->setText(QString::number(settings.GetTextHeightForDialog(), 'g', 15));
    m_alias = new QCheckBox(QStringLiteral("PartName Alias"), this);

    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(new QLabel(QStringLiteral("Dxf Text height (1 for automatic)"), this));
    heightRow->addWidget(m_textHeight);
    heightRow->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDxfInfoDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDxfInfoDialog::reject);
    connect(m_grid, &CSGridWnd::GridNotify, this, &CDxfInfoDialog::OnGridNotify);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(heightRow);
    layout->addWidget(m_alias);
    layout->addWidget(buttons);
}

bool CDxfInfoDialog::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    m_grid->Initialize(QStringLiteral("IDR_DXFINFO_OGL"));
    KeepColumnsInView(*m_grid);
    FillGrid();
    m_alias->setChecked(m_settings.GetUsePartNameAlias());
    m_grid->SetAllowAppendRow(false);
    // The six items are fixed: pasting must not add rows either.
    m_grid->SetAllowPasteAddRows(false);
    // The drawing code looks items up by name, "PartTable" for one, and accept writes this column
    // back, so an edited name would no longer be found.
    m_grid->SetColReadOnly(1, true);
    return true;
}

void CDxfInfoDialog::FillGrid() {
    const auto& items = m_settings.GetItems();
    m_grid->SetRowCount(static_cast<int>(items.size()));
    const QStringList choices = LayerChoices();
    for (int r = 1; r <= static_cast<int>(items.size()); ++r) {
        const CDxfItem& item = items[static_cast<std::size_t>(r - 1)];
        m_grid->SetValueRange(CGridRange::Cell(r, 1), item.name);
        m_grid->SetValueRange(CGridRange::Cell(r, 2), QString::number(item.output));
        m_grid->SetCellChoiceList(r, 3, choices);
        m_grid->SetValueRange(CGridRange::Cell(r, 3), QString::number(item.layerNumber));
    }
    // Filling the grid from the settings does not count as a change by the user.
    m_grid->SetModifiedFlag(false);
}

void CDxfInfoDialog::OnGridNotify(CSGridWnd* grid, EGridNotify what) {
    // Removing a row would move the later ones up, and accept would then store their values in the
    // wrong items.
    if (what == EGridNotify::RowsDeleting)
        grid->SetGridDeleteAllowed(false);
}

bool CDxfInfoDialog::ReadTextHeight(double& value) {
    bool ok = false;
    value = QLocale::c().toDouble(m_textHeight->text().trimmed(), &ok);
    QString problem;
    if (!ok)
        problem = QStringLiteral("Please enter a number.");
    else if (value < kMinTextHeight || value > kMaxTextHeight)
        problem = QStringLiteral("Please enter a number between 1 and 200.");
    if (problem.isEmpty())
        return true;
    ShowMessageBox(problem, MsgButtons::Ok, MsgIcon::Warning);
    m_textHeight->setFocus();
    m_textHeight->selectAll();
    return false;
}

void CDxfInfoDialog::accept() {
    EnsureInitialized();
    double height = 0.0;
    // Checked before anything is stored, so a refused height leaves the dialog open and the
    // settings untouched.
    if (!ReadTextHeight(height))
        return;
    auto& items = m_settings.GetItems();
    // The smaller of the two counts keeps both the row and the item index in range.
    const int rows = std::min(m_grid->GetRowCount(), static_cast<int>(items.size()));
    for (int r = 1; r <= rows; ++r) {
        CDxfItem& item = items[static_cast<std::size_t>(r - 1)];
        item.name = m_grid->GetCellText(r, 1);
        item.output = CellInt(m_grid->GetCellText(r, 2));
        item.layerNumber = CellInt(m_grid->GetCellText(r, 3));
    }
    m_settings.SetUsePartNameAlias(m_alias->isChecked());
    m_settings.SetTextHeight(height);
    m_settings.SaveTextHeight(height);
    CBoldFontDlg::accept();
}
