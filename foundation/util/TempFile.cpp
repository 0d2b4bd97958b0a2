#include "foundation/util/TempFile.h"

#include "foundation/util/CUiServices.h"

#include <QDir>
#include <QTemporaryFile>

QString CreateTempFileName() {
    // tempPath() is empty when the folder named by TMPDIR does not exist.
    QString folder = QDir::tempPath();
    if (folder.isEmpty())
        folder = QStringLiteral(".");
    QTemporaryFile file(folder + QStringLiteral("/CSD_XXXXXX"));
    // The file outlives this object: the caller copies into it and deletes it.
    file.setAutoRemove(false);
    if (!file.open()) {
        UiServices().Message(QString::fromLatin1(kTempFileFailedMessage));
        return QString();
    }
    return file.fileName();
}
