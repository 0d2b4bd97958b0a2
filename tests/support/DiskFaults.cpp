/*
 * Makes real disk faults in a forked child and reports how a write fared under them.
 * RunWithDiskFault forks, the child goes through RunChild, and the result comes back to the parent
 * as a QDataStream over a pipe. The order inside the child matters: private mounts first, then the
 * old files and a snapshot, then the fault, the write and a second snapshot. Limits, mounts and
 * changed user ids end with the child, but new owners and modes of files on the real disk outlast
 * it. CScopedFileSizeLimit works without a fork, in the calling process itself.
 */
#include "support/DiskFaults.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The size of the small file system of DiskFull: room for the old files.
constexpr const char* kSmallDiskOptions = "size=256k";
constexpr const char* kFillerName = ".filler";
constexpr uid_t kNobody = 65534;

// Reads errno when called, so it must come straight after the failing call, before another call
// can change the value.
QString Errno(const char* what) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

QByteArray Path(const QString& path) {
    return QFile::encodeName(path);
}

// The whole text goes out in one write, because the kernel takes a uid or gid map only once and in
// a single write. A short write counts as failure.
bool WriteProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), static_cast<std::size_t>(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// A mount namespace of the child's own, so that what it mounts is gone with
// it. Without root a user namespace maps the user to root inside it.
QString EnterPrivateMounts() {
    if (::geteuid() != 0) {
        // The ids are read before unshare: in a new user namespace without a map, geteuid no
        // longer gives the real id.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return Errno("unshare");
        // Without root, the kernel accepts a gid map only after setgroups has been denied.
        WriteProcFile("/proc/self/setgroups", "deny");
        // A map line holds the first id inside, the first id outside and the count. For user 1000
        // the text is "0 1000 1": root inside is user 1000 outside, and no other id is mapped.
        if (!WriteProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
            !WriteProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1"))
            return Errno("uid_map");
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return Errno("unshare");
    }
    // Where the root mount is shared, mounts made here would otherwise spread to the namespace the
    // child came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Errno("mount private");
    return {};
}

// Writes until the disk refuses, then shortens the filler to give back freeBytes. A filler of
// 245760 bytes with freeBytes 8192 is cut to 237568, which frees two pages of 4 KiB; a freeBytes
// above the filler's size empties it. Call it only on the small file system that RunChild mounts,
// since it takes all the space it can get.
void Fill(const QString& folder, qint64 freeBytes) {
    const int fd = ::open(Path(folder + "/" + kFillerName).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {
    }
    // What is left is less than a block: take it byte by byte.
    while (::write(fd, "f", 1) > 0) {
    }
    struct stat info {};
    if (freeBytes > 0 && ::fstat(fd, &info) == 0)
        ::ftruncate(fd, std::max<off_t>(0, info.st_size - static_cast<off_t>(freeBytes)));
    ::close(fd);
}

// A test run as root would write wherever it likes: the write runs as
// "nobody", who owns the folder and its files as a user owns their own.
QString BecomeOrdinaryUser(const QString& folder) {
    if (::geteuid() != 0)
        return {};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // lchown changes a symbolic link itself, not its target, which may lie outside the folder.
    while (it.hasNext())
        ::lchown(Path(it.next()).constData(), kNobody, kNobody);
    if (::chown(Path(folder).constData(), kNobody, kNobody) != 0)
        return Errno("chown");
    // Groups and group id go first: once setuid has given up root, the process may no longer
    // change them. Called as root, setuid replaces the saved id too, so the child cannot go back.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return Errno("setuid");
    return {};
}

// Returns an empty string when the fault is in place, otherwise the reason, which RunChild hands
// on as `skipped`.
QString MakeFault(EDiskFault fault, const QString& folder, const CDiskFaultOptions& options) {
    switch (fault) {
    case EDiskFault::DiskFull:
        Fill(folder, options.freeBytes);
        return {};
    case EDiskFault::SizeLimit: {
        // The default action of SIGXFSZ would end the child at the first write past the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit stays, so RunChild can raise the soft one
        // again without root.
        limit.rlim_cur = options.sizeLimit;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? QString() : Errno("setrlimit");
    }
    case EDiskFault::ReadOnlyFile: {
        // The change of user comes first, because read-only modes do not hold root back. The new
        // user owns the files by then and so may still change their modes.
        const QString user = BecomeOrdinaryUser(folder);
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(Path(it.next()).constData(), 0444);
        return user;
    }
    case EDiskFault::ReadOnlyDisk:
        // The bind mount makes the folder a mount of its own, and the second call then sets the
        // read-only flag on that mount alone. It takes two calls because a plain bind ignores the
        // flag.
        if (::mount(Path(folder).constData(), Path(folder).constData(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, Path(folder).constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
                0)
            return Errno("read-only mount");
        return {};
    case EDiskFault::NoRight: {
        const QString user = BecomeOrdinaryUser(folder);
        if (!user.isEmpty())
            return user;
        // Mode 0555 still allows listing and entering, which the snapshot after the write needs.
        return ::chmod(Path(folder).constData(), 0555) == 0 ? QString() : Errno("chmod");
    }
    case EDiskFault::FolderMissing:
        // Nothing to prepare: RunChild points the write at a subfolder that was not created.
        return {};
    }
    return QStringLiteral("unknown fault");
}

// A file a.txt in the folder sub gives the keys "sub/" and "sub/a.txt". The map sorts its keys, so
// two snapshots compare equal whatever order the directory is read in.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = root.relativeFilePath(path);
        // The filler belongs to the fault and would otherwise show up as a change made by the
        // write.
        if (name == QLatin1String(kFillerName))
            continue;
        if (it.fileInfo().isDir()) {
            files.insert(name + "/", QByteArray());
            continue;
        }
        // An unreadable file keeps its key with a marker as content, so it does not look deleted.
        QFile f(path);
        files.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

CDiskFaultRun RunChild(EDiskFault fault, const QString& folder,
                       const std::function<void(const QString&)>& prepare,
                       const std::function<QString(const QString&)>& write,
                       const CDiskFaultOptions& options) {
    CDiskFaultRun run;
    // For DiskFull the tmpfs covers the folder before `prepare`, so the old files land on it.
    // ReadOnlyDisk mounts only in MakeFault, because `prepare` must still be able to write.
    if (fault == EDiskFault::DiskFull || fault == EDiskFault::ReadOnlyDisk) {
        run.skipped = EnterPrivateMounts();
        if (run.skipped.isEmpty() && fault == EDiskFault::DiskFull &&
            ::mount("tmpfs", Path(folder).constData(), "tmpfs", 0, kSmallDiskOptions) != 0)
            run.skipped = Errno("mount tmpfs");
        if (!run.skipped.isEmpty())
            return run;
    }
    prepare(folder);
    run.before = Snapshot(folder);
    // When the fault cannot be made, the write does not run, and `report` and `after` stay empty.
    run.skipped = MakeFault(fault, folder, options);
    if (!run.skipped.isEmpty())
        return run;
    run.report = write(fault == EDiskFault::FolderMissing ? MissingSubfolder(folder) : folder);
    // The limit would keep the snapshot from being sent.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    run.after = Snapshot(folder);
    return run;
}

// A pipe may take only part of the bytes at once, so `at` moves on by what was accepted. An
// interrupted call is repeated; another error ends the sending.
void SendAll(int fd, const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t done = ::write(fd, bytes.constData() + at, static_cast<std::size_t>(bytes.size() - at));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return;
        at += done;
    }
}

// read gives 0 only once every write end is closed, so the parent must close its own copy before
// calling this.
QByteArray ReceiveAll(int fd) {
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t done = ::read(fd, buffer, sizeof buffer);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return bytes;
        bytes.append(buffer, done);
    }
}

} // namespace

const char* DiskFaultName(EDiskFault fault) {
    switch (fault) {
    case EDiskFault::DiskFull:
        return "DiskFull";
    case EDiskFault::SizeLimit:
        return "SizeLimit";
    case EDiskFault::ReadOnlyFile:
        return "ReadOnlyFile";
    case EDiskFault::ReadOnlyDisk:
        return "ReadOnlyDisk";
    case EDiskFault::NoRight:
        return "NoRight";
    case EDiskFault::FolderMissing:
        return "FolderMissing";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new enumerator is left out.
    return "?";
}

EWriteFault ExpectedWriteFault(EDiskFault fault) {
    switch (fault) {
    case EDiskFault::DiskFull:
        return EWriteFault::DiskFull;
    case EDiskFault::SizeLimit:
        return EWriteFault::TooLarge;
    case EDiskFault::ReadOnlyFile:
        return EWriteFault::ReadOnlyFile;
    case EDiskFault::ReadOnlyDisk:
        return EWriteFault::ReadOnlyDisk;
    case EDiskFault::NoRight:
        return EWriteFault::NoRight;
    case EDiskFault::FolderMissing:
        return EWriteFault::FolderMissing;
    }
    return EWriteFault::Failed;
}

QString ExpectedReason(EDiskFault fault) {
    return WriteFaultText(ExpectedWriteFault(fault));
}

// The list is kept by hand: a new enumerator must be added here too, or tables of cases pass over
// it.
std::vector<EDiskFault> AllDiskFaults() {
    return {EDiskFault::DiskFull,     EDiskFault::SizeLimit, EDiskFault::ReadOnlyFile,
            EDiskFault::ReadOnlyDisk, EDiskFault::NoRight,   EDiskFault::FolderMissing};
}

// Changes the mode of the folder itself, not of what it holds or of its parents.
void OpenToEveryone(const QString& folder) {
    ::chmod(Path(folder).constData(), 0777);
}

QString MissingSubfolder(const QString& folder) {
    return folder + QStringLiteral("/gone");
}

void WriteFixtureFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // QFile buffers what it is given, so a disk error may show only at the flush.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        throw std::runtime_error("cannot write the fixture " + path.toStdString());
}

CDiskFaultRun RunWithDiskFault(EDiskFault fault, const QString& folder,
                               const std::function<void(const QString& folder)>& prepare,
                               const std::function<QString(const QString& target)>& write,
                               const CDiskFaultOptions& options) {
    int pipeFds[2];
    CDiskFaultRun run;
    if (::pipe(pipeFds) != 0) {
        run.crashed = Errno("pipe");
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        run.crashed = Errno("fork");
        return run;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        CDiskFaultRun result;
        // An exception that left this block would unwind into the child's copy of the test runner.
        // Its text becomes the report, while both snapshots stay empty because `result` was not
        // assigned.
        try {
            result = RunChild(fault, folder, prepare, write, options);
        } catch (const std::exception& e) {
            result.report = QStringLiteral("exception: ") + QString::fromLocal8Bit(e.what());
        }
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The parent reads these four values back in the same order, so both lists must change
        // together.
        out << result.skipped << result.report << result.before << result.after;
        SendAll(pipeFds[1], bytes);
        ::close(pipeFds[1]);
        // No exit handlers: they belong to the test process.
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // Reading comes before waitpid: a pipe holds a limited amount, so a child with a large
    // snapshot would block in write while the parent waited for its end.
    const QByteArray bytes = ReceiveAll(pipeFds[0]);
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The child's own path ends with _exit(0), so another status means the process was ended
    // elsewhere. Death by signal 11 gives "signal 11".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.crashed = WIFSIGNALED(status) ? QStringLiteral("signal %1").arg(WTERMSIG(status))
                                          : QStringLiteral("exit %1").arg(WEXITSTATUS(status));
        return run;
    }
    QDataStream in(bytes);
    in >> run.skipped >> run.report >> run.before >> run.after;
    return run;
}

CScopedFileSizeLimit::CScopedFileSizeLimit(rlim_t bytes) {
    // The signal is ignored before the limit drops, and the destructor goes the other way round,
    // so the low limit is not in force with the old handling.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

CScopedFileSizeLimit::~CScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}
