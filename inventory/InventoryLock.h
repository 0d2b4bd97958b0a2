#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// A lock file beside an inventory file, held while one running program reads,
// changes and writes that file, so two programs never interleave their
// changes. A lock whose program is gone, or one left empty or unreadable by a
// program killed while making it, is taken over; a lock of a living program
// is waited for a few seconds and then left to it.
//
// `error` tells why no lock was had: LockFailedError when another program
// holds it, anything else when the folder does not let a lock be made.
std::unique_ptr<QLockFile> LockInventoryFile(const QString& lockPath, QLockFile::LockError& error);

// Removes `lockPath` when it exists, holds no owner that can be read and was
// last written `minAgeMs` or more ago; true when it was removed. A program
// making its lock writes it at once, so an older one without an owner was
// left behind.
bool TakeOverBrokenLock(const QString& lockPath, int minAgeMs);

// How long a lock may be without an owner before it counts as broken.
inline constexpr int kBrokenLockAgeMs = 3000;
// How long a change waits for another program's lock.
inline constexpr int kLockWaitMs = 5000;
