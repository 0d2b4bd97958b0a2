#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/grid/GridTypes.h"

class CDxfSettings;
class CSGridWnd;
class QCheckBox;
class QLineEdit;

// The "Dxf Settings" dialog: one grid row per DXF item (name, output switch,
// layer number 0 to 8), the text height (1 for automatic, else fixed, 1 to
// 200) and the part-name alias flag. OK writes everything into the settings
// and the typed height, truncated to a whole number, into the profile;
// Cancel changes nothing. Rows can be neither added nor deleted.
class CDxfInfoDialog : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 306;

    static constexpr int kGridControlId = 212;

    explicit CDxfInfoDialog(CDxfSettings& settings, QWidget* parent = nullptr);

    void accept() override;

    CSGridWnd* Grid() const { return m_grid; }
    QLineEdit* TextHeightEdit() const { return m_textHeight; }
    QCheckBox* AliasCheck() const { return m_alias; }

protected:
    bool OnInitDialog() override;

private:
    void FillGrid();
    // The edit's value, or a message and false when it is no number from 1 to 200.
    bool ReadTextHeight(double& value);
    void OnGridNotify(CSGridWnd* grid, EGridNotify what);

    CDxfSettings& m_settings;
    CSGridWnd* m_grid = nullptr;
    QLineEdit* m_textHeight = nullptr;
    QCheckBox* m_alias = nullptr;
};
