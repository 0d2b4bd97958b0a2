/*
 * Checks that changing one profile value keeps the other entries, can be read back at once, and
 * leaves the file as it was when the disk refuses the write. StoreProfileValue is tested on
 * explicit paths and returns its result. WriteProfileString works on the profile set up by
 * ScopedTestProfile, and its failure reason is fetched afterwards with ProfileWriteFailure.
 */
#include "foundation/util/ProfileStore.h"

#include "foundation/util/Profile.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Far above the size limit of the cases, far below the 16 KiB that QSaveFile
// holds back itself (where a full disk used to leave an empty profile).
QByteArray OldProfile() {
    QByteArray text = "[Settings]\nPackUnits=FPS\n[Grid]\n";
    // The two sections start with 32 bytes, and the loop ends after Layout109, at 3002 bytes.
    for (int i = 0; text.size() < 3000; ++i)
        text += "Layout" + QByteArray::number(i) + "Width=40,60,80,100\n";
    return text;
}

// In bytes; less than the 3002 of OldProfile, so a rewritten profile of that length cannot fit
// under a file size limit of this value.
constexpr rlim_t kLimitAboveTheLock = 1024;

TEST(ProfileStore, ChangesOneValueAndKeepsTheRest) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Anulex.conf");
    WriteFixtureFile(path, OldProfile());
    ASSERT_TRUE(StoreProfileValue(path, "Settings", "PackUnits", "MKS").Ok());
    QSettings read(path, QSettings::IniFormat);
    EXPECT_EQ(read.value("Settings/PackUnits").toString(), "MKS");
    // QSettings splits an unquoted INI value at its commas, so the value is read as a list and
    // joined again for the comparison.
    EXPECT_EQ(read.value("Grid/Layout7Width").toStringList().join(","), "40,60,80,100");
    // The lock file beside the profile must be gone once the call has returned.
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

// Values of one length changed faster than the file time moves on: every
// read sees the last write.
TEST(ProfileStore, QuickChangesOfOneLengthAreReadBack) {
    ScopedTestProfile profile;
    for (int i = 0; i < 200; ++i) {
        // One digit each time keeps the file length constant, and neighbouring rounds differ, so a
        // stale read would return the previous digit.
        const QString value = QString::number(i % 10);
        ASSERT_TRUE(WriteProfileString("Settings", "Digit", value));
        ASSERT_EQ(GetProfileString("Settings", "Digit"), value) << i;
    }
    EXPECT_TRUE(ProfileWriteFailure().isEmpty());
}

TEST(ProfileStore, AFailedWriteNamesItsReason) {
    ScopedTestProfile profile;
    // Making a folder at the profile's own path forces the write to fail without any disk fault.
    ASSERT_TRUE(QDir().mkpath(profile.UserFile()));
    EXPECT_FALSE(WriteProfileString("Settings", "PackUnits", "MKS"));
    EXPECT_EQ(ProfileWriteFailure(), "A folder of this name is in the way.");
}

class ProfileFaults : public ::testing::TestWithParam<EDiskFault> {};

TEST_P(ProfileFaults, LeaveTheProfileWholeAndSayWhy) {
    QTemporaryDir dir;
    const CDiskFaultRun run = RunWithDiskFault(
        GetParam(), dir.path(),
        [](const QString& folder) { WriteFixtureFile(folder + "/Anulex.conf", OldProfile()); },
        [](const QString& target) {
            // The result is turned into text, since the report of the run is a string; it holds
            // the fault number and the reason.
            const CWriteResult r = StoreProfileValue(target + "/Anulex.conf", "Settings", "PackUnits", "MKS");
            return QString("%1|%2").arg(static_cast<int>(r.fault)).arg(r.reason);
        },
        {0, kLimitAboveTheLock});
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.crashed.isEmpty()) << run.crashed.toStdString();
    EXPECT_EQ(run.report, QString("%1|%2")
                              .arg(static_cast<int>(ExpectedWriteFault(GetParam())))
                              .arg(ExpectedReason(GetParam())));
    // The maps pair file names with contents, so this catches a changed profile as well as an
    // additional file recorded in the folder.
    EXPECT_EQ(run.after, run.before);
}

// A missing folder is made, as QSettings makes it.
INSTANTIATE_TEST_SUITE_P(Table, ProfileFaults,
                         ::testing::Values(EDiskFault::DiskFull, EDiskFault::SizeLimit,
                                           EDiskFault::ReadOnlyFile, EDiskFault::ReadOnlyDisk,
                                           EDiskFault::NoRight),
                         [](const ::testing::TestParamInfo<EDiskFault>& testCase) {
                             return std::string(DiskFaultName(testCase.param));
                         });

TEST(ProfileStore, AMissingFolderIsMade) {
    QTemporaryDir dir;
    // The path lies in a folder that does not exist yet, so the store has to create it before it
    // can write.
    const QString path = MissingSubfolder(dir.path()) + "/Anulex.conf";
    ASSERT_TRUE(StoreProfileValue(path, "Settings", "PackUnits", "MKS").Ok());
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Settings/PackUnits").toString(), "MKS");
}

} // namespace
