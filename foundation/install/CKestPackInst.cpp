/*
 * Keeps lists of the folders and files an installation needs, looks up their paths by name and
 * checks them on request. Items must be added before the check runs. Problems go to the caller's
 * reporter as errors or warnings, depending on each item's check mode, and do not stop the
 * remaining checks.
 */
#include "foundation/install/CKestPackInst.h"

#include "foundation/install/CErrorReporterBase.h"
#include "foundation/install/InstallServices.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString& ModuleName() {
    static const QString name = QStringLiteral("Installation");
    return name;
}

// Paths in messages always use "/", whatever a profile value holds.
QString ForDisplay(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

void AddProblem(CErrorReporterBase& reporter, bool isError, const QString& message, const QString& data) {
    if (isError)
        reporter.AddError(ModuleName(), message, data);
    else
        reporter.AddWarning(ModuleName(), message, data);
}

// Names are compared without regard to case and the first match wins, so a later item with the
// same name is never found. The pointer refers into the vector and is good only until that is
// changed.
template <class Record>
const Record* FindByName(const std::vector<Record>& records, const QString& name) {
    for (const Record& r : records)
        if (r.name.compare(name, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

} // namespace

CKestPackInst::~CKestPackInst() = default;

int CKestPackInst::DefineInstallItems() {
    return 1;
}

// An unknown name gives an empty string. A path that is found is returned as it was put together,
// without the change to "/" that the checks make.
QString CKestPackInst::GetFolderPath(const QString& name) const {
    const CInstFolder* f = FindByName(m_folders, name);
    return f ? f->Path() : QString();
}

QString CKestPackInst::GetFilePath(const QString& name) const {
    const CInstFile* f = FindByName(m_files, name);
    return f ? f->Path() : QString();
}

void CKestPackInst::AddFolder(const QString& name, const QString& baseFolder, const QString& folderName,
                              int checkMode, bool writableCheck) {
    m_folders.push_back({name, baseFolder, folderName, checkMode, writableCheck});
}

void CKestPackInst::AddFile(const QString& name, const QString& folder, const QString& fileName,
                            int checkMode) {
    m_files.push_back({name, folder, fileName, checkMode});
}

void CKestPackInst::ClearItems() {
    m_folders.clear();
    m_files.clear();
}

// Folders go first, because a folder created here may be the one a file is expected in. The result
// is the reporter's total, so it includes errors it already held before this call.
int CKestPackInst::Install(CErrorReporterBase& reporter) {
    for (const CInstFolder& f : m_folders)
        CheckFolder(f, reporter);
    for (const CInstFile& f : m_files)
        CheckFile(f, reporter);
    return reporter.GetErrorCount();
}

// The path with "/" is used for the checks and for creating the folder, not just in messages.
void CKestPackInst::CheckFolder(const CInstFolder& folder, CErrorReporterBase& reporter) const {
    const QString path = ForDisplay(folder.Path());
    // A plain file of that name counts as not found too.
    if (!QFileInfo(path).isDir()) {
        const QString text = folder.folderName + QStringLiteral(" Folder not found");
        if (folder.checkMode == kInstMustExist || folder.checkMode == kInstShouldExist)
            AddProblem(reporter, folder.checkMode == kInstMustExist, text, path);
        else if (folder.checkMode == kInstCreateFolder && !QDir().mkpath(path))
            AddProblem(reporter, false, text, path);
    }
    // Runs after the creation step, so a folder made just now is tested as well. A failure is an
    // error only for kInstMustExist and a warning for every other mode.
    if (folder.writableCheck && !IsFolderWritable(path))
        AddProblem(reporter, folder.checkMode == kInstMustExist, QStringLiteral("Cannot write in Folder."),
                   path);
}

void CKestPackInst::CheckFile(const CInstFile& file, CErrorReporterBase& reporter) const {
    // A relative path is resolved against the current directory, so the message shows the place
    // that was really searched.
    const QString path = ForDisplay(QFileInfo(file.Path()).absoluteFilePath());
    if (QFileInfo::exists(path))
        return;
    if (file.checkMode == kInstMustExist || file.checkMode == kInstShouldExist)
        AddProblem(reporter, file.checkMode == kInstMustExist,
                   file.fileName + QStringLiteral(" File not found"), path);
}
