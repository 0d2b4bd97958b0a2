#pragma once

#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class CAnulexApp;
class CAnulexDoc;
class CAppContext;

// The parts of the job the command tests save with its result: plate "P1"
// 2000 x 1000 (2 off), ring "R1" 300 x 100 (2 off) and disc "D1" 80.
void AddPlateRingAndDisc(CAnulexDoc& doc);

// Everything a start of the program looks at, in temporary folders: the
// user and machine-wide profiles, the data folder (XDG_DATA_HOME) with its
// folders and the defaults job, and the program folder ("InstallDir") with
// the tips, help and tutorial files. The UI services are the recording fake.
class ShellTestBed {
public:
    ShellTestBed();
    ~ShellTestBed();

    QString DataFolder() const;
    QString ProgramFolder() const { return m_program.path(); }
    QString WorkFolder() const { return m_work.path(); }
    QString DefaultJobPath() const { return DataFolder() + "/anulexdefs.anj"; }
    QString TipsPath() const { return ProgramFolder() + "/Tips.txt"; }

    // A job file with one plate and one part entry.
    QString WriteJobFile(const QString& name) const;

    // A new application object, started with `arguments` ("-Embedding"
    // keeps the splash window and its tip away).
    CAnulexApp& StartApp(const QStringList& arguments = {QStringLiteral("-Embedding")},
                         bool* started = nullptr);
    CAnulexApp* App() const;
    // ExitInstance, then the application object goes.
    void StopApp();

    ScopedTestProfile profile;
    CScopedFakeUiServices ui;

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
    QTemporaryDir m_work;
    QByteArray m_oldDataHome;
    std::unique_ptr<CAppContext> m_context;
};
