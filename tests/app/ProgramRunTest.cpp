// The program itself, started as the desktop would start it, in folders of
// its own: it must come up with its resources and keep running.
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(ProgramRunTest, TheProgramStartsShowsItsSplashAndHandsOverToTheTip) {
    QTemporaryDir root;
    const QString data = root.path() + "/data/Kestrane/Anulex";
    for (const char* folder : {"Dbif", "Data", "Temp"})
        QDir().mkpath(data + "/" + folder);
    QFile::copy(QStringLiteral(ANULEX_SOURCE_DIR "/resources/data/anulexdefs.anj"), data + "/anulexdefs.anj");
    QFile::copy(QStringLiteral(ANULEX_SOURCE_DIR "/resources/data/Header.rtf"), data + "/Data/Header.rtf");
    const QString program = root.path() + "/program";
    for (const char* name : {"Tips.txt", "Anulex.html", "anulex_tutor.html"})
        WriteFile(program + "/" + name, "text\n");
    // The machine-wide settings name the program folder.
    WriteFile(root.path() + "/xdg/Kestrane/Anulex.conf", "[General]\nInstallDir=" + program.toUtf8() + "\n");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", root.path() + "/data");
    env.insert("XDG_CONFIG_HOME", root.path() + "/config");
    env.insert("XDG_CONFIG_DIRS", root.path() + "/xdg");
    env.insert("LC_ALL", "de_DE.UTF-8");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(ANULEX_PROGRAM), {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // The splash window closes after its three seconds and hands over to the
    // tip of the day, which notes the tips file's time in the profile: the
    // data check passed and the main loop runs.
    const QString profile = root.path() + "/config/Kestrane/Anulex.conf";
    bool tipShown = false;
    for (int i = 0; i < 100 && !tipShown && process.state() == QProcess::Running; ++i) {
        process.waitForFinished(100);
        QFile file(profile);
        tipShown = file.open(QIODevice::ReadOnly) && file.readAll().contains("TimeStamp=");
    }
    EXPECT_TRUE(tipShown) << process.readAll().toStdString();
    EXPECT_EQ(process.state(), QProcess::Running);
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(10000));
}

} // namespace
