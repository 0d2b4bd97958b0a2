#include "foundation/util/ProfileStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>

namespace {

// As long as QSettings itself would wait for another program's write.
constexpr int kLockWaitMs = 5000;
// More than a lock file holds (process id, program and host names).
constexpr qint64 kLockBytes = 512;

CWriteResult Failure(const QString& why) {
    return {EWriteFault::Failed, WriteFaultText(EWriteFault::Failed, why)};
}

QMap<QString, QString> Contents(const QSettings& settings) {
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys()) {
        const QVariant v = settings.value(key);
        values.insert(key, v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                                : v.toString());
    }
    return values;
}

bool ReadWhole(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// A scratch copy in the temporary folder: checked, but not synced to disk.
CWriteResult WriteScratch(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
        file.flush() && file.size() == bytes.size())
        return {};
    const int error = errno;
    const EWriteFault fault = error != 0 ? WriteFaultOfErrno(error) : EWriteFault::Failed;
    return {fault,
            fault == EWriteFault::Failed
                ? WriteFaultText(fault, QStringLiteral("the temporary folder cannot hold the settings"))
                : WriteFaultText(fault)};
}

// QSettings takes a file of the size and time it read last for unchanged;
// a change of the same length within the same millisecond would go unseen.
void MarkChanged(const QString& path, qint64 oldSize, const QDateTime& oldTime) {
    QFile file(path);
    if (!oldTime.isValid() || file.size() != oldSize || QFileInfo(path).lastModified() != oldTime)
        return;
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime);
}

// The folder's own reason when not even the lock can be made there: a
// scratch file of a lock's size is written in its place.
CWriteResult LockFailure(const QString& path, const QLockFile& lock) {
    if (lock.error() == QLockFile::LockFailedError)
        return Failure(QStringLiteral("another program is changing the settings"));
    CCheckedFile probe(path);
    if (!probe.Open())
        return probe.Result();
    QTemporaryFile scratch(path + QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!scratch.open() || scratch.write(QByteArray(kLockBytes, ' ')) != kLockBytes || !scratch.flush()) {
        const int error = errno;
        if (error != 0 && WriteFaultOfErrno(error) != EWriteFault::Failed)
            return {WriteFaultOfErrno(error), WriteFaultText(WriteFaultOfErrno(error))};
    }
    return Failure(QStringLiteral("the settings cannot be locked"));
}

} // namespace

CWriteResult StoreProfileValue(const QString& path, const QString& section, const QString& entry,
                               const QVariant& value) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return LockFailure(path, lock);

    const QFileInfo before(path);
    if (before.isDir())
        return {EWriteFault::FolderInTheWay, WriteFaultText(EWriteFault::FolderInTheWay)};
    const qint64 oldSize = before.exists() ? before.size() : -1;
    const QDateTime oldTime = before.exists() ? before.lastModified() : QDateTime();
    QByteArray bytes;
    if (!ReadWhole(path, bytes))
        return Failure(QStringLiteral("the settings file cannot be read"));

    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Failure(QStringLiteral("no temporary folder can be made"));
    const QString changedPath = scratch.filePath(QStringLiteral("changed.conf"));
    const QString checkPath = scratch.filePath(QStringLiteral("check.conf"));
    if (CWriteResult copied = WriteScratch(changedPath, bytes); !copied.Ok())
        return copied;
    QMap<QString, QString> expected;
    {
        QSettings changed(changedPath, QSettings::IniFormat);
        changed.beginGroup(section);
        changed.setValue(entry, value);
        changed.endGroup();
        changed.sync();
        if (changed.status() != QSettings::NoError)
            return Failure(QStringLiteral("the settings cannot be changed"));
        expected = Contents(changed);
    }
    // Read back under another name, so that nothing QSettings holds in
    // memory stands in for what reached the disk.
    if (!ReadWhole(changedPath, bytes))
        return Failure(QStringLiteral("the temporary folder cannot hold the settings"));
    if (CWriteResult copied = WriteScratch(checkPath, bytes); !copied.Ok())
        return copied;
    {
        const QSettings check(checkPath, QSettings::IniFormat);
        if (check.status() != QSettings::NoError || Contents(check) != expected)
            return Failure(QStringLiteral("the temporary folder cannot hold the settings"));
    }
    const CWriteResult written = WriteWholeFile(path, bytes);
    if (written.Ok())
        MarkChanged(path, oldSize, oldTime);
    return written;
}
