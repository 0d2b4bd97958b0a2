#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/grid/GridTypes.h"

#include <QList>

class CMeasureBase;
class CSGridWnd;
class CUnitSettings;
class QButtonGroup;
class QRadioButton;

// "Change Units...": the metric system, the imperial system or a custom unit,
// precision and compact form per kind, with an example value of every listed
// kind in its current setting. Every change reaches the kinds at once (a
// radio click, or leaving a row), so the example column follows it; the
// caller (RunUnitsDialog) puts the settings back when the dialog is not
// ended with OK. While Ctrl is held as the table fills, every kind is listed.
class CSetMeasureUnitsDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 6106;

    static constexpr int kGridControlId = 6096;
    enum System { kMks = 0, kFps = 1, kCustom = 2 };
    // Grid columns.
    enum { kColKind = 1, kColUnit = 2, kColPrecision = 3, kColCompact = 4, kColExample = 5 };

    explicit CSetMeasureUnitsDlg(CUnitSettings& units, QWidget* parent = nullptr);
    ~CSetMeasureUnitsDlg() override;

    void accept() override;

    CSGridWnd* Grid() const { return m_grid; }
    QRadioButton* SystemRadio(int system) const;

    // Clicks a system's radio button as the user would.
    void ChooseSystem(int system);

    // The offered units of the named kind; the count.
    static int GetKindUnits(const QString& kind, QStringList& units);
    static void ApplyRow(const QString& kind, const QString& unit, int precision, int compact);

protected:
    bool OnInitDialog() override;

private:
    void DataExchangeIn();
    bool IsGridValid();
    void SaveSettings();
    void FillGrid();
    void ApplySystemChoice();
    void OnSystemRadio(int system);
    void OnGridNotify(CSGridWnd* grid, EGridNotify what);
    void LoadUnitChoices();
    void OnRowChanged();
    void ApplyGridRow(int row);

    CUnitSettings& m_units;
    CSGridWnd* m_grid = nullptr;
    QButtonGroup* m_radios = nullptr;
    int m_system = kMks;
    QList<CMeasureBase*> m_kinds;
    // The example of each kind of m_kinds, in its base unit.
    QList<double> m_examples;
};

// Shows the units dialog; when it is not ended with OK the settings of the
// moment it opened are applied again. Always 1.
int RunUnitsDialog(CUnitSettings& units, QWidget* parent = nullptr);
// The "Unit Settings..." command: the dialog, then the chosen system written
// to the profile ("Settings"/"PackUnits") after OK and Cancel alike. Always 1.
int EditUnitSettings(CUnitSettings& units, QWidget* parent = nullptr);
