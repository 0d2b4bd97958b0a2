#pragma once

#include <QString>
#include <cstdint>

class CArchiveReader;
class CArchiveWriter;
class CJobData;

// The job file (".anj"): the format number, the three flags, the defaults
// record, the part entries, the plates, the settings and the result, in the
// object-archive encodings of Archive.h and ObjectArchive.h.

// Written as the format number of every job file: the program version 2.21.
inline constexpr std::uint16_t kJobFormatNumber = 221;

// The format number of the job file being read or read last; 0xFFFF before
// the first word of a file is read.
std::uint16_t GetArchiveFormatNumber();

void WriteJob(CArchiveWriter& ar, const CJobData& job);
// Reads a whole job into `job`, which must be fresh (default-constructed or
// Reset). False (reader failed) at the first fault: a short file, a wrong
// class, schema or class index, an object reference or null element, a
// layout whose plate is not in the file, a placed part with a bad index, or
// a number no plate or part can have (ArchiveNumbers.h); `job` is then to be
// thrown away. Nested quantities are zeroed when the
// file has no layouts, since with layouts the document recomputes them.
bool ReadJob(CArchiveReader& ar, CJobData& job);

enum class EJobFileStatus {
    Ok,
    NotFound,
    Unreadable,
    BadFormat,
    DiskFull,
    WriteDenied,
    WriteFailed,
    // The job holds a number (or anything else) its file cannot keep.
    NotStorable,
};

struct CJobFileResult {
    EJobFileStatus status = EJobFileStatus::Ok;
    // The text to show the user; empty when the status is Ok.
    QString message;
    bool Ok() const { return status == EJobFileStatus::Ok; }
};

// Reads the file into `job` only when all of it reads; otherwise `job` is
// left as it was. An empty file gives a new, empty job. A damaged file gives
// its name, a line break and "Unexpected file format.".
CJobFileResult LoadJobFile(const QString& path, CJobData& job);
// Writes through the checked writer: the old file is replaced only once the
// new one is whole on disk. A failure gives "Destination disk drive is
// full.", the read-only text or "Failed to save document.", the last two
// followed by the reason on a line of its own. A job that its file would
// not give back (a number beyond the reader's limits, JobNumberCheck.h; or
// anything else ReadJob refuses) is not written at all: "Failed to save
// document." and the reason.
CJobFileResult SaveJobFile(const QString& path, const CJobData& job);
