/*
 * Answers the installer's questions about the machine: whether a folder takes new files, what a
 * machine-wide setting holds and where the program runs from.
 */
#include "foundation/install/InstallServices.h"

#include "foundation/util/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

bool IsFolderWritable(const QString& folder) {
    // A missing path or a plain file ends here, before any probe is tried.
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("anulex-write-test-XXXXXX")));
    return probe.open(); // removed again when `probe` goes
}

int ReadMakerRegValue(const QString& product, const QString& valueName, QString& result) {
    return ReadRegistryString(
        RegistryRoot::LocalMachine,
        QStringLiteral("Software\\") + kProfileOrganization + QLatin1Char('\\') + product, valueName, result);
}

QString RunningProgramFolder() {
    // Without an application object Qt cannot tell; the kernel always can.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // The link is resolved to the real program file, whose folder is returned.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}
