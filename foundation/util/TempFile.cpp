#include "foundation/util/TempFile.h"

#include "foundation/util/CUiServices.h"

#include <QDir>
#include <QTemporaryFile>

QString CreateTempFileName() {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/CSD_XXXXXX"));
    // The file outlives this object: the caller copies into it and deletes it.
    file.setAutoRemove(false);
    if (!file.open()) {
        UiServices().Message(QString::fromLatin1(kTempFileFailedMessage));
        return QString();
    }
    return file.fileName();
}
