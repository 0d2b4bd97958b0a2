#pragma once

class QComboBox;

// Refills `combo` with every material code of the process-wide inventory, in
// library order, and keeps the selection: the entry whose text equals the
// previous selection ignoring case, else the first entry.
void FillMaterialCombo(QComboBox& combo);
