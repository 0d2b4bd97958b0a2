/*
 * Checks functions that take a path apart as text and functions that ask the disk about it. The
 * text functions accept both slash and backslash and are fed paths that need not exist. The disk
 * functions run against a temporary folder that goes away with the test.
 */
#include "foundation/util/FilePaths.h"

#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FilePaths, FolderOfPath) {
    // A path without a folder gives ".", a separator at the end is dropped, and a doubled one
    // counts as one. "/a.anj" keeps its slash, since the root would otherwise become an empty
    // text.
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"D:\\Jobs\\a.anj", "D:\\Jobs"},         {"a.anj", "."},  {"D:\\Jobs\\", "D:\\Jobs"},
        {"/home/u/jobs/a.anj", "/home/u/jobs"},  {"/a.anj", "/"}, {"jobs/a.anj", "jobs"},
        {"/home/u/jobs//a.anj", "/home/u/jobs"}, {"", "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFolderOfPath(c.path), c.folder) << c.path;
}

TEST(FilePaths, FileNameOfPath) {
    EXPECT_EQ(GetFileNameOfPath("D:\\Jobs\\a.anj"), "a.anj");
    EXPECT_EQ(GetFileNameOfPath("/home/u/a.anj"), "a.anj");
    // Without a separator the result is empty, not the name itself, so a caller holding a bare
    // name must not expect it back.
    EXPECT_EQ(GetFileNameOfPath("a.anj"), "");
    EXPECT_EQ(GetFileNameOfPath("/home/u/"), "");
}

TEST(FilePaths, RemoveExtension) {
    EXPECT_EQ(RemoveExtension("/home/u/plate.anj"), "/home/u/plate");
    // Only the last extension goes: "plate.old.anj" becomes "plate.old".
    EXPECT_EQ(RemoveExtension("D:\\Jobs\\plate.old.anj"), "D:\\Jobs\\plate.old");
    EXPECT_EQ(RemoveExtension("plate"), "plate");
    // A dot in a folder name is no extension: output files stay beside the job.
    EXPECT_EQ(RemoveExtension("D:\\Job.old\\plate"), "D:\\Job.old\\plate");
    EXPECT_EQ(RemoveExtension("/home/u/my.jobs/plate"), "/home/u/my.jobs/plate");
}

TEST(FilePaths, RemoveTrailingSlash) {
    // Outer blanks go first, then at most one separator, so "D:/Data//" keeps one slash. A lone
    // "/" becomes empty.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {" D:\\Data\\ ", "D:\\Data"},
        {"D:/Data//", "D:/Data/"},
        {"", ""},
        {"  ", ""},
        {"/", ""},
        {"abc", "abc"},
    };
    for (const auto& c : cases) {
        QString path = c.in;
        RemoveTrailingSlash(path);
        EXPECT_EQ(path, c.out) << c.in;
    }
}

TEST(FilePaths, ExistenceAndSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("five.bin");
    {
        // The inner scope closes the file, so its five bytes are written out before the size is
        // asked.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
    }
    EXPECT_EQ(GetFileSize(file), 5);
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(PathExists(file));
    // A folder passes the existence tests too.
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_TRUE(PathExists(dir.path()));
    const QString missing = dir.filePath("missing.bin");
    // -1 marks a missing file, a value that no real size can have.
    EXPECT_EQ(GetFileSize(missing), -1);
    EXPECT_FALSE(FileExists(missing));
    EXPECT_FALSE(PathExists(missing));
    EXPECT_EQ(GetFileSize(""), -1);
}

TEST(FilePaths, FullPath) {
    EXPECT_EQ(GetFullPath("/home/u/a.anj"), "/home/u/a.anj");
    // A relative path is resolved against the current folder, so the expected text is worked out
    // at run time.
    EXPECT_EQ(GetFullPath("a.anj"), QDir::current().absoluteFilePath("a.anj"));
}
