#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string_view>

class QSaveFile;

// Why a file could not be written.
enum class EWriteFault {
    None,
    DiskFull,       // no space left (or the user's disk quota used up)
    TooLarge,       // beyond the largest file the system or the process limit allows
    NoRight,        // the folder may not be written by this user
    ReadOnlyFile,   // the file that would be replaced may not be written
    ReadOnlyDisk,   // the file system is mounted read-only
    FolderMissing,  // the folder of the file does not exist
    FolderInTheWay, // a folder has the file's name
    Failed,         // anything else; the system's own text says what
};

// What became of one checked write.
struct CWriteResult {
    EWriteFault fault = EWriteFault::None;
    // The reason as one sentence for the user; empty when the file was written.
    QString reason;
    bool Ok() const { return fault == EWriteFault::None; }
};

// The sentence shown for a fault; `systemText` (the system's error text)
// completes the one for Failed.
QString WriteFaultText(EWriteFault fault, const QString& systemText = QString());
// A reason sentence as part of another one: first letter small, no full stop
// ("The disk is full." becomes "the disk is full").
QString WriteReasonPhrase(const QString& reason);
// The fault an errno value of a failed open, write, sync or rename stands for
// (Failed for any value without a fault of its own).
EWriteFault WriteFaultOfErrno(int error);

// Writes one file so that it either is on disk whole or the file that was
// there before stays byte for byte: the bytes go into a new file beside the
// old one (QSaveFile), and only once every write, the sync to disk and the
// size check have succeeded is it renamed over the old file.
//
// QSaveFile alone is not enough: its commit() flushes its own write buffer
// while closing and still renames when that flush failed, so a small file
// on a full disk replaced the old one with a short or empty one. Here the
// bytes go to the file descriptor directly, each write checked, and the
// first failure names its reason from the system's error number.
class CCheckedFile {
public:
    explicit CCheckedFile(QString path);
    // A file not committed is dropped; the old one stays.
    ~CCheckedFile();
    CCheckedFile(const CCheckedFile&) = delete;
    CCheckedFile& operator=(const CCheckedFile&) = delete;

    // Creates the new file beside the old one. False (with the fault set)
    // when it cannot be made.
    bool Open();
    bool IsOpen() const { return m_file != nullptr; }
    // False once anything failed; later writes are ignored.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    bool Write(std::string_view text) { return Write(text.data(), static_cast<qint64>(text.size())); }
    // Writes what is held, syncs, checks the size on disk and renames the
    // new file over the old. False (the old file untouched) on any failure.
    bool Commit();
    // Drops the new file; the old one stays.
    void Cancel();

    const QString& Path() const { return m_path; }
    EWriteFault Fault() const { return m_result.fault; }
    const CWriteResult& Result() const { return m_result; }

private:
    bool Drain();
    bool WriteToDisk(const char* data, qint64 size);
    void Fail(EWriteFault fault, const QString& systemText = QString());
    void FailWithErrno(int error);
    void FailToOpen(int error, const QString& qtText);

    // Bytes are written in pieces of this size at most, so a long file is
    // never held whole and a short one costs one system call.
    static constexpr qsizetype kPieceBytes = 64 * 1024;

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_pending;
    qint64 m_written = 0;
    CWriteResult m_result;
};

// Open, one write, commit.
CWriteResult WriteWholeFile(const QString& path, const char* data, qint64 size);
inline CWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    return WriteWholeFile(path, bytes.constData(), bytes.size());
}
