#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class CArchiveWriter;
class CArchiveReader;

// How opening an inventory file went.
enum class EDbOpen {
    Opened,     // read whole (an empty file leaves the document as it was made)
    Missing,    // no such file: the document stays empty and keeps the path, so a save creates it
    Damaged,    // refused whole: nothing of it is used, the path is dropped and never written
    Unreadable, // exists but cannot be read: treated like a damaged file
};

// A document read and written whole from one file: the base of the material
// library and the stock inventory. A damaged or unreadable file is refused
// with a message naming it, and no save of this document will replace it.
class DbDoc {
public:
    virtual ~DbDoc();

    // Opens `path` (trimmed). Messages go through the UI services.
    EDbOpen OpenFile(const QString& path);
    // True when the document has a path name; otherwise asks for one with a
    // save dialog ("Untitled", `defaultExt`), false when cancelled.
    bool EnsurePathName(const QString& defaultExt);
    // EnsurePathName, then writes the whole document through the checked
    // writer, so a failed save leaves the old file whole and is reported with
    // its reason. False when nothing was saved.
    bool SaveFile(const QString& defaultExt);
    // Why the last save failed, as one sentence; empty after a save that worked.
    const QString& GetSaveFailure() const { return m_saveFailure; }

    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }

    // The bytes a save writes.
    std::vector<std::uint8_t> StoreBytes() const;
    // Reads a whole file's bytes; false with `reason` when they are damaged,
    // in which case the document is unchanged.
    bool LoadBytes(const std::vector<std::uint8_t>& bytes, QString& reason);

protected:
    virtual void Store(CArchiveWriter& ar) const = 0;
    // Reads into temporaries and keeps them only when the whole file read.
    virtual bool Load(CArchiveReader& ar, QString& reason) = 0;

private:
    bool IsRefusedPath(const QString& path) const;
    void Refuse(const QString& path);

    QString m_pathName;
    QString m_saveFailure;
    // Files this document refused to read; a save never replaces them.
    std::vector<QString> m_refusedPaths;
};

// Shared by the two documents: the int32 record count, checked against the
// bytes left so that nothing is allocated for records that cannot be there.
bool ReadRecordCount(CArchiveReader& ar, std::size_t minRecordBytes, std::int32_t& count, QString& reason);
