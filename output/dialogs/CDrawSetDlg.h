#pragma once

#include "output/drawing/CDrawSettings.h"

#include <QDialog>

class QCheckBox;
class CQuorColorCombo;
class CQuorHatchCombo;

// The "Drawing Settings" dialog. It edits a copy; OK writes the switches and
// the combo selections into the record, Cancel leaves it untouched. A hatch
// list without a selection stores -1 (no hatching); a colour list without a
// selection keeps the record's colour.
class CDrawSetDlg : public QDialog {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 305;

    explicit CDrawSetDlg(CDrawSettings& settings, QWidget* parent = nullptr);

    void accept() override;

    CQuorHatchCombo* ClearanceHatchCombo() const { return m_clearance; }
    CQuorHatchCombo* TrimWasteHatchCombo() const { return m_trimWaste; }
    CQuorColorCombo* StockColourCombo() const { return m_stock; }
    CQuorColorCombo* CuttingLineColourCombo() const { return m_cuttingLine; }
    CQuorColorCombo* PartColourCombo() const { return m_parts; }
    QCheckBox* PartNameCheck() const { return m_partName; }
    QCheckBox* PartRemarksCheck() const { return m_partRemarks; }
    QCheckBox* UseColoursCheck() const { return m_useColours; }

protected:
    // F1: the help at this dialog's context.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeHatchGroup();
    QWidget* MakeDisplayGroup();
    QWidget* MakeColourGroup();

    CDrawSettings& m_settings;
    CQuorHatchCombo* m_clearance = nullptr;
    CQuorHatchCombo* m_trimWaste = nullptr;
    CQuorColorCombo* m_stock = nullptr;
    CQuorColorCombo* m_cuttingLine = nullptr;
    CQuorColorCombo* m_parts = nullptr;
    QCheckBox* m_partName = nullptr;
    QCheckBox* m_partSizes = nullptr;
    QCheckBox* m_partRemarks = nullptr;
    QCheckBox* m_samePart = nullptr;
    QCheckBox* m_cutSequence = nullptr;
    QCheckBox* m_useColours = nullptr;
};
