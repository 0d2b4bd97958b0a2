/*
 * Checks that the icon file exists before loading it, since QIcon reports no missing file.
 */
#include "foundation/controls/ProgramIcon.h"

#include <QApplication>
#include <QFile>

namespace {
const char kIconPath[] = ":/icons/6025.png";
} // namespace

QIcon ProgramIcon() {
    const QString path = QString::fromLatin1(kIconPath);
    if (QFile::exists(path))
        return QIcon(path);
    return QApplication::windowIcon();
}
