/*
 * Checks the detection and skipping of a UTF-16 byte order mark and the writing of text to a
 * device. Detection looks for FF FE or FE FF at the start of a file; the UTF-8 mark does not
 * count. Written text is UTF-8 with a plain line feed and no mark.
 */
#include "foundation/util/TextFiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the path, so that a file can be made and checked in one expression.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(TextFiles, ByteOrderMark) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The literal is split because "a" would otherwise be read as part of the hex escape. The
    // length is given because the data holds a zero byte.
    EXPECT_TRUE(HasUnicodeBom(WriteFile(dir, "le.txt",
                                        QByteArray("\xFF\xFE"
                                                   "a\0",
                                                   4))));
    EXPECT_TRUE(HasUnicodeBom(WriteFile(dir, "be.txt", QByteArray("\xFE\xFF\0a", 4))));
    EXPECT_FALSE(HasUnicodeBom(WriteFile(dir, "utf8.txt",
                                         QByteArray("\xEF\xBB\xBF"
                                                    "a"))));
    // One byte is less than a mark, even though it matches the first half of one.
    EXPECT_FALSE(HasUnicodeBom(WriteFile(dir, "short.txt", QByteArray("\xFF"))));
    EXPECT_FALSE(HasUnicodeBom(dir.filePath("missing.txt")));
}

TEST(TextFiles, ReadOnlyUtf16FileIsRecognised) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "ro.txt",
                                   QByteArray("\xFF\xFE"
                                              "a\0",
                                              4));
    // Without write permission, opening the file for reading and writing would fail for an
    // ordinary user.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_TRUE(HasUnicodeBom(path));
}

TEST(TextFiles, SkipBomAndWrite) {
    QByteArray data("\xFF\xFE"
                    "a\0",
                    4);
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    SkipBomChar(in);
    // The position is just past the mark, so the next read starts at the first character.
    EXPECT_EQ(in.pos(), 2);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    WriteFileText(&out, "x\u00e9");
    WriteFileNewLine(&out);
    // A null device is accepted and ignored, so callers need no check of their own.
    WriteFileText(nullptr, "ignored");
    WriteFileNewLine(nullptr);
    EXPECT_EQ(out.data(), QByteArray("x\xC3\xA9\n"));
}
