/*
 * Lists a reporter's entries in a grid inside a modal dialog. ShowErrorLog creates the dialog, and
 * DoModal builds it through InitDialog, which calls FillGrid last, once the columns and buttons
 * are in place. A reporter without entries ends the sequence early and no window opens.
 */
#include "foundation/controls/CErrLogDispDlg.h"

#include "foundation/controls/FieldSizing.h"
#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/install/CErrorReporterBase.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The reporter is kept by reference and must outlive the dialog.
CErrLogDispDlg::CErrLogDispDlg(const QString& caption, const CErrorReporterBase& reporter, bool showDebug,
                               QWidget* parent)
    : QDialog(parent), m_caption(caption), m_reporter(reporter), m_showDebug(showDebug) {
    setWindowTitle(QStringLiteral("Error Log..."));
}

CErrLogDispDlg::~CErrLogDispDlg() = default;

bool CErrLogDispDlg::InitDialog() {
    // A repeated call builds nothing and returns the first outcome: the grid exists only if there
    // were entries.
    if (m_initialized)
        return m_grid != nullptr;
    m_initialized = true;
    if (m_reporter.GetEntryCount() == 0) {
        done(1);
        return false;
    }
    m_grid = new CSGridWnd(this);
    m_grid->Initialize(QStringLiteral("IDR_ZK_ERR_REP_OGL"));
    for (int c = 1; c <= 4; ++c)
        m_grid->SetColReadOnly(c, true);
    m_grid->SetAllowDeleteRows(false);
    m_grid->SetAllowAppendRow(false);
    m_grid->SetAllowPasteAddRows(false);
    KeepColumnsInView(*m_grid);
    setWindowTitle(m_caption);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
    resize(720, 360);
    FillGrid();
    return true;
}

void CErrLogDispDlg::FillGrid() {
    CSGridParamLock lock(*m_grid);
    // Sized for every entry first; BuildErrorLogRows may return fewer rows, so the count is cut
    // below to those written. With 5 entries and 3 returned rows the grid goes from 5 rows to 3.
    m_grid->SetRowCount(m_reporter.GetEntryCount());
    int row = 0;
    for (const CErrorLogRow& entry : BuildErrorLogRows(m_reporter, m_showDebug)) {
        ++row;
        CGridModel& model = m_grid->Model();
        model.SetValue(row, 1, entry.kind);
        model.SetValue(row, 2, entry.module);
        model.SetValue(row, 3, entry.message);
        model.SetValue(row, 4, entry.data);
        CGridStyle colour;
        colour.SetInterior(quint32(entry.colour));
        model.SetStyleRange(CGridRange::Rows(row, row), colour);
    }
    m_grid->SetRowCount(row);
    // Filling the list must not leave it marked as modified.
    m_grid->SetModifiedFlag(false);
}

int CErrLogDispDlg::DoModal() {
    if (!InitDialog())
        return 1;
    return exec();
}

bool CErrLogDisplay::IsShowAllKeyHeld() const {
    // Asks for the keys held at this moment, not those of the last event handled.
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

void CErrLogDisplay::ShowErrorLog(const QString& caption, const CErrorReporterBase& reporter,
                                  bool showDebug) {
    CErrLogDispDlg dialog(caption, reporter, showDebug);
    dialog.DoModal();
}
