/*
 * Writes programs for hand-made layouts into temporary folders and compares the reported outcome
 * with the files on disk. WriteNcPrograms returns the written and the failed paths as two lists,
 * and NcFailureMessage turns that outcome into the text for the user. Layouts and entries are
 * passed in directly, so no job data is needed.
 */
#include "output/nc/NcPrograms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One ring at (60, 60) that uses entry 0 of kEntries, so layouts differ only in whether they are
// accepted.
CNcLayout Layout(bool accepted) {
    CNcLayout layout;
    layout.accepted = accepted;
    CNcPlacedPart part;
    part.x = 60;
    part.y = 60;
    part.partIndex = 0;
    layout.parts.push_back(part);
    return layout;
}

const std::vector<CNcPartEntry> kEntries = {{100.0, 50.0}};

} // namespace

TEST(NcPrograms, OneProgramPerAcceptedLayoutNumberedByPosition) {
    QTemporaryDir dir;
    const QString job = dir.filePath(QStringLiteral("plate.anj"));
    // The rejected layout still uses up its number: the third one becomes plate_3, not plate_2, so
    // a program's number matches its layout's position.
    const CNcProgramsOutcome outcome =
        WriteNcPrograms({Layout(true), Layout(false), Layout(true)}, kEntries, job);
    EXPECT_EQ(outcome.written, (QStringList{dir.filePath(QStringLiteral("plate_1.PGM")),
                                            dir.filePath(QStringLiteral("plate_3.PGM"))}));
    EXPECT_TRUE(outcome.failed.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plate_1.PGM"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plate_2.PGM"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plate_3.PGM"))));
    EXPECT_TRUE(NcFailureMessage(outcome).isEmpty());
}

TEST(NcPrograms, AllRejectedWritesNothing) {
    QTemporaryDir dir;
    const CNcProgramsOutcome outcome =
        WriteNcPrograms({Layout(false), Layout(false)}, kEntries, dir.filePath(QStringLiteral("plate.anj")));
    EXPECT_TRUE(outcome.written.isEmpty());
    EXPECT_TRUE(outcome.failed.isEmpty());
    // Looks at the folder itself, so a file missing from both lists would show up too.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(NcPrograms, ExistingProgramIsReplaced) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("plate_1.PGM"));
    {
        // The inner block closes the old file, and so flushes it, before the new program takes its
        // place.
        QFile old(program);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old program that is much longer than nothing at all");
    }
    WriteNcPrograms({Layout(true)}, kEntries, dir.filePath(QStringLiteral("plate.anj")));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old text does not begin with a percent sign, so a match can only come from the new
    // program.
    EXPECT_TRUE(f.readAll().startsWith("%\r\n"));
}

TEST(NcPrograms, ProgramThatCannotBeWrittenIsReportedByName) {
    QTemporaryDir dir;
    // A folder in the program's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("plate_1.PGM")));
    const CNcProgramsOutcome outcome =
        WriteNcPrograms({Layout(true), Layout(true)}, kEntries, dir.filePath(QStringLiteral("plate.anj")));
    // The failure of the first program does not end the run: the second is still written and
    // listed.
    EXPECT_EQ(outcome.failed, QStringList{dir.filePath(QStringLiteral("plate_1.PGM"))});
    EXPECT_EQ(outcome.written, QStringList{dir.filePath(QStringLiteral("plate_2.PGM"))});
    EXPECT_EQ(NcFailureMessage(outcome),
              QStringLiteral("Unable to create NC File ") +
                  QDir::toNativeSeparators(dir.filePath(QStringLiteral("plate_1.PGM"))) +
                  "\nA folder of this name is in the way.");
}
