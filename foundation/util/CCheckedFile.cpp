/*
 * Writes a file so that the target is replaced only once the whole content has reached the disk.
 * Bytes pass from Write through a pending buffer to QSaveFile's temporary file, and Commit
 * flushes, synchronises, checks the size and renames. The order is Open, then Write calls, then
 * Commit; destroying the object without a Commit discards the new file. The first failure is kept
 * in m_result as a fault and a readable reason, and later writes are refused until the next Open.
 */
#include "foundation/util/CCheckedFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

QString SystemText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// A failed query counts as not read-only, so FailToOpen goes on to its other checks.
bool IsReadOnlyMount(const QString& folder) {
    struct statvfs info {};
    return ::statvfs(QFile::encodeName(folder).constData(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

} // namespace

QString WriteFaultText(EWriteFault fault, const QString& systemText) {
    switch (fault) {
    case EWriteFault::None:
        return QString();
    case EWriteFault::DiskFull:
        return QStringLiteral("The disk is full.");
    case EWriteFault::TooLarge:
        return QStringLiteral("The file would be larger than the system allows.");
    case EWriteFault::NoRight:
        return QStringLiteral("You have no right to write in this folder.");
    case EWriteFault::ReadOnlyFile:
        return QStringLiteral("The file is read-only.");
    case EWriteFault::ReadOnlyDisk:
        return QStringLiteral("The disk is read-only.");
    case EWriteFault::FolderMissing:
        return QStringLiteral("The folder does not exist.");
    case EWriteFault::FolderInTheWay:
        return QStringLiteral("A folder of this name is in the way.");
    case EWriteFault::Failed:
        break;
    }
    return systemText.isEmpty() ? QStringLiteral("The system reports an error.")
                                : QStringLiteral("The system reports: %1.").arg(systemText);
}

// Makes a sentence fit inside another: "The disk is full." becomes "the disk is full".
QString WriteReasonPhrase(const QString& reason) {
    QString phrase = reason;
    if (phrase.endsWith(QLatin1Char('.')))
        phrase.chop(1);
    if (!phrase.isEmpty())
        phrase[0] = phrase[0].toLower();
    return phrase;
}

EWriteFault WriteFaultOfErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return EWriteFault::DiskFull;
    case EFBIG:
        return EWriteFault::TooLarge;
    case EACCES:
    case EPERM:
        return EWriteFault::NoRight;
    case EROFS:
        return EWriteFault::ReadOnlyDisk;
    case ENOENT:
    case ENOTDIR:
        return EWriteFault::FolderMissing;
    case EISDIR:
        return EWriteFault::FolderInTheWay;
    default:
        return EWriteFault::Failed;
    }
}

CCheckedFile::CCheckedFile(QString path) : m_path(std::move(path)) {}

CCheckedFile::~CCheckedFile() {
    Cancel();
}

bool CCheckedFile::Open() {
    Cancel();
    m_result = {};
    m_written = 0;
    auto file = std::make_unique<QSaveFile>(m_path);
    // Cleared so that a number left by an earlier call is not taken for this one's reason; it is
    // copied right after the failure, before other calls can change it.
    errno = 0;
    // Unbuffered: the device's own buffer is the one whose failure its commit ignores.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        FailToOpen(error, file->errorString());
        return false;
    }
    m_file = std::move(file);
    return true;
}

// The folder and the old file are looked at first: the error number of a
// refused open says less (QSaveFile refuses a read-only file itself).
void CCheckedFile::FailToOpen(int error, const QString& qtText) {
    const QFileInfo target(m_path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        Fail(EWriteFault::FolderMissing);
    else if (target.isDir())
        Fail(EWriteFault::FolderInTheWay);
    else if (target.exists() && !target.isWritable())
        Fail(IsReadOnlyMount(folder.absoluteFilePath()) ? EWriteFault::ReadOnlyDisk
                                                        : EWriteFault::ReadOnlyFile);
    else if (error != 0 && WriteFaultOfErrno(error) != EWriteFault::Failed)
        Fail(WriteFaultOfErrno(error));
    else if (IsReadOnlyMount(folder.absoluteFilePath()))
        Fail(EWriteFault::ReadOnlyDisk);
    else if (!folder.isWritable())
        Fail(EWriteFault::NoRight);
    else
        Fail(EWriteFault::Failed, error != 0 ? SystemText(error) : qtText);
}

bool CCheckedFile::Write(const char* data, qint64 size) {
    // Refusing writes after a failure keeps the stored reason that of the first one.
    if (!m_file || !m_result.Ok())
        return false;
    if (size <= 0)
        return true;
    // Small pieces are gathered up to kPieceBytes. A piece that no longer fits first pushes out
    // what waits, which keeps the bytes in order, and then goes to disk itself.
    if (m_pending.size() + size <= kPieceBytes) {
        m_pending.append(data, static_cast<qsizetype>(size));
        return true;
    }
    return Drain() && WriteToDisk(data, size);
}

bool CCheckedFile::Drain() {
    // Emptied before the write, so the same bytes are not sent again after a failure.
    const QByteArray pending = std::exchange(m_pending, QByteArray());
    return WriteToDisk(pending.constData(), pending.size());
}

// A write may take fewer bytes than asked (a file-size limit reached): the
// rest is written again, and the call that cannot take any gives the reason.
bool CCheckedFile::WriteToDisk(const char* data, qint64 size) {
    // Writing to the descriptor and not through QSaveFile shows each failure with its errno, and
    // lets m_written count just what the system took.
    const int fd = m_file->handle();
    while (size > 0) {
        const ssize_t piece = static_cast<ssize_t>(std::min<qint64>(size, kPieceBytes));
        const ssize_t done = ::write(fd, data, static_cast<std::size_t>(piece));
        if (done < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would repeat forever, so it is treated as an I/O error. If 4
        // of 10 bytes are taken, `data` moves on by 4 and 6 remain.
        if (done <= 0) {
            FailWithErrno(done < 0 ? errno : EIO);
            return false;
        }
        data += done;
        size -= done;
        m_written += done;
    }
    return true;
}

bool CCheckedFile::Commit() {
    if (!m_file) {
        // An earlier failure keeps its own reason; this one covers a Commit without an open file,
        // also a second Commit after a successful one.
        if (m_result.Ok())
            Fail(EWriteFault::Failed, QStringLiteral("the file was not opened for writing"));
        return false;
    }
    if (!m_result.Ok() || !Drain()) {
        Cancel();
        return false;
    }
    // EINVAL from the call below means the descriptor does not support synchronising, which is no
    // failed write.
    const int fd = m_file->handle();
    // Some file systems give the reason of a failed write only here.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        FailWithErrno(errno);
        Cancel();
        return false;
    }
    struct stat info {};
    // The size is compared before the rename, while the old file is still in place.
    if (::fstat(fd, &info) != 0 || info.st_size != m_written) {
        Fail(EWriteFault::Failed, QStringLiteral("the disk holds fewer bytes than were written"));
        Cancel();
        return false;
    }
    errno = 0;
    // Renames the temporary file over the target.
    const bool renamed = m_file->commit();
    const int error = errno;
    if (!renamed) {
        if (error != 0)
            FailWithErrno(error);
        else
            Fail(EWriteFault::Failed, m_file->errorString());
    }
    m_file.reset();
    return renamed;
}

// Leaves m_result alone, so the reason can still be read afterwards; without an open file it does
// no harm.
void CCheckedFile::Cancel() {
    // QSaveFile removes its new file when it goes without a commit.
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
    m_pending.clear();
}

void CCheckedFile::Fail(EWriteFault fault, const QString& systemText) {
    m_result.fault = fault;
    m_result.reason = WriteFaultText(fault, systemText);
}

void CCheckedFile::FailWithErrno(int error) {
    Fail(WriteFaultOfErrno(error), SystemText(error));
}

CWriteResult WriteWholeFile(const QString& path, const char* data, qint64 size) {
    CCheckedFile file(path);
    if (file.Open() && file.Write(data, size))
        file.Commit();
    else
        file.Cancel();
    return file.Result();
}
