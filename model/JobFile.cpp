/*
 * Loads and saves whole job files by way of a byte buffer in memory. Loading parses into a
 * separate job and replaces the caller's only when everything has been read; saving checks the
 * numbers, builds the bytes, reads them back as a test and only then touches the disk. WriteJob
 * and ReadJob are two halves of one layout, so a change to one needs the same change in the other.
 * The format number read last is shared state of this unit, set by ReadJob.
 */
#include "model/JobFile.h"

#include "foundation/numeric/ObjectArchive.h"
#include "foundation/util/CCheckedFile.h"
#include "model/CJobData.h"
#include "model/JobNumberCheck.h"

#include <QFile>
#include <QFileInfo>

namespace {

// 0xFFFF means that no format number has been read, either because no read has run yet or because
// the last one failed on its first word.
std::uint16_t g_formatNumber = 0xFFFF;

CJobFileResult Failure(EJobFileStatus status, const QString& message) {
    return {status, message};
}

// Named like the missing file's message, so that the user knows which of the
// files being opened is damaged.
QString UnexpectedFormatText(const QString& fileName) {
    return fileName + QStringLiteral("\nUnexpected file format.");
}

// The last guard: a file the reader would refuse is never written. The
// format number of the file read last is no business of a save.
bool ReadsBack(const std::vector<std::uint8_t>& bytes) {
    // ReadJob overwrites the global, so it is put back whether or not the trial read succeeds.
    const std::uint16_t readLast = g_formatNumber;
    CArchiveReader ar(bytes);
    CJobData copy;
    const bool ok = ReadJob(ar, copy);
    g_formatNumber = readLast;
    return ok;
}

} // namespace

std::uint16_t GetArchiveFormatNumber() {
    return g_formatNumber;
}

void WriteJob(CArchiveWriter& ar, const CJobData& job) {
    // A single object writer serves the rings, the stocks and the result, just as ReadJob uses a
    // single object reader for all three.
    CObjectArchiveWriter objects(ar);
    ar.WriteWord(kJobFormatNumber);
    ar.WriteWord(static_cast<std::uint16_t>(job.GetMarginMode()));
    ar.WriteDword(job.GetStockCostFlag() ? 1 : 0);
    ar.WriteWord(job.GetInventoryUpdated() ? 1 : 0);
    job.GetDefaults().Serialize(ar);
    WriteObjectArray(objects, CRing::kClassName, job.GetRings(),
                     [&ar](const CRing& ring) { ring.Serialize(ar); });
    WriteObjectArray(objects, CStock::kClassName, job.GetStocks(),
                     [&ar](const CStock& stock) { stock.Serialize(ar); });
    job.GetSetting().Serialize(ar);
    job.GetResult().Serialize(objects);
}

bool ReadJob(CArchiveReader& ar, CJobData& job) {
    CObjectArchiveReader objects(ar);
    // Reset before the first read, so that a file too short to hold a format number does not leave
    // the previous file's number behind.
    g_formatNumber = 0xFFFF;
    const std::uint16_t format = ar.ReadWord();
    if (ar.Failed())
        return false;
    g_formatNumber = format;
    job.SetMarginMode(ar.ReadWord());
    job.GetStockCostFlag() = ar.ReadDword() != 0;
    job.SetInventoryUpdated(ar.ReadWord() != 0);
    job.GetDefaults().Serialize(ar);
    if (ar.Failed())
        return false;
    if (!ReadObjectArray(objects, CRing::kClassName, CRing::kMinArchiveBytes, job.GetRings(),
                         [&ar](CRing& ring) { ring.Serialize(ar); }))
        return false;
    if (!ReadObjectArray(objects, CStock::kClassName, CStock::kMinArchiveBytes, job.GetStocks(),
                         [&ar](CStock& stock) { stock.Serialize(ar); }))
        return false;
    // The format read at the top is passed on here because the settings record is longer from
    // format 210 on.
    job.GetSetting().Serialize(ar, format);
    if (ar.Failed())
        return false;
    // The result comes last: its layouts are read with the job at hand, which by now holds the
    // rings and stocks.
    job.GetResult().Serialize(objects, job);
    if (ar.Failed())
        return false;
    // Nested quantities are derived from the layouts; without any there is
    // nothing to recompute them from, so none of the stored ones survive.
    if (job.GetResult().GetLayoutCount() == 0) {
        for (const auto& ring : job.GetRings())
            ring->SetNestedQuantity(0);
    }
    return true;
}

// On any failure the caller's job is left as it was, though GetArchiveFormatNumber may already
// report the number of the refused file.
CJobFileResult LoadJobFile(const QString& path, CJobData& job) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Failure(
            EJobFileStatus::NotFound,
            QStringLiteral("%1\nCannot find this file.\nVerify that the correct path and file name are "
                           "given.")
                .arg(info.fileName()));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(EJobFileStatus::Unreadable, QStringLiteral("Failed to open document."));
    const QByteArray bytes = file.readAll();
    // readAll can return part of the data when a read fails, so the error state has to be asked
    // for separately. Otherwise a disk error would show up as a damaged format.
    if (file.error() != QFileDevice::NoError)
        return Failure(EJobFileStatus::Unreadable, QStringLiteral("Failed to open document."));

    CJobData read;
    // An empty file is not an error: it skips the parser and opens as a new, default job.
    if (!bytes.isEmpty()) {
        CArchiveReader ar(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
        if (!ReadJob(ar, read))
            return Failure(EJobFileStatus::BadFormat, UnexpectedFormatText(info.fileName()));
    }
    // Reached only after a complete read, so the caller never sees a half-loaded job.
    job.ReplaceContents(read);
    return {};
}

CJobFileResult SaveJobFile(const QString& path, const CJobData& job) {
    // This check runs first because it can name the actual problem, while the read-back further
    // down can only say that something does not fit.
    const QString problem = JobNumberProblem(job);
    if (!problem.isEmpty())
        return Failure(EJobFileStatus::NotStorable, QStringLiteral("Failed to save document.\n") + problem);
    CArchiveWriter ar;
    WriteJob(ar, job);
    const std::vector<std::uint8_t>& bytes = ar.Bytes();
    // Catches what the writer lets through but the reader refuses, such as parts nested deeper
    // than kMaxNestingDepth. The file on disk has not been touched yet, so an earlier save
    // survives the refusal.
    if (!ReadsBack(bytes))
        return Failure(
            EJobFileStatus::NotStorable,
            QStringLiteral("Failed to save document.\nThe job holds data that its file cannot keep."));
    const CWriteResult written =
        WriteWholeFile(path, reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    switch (written.fault) {
    case EWriteFault::None:
        return {};
    case EWriteFault::DiskFull:
        return Failure(EJobFileStatus::DiskFull, QStringLiteral("Destination disk drive is full."));
    // The three causes share one status and one sentence; written.reason on the next line of the
    // message tells them apart for the user.
    case EWriteFault::ReadOnlyFile:
    case EWriteFault::ReadOnlyDisk:
    case EWriteFault::NoRight:
        return Failure(EJobFileStatus::WriteDenied,
                       QStringLiteral("Unable to write to %1, it is read-only or opened by someone else.")
                               .arg(QFileInfo(path).fileName()) +
                           QLatin1Char('\n') + written.reason);
    // Any other fault ends here, including ones added to EWriteFault later, so a failed write is
    // not reported as a success.
    default:
        return Failure(EJobFileStatus::WriteFailed,
                       QStringLiteral("Failed to save document.") + QLatin1Char('\n') + written.reason);
    }
}
