#pragma once

#include <QString>

// Tests and splits of file paths. Both "/" and "\" separate folders, so paths
// typed or stored either way split alike.

// The size in bytes; -1 when the path cannot be queried. A folder has a size too.
qint64 GetFileSize(const QString& path);
// True for anything whose status can be read, folders included.
bool FileExists(const QString& path);
bool PathExists(const QString& path);
// The text before the last separator ("." when there is none), without a
// trailing separator; the root folder stays "/".
QString GetFolderOfPath(const QString& path);
// The text after the last separator; empty when there is none.
QString GetFileNameOfPath(const QString& path);
// The path without the extension of its file name; a dot in a folder name is
// no extension, so such a path stays unchanged.
QString RemoveExtension(const QString& path);
// The absolute form of the path.
QString GetFullPath(const QString& path);
// White space trimmed at both ends, then one final "\" or "/" removed.
void RemoveTrailingSlash(QString& path);
