#pragma once

#include <QString>
#include <vector>

// Collects the errors, warnings and debug notes of a multi-step operation so
// that they can be shown together at its end. Entries are kept in the order
// they were added and are never removed.
class CErrorReporterBase {
public:
    static constexpr char16_t kError = u'E';
    static constexpr char16_t kWarning = u'W';
    static constexpr char16_t kDebug = u'D';

    struct Entry {
        char16_t kind;
        QString module;
        QString message;
        QString data;
    };

    virtual ~CErrorReporterBase();

    // Each returns the number of entries after adding.
    int AddEntry(char16_t kind, const QString& module, const QString& message, const QString& data);
    int AddError(const QString& module, const QString& message, const QString& data);
    int AddWarning(const QString& module, const QString& message, const QString& data);

    int GetErrorCount() const;
    int GetWarningCount() const;
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& Entries() const { return m_entries; }

    // "Err", "Wrn", "Dbg"; "Ukn" for any other kind.
    static QString GetKindLabel(char16_t kind);

    // The base shows only `text`, in a message box, and only when nothing
    // counts for a report; CErrorReporter shows the list instead.
    virtual void Report(const QString& caption, const QString& text);

protected:
    // Errors and warnings; every entry while the display says the show-all
    // key (Ctrl) is held, so debug notes can be inspected.
    int CountForReport(bool showAll) const;
    static void ShowTextIfAny(const QString& text);

private:
    int CountKind(char16_t kind) const;

    std::vector<Entry> m_entries;
};
