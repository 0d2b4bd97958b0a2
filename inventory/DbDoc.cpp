/*
 * Carries a document between memory and one file, with the record format left to the derived
 * class's Store and Load. OpenFile adopts a path only once its file has loaded or turned out not
 * to exist; a refused file goes on a list instead, and SaveFile checks that list before writing. A
 * save first builds all the bytes in memory, so the file is not touched until they are complete.
 */
#include "inventory/DbDoc.h"

#include "foundation/numeric/Archive.h"
#include "foundation/util/CCheckedFile.h"
#include "foundation/util/CUiServices.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Far beyond any real inventory; a larger file is not taken into memory.
constexpr qint64 kMaxFileBytes = 256ll * 1024 * 1024;

QString CanonicalOrAbsolute(const QString& path) {
    const QFileInfo info(path);
    // Empty for a file that does not exist, hence the fallback. The canonical form resolves links
    // and "..", so another spelling of a refused path still matches.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

void Warn(const QString& text) {
    ShowMessageBox(text, MsgButtons::Ok, MsgIcon::Warning);
}

void ReportDamaged(const QString& path, const QString& reason) {
    Warn(path + QStringLiteral("\nThe inventory file is damaged (") + reason +
         QStringLiteral(") and was not read.\nNone of its records are used, and the file is kept as it is "
                        "until it is replaced."));
}

} // namespace

DbDoc::~DbDoc() = default;

bool ReadRecordCount(CArchiveReader& ar, std::size_t minRecordBytes, std::int32_t& count, QString& reason) {
    count = ar.ReadInt32();
    if (ar.Failed()) {
        reason = QStringLiteral("it ends before its record count");
        return false;
    }
    // Dividing avoids the overflow that count times record size could have; minRecordBytes must
    // not be 0. With 100 bytes left and records of at least 12, a count of 8 passes and 9 is
    // refused.
    if (count < 0 || static_cast<std::size_t>(count) > ar.Remaining() / minRecordBytes) {
        reason = QStringLiteral("it announces %1 records that cannot be in it").arg(count);
        return false;
    }
    return true;
}

bool DbDoc::IsRefusedPath(const QString& path) const {
    const QString key = CanonicalOrAbsolute(path);
    for (const QString& refused : m_refusedPaths)
        if (refused == key)
            return true;
    return false;
}

void DbDoc::Refuse(const QString& path) {
    m_refusedPaths.push_back(CanonicalOrAbsolute(path));
    // With no path left, the next save has to ask for a name.
    m_pathName.clear();
}

std::vector<std::uint8_t> DbDoc::StoreBytes() const {
    CArchiveWriter ar;
    Store(ar);
    return ar.TakeBytes();
}

bool DbDoc::LoadBytes(const std::vector<std::uint8_t>& bytes, QString& reason) {
    // An empty file is a document that was never given anything.
    if (bytes.empty())
        return true;
    CArchiveReader ar(bytes);
    // Load itself must leave the document alone when it fails; nothing here restores the old
    // contents.
    return Load(ar, reason);
}

EDbOpen DbDoc::OpenFile(const QString& rawPath) {
    const QString path = rawPath.trimmed();
    QFile file(path);
    if (!file.exists()) {
        m_pathName = path;
        return EDbOpen::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Warn(path + QStringLiteral("\nThe inventory file cannot be read: ") + file.errorString());
        Refuse(path);
        return EDbOpen::Unreadable;
    }
    if (file.size() > kMaxFileBytes) {
        ReportDamaged(path, QStringLiteral("it is far too large"));
        Refuse(path);
        return EDbOpen::Damaged;
    }
    const QByteArray data = file.readAll();
    const std::vector<std::uint8_t> bytes(data.begin(), data.end());
    QString reason;
    if (!LoadBytes(bytes, reason)) {
        ReportDamaged(path, reason);
        Refuse(path);
        return EDbOpen::Damaged;
    }
    m_pathName = path;
    return EDbOpen::Opened;
}

bool DbDoc::EnsurePathName(const QString& defaultExt) {
    if (!m_pathName.isEmpty())
        return true;
    CFileDialogRequest request;
    request.initialPath = QStringLiteral("Untitled");
    request.defaultSuffix = defaultExt;
    request.confirmOverwrite = true;
    const QString chosen = UiServices().GetSaveFileName(request);
    if (chosen.isEmpty())
        return false;
    m_pathName = chosen;
    return true;
}

bool DbDoc::SaveFile(const QString& defaultExt) {
    // Cleared before anything can return, so a cancelled dialog or a refused path leaves no reason
    // from an earlier save behind.
    m_saveFailure.clear();
    if (!EnsurePathName(defaultExt))
        return false;
    // Checked after EnsurePathName because the dialog or SetPathName can bring a refused path
    // back.
    if (IsRefusedPath(m_pathName)) {
        Warn(m_pathName + QStringLiteral("\nThis inventory file could not be read and is kept as it is. "
                                         "Save under another name, or replace the file first."));
        // Otherwise the next save would stop at the same path again without asking for another.
        m_pathName.clear();
        return false;
    }
    const std::vector<std::uint8_t> bytes = StoreBytes();
    const CWriteResult written = WriteWholeFile(m_pathName, reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<qint64>(bytes.size()));
    m_saveFailure = written.reason;
    if (!written.Ok()) {
        Warn(m_pathName + QStringLiteral("\nThe inventory file could not be saved. ") + written.reason +
             QStringLiteral("\nThe file on disk is unchanged."));
        return false;
    }
    return true;
}
