#include "inventory/InventoryLock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace {

// Short tries, so a broken lock found while waiting is taken over at once.
constexpr int kRetryMs = 100;

bool HasReadableOwner(const QString& lockPath) {
    const QLockFile probe(lockPath);
    qint64 pid = 0;
    QString host;
    QString app;
    return probe.getLockInfo(&pid, &host, &app);
}

bool IsBroken(const QString& lockPath, int minAgeMs) {
    const QFileInfo info(lockPath);
    if (!info.exists() || HasReadableOwner(lockPath))
        return false;
    // Either way round: a clock set back must not keep a broken lock for good.
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    return qAbs(age) >= minAgeMs;
}

} // namespace

bool TakeOverBrokenLock(const QString& lockPath, int minAgeMs) {
    if (!IsBroken(lockPath, minAgeMs))
        return false;
    // The same guard the lock's own clean-up of a dead owner takes, so two
    // programs never both remove a lock and one of them the other's new one.
    QLockFile guard(lockPath + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0))
        return false;
    return IsBroken(lockPath, minAgeMs) && QFile::remove(lockPath);
}

std::unique_ptr<QLockFile> LockInventoryFile(const QString& lockPath, QLockFile::LockError& error) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a dead owner makes a readable lock stale: a stock or material
    // dialog may stay open for long.
    lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(kLockWaitMs);
    while (true) {
        if (lock->tryLock(kRetryMs)) {
            error = QLockFile::NoError;
            return lock;
        }
        error = lock->error();
        if (error != QLockFile::LockFailedError)
            return nullptr;
        if (TakeOverBrokenLock(lockPath, kBrokenLockAgeMs))
            continue;
        if (deadline.hasExpired())
            return nullptr;
    }
}
