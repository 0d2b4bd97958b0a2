/*
 * Rebuilds a combo box from the inventory's material codes and restores the choice by text, since
 * its index may have moved.
 */
#include "inventory/dialogs/FillMaterialCombo.h"

#include "inventory/CsInventory.h"

#include <QComboBox>

void FillMaterialCombo(QComboBox& combo) {
    const QString noted = combo.currentIndex() >= 0 ? combo.currentText() : QString();
    combo.clear();
    QStringList codes;
    if (CsInventory* inventory = TheInventory())
        inventory->GetMaterialNames(codes);
    combo.addItems(codes);
    // With no codes the combo stays empty and nothing is selected.
    if (codes.isEmpty())
        return;
    const int found = combo.findText(noted, Qt::MatchFixedString);
    combo.setCurrentIndex(found >= 0 ? found : 0);
}
