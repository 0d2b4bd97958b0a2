/*
 * Checks the data and help files in the source tree, and the folders a lay-out script builds from
 * them. Some tests read a resource straight from the source root; others first run the script into
 * two temporary folders, one for the data home and one for the program, and then compare or parse
 * what it left there. One of them goes on to run the install step on those folders, for which the
 * environment variable and the stored install folder are set beforehand.
 */
#include "foundation/install/CErrorReporterBase.h"
#include "foundation/install/CRingsInst.h"
#include "foundation/numeric/Archive.h"
#include "model/CJobData.h"
#include "model/JobFile.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kRoot = QStringLiteral(ANULEX_SOURCE_ROOT);

// A file that cannot be opened reads as an empty array, the same as an empty file, so a caller for
// whom that matters has to check for emptiness itself.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The data home reaches the script through the child's environment alone, while the program folder
// is its one argument. The result is true only when the script ends within 30 seconds, without a
// crash and with exit code 0.
bool LayOut(const QString& dataHome, const QString& program) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    p.setProcessEnvironment(env);
    p.start(kRoot + "/scripts/lay-out-data", {program});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TEST(SetupFiles, TheDefaultsJobIsAJobFile) {
    const QByteArray bytes = Read(kRoot + "/resources/data/anulexdefs.anj");
    ASSERT_FALSE(bytes.isEmpty());
    CArchiveReader ar(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()));
    CJobData job;
    EXPECT_TRUE(ReadJob(ar, job));
    // Nothing may follow the job in the file: bytes left over would mean that the reader and the
    // file disagree on the format.
    EXPECT_TRUE(ar.AtEnd());
}

TEST(SetupFiles, TheHelpPageHasAnAnchorForEveryContext) {
    const QString help = QString::fromUtf8(Read(kRoot + "/resources/program/Anulex.html"));
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(help.contains(QStringLiteral("id=\"context-%1\"").arg(i))) << i;
}

TEST(SetupFiles, ThePicturesOfTheHelpFilesAreLaidOutBesideThem) {
    QTemporaryDir dataHome, program;
    ASSERT_TRUE(LayOut(dataHome.path(), program.path()));
    const QString tutorial = QString::fromUtf8(Read(program.path() + "/anulex_tutor.html"));
    const QRegularExpression image(QStringLiteral("<img\\b[^>]*\\bsrc=\"([^\"]+)\""));
    int pictures = 0;
    for (auto it = image.globalMatch(tutorial); it.hasNext(); ++pictures) {
        const QString src = it.next().captured(1);
        EXPECT_EQ(Read(program.path() + "/" + src), Read(kRoot + "/resources/program/" + src))
            << src.toStdString();
    }
    // Without this a tutorial that could not be read, or a pattern that matched nothing, would
    // pass the loop unnoticed.
    EXPECT_GT(pictures, 0);
}

TEST(SetupFiles, TheHeaderTemplateIsAnOpenRtfDocument) {
    // Trimmed, because a line break after the last brace would defeat the check of the ending.
    const QByteArray rtf = Read(kRoot + "/resources/data/Header.rtf").trimmed();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.endsWith('}'));
}

TEST(SetupFiles, TheLaidOutFoldersPassTheStartUpCheckAndSurviveALaterRun) {
    ScopedTestProfile profile;
    QTemporaryDir dataHome, program;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    {
        // The inner scope destroys the settings object, whose destructor writes pending changes,
        // before the install step runs.
        QSettings s(QSettings::SystemScope, "Kestrane", "Anulex");
        s.setValue("InstallDir", program.path());
    }
    ASSERT_TRUE(LayOut(dataHome.path(), program.path()));
    CRingsInst inst;
    inst.DefineInstallItems();
    CErrorReporterBase reporter;
    EXPECT_EQ(inst.Install(reporter), 0);
    EXPECT_EQ(reporter.GetEntryCount(), 0);

    QFile own(inst.GetRtfHeaderPath());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("{\\rtf1 my own header}");
    own.close();
    ASSERT_TRUE(LayOut(dataHome.path(), program.path()));
    EXPECT_EQ(Read(inst.GetRtfHeaderPath()), QByteArray("{\\rtf1 my own header}"));
    qputenv("XDG_DATA_HOME", oldDataHome);
}

} // namespace

namespace {
// The keys of one group ("[Desktop Entry]") of a desktop entry file.
QMap<QString, QString> DesktopGroup(const QString& text, const QString& group) {
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line.trimmed() == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        // The first equals sign splits the line, so a value may hold more of them. A line without
        // one gives -1 and a line starting with one gives 0, and both are skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0)
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}
} // namespace

// The desktop opens job files with the program, and its "Print" action
// starts the program's print switch on them.
TEST(SetupFiles, TheDesktopEntryOpensAndPrintsJobFiles) {
    QTemporaryDir dataHome, program;
    ASSERT_TRUE(LayOut(dataHome.path(), program.path()));
    const QString entry = QString::fromUtf8(Read(dataHome.path() + "/applications/anulex.desktop"));
    const QString binary = QLatin1Char('"') + program.path() + QStringLiteral("/anulex\"");
    const auto main = DesktopGroup(entry, QStringLiteral("Desktop Entry"));
    EXPECT_EQ(main.value("Exec"), binary + QStringLiteral(" %F"));
    EXPECT_TRUE(main.value("MimeType").split(';').contains("application/x-anulex-job"));
    EXPECT_TRUE(main.value("Actions").split(';').contains("Print"));
    const auto print = DesktopGroup(entry, QStringLiteral("Desktop Action Print"));
    EXPECT_EQ(print.value("Name"), "Print");
    EXPECT_EQ(print.value("Exec"), binary + QStringLiteral(" -p %F"));
}
