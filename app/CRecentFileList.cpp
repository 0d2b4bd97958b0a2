/*
 * Keeps the list in memory, where Add and Remove change it; only Load and Save touch the profile.
 */
#include "app/CRecentFileList.h"

#include "foundation/util/Profile.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString EntryName(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

bool SameFile(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}
} // namespace

void CRecentFileList::Load() {
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        const QString path = GetProfileString(kSection, EntryName(i));
        // Empty slots are skipped, so the entries close up.
        if (!path.isEmpty())
            m_files.append(path);
    }
}

bool CRecentFileList::Save() const {
    bool ok = true;
    // Slots past the end are written empty to clear older entries. The write stands before "&&
    // ok", so one failure does not stop the rest.
    for (int i = 0; i < m_size; ++i)
        ok = WriteProfileString(kSection, EntryName(i), i < m_files.size() ? m_files[i] : QString()) && ok;
    return ok;
}

void CRecentFileList::Add(const QString& path) {
    if (path.isEmpty())
        return;
    Remove(path);
    m_files.prepend(QFileInfo(path).absoluteFilePath());
    // With a size of 4, a fifth file pushes out the oldest.
    while (m_files.size() > m_size)
        m_files.removeLast();
}

void CRecentFileList::Remove(const QString& path) {
    m_files.removeIf([&path](const QString& entry) { return SameFile(entry, path); });
}
