/*
 * Appends entries to a single list and counts them by kind on request, so no separate counters
 * have to be kept in step. The counts decide whether a report has anything to show.
 */
#include "foundation/install/CErrorReporterBase.h"

#include "foundation/install/CErrorReportDisplay.h"
#include "foundation/util/CUiServices.h"

#include <algorithm>

CErrorReporterBase::~CErrorReporterBase() = default;

int CErrorReporterBase::AddEntry(char16_t kind, const QString& module, const QString& message,
                                 const QString& data) {
    m_entries.push_back({kind, module, message, data});
    return GetEntryCount();
}

int CErrorReporterBase::AddError(const QString& module, const QString& message, const QString& data) {
    return AddEntry(kError, module, message, data);
}

int CErrorReporterBase::AddWarning(const QString& module, const QString& message, const QString& data) {
    return AddEntry(kWarning, module, message, data);
}

// Walks the whole list on each call; fine for the occasional report, but not meant for a tight
// loop.
int CErrorReporterBase::CountKind(char16_t kind) const {
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

int CErrorReporterBase::GetErrorCount() const {
    return CountKind(kError);
}

int CErrorReporterBase::GetWarningCount() const {
    return CountKind(kWarning);
}

QString CErrorReporterBase::GetKindLabel(char16_t kind) {
    switch (kind) {
    case kDebug:
        return QStringLiteral("Dbg");
    case kError:
        return QStringLiteral("Err");
    case kWarning:
        return QStringLiteral("Wrn");
    default:
        return QStringLiteral("Ukn");
    }
}

// With one warning and two debug notes this gives 1 normally and 3 with `showAll`. An entry of an
// unknown kind counts only with `showAll`.
int CErrorReporterBase::CountForReport(bool showAll) const {
    return showAll ? GetEntryCount() : GetErrorCount() + GetWarningCount();
}

void CErrorReporterBase::ShowTextIfAny(const QString& text) {
    if (!text.isEmpty())
        ShowMessageBox(text);
}

// When entries do count, nothing is shown here, not even `text`; the caller can still read them
// through Entries().
void CErrorReporterBase::Report(const QString& /*caption*/, const QString& text) {
    if (CountForReport(ErrorReportDisplay().IsShowAllKeyHeld()) == 0)
        ShowTextIfAny(text);
}
