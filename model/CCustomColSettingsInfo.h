#pragma once

#include <QString>
#include <QStringList>

// The custom column names of one table ("Ring" or "Stock"), kept in the
// user's profile (section "CustomColumnData", value named after the table),
// not in the job.
class CCustomColSettingsInfo {
public:
    static constexpr int kMaxNames = 8;

    explicit CCustomColSettingsInfo(const QString& tableName) : m_tableName(tableName) {}
    virtual ~CCustomColSettingsInfo() = default;

    QString GetTableName() const { return m_tableName; }
    void Reset() { m_names.clear(); }
    // Returns the new number of names.
    int AddName(const QString& name);
    int GetCount() const { return static_cast<int>(m_names.size()); }
    // A single blank for an index at or past the end.
    QString GetColumnName(int index) const;

    // The stored names, at most 8.
    void Load();
    // Each name trimmed and followed by "::"; false when the profile cannot be written.
    bool Save() const;

private:
    QString m_tableName;
    QStringList m_names;
};
