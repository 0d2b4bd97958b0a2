/*
 * Checks the stored settings and the registry-style reads that work on the same ini files. Each
 * test first makes a ScopedTestProfile and takes the paths of the user and system files from it.
 * Values get in through the write functions or as raw file text, which shows how a file edited by
 * hand is read. User reads look only at the user file and machine reads only at the system file.
 * In a registry key, the part after the program's own key names the section.
 */
#include "foundation/util/Profile.h"

#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// Replaces the whole file, making its folder first because QFile::open does not. ASSERT_TRUE needs
// a void function, and a failure leaves only this helper, not the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(Profile, MissingValuesGiveTheDefaults) {
    ScopedTestProfile profile;
    EXPECT_EQ(GetProfileString("Settings", "PackUnits", "MKS"), "MKS");
    EXPECT_EQ(GetProfileString("Settings", "PackUnits"), "");
    EXPECT_EQ(GetProfileInt("WindowSizes", "CX", 975), 975);
    EXPECT_TRUE(GetProfileBinary("WindowSizes", "ToolbarState").isEmpty());
}

TEST(Profile, ValuesRoundTripExactly) {
    ScopedTestProfile profile;
    // These texts are awkward for QSettings ini files: a bare comma splits a value into a list, a
    // leading "@" starts an encoded variant, leading blanks are trimmed and a backslash starts an
    // escape.
    const QString texts[] = {
        "CUS@Qty:unit:3:1@Length:mm:1:1@",
        "100,80,60",
        "a, b",
        "Grade::Heat No::",
        "@Variant(x)",
        " lead",
        "C:\\Data\\Dbif",
        "",
    };
    for (const QString& t : texts) {
        ASSERT_TRUE(WriteProfileString("Settings", "Value", t));
        // The default differs from the texts, so a stored empty text must come back empty and not
        // count as missing.
        EXPECT_EQ(GetProfileString("Settings", "Value", "default"), t) << t.toStdString();
    }
    ASSERT_TRUE(WriteProfileInt("DrawSettings", "StockColor", 16777215));
    ASSERT_TRUE(WriteProfileInt("DrawSettings", "ClearanceHatch", -1));
    EXPECT_EQ(GetProfileInt("DrawSettings", "StockColor", 0), 16777215);
    EXPECT_EQ(GetProfileInt("DrawSettings", "ClearanceHatch", 0), -1);
    // The length is given because the first byte is zero and would end a plain C string.
    const QByteArray bytes("\x00\x01\xff", 3);
    ASSERT_TRUE(WriteProfileBinary("WindowSizes", "ToolbarState", bytes));
    EXPECT_EQ(GetProfileBinary("WindowSizes", "ToolbarState"), bytes);
}

TEST(Profile, ValuesLiveInTheirSectionOfTheUserFile) {
    ScopedTestProfile profile;
    ASSERT_TRUE(WriteProfileString("Settings", "PackUnits", "FPS"));
    EXPECT_EQ(GetProfileString("Options", "PackUnits", "none"), "none");
    // Opening the file by its path shows that the value reached this file and this section, not
    // just that the read function finds it again.
    QSettings direct(profile.UserFile(), QSettings::IniFormat);
    EXPECT_EQ(direct.value("Settings/PackUnits").toString(), "FPS");
}

TEST(Profile, IntegerTextsFromTheFile) {
    ScopedTestProfile profile;
    // Blanks around 42 are accepted, but "12x" is refused as a whole, not read as 12. 99999999999
    // does not fit an int and gives the default, not a cut-off number.
    WriteFile(profile.UserFile(), "[Tip]\nStartUp=1\nFilePos= 42 \nBad=12x\nHuge=99999999999\nEmpty=\n");
    EXPECT_EQ(GetProfileInt("Tip", "StartUp", 0), 1);
    EXPECT_EQ(GetProfileInt("Tip", "FilePos", 0), 42);
    EXPECT_EQ(GetProfileInt("Tip", "Bad", 7), 7);
    EXPECT_EQ(GetProfileInt("Tip", "Huge", 7), 7);
    EXPECT_EQ(GetProfileInt("Tip", "Empty", 7), 7);
}

TEST(Profile, UserReadsNeverSeeMachineWideValues) {
    ScopedTestProfile profile;
    // QSettings by default falls back from user values to system ones; with that fallback on, the
    // read below would give FPS.
    WriteFile(profile.SystemFile(), "[Settings]\nPackUnits=FPS\n");
    EXPECT_EQ(GetProfileString("Settings", "PackUnits", "MKS"), "MKS");
}

TEST(Registry, ReadsMachineWideValueOnly) {
    ScopedTestProfile profile;
    // A known start value shows that a failed read leaves the output alone.
    QString out = "untouched";
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, "Software\\Kestrane\\Anulex", "InstallDir", out),
              kRegistryNotFound);
    EXPECT_EQ(out, "untouched");

    // The user's own profile holding the name does not count for the machine.
    WriteFile(profile.UserFile(), "[General]\nInstallDir=/home/user/fake\n");
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, "Software\\Kestrane\\Anulex", "InstallDir", out),
              kRegistryNotFound);
    EXPECT_EQ(out, "untouched");

    // A key that ends at the program's own name has no section part, so its values come from
    // [General], where QSettings keeps keys without a group.
    WriteFile(profile.SystemFile(), "[General]\nInstallDir=/opt/anulex\n");
    EXPECT_EQ(ReadRegistryString(RegistryRoot::LocalMachine, "Software\\Kestrane\\Anulex", "InstallDir", out),
              kRegistryOk);
    EXPECT_EQ(out, "/opt/anulex");
}

TEST(Registry, KeysAndValues) {
    ScopedTestProfile profile;
    // A text of 512 characters is too long for the registry read, which must report that and not
    // hand back a shortened value.
    WriteFile(profile.UserFile(), "[Settings]\nDbifDir=/srv/dbif\nLong=" + QByteArray(512, 'x') + "\n");
    struct Case {
        QString key, value;
        int code;
        QString out;
    };
    // Slashes and backslashes both part the key, and "software/kestrane" matches in lower case. A
    // key that stops too early, or has another first or last part in place of the program's own,
    // is not found even though the value name exists in the file.
    const Case cases[] = {
        {"Software\\Kestrane\\Anulex\\Settings", "DbifDir", kRegistryOk, "/srv/dbif"},
        {"software/kestrane/Anulex/Settings", "DbifDir", kRegistryOk, "/srv/dbif"},
        {"Software\\Kestrane\\Anulex\\Settings", "Missing", kRegistryNotFound, "old"},
        {"Software\\Kestrane\\Anulex\\Nothing", "DbifDir", kRegistryNotFound, "old"},
        {"Software\\Kestrane\\Other", "DbifDir", kRegistryNotFound, "old"},
        {"Software\\Kestrane", "DbifDir", kRegistryNotFound, "old"},
        {"Hardware\\Kestrane\\Anulex\\Settings", "DbifDir", kRegistryNotFound, "old"},
        {"Software\\Kestrane\\Anulex\\Settings", "Long", kRegistryMoreData, "old"},
    };
    for (const Case& c : cases) {
        QString out = "old";
        EXPECT_EQ(ReadRegistryString(RegistryRoot::CurrentUser, c.key, c.value, out), c.code)
            << c.key.toStdString() << " " << c.value.toStdString();
        EXPECT_EQ(out, c.out) << c.key.toStdString();
    }
}

TEST(Profile, UnwritableProfileReportsFailure) {
    ScopedTestProfile profile;
    // A profile folder below a plain file can never be made, whatever the rights.
    const QString blocker = profile.UserFolder() + "/blocker";
    WriteFile(blocker, "x");
    // setPath affects only QSettings objects made after it, so it must come before the writes
    // below.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker + "/config");
    EXPECT_FALSE(WriteProfileString("Settings", "PackUnits", "FPS"));
    EXPECT_FALSE(WriteProfileInt("Tip", "StartUp", 1));
    // A failed write must not leave its value readable: FPS here would mean that the caller sees a
    // setting that was never saved.
    EXPECT_EQ(GetProfileString("Settings", "PackUnits", "MKS"), "MKS");
}
