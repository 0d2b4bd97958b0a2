#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/grid/GridTypes.h"
#include "output/report/COutputItems.h"

#include <vector>

class CSGridWnd;
class QCheckBox;
class QLabel;
class QPushButton;

// The "Report Settings..." dialog: one grid row per report item (caption,
// "Show", "Add Page Break", the code in a hidden column), Up and Down to
// reorder, the selected section's preview picture, and the two switches.
// It edits a copy: OK writes the order, the flags and the switches into the
// list (the caller then saves it), Cancel leaves the list as it was. The
// grid keeps one row per item: rows can be neither appended nor deleted.
class CRtfOutputSettings : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 6046;

    static constexpr int kGridId = 6039;
    static constexpr int kColCaption = 1;
    static constexpr int kColShow = 2;
    static constexpr int kColPageBreak = 3;
    static constexpr int kColCode = 4;

    // A non-zero `hideReduceSwitch` hides "Reduce Part features".
    CRtfOutputSettings(COutputItems& items, int hideReduceSwitch, QWidget* parent = nullptr);
    ~CRtfOutputSettings() override;

    void accept() override;
    void OnUp();
    void OnDown();

    CSGridWnd* Grid() const { return m_grid; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }
    QLabel* Preview() const { return m_preview; }
    QCheckBox* ShadeHeaderCheck() const { return m_shade; }
    QCheckBox* ReducePartsCheck() const { return m_reduce; }
    // The preview id now shown (-1: none).
    int ShownPreview() const { return m_shownPreview; }

protected:
    bool OnInitDialog() override;

private:
    QWidget* MakeItemsGroup();
    QWidget* MakePreviewGroup();
    void FillGrid();
    void ReadGrid();
    void OnGridNotify(EGridNotify what);
    void OnCurrentRowChanged();
    void MoveCurrentItem(int offset);
    int CurrentRow() const;

    COutputItems& m_items;
    std::vector<CItem> m_work;
    int m_hideReduce;
    int m_shownPreview = -1;
    CSGridWnd* m_grid = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QLabel* m_preview = nullptr;
    QCheckBox* m_shade = nullptr;
    QCheckBox* m_reduce = nullptr;
};
