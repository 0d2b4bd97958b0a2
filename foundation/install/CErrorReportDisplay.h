#pragma once

#include <QString>
#include <memory>
#include <vector>

class CErrorReporterBase;

// One row of the error-log list: the kind label, module, message and data
// columns and the row's interior colour (red + 256 x green + 65536 x blue).
struct CErrorLogRow {
    QString kind;
    QString module;
    QString message;
    QString data;
    int colour;
};

// The rows the error-log list shows, in entry order: debug notes only when
// `showDebug`. Warnings are yellow, debug notes cyan, everything else pink.
std::vector<CErrorLogRow> BuildErrorLogRows(const CErrorReporterBase& reporter, bool showDebug);

// Where a reporter's entries are shown. The application context installs the
// real one (a modal list dialog over the grid window); until then the
// fallback shows the rows as text in one message box.
class CErrorReportDisplay {
public:
    virtual ~CErrorReportDisplay();

    // True while the key that asks for every entry (Ctrl) is held down.
    virtual bool IsShowAllKeyHeld() const = 0;
    // Shows the entries modally under `caption`; `showDebug` includes the
    // debug notes.
    virtual void ShowErrorLog(const QString& caption, const CErrorReporterBase& reporter, bool showDebug) = 0;
};

// The current display; the text fallback until one is installed.
CErrorReportDisplay& ErrorReportDisplay();
// Makes `display` current and returns the one it replaces (null for the
// fallback). Null puts the fallback back.
std::unique_ptr<CErrorReportDisplay> InstallErrorReportDisplay(std::unique_ptr<CErrorReportDisplay> display);
