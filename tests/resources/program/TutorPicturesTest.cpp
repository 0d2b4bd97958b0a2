#include "TutorPictures.h"

#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/ScopedTestProfile.h"
#include "support/help/HelpFileText.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <map>

namespace {

// Share of pixels that differ clearly between two pictures of one size.
double DifferingShare(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                          std::abs(qBlue(p[col]) - qBlue(q[col]));
            if (d > 96)
                ++differing;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

class TutorPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As the program does at start: points in numbers, and dates drawn
        // the same whatever the desktop's language.
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(m_dir.isValid());
        for (const TutorPicture& p : WriteTutorPictures(m_dir.path()))
            m_written[p.fileName] = p;
        ASSERT_FALSE(m_written.empty());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    ScopedTestProfile m_profile;
    QTemporaryDir m_dir;
    std::map<QString, TutorPicture> m_written;
};

} // namespace

// Every picture either file shows is made again from the window its text
// names: a picture of a window the tool does not draw fails here.
TEST_F(TutorPicturesTest, EveryPictureTheHelpFilesNameIsRegeneratedFromItsWindow) {
    for (const QString& file : {QStringLiteral("Anulex.html"), QStringLiteral("anulex_tutor.html")}) {
        const QList<HelpImage> images = Images(ReadProgramFile(file));
        ASSERT_FALSE(images.isEmpty()) << file.toStdString();
        for (const HelpImage& image : images) {
            ASSERT_TRUE(image.src.startsWith(QStringLiteral("pictures/"))) << image.src.toStdString();
            const auto found = m_written.find(image.src.mid(9));
            ASSERT_NE(found, m_written.end()) << file.toStdString() << ": " << image.src.toStdString();
            EXPECT_EQ(image.alt, found->second.window) << image.src.toStdString();
            const QImage made(QDir(m_dir.path()).filePath(found->first));
            EXPECT_EQ(made.size(), found->second.size);
        }
    }
}

// The pictures shipped with the program are those the windows draw now; run
// scripts/make-pictures after changing a page.
TEST_F(TutorPicturesTest, ShippedPicturesMatchTheWindowsAsTheyAre) {
    for (const auto& [name, picture] : m_written) {
        const QImage shipped(QDir(ProgramFilesFolder()).filePath(QStringLiteral("pictures/") + name));
        const QImage made(QDir(m_dir.path()).filePath(name));
        ASSERT_FALSE(shipped.isNull()) << name.toStdString();
        ASSERT_EQ(shipped.size(), made.size()) << name.toStdString();
        EXPECT_LT(DifferingShare(shipped, made), 0.02) << name.toStdString();
    }
}

// Each page is drawn at a size where it needs no scroll bars, as a window of
// that size shows it.
TEST_F(TutorPicturesTest, EveryPagePictureShowsItsPageWithoutScrollBars) {
    int pages = 0;
    for (const auto& [name, picture] : m_written) {
        if (picture.tabs.isEmpty())
            continue;
        ++pages;
        EXPECT_FALSE(picture.scrolls) << name.toStdString();
        EXPECT_GE(picture.size.width(), kTutorPictureWidth) << name.toStdString();
        EXPECT_GE(picture.size.height(), kTutorPictureHeight) << name.toStdString();
    }
    EXPECT_EQ(pages, 6);
}

// Each page is drawn in the state of the tutorial's step that shows it: the
// steps before "Optimize" have no result, so their tabs say "-x".
TEST_F(TutorPicturesTest, EachPagePictureShowsTheStateOfItsStep) {
    struct Case {
        const char* file;
        bool result;
    };
    const Case cases[] = {{"stocks-page.png", false}, {"disc-page.png", false},
                          {"rings-page.png", false},  {"setting-page.png", false},
                          {"summary-page.png", true}, {"details-page.png", true}};
    for (const Case& c : cases) {
        const auto found = m_written.find(QString::fromLatin1(c.file));
        ASSERT_NE(found, m_written.end()) << c.file;
        const QStringList& tabs = found->second.tabs;
        ASSERT_EQ(tabs.size(), 6) << c.file;
        EXPECT_EQ(tabs[4], c.result ? QStringLiteral("Summary") : QStringLiteral("Summary-x")) << c.file;
        EXPECT_EQ(tabs[5], c.result ? QStringLiteral("Details") : QStringLiteral("Details-x")) << c.file;
    }
    const QString tutorial = ReadProgramFile(QStringLiteral("anulex_tutor.html"));
    EXPECT_TRUE(
        tutorial.contains(QStringLiteral("The tabs \"Summary-x\" and\n\"Details-x\" say that the job has "
                                         "no result yet.")));
    EXPECT_TRUE(tutorial.contains(QStringLiteral("the tabs lose their \"-x\"")));
}

// Each page's picture shows that page: no two are alike.
TEST_F(TutorPicturesTest, EachPageGivesItsOwnPicture) {
    for (auto a = m_written.begin(); a != m_written.end(); ++a)
        for (auto b = std::next(a); b != m_written.end(); ++b) {
            const QImage x(QDir(m_dir.path()).filePath(a->first));
            const QImage y(QDir(m_dir.path()).filePath(b->first));
            if (x.size() == y.size()) {
                EXPECT_GT(DifferingShare(x, y), 0.005)
                    << a->first.toStdString() << " " << b->first.toStdString();
            }
        }
}

// scripts/make-pictures runs the tool; it writes every picture and lists
// each with the window it shows.
TEST(TutorPicturesTool, WritesAndListsEveryPicture) {
    QTemporaryDir dir;
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(ANULEX_TUTOR_PICTURES), {dir.path()});
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 8);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        EXPECT_FALSE(QImage(QDir(dir.path()).filePath(fields[0])).isNull()) << line.toStdString();
    }
}

// The tutorial has the user type the job its pictures are made from, and
// tells the result that job gives.
TEST(TutorJob, TheTutorialTypesTheJobThePicturesShow) {
    ScopedTestProfile profile;
    CAnulexDoc doc;
    FillTutorJob(doc);
    const QString tutorial = ReadProgramFile(QStringLiteral("anulex_tutor.html"));
    const auto number = [](double x) { return QString::number(x, 'g', 10); };
    for (int i = 0; i < doc.GetRingCount(); ++i) {
        const CRing& part = *doc.GetRingAt(i);
        const QString row =
            part.GetKind() == EPartKind::Disc
                ? QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                      .arg(part.GetName(), number(part.GetOuterDiameter()))
                      .arg(part.GetQuantity())
                : QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                      .arg(part.GetName(), number(part.GetOuterDiameter()), number(part.GetInnerDiameter()))
                      .arg(part.GetQuantity());
        EXPECT_TRUE(tutorial.contains(row)) << row.toStdString();
    }
    const CStock& plate = *doc.GetStockAt(0);
    EXPECT_TRUE(tutorial.contains(
        QStringLiteral("Name <code>%1</code>, Length <code>%2</code>, Width <code>%3</code>, "
                       "Qty <code>%4</code>")
            .arg(plate.GetName(), number(plate.GetLength()), number(plate.GetWidth()))
            .arg(plate.GetQuantity())));
    const CSetting& setting = doc.GetJob().GetSetting();
    EXPECT_TRUE(tutorial.contains(
        QStringLiteral("<code>%1</code> as the allowance").arg(number(setting.GetAllowance()))));
    EXPECT_TRUE(
        tutorial.contains(QStringLiteral("<code>%1</code> as the kerf").arg(number(setting.GetKerf()))));
    // The picture keeps one date; the caption says which, as the page shows it.
    const QDate drawn = setting.GetDate().ToDateTime().date();
    EXPECT_TRUE(tutorial.contains(QStringLiteral("The picture was drawn on %1; your Date shows today.")
                                      .arg(QLocale::c().toString(drawn, QLocale::ShortFormat))));
    const CResult& result = doc.GetJob().GetResult();
    EXPECT_TRUE(
        tutorial.contains(QStringLiteral("All %1 parts fit on one plate").arg(result.GetPartCount())));
    EXPECT_EQ(result.GetSheetCount(), 1);
}
