#include "inventory/dialogs/CMateSelDlg.h"

#include "foundation/controls/CMeasureEdit.h"
#include "foundation/controls/FieldSizing.h"
#include "foundation/controls/UnitExchange.h"
#include "foundation/numeric/Tolerance.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/util/CUiServices.h"
#include "inventory/CsInventory.h"
#include "inventory/dialogs/FillMaterialCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char kZeroThicknessText[] = "Thickness of Part cannot be Zero or negative";

// The entry whose text equals `text` ignoring case, else the first.
void SelectCode(QComboBox& combo, const QString& text) {
    // An empty list has no first entry to fall back on.
    if (combo.count() == 0)
        return;
    const int found = combo.findText(text, Qt::MatchFixedString);
    combo.setCurrentIndex(found >= 0 ? found : 0);
}

} // namespace

CMateSelDlg::CMateSelDlg(QString material, double thickness, bool perStock, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_jobMaterial(material), m_material(std::move(material)),
      m_thickness(thickness), m_perStock(perStock) {
    setWindowTitle(QStringLiteral("Select Material..."));
    m_materialCombo = new QComboBox(this);
    m_thicknessEdit = new CMeasureEdit(this);
    SetNumberField(*m_thicknessEdit);
    m_perStockCheck = new QCheckBox(QStringLiteral("Specify Material and Thickness \n for each stock"), this);
    m_editLibrary = new QPushButton(QStringLiteral("Edit Material Library..."), this);
    connect(m_editLibrary, &QPushButton::clicked, this, &CMateSelDlg::OnEditMaterialLibrary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMateSelDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMateSelDlg::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Default MaterialId"), m_materialCombo);
    fields->addRow(QStringLiteral("Default Thickness"), m_thicknessEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_perStockCheck);
    layout->addWidget(m_editLibrary);
    layout->addWidget(buttons);
    // A dialog of a few fields keeps the size its controls need; it has nothing to stretch into.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CMateSelDlg::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    DoDataExchange(false);
    FillCodes();
    SelectCode(*m_materialCombo, m_material);
    return true;
}

void CMateSelDlg::FillCodes() {
    FillMaterialCombo(*m_materialCombo);
    // A job may name a material the library lacks (a new installation has
    // none): offered as it is, so that OK does not put another in its place.
    if (!m_jobMaterial.isEmpty() && m_materialCombo->findText(m_jobMaterial, Qt::MatchFixedString) < 0)
        m_materialCombo->addItem(m_jobMaterial);
}

void CMateSelDlg::DoDataExchange(bool save) {
    if (save) {
        m_perStock = m_perStockCheck->isChecked();
        // Nothing chosen keeps the job's material.
        if (m_materialCombo->currentIndex() >= 0)
            m_material = m_materialCombo->currentText();
    } else {
        m_perStockCheck->setChecked(m_perStock);
        // The list's own exchange: the first entry starting with the text.
        const int found = m_materialCombo->findText(m_material, Qt::MatchStartsWith);
        if (found >= 0)
            m_materialCombo->setCurrentIndex(found);
    }
    DDX_UnitVal(save, *m_thicknessEdit, m_thickness, m_shownThickness);
}

void CMateSelDlg::accept() {
    EnsureInitialized();
    // The thickness OK would store: an untouched box keeps the exact value.
    double thickness = m_thickness;
    QString shown = m_shownThickness;
    DDX_UnitVal(true, *m_thicknessEdit, thickness, shown);
    if (IsLessOrEqual(thickness, 0.0)) {
        ShowMessageBox(QString::fromLatin1(kZeroThicknessText));
        m_thicknessEdit->setFocus();
        return;
    }
    if (!IsJobLength(thickness)) {
        ShowMessageBox(OutOfLimitMessage(QStringLiteral("Default Thickness"), m_thicknessEdit->text(),
                                         thickness, LimitText(kMaxJobLength, QStringLiteral("Length"))),
                       MsgButtons::Ok, MsgIcon::Warning);
        m_thicknessEdit->setFocus();
        return;
    }
    DoDataExchange(true);
    CBoldFontDlg::accept();
}

void CMateSelDlg::OnEditMaterialLibrary() {
    const QString shown = m_materialCombo->currentIndex() >= 0 ? m_materialCombo->currentText() : QString();
    if (CsInventory* inventory = TheInventory())
        inventory->EditMaterials(shown);
    FillCodes();
    SelectCode(*m_materialCombo, shown);
}
