#pragma once

#include "foundation/controls/CBoldFontDlg.h"

#include <QString>

class CMeasureEdit;
class QCheckBox;
class QComboBox;
class QPushButton;

// "Select Material...": the job's default material (a library code), its
// default thickness in millimetres, shown in the user's length unit, and
// whether material and thickness are given for each plate. The list holds the
// library's codes and the job's material when the library lacks it. After OK
// the caller reads the three values; the library can be edited from here.
class CMateSelDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 308;

    CMateSelDlg(QString material, double thickness, bool perStock, QWidget* parent = nullptr);

    QString GetMaterial() const { return m_material; }
    double GetThickness() const { return m_thickness; }
    bool IsPerStock() const { return m_perStock; }

    QComboBox* MaterialCombo() const { return m_materialCombo; }
    CMeasureEdit* ThicknessEdit() const { return m_thicknessEdit; }
    QCheckBox* PerStockCheck() const { return m_perStockCheck; }
    QPushButton* EditLibraryButton() const { return m_editLibrary; }

    // Refuses a thickness of 0 or less; otherwise stores the fields and closes.
    void accept() override;
    // "Edit Material Library...": the library dialog with the shown code
    // protected, then the list refilled keeping that code when it is still
    // offered (else the first entry).
    void OnEditMaterialLibrary();

protected:
    bool OnInitDialog() override;

private:
    void DoDataExchange(bool save);
    // The library's codes, and the job's material when the library lacks it.
    void FillCodes();

    QString m_jobMaterial;
    QString m_material;
    double m_thickness;
    // The thickness text the dialog put into the box.
    QString m_shownThickness;
    bool m_perStock;
    QComboBox* m_materialCombo = nullptr;
    CMeasureEdit* m_thicknessEdit = nullptr;
    QCheckBox* m_perStockCheck = nullptr;
    QPushButton* m_editLibrary = nullptr;
};
