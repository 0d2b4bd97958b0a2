#include "foundation/install/CRingsInst.h"

#include "foundation/install/CSharedDataPath.h"
#include "foundation/install/InstallServices.h"
#include "foundation/util/Profile.h"

namespace {

// Each constant serves as look-up name and as name on disk, so changing one changes both.
const QString kDbif = QStringLiteral("Dbif");
const QString kData = QStringLiteral("Data");
const QString kTemp = QStringLiteral("Temp");
const QString kTips = QStringLiteral("Tips.txt");
const QString kHelp = QStringLiteral("Anulex.html");
const QString kTutorial = QStringLiteral("anulex_tutor.html");
const QString kDefaultJob = QStringLiteral("anulexdefs.anj");
const QString kRtfHeader = QStringLiteral("Header.rtf");

QString WithoutTrailingSlash(QString path) {
    path = path.trimmed();
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

} // namespace

int CRingsInst::DefineInstallItems() {
    // Look-ups return the first match, so records left from an earlier call would hide the new
    // ones.
    ClearItems();
    const QString shared = SharedDataPath().GetFullPath();
    const QString install = GetInstallDir();
    AddFolder(kDbif, shared, kDbif, kInstMustExist, true);
    AddFolder(kData, shared, kData, kInstMustExist, false);
    AddFolder(kTemp, shared, kTemp, kInstShouldExist, true);
    AddFile(kTips, install, kTips, kInstMustExist);
    AddFile(kHelp, install, kHelp, kInstMustExist);
    AddFile(kTutorial, install, kTutorial, kInstMustExist);
    AddFile(kDefaultJob, shared, kDefaultJob, kInstMustExist);
    // This look-up reads the list being filled, so "Data" must already have been added above.
    AddFile(kRtfHeader, GetFolderPath(kData), kRtfHeader, kInstShouldExist);
    return 1;
}

QString CRingsInst::GetHelpFilePath() const {
    return GetFilePath(kHelp);
}

QString CRingsInst::GetTipsFilePath() const {
    return GetFilePath(kTips);
}

QString CRingsInst::GetTutorialPath() const {
    return GetFilePath(kTutorial);
}

QString CRingsInst::GetDefaultJobPath() const {
    return GetFilePath(kDefaultJob);
}

QString CRingsInst::GetRtfHeaderPath() const {
    return GetFilePath(kRtfHeader);
}

QString CRingsInst::GetTempFolder() const {
    return GetFolderPath(kTemp);
}

QString CRingsInst::GetInventoryFolder() const {
    return GetProfileString(QStringLiteral("Settings"), QStringLiteral("DbifDir"), GetFolderPath(kDbif));
}

QString CRingsInst::GetInstallDir() const {
    QString dir;
    // An empty value names no folder; the program's own is the better guess.
    if (ReadMakerRegValue(ProductName(), QStringLiteral("InstallDir"), dir) != kRegistryOk ||
        dir.trimmed().isEmpty())
        dir = RunningProgramFolder();
    // At most one separator goes: "/opt/app/" becomes "/opt/app".
    return WithoutTrailingSlash(dir);
}
