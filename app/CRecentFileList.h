#pragma once

#include <QStringList>

// The most recently opened or saved jobs, newest first, kept in the profile
// section "Recent File List" as "File1" to "FileN".
class CRecentFileList {
public:
    static constexpr char kSection[] = "Recent File List";

    explicit CRecentFileList(int size = 4) : m_size(size) {}

    void Load();
    bool Save() const;

    // Puts `path` first; an entry naming the same file (after resolving
    // "." and ".." steps) is removed first.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Files() const { return m_files; }

private:
    int m_size;
    QStringList m_files;
};
