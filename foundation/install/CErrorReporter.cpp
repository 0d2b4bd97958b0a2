/*
 * Shows the entry list when any entry counts for a report, otherwise just the given text.
 */
#include "foundation/install/CErrorReporter.h"

#include "foundation/install/CErrorReportDisplay.h"

void CErrorReporter::Report(const QString& caption, const QString& text) {
    CErrorReportDisplay& display = ErrorReportDisplay();
    // Read once, so the count and the list agree on whether debug notes are included.
    const bool showAll = display.IsShowAllKeyHeld();
    if (CountForReport(showAll) != 0)
        display.ShowErrorLog(caption, *this, showAll);
    else
        ShowTextIfAny(text);
}
