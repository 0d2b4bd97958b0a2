#pragma once

#include "foundation/install/CErrorReportDisplay.h"

#include <QDialog>

class CErrorReporterBase;
class CSGridWnd;

// The error-log list: one read-only grid row per entry (kind label, module,
// message, data), coloured by kind, and a Close button. Debug notes are
// listed only when asked for.
class CErrLogDispDlg : public QDialog {
    Q_OBJECT
public:
    CErrLogDispDlg(const QString& caption, const CErrorReporterBase& reporter, bool showDebug,
                   QWidget* parent = nullptr);
    ~CErrLogDispDlg() override;

    // Builds and fills the list; false (and the dialog done with 1) when the
    // reporter has no entries.
    bool InitDialog();
    int DoModal();
    CSGridWnd* Grid() const { return m_grid; }

private:
    void FillGrid();

    QString m_caption;
    const CErrorReporterBase& m_reporter;
    bool m_showDebug;
    CSGridWnd* m_grid = nullptr; // owned by the dialog as its child
    bool m_initialized = false;
};

// Shows reports in CErrLogDispDlg; Ctrl held at the report lists every entry.
class CErrLogDisplay final : public CErrorReportDisplay {
public:
    bool IsShowAllKeyHeld() const override;
    void ShowErrorLog(const QString& caption, const CErrorReporterBase& reporter, bool showDebug) override;
};
