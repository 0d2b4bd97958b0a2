/*
 * Runs CKestPackInst on folders and files inside a temporary directory and checks what it reports.
 * Items are first registered with AddFolder or AddFile together with a check mode, then Install
 * tests them, writes problems to the reporter it is given and returns the number of errors.
 * Warnings do not enter that return value and are read from the reporter. IsFolderWritable, the
 * probe for write access, is also tested on its own.
 */
#include "ReadOnlyFolder.h"
#include "foundation/install/CErrorReporterBase.h"
#include "foundation/install/CKestPackInst.h"
#include "foundation/install/InstallServices.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One check mode with the error and warning counts it should produce.
struct ModeCase {
    int mode;
    int errors;
    int warnings;
};

class KestPackInstTest : public ::testing::Test {
protected:
    QString Base() const { return dir.path(); }
    // A fatal gtest assertion needs a function returning void, and it leaves only this helper, not
    // the calling test. The parent folder must exist, since QFile does not create folders.
    void MakeFile(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
    CErrorReporterBase reporter;
};

TEST_F(KestPackInstTest, MissingFolderByCheckMode) {
    // For a missing folder, mode -1 gives an error, 1 gives a warning, and 0 and 3 say nothing. A
    // fresh installer and reporter per case keep the counts from adding up.
    for (const ModeCase c : {ModeCase{-1, 1, 0}, ModeCase{1, 0, 1}, ModeCase{0, 0, 0}, ModeCase{3, 0, 0}}) {
        CKestPackInst inst("Anulex");
        CErrorReporterBase r;
        inst.AddFolder("Gone", Base(), "Gone", c.mode, false);
        EXPECT_EQ(inst.Install(r), c.errors) << c.mode;
        EXPECT_EQ(r.GetWarningCount(), c.warnings) << c.mode;
        // The silent modes leave no entry to look at, so indexing has to be guarded.
        if (r.GetEntryCount() == 1) {
            EXPECT_EQ(r.Entries()[0].module, "Installation");
            EXPECT_EQ(r.Entries()[0].message, "Gone Folder not found");
            EXPECT_EQ(r.Entries()[0].data, Base() + "/Gone");
        }
    }
}

TEST_F(KestPackInstTest, CreateModeMakesTheFolderQuietly) {
    CKestPackInst inst("Anulex");
    inst.AddFolder("New", Base(), "New", kInstCreateFolder, true);
    EXPECT_EQ(inst.Install(reporter), 0);
    EXPECT_EQ(reporter.GetEntryCount(), 0);
    EXPECT_TRUE(QDir(Base() + "/New").exists());
}

TEST_F(KestPackInstTest, CreateModeWarnsWhenCreatingFails) {
    // A plain file standing where the parent folder should be makes creation fail even for the
    // superuser, whom permission bits would not stop.
    MakeFile(Base() + "/Blocker");
    CKestPackInst inst("Anulex");
    inst.AddFolder("Sub", Base() + "/Blocker", "Sub", kInstCreateFolder, false);
    // A failed creation is only a warning, so Install still returns 0.
    EXPECT_EQ(inst.Install(reporter), 0);
    ASSERT_EQ(reporter.GetWarningCount(), 1);
    EXPECT_EQ(reporter.Entries()[0].message, "Sub Folder not found");
}

TEST_F(KestPackInstTest, MissingFileByCheckMode) {
    for (const ModeCase c : {ModeCase{-1, 1, 0}, ModeCase{1, 0, 1}, ModeCase{2, 0, 0}}) {
        CKestPackInst inst("Anulex");
        CErrorReporterBase r;
        inst.AddFile("a.txt", Base(), "a.txt", c.mode);
        EXPECT_EQ(inst.Install(r), c.errors) << c.mode;
        EXPECT_EQ(r.GetWarningCount(), c.warnings) << c.mode;
        if (r.GetEntryCount() == 1) {
            EXPECT_EQ(r.Entries()[0].message, "a.txt File not found");
            EXPECT_EQ(r.Entries()[0].data, Base() + "/a.txt");
        }
    }
}

TEST_F(KestPackInstTest, FoldersAreCheckedBeforeFiles) {
    CKestPackInst inst("Anulex");
    // The file is registered first on purpose: the report must still begin with the folder.
    inst.AddFile("f", Base(), "f", kInstMustExist);
    inst.AddFolder("d", Base(), "d", kInstMustExist, false);
    inst.Install(reporter);
    ASSERT_EQ(reporter.GetEntryCount(), 2);
    EXPECT_EQ(reporter.Entries()[0].message, "d Folder not found");
    EXPECT_EQ(reporter.Entries()[1].message, "f File not found");
}

TEST_F(KestPackInstTest, LookupsIgnoreCaseAndTakeTheFirst) {
    CKestPackInst inst("Anulex");
    // Both names match "temp" when case is ignored, and the first one registered wins, giving
    // "/a/Temp". No Install call is needed, and the folders need not exist.
    inst.AddFolder("Temp", "/a", "Temp", 1, true);
    inst.AddFolder("TEMP", "/b", "Temp", 1, true);
    inst.AddFile("Tips.txt", "/p", "Tips.txt", -1);
    EXPECT_EQ(inst.GetFolderPath("temp"), "/a/Temp");
    EXPECT_EQ(inst.GetFilePath("TIPS.TXT"), "/p/Tips.txt");
    // Folders and files are looked up separately, so a file's name finds no folder and gives an
    // empty path.
    EXPECT_EQ(inst.GetFolderPath("Tips.txt"), "");
    EXPECT_EQ(inst.GetFilePath("nothing"), "");
}

TEST_F(KestPackInstTest, BaseDefinesNothing) {
    CKestPackInst inst("Anulex");
    EXPECT_EQ(inst.DefineInstallItems(), 1);
    EXPECT_EQ(inst.Install(reporter), 0);
    EXPECT_EQ(reporter.GetEntryCount(), 0);
}

TEST_F(KestPackInstTest, WritabilityTestLeavesAnExistingTmpTxtAlone) {
    QFile user(Base() + "/Tmp.txt");
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("the user's notes");
    // Closing writes the text to disk before the probe runs, and lets the same object be reopened
    // for reading.
    user.close();
    EXPECT_TRUE(IsFolderWritable(Base()));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), QByteArray("the user's notes"));
    // The listing also proves that the probe leaves no file of its own behind.
    EXPECT_EQ(QDir(Base()).entryList(QDir::Files), QStringList{"Tmp.txt"});
}

TEST_F(KestPackInstTest, MissingFolderIsNotWritable) {
    EXPECT_FALSE(IsFolderWritable(Base() + "/none"));
}

TEST_F(KestPackInstTest, UnwritableFolderIsAnErrorOnlyWhenItMustExist) {
    ASSERT_TRUE(QDir(Base()).mkdir("ro"));
    CReadOnlyFolder ro(Base() + "/ro");
    if (!ro.Active())
        GTEST_SKIP() << "cannot make a folder read-only here";
    EXPECT_FALSE(IsFolderWritable(Base() + "/ro"));
    // Mode 0 says nothing about a missing folder, yet it warns about one that exists but cannot be
    // written.
    for (const ModeCase c : {ModeCase{-1, 1, 0}, ModeCase{1, 0, 1}, ModeCase{0, 0, 1}}) {
        CKestPackInst inst("Anulex");
        CErrorReporterBase r;
        // Both items name the same folder and differ only in the last argument, which asks for the
        // write test. Only the first may report, hence exactly one entry.
        inst.AddFolder("ro", Base(), "ro", c.mode, true);
        inst.AddFolder("ro2", Base(), "ro", c.mode, false);
        EXPECT_EQ(inst.Install(r), c.errors) << c.mode;
        EXPECT_EQ(r.GetWarningCount(), c.warnings) << c.mode;
        ASSERT_EQ(r.GetEntryCount(), 1);
        EXPECT_EQ(r.Entries()[0].message, "Cannot write in Folder.");
        EXPECT_EQ(r.Entries()[0].data, Base() + "/ro");
    }
}

} // namespace
