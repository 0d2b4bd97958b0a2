/*
 * Queries the file system through QFileInfo, but splits paths by text search alone, so the
 * splitting functions also work on paths that do not exist.
 */
#include "foundation/util/FilePaths.h"

#include <QFileInfo>
#include <algorithm>

namespace {

qsizetype LastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QChar(u'/')), path.lastIndexOf(QChar(u'\\')));
}

} // namespace

qint64 GetFileSize(const QString& path) {
    if (path.isEmpty())
        return -1;
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

bool FileExists(const QString& path) {
    // An empty file has size 0 and so counts as existing; only -1 means no.
    return GetFileSize(path) != -1;
}

bool PathExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString GetFolderOfPath(const QString& path) {
    const qsizetype sep = LastSeparator(path);
    if (sep < 0)
        return QStringLiteral(".");
    // For "/a" the text before the separator is empty, so the separator itself is kept as the
    // root.
    if (sep == 0)
        return path.left(1);
    QString folder = path.left(sep);
    // A doubled separator leaves one behind: "a//b" is cut to "a/" and then to "a".
    RemoveTrailingSlash(folder);
    return folder;
}

QString GetFileNameOfPath(const QString& path) {
    const qsizetype sep = LastSeparator(path);
    return sep < 0 ? QString() : path.mid(sep + 1);
}

QString RemoveExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QChar(u'.'));
    // In "a.b/c" the dot lies before the separator, so nothing is cut.
    if (dot < 0 || dot < LastSeparator(path))
        return path;
    return path.left(dot);
}

QString GetFullPath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

void RemoveTrailingSlash(QString& path) {
    path = path.trimmed();
    if (path.endsWith(QChar(u'\\')) || path.endsWith(QChar(u'/')))
        path.chop(1);
}
