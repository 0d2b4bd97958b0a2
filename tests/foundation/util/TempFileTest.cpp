/*
 * Checks the making of temporary files with TMPDIR naming a usable folder, a missing folder and a
 * plain file. The tested function takes no folder, so the tests steer it through the environment,
 * while a fake UI records messages. Success must stay silent; failure gives an empty name and one
 * message.
 */
#include "foundation/util/TempFile.h"

#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the temporary folder (TMPDIR) somewhere else for one test.
class ScopedTempFolder {
public:
    // The initialisers save the old setting before the body overwrites it, so this order must
    // stay.
    explicit ScopedTempFolder(const QString& folder)
        : m_old(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~ScopedTempFolder() {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray m_old;
    // qgetenv gives an empty result both for an empty and for an unset variable; this flag tells
    // them apart, so that the destructor restores the right state.
    bool m_had;
};

} // namespace

TEST(TempFile, MakesANewEmptyPrivateFileEachTime) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Made after dir, so dir itself still lands in the usual temporary folder, and TMPDIR is
    // restored before dir is removed.
    ScopedTempFolder temp(dir.path());
    CScopedFakeUiServices ui;

    const QString a = CreateTempFileName();
    // The first file still exists at this point, so the second call has to find another name.
    const QString b = CreateTempFileName();
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    for (const QString& path : {a, b}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.exists()) << path.toStdString();
        EXPECT_EQ(info.size(), 0);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(info.path()).canonicalPath(), QDir(dir.path()).canonicalPath());
        EXPECT_TRUE(info.fileName().startsWith("CSD_"));
        // Only the user may read or write it.
        EXPECT_FALSE(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup));
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST(TempFile, AMissingTemporaryFolderMeansTheCurrentFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScopedTempFolder temp(dir.filePath("no/such/folder"));
    CScopedFakeUiServices ui;
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    const QString path = CreateTempFileName();
    // The current folder belongs to the whole process. It is put back before the next assertion
    // can leave the test, and before dir is removed.
    QDir::setCurrent(old);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).dir().canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_TRUE(ui->messages.empty());
}

TEST(TempFile, ReportsWhenNoFileCanBeMade) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file where the folder should be: nothing can be made inside it,
    // whoever runs the test.
    const QString notAFolder = dir.filePath("plain");
    {
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ScopedTempFolder temp(notAFolder);
    CScopedFakeUiServices ui;

    EXPECT_TRUE(CreateTempFileName().isEmpty());
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Could not create TEMP file"});
}
