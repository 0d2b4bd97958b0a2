#pragma once

#include "foundation/util/CCheckedFile.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <sys/resource.h>
#include <vector>

// The faults a file write meets on a real system, made for real in a child
// process so that the test process itself is never limited.
enum class EDiskFault {
    DiskFull,      // the folder is a small file system, filled up after the old files are laid out
    SizeLimit,     // RLIMIT_FSIZE of kFaultSizeLimit bytes (SIGXFSZ ignored, so writes fail with EFBIG)
    ReadOnlyFile,  // every old file is made read-only
    ReadOnlyDisk,  // the folder is mounted again read-only
    NoRight,       // the folder may not be written
    FolderMissing, // the write goes into a subfolder that does not exist
};

inline constexpr rlim_t kFaultSizeLimit = 64;

struct CDiskFaultOptions {
    // DiskFull: what stays free once the disk is filled (whole pages of 4 KiB).
    qint64 freeBytes = 0;
    // SizeLimit: the largest file the write may make.
    rlim_t sizeLimit = kFaultSizeLimit;
};

const char* DiskFaultName(EDiskFault fault);
// The fault the checked writer gives for it, and that fault's sentence.
EWriteFault ExpectedWriteFault(EDiskFault fault);
QString ExpectedReason(EDiskFault fault);
// Every fault, for tables of cases.
std::vector<EDiskFault> AllDiskFaults();

struct CDiskFaultRun {
    // Why the fault could not be made here (no mount namespace, for one);
    // empty when the write ran.
    QString skipped;
    // Set when the child process did not end normally.
    QString crashed;
    // What `write` gave back.
    QString report;
    // The folder's files (path relative to it; folders end in "/") once the
    // old files were laid out, and after the write.
    QMap<QString, QByteArray> before;
    QMap<QString, QByteArray> after;
};

// Forks; the child lays out the old files with `prepare(folder)`, brings the
// fault about, runs `write(target)` (target = the folder, or a missing
// subfolder of it for FolderMissing) and sends back what it saw. `folder`
// must exist and be empty.
CDiskFaultRun RunWithDiskFault(EDiskFault fault, const QString& folder,
                               const std::function<void(const QString& folder)>& prepare,
                               const std::function<QString(const QString& target)>& write,
                               const CDiskFaultOptions& options = {});

// Lets every user into `folder`: a test run as root makes its ReadOnlyFile
// and NoRight writes as an ordinary user, who must reach the other folders
// the write uses.
void OpenToEveryone(const QString& folder);

// The subfolder a FolderMissing write goes to.
QString MissingSubfolder(const QString& folder);

// Writes a file as a test fixture, failing the test loudly when it cannot.
void WriteFixtureFile(const QString& path, const QByteArray& bytes);

// For tests through the composed program, which cannot fork: the process's
// file-size limit for the lifetime of the object (SIGXFSZ ignored), then the
// old limit and signal handling again.
class CScopedFileSizeLimit {
public:
    explicit CScopedFileSizeLimit(rlim_t bytes);
    ~CScopedFileSizeLimit();
    CScopedFileSizeLimit(const CScopedFileSizeLimit&) = delete;
    CScopedFileSizeLimit& operator=(const CScopedFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
