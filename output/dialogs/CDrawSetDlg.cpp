/*
 * Shows the drawing record in check boxes and swatch lists and writes it back on OK. The
 * constructor first lets the three Make functions create the controls, then loads them from the
 * record; accept() is the one place here that writes to it. The record is held by reference, so it
 * must outlive the dialog.
 */
#include "output/dialogs/CDrawSetDlg.h"

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/controls/ProgramIcon.h"
#include "output/dialogs/CChoiceSwatchCombo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

CDrawSetDlg::CDrawSetDlg(CDrawSettings& settings, QWidget* parent) : QDialog(parent), m_settings(settings) {
    setWindowTitle(QStringLiteral("Drawing Settings"));
    setWindowIcon(ProgramIcon());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeHatchGroup());
    layout->addWidget(MakeDisplayGroup());
    layout->addWidget(MakeColourGroup());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancel"));
    // accept() is virtual, so this pointer to the base's function still reaches the override that
    // stores the values.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A dialog of a few fields keeps the size its controls need; it has nothing to stretch into.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The controls exist only after the Make functions above have run. A stored value that a list
    // does not offer leaves that list without a selection.
    m_clearance->SelectValue(settings.clearanceHatch);
    m_trimWaste->SelectValue(settings.trimWasteHatch);
    m_stock->SelectValue(static_cast<int>(settings.stockColour));
    m_cuttingLine->SelectValue(static_cast<int>(settings.cuttingLineColour));
    m_parts->SelectValue(static_cast<int>(settings.partColour));
    m_partName->setChecked(settings.partName);
    m_partSizes->setChecked(settings.partSizes);
    m_partRemarks->setChecked(settings.partRemarks);
    m_samePart->setChecked(settings.samePart);
    m_useColours->setChecked(settings.useColour);
}

// The group is a child of the dialog and its controls are children of the group, so Qt deletes
// them with the dialog; the member pointers own nothing.
QWidget* CDrawSetDlg::MakeHatchGroup() {
    auto* group = new QGroupBox(QStringLiteral("Hatch Pattern for..."), this);
    auto* form = new QFormLayout(group);
    m_clearance = new CQuorHatchCombo(group);
    m_trimWaste = new CQuorHatchCombo(group);
    form->addRow(QStringLiteral("Clearance"), m_clearance);
    form->addRow(QStringLiteral("Trim Waste"), m_trimWaste);
    return group;
}

QWidget* CDrawSetDlg::MakeDisplayGroup() {
    auto* group = new QGroupBox(QStringLiteral("Display..."), this);
    auto* box = new QVBoxLayout(group);
    m_partName = new QCheckBox(QStringLiteral("Part name"), group);
    m_partSizes = new QCheckBox(QStringLiteral("Part Sizes"), group);
    m_partRemarks = new QCheckBox(QStringLiteral("Part Remarks"), group);
    // Kept for the record's fields; neither has an effect on drawings.
    m_samePart = new QCheckBox(QStringLiteral("Same Part"), group);
    m_cutSequence = new QCheckBox(QStringLiteral("Cut Sequence"), group);
    // Hidden boxes take no room in the layout, yet m_samePart still carries the record's value
    // from the constructor to accept().
    m_samePart->setVisible(false);
    m_cutSequence->setVisible(false);
    for (QCheckBox* c : {m_partName, m_partSizes, m_partRemarks, m_samePart, m_cutSequence})
        box->addWidget(c);
    return group;
}

QWidget* CDrawSetDlg::MakeColourGroup() {
    auto* group = new QGroupBox(QStringLiteral("Color Settings"), this);
    auto* form = new QFormLayout(group);
    m_useColours = new QCheckBox(QStringLiteral("Use colors "), group);
    m_stock = new CQuorColorCombo(group);
    m_cuttingLine = new CQuorColorCombo(group);
    m_parts = new CQuorColorCombo(group);
    form->addRow(m_useColours);
    form->addRow(QStringLiteral("Stock"), m_stock);
    form->addRow(QStringLiteral("Cutting line"), m_cuttingLine);
    form->addRow(QStringLiteral("Rings"), m_parts);
    return group;
}

void CDrawSetDlg::accept() {
    m_settings.partSizes = m_partSizes->isChecked();
    m_settings.partName = m_partName->isChecked();
    m_settings.samePart = m_samePart->isChecked();
    m_settings.useColour = m_useColours->isChecked();
    m_settings.partRemarks = m_partRemarks->isChecked();
    m_settings.clearanceHatch = m_clearance->SelectedValue(kHatchNone);
    m_settings.trimWasteHatch = m_trimWaste->SelectedValue(kHatchNone);
    // The old colour travels through int as the fallback and back again. With 0x7F7F7F stored and
    // not offered by the list, OK stores 0x7F7F7F again.
    const auto colour = [](const CQuorColorCombo* combo, ColourValue old) {
        return static_cast<ColourValue>(combo->SelectedValue(static_cast<int>(old)));
    };
    m_settings.cuttingLineColour = colour(m_cuttingLine, m_settings.cuttingLineColour);
    m_settings.partColour = colour(m_parts, m_settings.partColour);
    m_settings.stockColour = colour(m_stock, m_settings.stockColour);
    // Last, because this ends exec(): a caller that sees Accepted, such as the pattern window,
    // repaints from a record that is already updated.
    QDialog::accept();
}

// F1 is consumed here; any other key goes to QDialog, which handles Enter and Escape.
void CDrawSetDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        CBoldFontDlg::ShowDialogHelp(kHelpId);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
