/*
 * Shows the report items in a grid backed by a working vector, and passes flags and order between
 * the two. FillGrid writes the vector into the grid and ReadGrid brings edited flags back, so a
 * reorder reads first, swaps two vector entries, then refills. The grid's row-change notification
 * refreshes the buttons and the preview picture. The caller's list is written only in accept, by
 * position, together with the two switches.
 */
#include "output/dialogs/CRtfOutputSettings.h"

#include "foundation/controls/FieldSizing.h"
#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "output/report/ReportPreviews.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// The preview pictures live in this library's resources; a static library
// must register them itself, from the global namespace.
static void InitPreviewResources() {
    Q_INIT_RESOURCE(report_previews);
}

namespace {

// Blank or non-numeric text gives 0, so an empty flag cell reads as off.
int CellInt(const CSGridWnd& grid, int row, int col) {
    return grid.GetValueRowCol(row, col).trimmed().toInt();
}

} // namespace

// The item list is held by reference and must outlive the dialog, while m_work is a copy that can
// be changed freely until OK.
CRtfOutputSettings::CRtfOutputSettings(COutputItems& items, int hideReduceSwitch, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_items(items), m_work(items.GetItems()),
      m_hideReduce(hideReduceSwitch) {
    InitPreviewResources();
    setWindowTitle(QStringLiteral("Report Settings..."));
    EnsureInitialized();
}

CRtfOutputSettings::~CRtfOutputSettings() = default;

bool CRtfOutputSettings::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CRtfOutputSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRtfOutputSettings::reject);

    m_shade = new QCheckBox(QStringLiteral("Shade Table header"), this);
    m_reduce = new QCheckBox(QStringLiteral("Reduce Part features"), this);
    m_shade->setChecked(m_items.GetShadeHeader() != 0);
    m_reduce->setChecked(m_items.GetReducePartDetails() != 0);
    // A hidden box still holds the state loaded above, so accept writes the switch back as on or
    // off even when the user never saw it.
    m_reduce->setVisible(m_hideReduce == 0);

    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeItemsGroup(), 3);
    groups->addWidget(MakePreviewGroup(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(m_shade);
    layout->addWidget(m_reduce);
    layout->addWidget(buttons);

    // The grid, both buttons and the preview label must exist by now, because selecting a row
    // leads to OnCurrentRowChanged, which uses them all.
    FillGrid();
    m_grid->SetCurrentCell(1, kColCaption);
    OnCurrentRowChanged();
    return true;
}

QWidget* CRtfOutputSettings::MakeItemsGroup() {
    auto* group =
        new QGroupBox(QStringLiteral("Select items for output and use Up-Down to change order:"), this);
    m_grid = new CSGridWnd(group, kGridId);
    m_grid->Initialize(QStringLiteral("IDR_ZK_OUT_ITEMS_OGL"));
    // The code stays in the grid though hidden: OnCurrentRowChanged reads it from the row to look
    // up the preview.
    m_grid->HideCols(kColCode, kColCode);
    m_grid->SetColReadOnly(kColCaption, true);
    m_grid->SetAllowDeleteRows(false);
    m_grid->SetAllowAppendRow(false);
    m_grid->SetAllowPasteAddRows(false);
    KeepColumnsInView(*m_grid);
    connect(m_grid, &CSGridWnd::GridNotify, this,
            [this](CSGridWnd*, EGridNotify what) { OnGridNotify(what); });

    m_up = new QPushButton(QStringLiteral("Up"), group);
    m_down = new QPushButton(QStringLiteral("Down"), group);
    connect(m_up, &QPushButton::clicked, this, &CRtfOutputSettings::OnUp);
    connect(m_down, &QPushButton::clicked, this, &CRtfOutputSettings::OnDown);
    auto* moves = new QVBoxLayout;
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    moves->addStretch();
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(m_grid, 1);
    layout->addLayout(moves);
    return group;
}

QWidget* CRtfOutputSettings::MakePreviewGroup() {
    auto* group = new QGroupBox(QStringLiteral("Item preview:"), this);
    m_preview = new QLabel(group);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(220, 150);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_preview);
    return group;
}

void CRtfOutputSettings::FillGrid() {
    {
        CSGridParamLock lock(*m_grid);
        m_grid->SetRowCount(static_cast<int>(m_work.size()));
        for (int row = 1; row <= static_cast<int>(m_work.size()); ++row) {
            // Grid rows count from 1 and the vector from 0, so row 1 shows m_work[0].
            const CItem& item = m_work[static_cast<std::size_t>(row - 1)];
            CGridModel& model = m_grid->Model();
            model.SetValue(row, kColCaption, item.caption);
            model.SetValue(row, kColShow, QString::number(item.show));
            model.SetValue(row, kColPageBreak, QString::number(item.pageBreak));
            model.SetValue(row, kColCode, QString::number(item.code));
        }
    }
    // Grid and vector now agree; clearing the flag lets ReadGrid return early until something is
    // edited.
    m_grid->SetModifiedFlag(false);
}

// Rows and items correspond one to one (the grid adds and removes none), so
// each row's flags go to the item at its position. An edit still open in the
// current cell is stored first, so it counts as a modification too.
void CRtfOutputSettings::ReadGrid() {
    m_grid->StoreCurrentCell();
    if (!m_grid->GetModifiedFlag())
        return;
    const int rows = std::min(m_grid->GetRowCount(), static_cast<int>(m_work.size()));
    for (int row = 1; row <= rows; ++row) {
        CItem& item = m_work[static_cast<std::size_t>(row - 1)];
        // Only the two flags are read back; caption and code keep the values already in m_work.
        item.show = CellInt(*m_grid, row, kColShow);
        item.pageBreak = CellInt(*m_grid, row, kColPageBreak);
    }
    m_grid->SetModifiedFlag(false);
}

// Returns 0 when there is no current cell, which cannot clash with a real row since those start at
// 1.
int CRtfOutputSettings::CurrentRow() const {
    int row = 0, col = 0;
    return m_grid->GetCurrentCell(row, col) ? row : 0;
}

void CRtfOutputSettings::OnGridNotify(EGridNotify what) {
    if (what == EGridNotify::RowChanged)
        OnCurrentRowChanged();
}

void CRtfOutputSettings::OnCurrentRowChanged() {
    const int row = CurrentRow();
    const int last = m_grid->GetRowCount();
    // With three rows, row 1 allows only Down, row 2 both and row 3 only Up; row 0 disables both.
    m_up->setEnabled(row > 1);
    m_down->setEnabled(row >= 1 && row < last);
    QString caption;
    int preview = -1;
    if (row >= 1)
        m_items.FindItemByCode(CellInt(*m_grid, row, kColCode), caption, preview);
    // Rows sharing a preview id keep the loaded picture. The initial id of -1 matches a label that
    // has no picture yet.
    if (preview == m_shownPreview)
        return;
    m_shownPreview = preview;
    const QString resource = ReportPreviewResource(preview);
    m_preview->setPixmap(resource.isEmpty() ? QPixmap() : QPixmap(resource));
}

// Moves the current item by `offset` rows and does nothing if the target falls outside the list.
// From row 3 with offset -1 the target is 2, so m_work[2] and m_work[1] change places.
void CRtfOutputSettings::MoveCurrentItem(int offset) {
    int row = 0, col = 0;
    if (!m_grid->GetCurrentCell(row, col))
        return;
    const int target = row + offset;
    if (row < 1 || target < 1 || target > static_cast<int>(m_work.size()))
        return;
    // Pending edits must reach m_work before the swap, since FillGrid overwrites the cells and
    // clears the modified flag.
    ReadGrid();
    std::swap(m_work[static_cast<std::size_t>(row - 1)], m_work[static_cast<std::size_t>(target - 1)]);
    FillGrid();
    // The selection follows the moved item in the same column, so repeated clicks carry it
    // further.
    m_grid->SetCurrentCell(target, col);
    OnCurrentRowChanged();
}

void CRtfOutputSettings::OnUp() {
    MoveCurrentItem(-1);
}

void CRtfOutputSettings::OnDown() {
    MoveCurrentItem(1);
}

void CRtfOutputSettings::accept() {
    ReadGrid();
    // Written even when ReadGrid found no edits, because a reorder changes m_work and leaves the
    // modified flag clear. The loop stops at the shorter of the two lists.
    for (int i = 0; i < static_cast<int>(m_work.size()) && i < m_items.GetItemCount(); ++i)
        m_items.SetItemAt(i, m_work[static_cast<std::size_t>(i)]);
    m_items.SetShadeHeader(m_shade->isChecked() ? 1 : 0);
    m_items.SetReducePartDetails(m_reduce->isChecked() ? 1 : 0);
    CBoldFontDlg::accept();
}
