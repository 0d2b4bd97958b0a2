/*
 * Takes write permission from a folder, checks the effect by trying to create a file there, and
 * turns to the immutable flag if that still succeeds.
 */
#include "ReadOnlyFolder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

namespace {

bool CanCreateIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    return probe.open();
}

bool RunChattr(const QString& flag, const QString& path) {
    QProcess p;
    p.start(QStringLiteral("chattr"), {flag, path});
    // A chattr that is absent, crashes, exits non-zero or takes over 10 seconds counts as failed.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

CReadOnlyFolder::CReadOnlyFolder(QString path) : m_path(std::move(path)) {
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    if (CanCreateIn(m_path))
        m_immutable = RunChattr(QStringLiteral("+i"), m_path);
    m_active = !CanCreateIn(m_path);
}

CReadOnlyFolder::~CReadOnlyFolder() {
    // The flag must go first, because an immutable folder refuses permission changes.
    if (m_immutable)
        RunChattr(QStringLiteral("-i"), m_path);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
