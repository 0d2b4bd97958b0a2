#pragma once

#include "foundation/install/CInstItems.h"

#include <QString>
#include <vector>

class CErrorReporterBase;

// A product's data folders and files, each with the check it gets at start-up,
// and path look-ups by name. A product's own installer defines the items.
class CKestPackInst {
public:
    explicit CKestPackInst(QString productName) : m_productName(std::move(productName)) {}
    virtual ~CKestPackInst();

    // Fills the item lists; the base has none and returns 1.
    virtual int DefineInstallItems();
    // Path of the first record whose name equals `name` ignoring case; "" when none.
    virtual QString GetFolderPath(const QString& name) const;
    virtual QString GetFilePath(const QString& name) const;
    // Checks every folder record in order, then every file record; each
    // problem goes to `reporter` (module "Installation"). Returns the
    // reporter's error count. Nothing is copied or written.
    virtual int Install(CErrorReporterBase& reporter);

    void AddFolder(const QString& name, const QString& baseFolder, const QString& folderName, int checkMode,
                   bool writableCheck);
    void AddFile(const QString& name, const QString& folder, const QString& fileName, int checkMode);

    const QString& ProductName() const { return m_productName; }
    const std::vector<CInstFolder>& Folders() const { return m_folders; }
    const std::vector<CInstFile>& Files() const { return m_files; }

protected:
    void ClearItems();

private:
    void CheckFolder(const CInstFolder& folder, CErrorReporterBase& reporter) const;
    void CheckFile(const CInstFile& file, CErrorReporterBase& reporter) const;

    QString m_productName;
    std::vector<CInstFolder> m_folders;
    std::vector<CInstFile> m_files;
};
