/*
 * Checks CRingsInst against a complete set of folders and files, then removes or locks single
 * parts and looks at the resulting entries. The fixture builds the data folder under its own
 * XDG_DATA_HOME and stores a second temporary directory as the program folder. Check defines the
 * items, runs Install and returns the filled reporter, so a test changes the disk or the settings
 * first and calls Check afterwards. The path getters are compared with the same two roots.
 */
#include "ReadOnlyFolder.h"
#include "foundation/install/CErrorReporterBase.h"
#include "foundation/install/CRingsInst.h"
#include "foundation/install/CSharedDataPath.h"
#include "foundation/install/InstallServices.h"
#include "foundation/util/Profile.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A complete data folder under a private XDG_DATA_HOME and a program folder
// named by the machine-wide "InstallDir" value.
class RingsInstTest : public ::testing::Test {
protected:
    RingsInstTest() {
        // The old value must be read before it is overwritten, as the destructor puts it back.
        oldDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        shared = dataHome.path() + "/Kestrane/Anulex";
        // The folders have to be made before the files, because Touch cannot create a missing
        // parent.
        for (const char* f : {"Dbif", "Data", "Temp"})
            QDir().mkpath(shared + "/" + f);
        Touch(shared + "/anulexdefs.anj");
        Touch(shared + "/Data/Header.rtf");
        for (const char* f : {"Tips.txt", "Anulex.html", "anulex_tutor.html"})
            Touch(program.path() + "/" + f);
        SetInstallDir(program.path());
    }
    ~RingsInstTest() override { qputenv("XDG_DATA_HOME", oldDataHome_); }

    static void Touch(const QString& path) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }
    static void SetInstallDir(const QString& value) {
        QSettings s(QSettings::SystemScope, "Kestrane", "Anulex");
        s.setValue("InstallDir", value);
        // Writes the value out at once, so that settings objects opened later by the code under
        // test can read it.
        s.sync();
    }
    // Defines the items again on each call, so tests may call it repeatedly. This works only
    // because a new definition replaces the old items instead of adding to them.
    CErrorReporterBase Check() {
        inst.DefineInstallItems();
        CErrorReporterBase r;
        inst.Install(r);
        return r;
    }

    // Members are built in this order and destroyed in reverse, so the test profile is in place
    // before inst is created and goes away after it.
    ScopedTestProfile profile;
    QTemporaryDir dataHome;
    QTemporaryDir program;
    QString shared;
    CRingsInst inst;
    QByteArray oldDataHome_;
};

TEST_F(RingsInstTest, CompleteLayoutHasNoProblems) {
    EXPECT_EQ(SharedDataPath().GetFullPath(), shared);
    EXPECT_EQ(Check().GetEntryCount(), 0);
    // Help, tips and tutorial come from the program folder; the default job, header template, Temp
    // and Dbif come from the shared data folder.
    EXPECT_EQ(inst.GetHelpFilePath(), program.path() + "/Anulex.html");
    EXPECT_EQ(inst.GetTipsFilePath(), program.path() + "/Tips.txt");
    EXPECT_EQ(inst.GetTutorialPath(), program.path() + "/anulex_tutor.html");
    EXPECT_EQ(inst.GetDefaultJobPath(), shared + "/anulexdefs.anj");
    EXPECT_EQ(inst.GetRtfHeaderPath(), shared + "/Data/Header.rtf");
    EXPECT_EQ(inst.GetTempFolder(), shared + "/Temp");
    EXPECT_EQ(inst.GetInventoryFolder(), shared + "/Dbif");
}

TEST_F(RingsInstTest, DefiningTwiceKeepsOneSetOfItems) {
    inst.DefineInstallItems();
    inst.DefineInstallItems();
    // Three folders and five files; appending on the second call would give six and ten.
    EXPECT_EQ(inst.Folders().size(), 3u);
    EXPECT_EQ(inst.Files().size(), 5u);
}

TEST_F(RingsInstTest, MissingFilesAreErrorsExceptTheHeaderTemplate) {
    struct Case {
        QString path;
        int errors;
        int warnings;
    };
    // A leading "@" places the file in the program folder, otherwise the path is relative to the
    // data folder. "@Tips.txt" loses its first character and becomes Tips.txt under
    // program.path().
    const std::vector<Case> cases{
        {"Data/Header.rtf", 0, 1}, {"anulexdefs.anj", 1, 0},     {"@Tips.txt", 1, 0},
        {"@Anulex.html", 1, 0},    {"@anulex_tutor.html", 1, 0},
    };
    for (const Case& c : cases) {
        const QString path =
            c.path.startsWith('@') ? program.path() + "/" + c.path.mid(1) : shared + "/" + c.path;
        // The file is renamed and put back at the end of the pass, so exactly one is missing in
        // each case and a single entry can be expected.
        ASSERT_TRUE(QFile::rename(path, path + ".away"));
        const CErrorReporterBase r = Check();
        EXPECT_EQ(r.GetErrorCount(), c.errors) << c.path.toStdString();
        EXPECT_EQ(r.GetWarningCount(), c.warnings) << c.path.toStdString();
        ASSERT_EQ(r.GetEntryCount(), 1);
        // The message carries the bare file name and the data the full path: "Data/Header.rtf" is
        // reported as "Header.rtf File not found".
        EXPECT_EQ(r.Entries()[0].message, QFileInfo(path).fileName() + " File not found");
        EXPECT_EQ(r.Entries()[0].data, path);
        ASSERT_TRUE(QFile::rename(path + ".away", path));
    }
}

TEST_F(RingsInstTest, MissingFoldersByKind) {
    ASSERT_TRUE(QDir(shared + "/Temp").removeRecursively());
    ASSERT_TRUE(QDir(shared + "/Dbif").removeRecursively());
    const CErrorReporterBase r = Check();
    // "Dbif": not found and not writable, both errors; "Temp": the same as warnings.
    EXPECT_EQ(r.GetErrorCount(), 2);
    EXPECT_EQ(r.GetWarningCount(), 2);
    // Temp was removed first, yet Dbif leads the report: entries follow the order of the items,
    // not that of the damage.
    EXPECT_EQ(r.Entries()[0].message, "Dbif Folder not found");
    EXPECT_EQ(r.Entries()[0].data, shared + "/Dbif");
}

TEST_F(RingsInstTest, ReadOnlyFolders) {
    // These locals are destroyed before the fixture's members, so the folders are writable again
    // when QTemporaryDir removes them.
    CReadOnlyFolder dbif(shared + "/Dbif");
    CReadOnlyFolder data(shared + "/Data");
    CReadOnlyFolder temp(shared + "/Temp");
    if (!dbif.Active() || !data.Active() || !temp.Active())
        GTEST_SKIP() << "cannot make a folder read-only here";
    const CErrorReporterBase r = Check();
    // Three folders are locked but only two are reported. Data is not tested for writing, Dbif
    // gives an error and Temp a warning.
    ASSERT_EQ(r.GetEntryCount(), 2);
    EXPECT_EQ(r.Entries()[0].kind, u'E');
    EXPECT_EQ(r.Entries()[0].message, "Cannot write in Folder.");
    EXPECT_EQ(r.Entries()[0].data, shared + "/Dbif");
    EXPECT_EQ(r.Entries()[1].kind, u'W');
    EXPECT_EQ(r.Entries()[1].message, "Cannot write in Folder.");
    EXPECT_EQ(r.Entries()[1].data, shared + "/Temp");
}

TEST_F(RingsInstTest, ProfileOverridesTheInventoryFolderButNotTheCheck) {
    ASSERT_TRUE(WriteProfileString("Settings", "DbifDir", "/elsewhere/stock"));
    ASSERT_TRUE(QDir(shared + "/Dbif").removeRecursively());
    const CErrorReporterBase r = Check();
    // The profile value changes the path handed out, while the check still looks at Dbif in the
    // data folder and reports that one as missing.
    EXPECT_EQ(inst.GetInventoryFolder(), "/elsewhere/stock");
    ASSERT_GE(r.GetEntryCount(), 1);
    EXPECT_EQ(r.Entries()[0].data, shared + "/Dbif");
}

TEST_F(RingsInstTest, InstallDirIsTrimmedAndLosesOneTrailingSlash) {
    // The blanks have to be trimmed before the slash is looked for, since the blank after the
    // slash would otherwise hide it. A backslash at the end is dropped in the same way.
    SetInstallDir("  " + program.path() + "/ ");
    EXPECT_EQ(inst.GetInstallDir(), program.path());
    SetInstallDir(program.path() + "\\");
    EXPECT_EQ(inst.GetInstallDir(), program.path());
}

TEST_F(RingsInstTest, WithoutInstallDirTheProgramFolderIsUsed) {
    QSettings s(QSettings::SystemScope, "Kestrane", "Anulex");
    s.remove("InstallDir");
    s.sync();
    // With the value gone, the folder of the running program takes its place, and
    // ReadMakerRegValue tells of the absent value by a non-zero result.
    EXPECT_EQ(inst.GetInstallDir(), RunningProgramFolder());
    EXPECT_FALSE(inst.GetInstallDir().isEmpty());
    QString value;
    EXPECT_NE(ReadMakerRegValue("Anulex", "InstallDir", value), 0);
}

} // namespace
