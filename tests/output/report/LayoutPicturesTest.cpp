/*
 * Checks the pictures drawn for a job's layouts, the RTF table that embeds them above their
 * captions, and the page and command built on both. Most tests share one path: MakeLayouts fills
 * the job, DrawLayoutPictures writes a file per layout into Temp(), and Table() writes the RTF and
 * hands back its bytes to be searched. The fixture does not create the picture folder, so a test
 * that wants pictures makes Temp() and draws before it calls Table(). Messages, printing and
 * opening are recorded by a fake, which must exist before the call under test.
 */
#include "output/report/LayoutPictures.h"

#include "EmfWalker.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/Profile.h"
#include "model/CAnulexDoc.h"
#include "output/drawing/CDrawSettings.h"
#include "output/report/CRtfWriter.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so a test that
// depends on the content has to rule out emptiness itself.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LayoutPicturesTest : public ::testing::Test {
protected:
    // `count` layouts of one ring each on plate "P1"; `rejected` lists the rejected ones.
    void MakeLayouts(int count, std::initializer_list<int> rejected = {}) {
        testjobs::AddRing(job, QStringLiteral("R1"), 200.0, 100.0);
        const CStock* stock = testjobs::AddStock(job, QStringLiteral("P1"), 1000.0, 500.0, 0.0);
        // The numbers in `rejected` count from zero, while captions and file names count from one:
        // {1} rejects the layout that is called Layout 2.
        for (int i = 0; i < count; ++i)
            testjobs::AddLayout(job, stock, 0, 150.0, 120.0, -1,
                                std::find(rejected.begin(), rejected.end(), i) == rejected.end());
    }

    // Only names the folder. Tests of missing pictures rely on it not existing until mkpath is
    // called.
    QString Temp() const { return dir.path() + QStringLiteral("/Temp"); }

    QByteArray Table(int perRow = 2) {
        CRtfWriter writer(dir.filePath(QStringLiteral("page.rtf")), QString(), 1);
        writer.SetPageSize(CRtfWriter::kDefaultPageWidth, CRtfWriter::kDefaultPageHeight);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a QByteArray.
        EXPECT_TRUE(writer.Open());
        WriteLayoutPicturesTable(writer, job, perRow, Temp());
        // The page is read back only after Close, when the closing brace of the RTF has been
        // written too.
        EXPECT_TRUE(writer.Close());
        return ReadAll(dir.filePath(QStringLiteral("page.rtf")));
    }

    // Declared first, so the test profile is in place before the job and the settings are
    // constructed and goes away after them.
    ScopedTestProfile profile;
    QTemporaryDir dir;
    CJobData job;
    CDrawSettings settings;
};

TEST_F(LayoutPicturesTest, PicturePathUsesForwardSlashesAndCountsFromOne) {
    // The index counts from zero and the file name from one, so 0 gives Layout-1 and 11 gives
    // Layout-12.
    EXPECT_EQ(MakeLayoutPicturePath(QStringLiteral("C:\\Data\\Temp"), 0),
              QStringLiteral("C:/Data/Temp/Layout-1.WMF"));
    EXPECT_EQ(MakeLayoutPicturePath(QStringLiteral("/d/Temp"), 11), QStringLiteral("/d/Temp/Layout-12.WMF"));
}

TEST_F(LayoutPicturesTest, EveryLayoutGetsASoundPictureRejectedOnesToo) {
    MakeLayouts(3, {1});
    ASSERT_TRUE(QDir().mkpath(Temp()));
    // The return value counts the pictures written. The rejected layout is among them; it is the
    // table that leaves it out later.
    EXPECT_EQ(DrawLayoutPictures(job.GetResult(), settings, Temp()), 3);
    for (int i = 0; i < 3; ++i) {
        const EmfFile f = WalkEmf(ReadAll(MakeLayoutPicturePath(Temp(), i)));
        EXPECT_TRUE(f.problems.empty()) << i;
        EXPECT_TRUE(f.description.contains(QStringLiteral("Layout-%1").arg(i + 1)));
    }
}

TEST_F(LayoutPicturesTest, AnOldPictureNeverSurvivesADrawing) {
    MakeLayouts(1);
    ASSERT_TRUE(QDir().mkpath(Temp()));
    const QString path = MakeLayoutPicturePath(Temp(), 0);
    // The lambda returns nothing so that ASSERT can be used in it. A failure there leaves the
    // lambda only, not the test.
    const auto plantOldPicture = [&](const QString& at) {
        QFile old(at);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("another job's picture");
    };
    plantOldPicture(path);
    EXPECT_EQ(DrawLayoutPictures(job.GetResult(), settings, Temp()), 1);
    // The planted text is no metafile, so a walk without problems shows that the drawing replaced
    // it.
    EXPECT_TRUE(WalkEmf(ReadAll(path)).problems.empty());

    // A folder that is missing: nothing written and nothing left over.
    EXPECT_EQ(DrawLayoutPictures(job.GetResult(), settings, dir.filePath(QStringLiteral("gone"))), 0);
    EXPECT_FALSE(QFile::exists(MakeLayoutPicturePath(dir.filePath(QStringLiteral("gone")), 0)));
}

TEST_F(LayoutPicturesTest, FiveLayoutsMakeThreeRowsOfPicturesEachWithCaptions) {
    MakeLayouts(5);
    ASSERT_TRUE(QDir().mkpath(Temp()));
    ASSERT_EQ(DrawLayoutPictures(job.GetResult(), settings, Temp()), 5);
    // With two pictures to a row, five layouts need three rows, the last one half full.
    const QByteArray out = Table();
    EXPECT_EQ(out.count("{\\pict"), 5);
    EXPECT_FALSE(out.contains("INCLUDEPICTURE"));
    // The header row plus three picture rows and three caption rows.
    EXPECT_EQ(out.count("\\row"), 7);
    EXPECT_TRUE(out.contains("Layout 5 of 5(StockP1  Dim:"));
    // The last row is filled with one empty cell after the fifth picture.
    const qsizetype last = out.lastIndexOf("{\\pict");
    // After the last picture its own cell ends, then a centred cell with no content ends, then the
    // row. Without that filler the row would have fewer cells than it defines.
    EXPECT_TRUE(out.mid(last).contains("}\\cell \\qc \\cell \\row"));
    // \pard resets the paragraph, so that whatever follows the table is no longer part of it.
    EXPECT_TRUE(out.endsWith("\\pard\\f0\\fs20}"));
}

// Each picture is the layout's own file, embedded whole, in the cell above
// its caption; the rejected layout has neither.
TEST_F(LayoutPicturesTest, RejectedLayoutIsSkippedButKeepsItsNumber) {
    MakeLayouts(3, {1});
    ASSERT_TRUE(QDir().mkpath(Temp()));
    ASSERT_EQ(DrawLayoutPictures(job.GetResult(), settings, Temp()), 3);
    // Line breaks are taken out so that the hex digits of a whole picture can be found as one run.
    const QByteArray out = Table().replace('\n', QByteArray());
    EXPECT_EQ(out.count("{\\pict"), 2);
    // One header row, one picture row and one caption row: layouts 1 and 3 move together into a
    // single pair of rows.
    EXPECT_EQ(out.count("\\row"), 3);
    const QString caption = QStringLiteral("Layout 1 of 3(StockP1  Dim:") + FormatLength(1000) +
                            QStringLiteral(" x ") + FormatLength(500) + QStringLiteral("  Qty:2)");
    EXPECT_TRUE(out.contains(caption.toLatin1()));
    EXPECT_TRUE(out.contains("Layout 3 of 3("));
    EXPECT_FALSE(out.contains("Layout 2 of 3"));
    // toHex gives lower-case digits, so the searches below also fix the case in which the writer
    // puts out the picture data.
    const QByteArray first = ReadAll(MakeLayoutPicturePath(Temp(), 0)).toHex();
    const QByteArray third = ReadAll(MakeLayoutPicturePath(Temp(), 2)).toHex();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(out.contains("\\emfblip " + first + "}\\cell "));
    EXPECT_TRUE(out.contains("\\emfblip " + third + "}\\cell "));
    // Cells are written row by row, so a picture above its caption comes earlier in the text.
    EXPECT_LT(out.indexOf(third), out.indexOf("Layout 3 of 3("));
}

// Fitted to a cell of half the page less its gaps: the 1000 x 500 plate's
// picture (its frame a tenth of the plate, in 0.01 mm) goes as wide as the
// cell and half as high.
TEST_F(LayoutPicturesTest, PicturesFitTheirCells) {
    MakeLayouts(1);
    ASSERT_TRUE(QDir().mkpath(Temp()));
    ASSERT_EQ(DrawLayoutPictures(job.GetResult(), settings, Temp()), 1);
    const QString out = QString::fromLatin1(Table().replace('\n', QByteArray()));
    // Takes the first picture's target width and height, which RTF gives in twips.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)")).match(out);
    ASSERT_TRUE(m.hasMatch());
    // \cellx gives the right edge of a cell. For the first cell of a row that serves as its width
    // here.
    const QRegularExpressionMatch cell = QRegularExpression(QStringLiteral("\\\\cellx(\\d+)")).match(out);
    ASSERT_TRUE(cell.hasMatch());
    const int cellWidth = cell.captured(1).toInt();
    EXPECT_GT(cellWidth, 0);
    EXPECT_LE(m.captured(1).toInt(), cellWidth - 2 * CRtfWriter::kCellGap);
    // The picture may fall short of the free width by at most 100 twips, so one that is merely
    // small enough does not pass.
    EXPECT_GE(m.captured(1).toInt(), cellWidth - 2 * CRtfWriter::kCellGap - 100);
    // The tolerance is a twentieth of the width: a picture 4000 wide must be 2000 high, give or
    // take 200.
    EXPECT_NEAR(m.captured(2).toInt(), m.captured(1).toInt() / 2, m.captured(1).toInt() / 20);
}

// A picture that could not be drawn leaves its cell empty; the caption stays.
TEST_F(LayoutPicturesTest, MissingPictureLeavesAnEmptyCell) {
    MakeLayouts(2);
    // Temp() was never created and nothing was drawn, so both picture files are missing when the
    // table looks for them.
    const QByteArray out = Table();
    EXPECT_FALSE(out.contains("{\\pict"));
    EXPECT_TRUE(out.contains("\\intbl\\qc \\cell \\qc \\cell \\row"));
    EXPECT_TRUE(out.contains("Layout 2 of 2("));
}

TEST_F(LayoutPicturesTest, CaptionTellsMaterialAndThicknessWhenEachPlateHasItsOwn) {
    MakeLayouts(1);
    // Set before Table(), as the captions are made while the table is written.
    job.GetDefaults().SetMaterialPerStock(true);
    const QByteArray out = Table();
    EXPECT_TRUE(out.contains(
        (QStringLiteral(" Material:steel Thk:") + FormatLength(10.0) + QStringLiteral(")")).toLatin1()));
}

TEST_F(LayoutPicturesTest, PageIsWrittenNextToTheJobAndOpened) {
    MakeLayouts(2);
    ASSERT_TRUE(QDir().mkpath(Temp()));
    CScopedFakeUiServices ui;
    const QString page = MultiLayoutsPagePath(dir.filePath(QStringLiteral("A.anj")));
    // The .anj ending gives way to _L.rtf. A job path without an ending, as in the next check,
    // leads to the same page.
    EXPECT_EQ(page, dir.filePath(QStringLiteral("A_L.rtf")));
    EXPECT_EQ(MultiLayoutsPagePath(dir.filePath(QStringLiteral("A"))),
              dir.filePath(QStringLiteral("A_L.rtf")));
    // Nothing was drawn beforehand: this call draws the pictures into Temp(), writes the page and
    // opens it.
    ASSERT_TRUE(WriteMultiLayoutsPage(job, page, QString(), Temp(), settings));
    EXPECT_EQ(ui->opened, QStringList{page});
    const QByteArray out = ReadAll(page).replace('\n', QByteArray());
    EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi"));
    // Nothing to update by hand: the pictures are in the page.
    EXPECT_FALSE(out.contains("Ctrl-A"));
    EXPECT_FALSE(out.contains("INCLUDEPICTURE"));
    EXPECT_EQ(out.count("{\\pict"), 2);
    EXPECT_TRUE(out.contains(ReadAll(MakeLayoutPicturePath(Temp(), 1)).toHex()));
}

TEST_F(LayoutPicturesTest, PageThatCannotBeCreatedIsReportedAndNothingShown) {
    MakeLayouts(1);
    CScopedFakeUiServices ui;
    // The folder "no" is never created, so the page cannot be opened for writing.
    const QString page = dir.filePath(QStringLiteral("no/A_L.rtf"));
    EXPECT_FALSE(WriteMultiLayoutsPage(job, page, QString(), Temp(), settings));
    // The real reason: no file is held open here.
    EXPECT_EQ(ui->MessageTexts(), QStringList{QDir::toNativeSeparators(page) +
                                              "\nThis file could not be written. The folder does not exist."
                                              "\nAn earlier file of this name is unchanged."});
    EXPECT_EQ(ui->messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(ui->opened.isEmpty());
}

// Walks one document through the command's conditions in turn: no path yet, then a path but no
// results, then both. The first two calls return false and leave one message each.
TEST_F(LayoutPicturesTest, CommandNeedsASavedJobWithResults) {
    CScopedFakeUiServices ui;
    CAnulexDoc doc;
    EXPECT_FALSE(RunMultiLayoutsPage(doc, QString(), Temp(), settings));
    const QString jobPath = dir.filePath(QStringLiteral("Job.anj"));
    QFile jobFile(jobPath);
    ASSERT_TRUE(jobFile.open(QIODevice::WriteOnly));
    jobFile.close();
    doc.SetPathName(jobPath);
    EXPECT_FALSE(RunMultiLayoutsPage(doc, QString(), Temp(), settings));
    // The fake collects messages across calls, so the order of this list is the order of the two
    // refusals.
    EXPECT_EQ(ui->MessageTexts(), (QStringList{QString::fromLatin1(kSaveBeforeOutputText),
                                               QStringLiteral("Result does not exist")}));

    testjobs::MakeRingWithDisc(doc.GetJob());
    ASSERT_TRUE(QDir().mkpath(Temp()));
    EXPECT_TRUE(RunMultiLayoutsPage(doc, QString(), Temp(), settings));
    EXPECT_EQ(ui->opened, QStringList{dir.filePath(QStringLiteral("Job_L.rtf"))});
}

TEST_F(LayoutPicturesTest, ShowRtfFilePrintsOpensOrTellsThePath) {
    CScopedFakeUiServices ui;
    const QString path = dir.filePath(QStringLiteral("A.rtf"));
    ShowRtfFile(path);
    EXPECT_EQ(ui->opened, QStringList{path});
    EXPECT_TRUE(ui->printed.isEmpty());

    // With DirectPrint set, the file goes to the printer and is not opened.
    WriteProfileInt(QStringLiteral("Options"), QStringLiteral("DirectPrint"), 1);
    // Forgets the first call, so that the check for nothing opened speaks of the second call
    // alone.
    ui->opened.clear();
    ShowRtfFile(path);
    EXPECT_EQ(ui->printed, QStringList{path});
    EXPECT_TRUE(ui->opened.isEmpty());

    // Neither printing nor the desktop works now, so all that is left is a single message that
    // tells the user where the file is.
    ui->printOutcome = PrintOutcome::Failed;
    ui->desktopStarts = false;
    ShowRtfFile(path);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains(QDir::toNativeSeparators(path)));
}

} // namespace
