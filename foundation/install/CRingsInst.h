#pragma once

#include "foundation/install/CKestPackInst.h"

// The program's own folders and files: "Dbif", "Data" and "Temp" and the
// defaults job under the shared data folder; the tips, help and tutorial
// files in the program folder; the report header template under "Data".
// The application holds the one the program works with and hands it to what
// needs a data path.
class CRingsInst : public CKestPackInst {
public:
    CRingsInst() : CKestPackInst(QStringLiteral("Anulex")) {}

    // Replaces the item lists by the program's items; returns 1. The program
    // folder is taken at the time of the call.
    int DefineInstallItems() override;

    QString GetHelpFilePath() const;
    QString GetTipsFilePath() const;
    QString GetTutorialPath() const;
    QString GetDefaultJobPath() const;
    QString GetRtfHeaderPath() const;
    QString GetTempFolder() const;
    // "Settings"/"DbifDir" when the profile has it, else the "Dbif" folder.
    QString GetInventoryFolder() const;
    // The machine-wide "InstallDir" value, else the running program's
    // folder; trimmed and without a trailing "/" or "\".
    QString GetInstallDir() const;
};
