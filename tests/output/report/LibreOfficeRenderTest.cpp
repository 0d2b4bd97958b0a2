#include "OfficeReader.h"
#include "model/CAnulexDoc.h"
#include "output/drawing/CDrawSettings.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"
#include "support/ScopedTestProfile.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Renders a report with an embedded layout picture to PDF through LibreOffice
// and looks for the layout's vector paths in the parts' colours on the page. The
// office suite is the one that prints reports; without it the test is skipped.
TEST(LibreOfficeRenderTest, EmbeddedPicturesRenderAsDrawingsOfTheLayouts) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "no soffice";
    ScopedTestProfile profile;
    QTemporaryDir dir;
    // ANULEX_KEEP_RENDER keeps the report, its picture and the rendering for a look.
    dir.setAutoRemove(!qEnvironmentVariableIsSet("ANULEX_KEEP_RENDER"));
    CJobData job;
    testjobs::MakeRingWithDisc(job);
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_EQ(DrawLayoutPictures(job.GetResult(), CDrawSettings(), temp), 1);

    const QString rtf = dir.filePath(QStringLiteral("report.rtf"));
    {
        CRtfWriter writer(rtf, QString(), 1);
        ASSERT_TRUE(writer.Open());
        writer.WriteDefaultHeader();
        writer.WriteHeading1(QStringLiteral("Layout 1"));
        ASSERT_TRUE(writer.WritePicture(MakeLayoutPicturePath(temp, 0), true));
        ASSERT_TRUE(writer.Close());
    }
    QProcess office;
    office.start(soffice,
                 {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("lo")),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                  QStringLiteral("--outdir"), dir.path(), rtf});
    ASSERT_TRUE(office.waitForFinished(180000));
    QFile pdf(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << office.readAllStandardError().toStdString();
    const QByteArray bytes = pdf.readAll();

    // The page's drawing operators, from every compressed content stream.
    QByteArray content;
    qsizetype at = 0;
    while ((at = bytes.indexOf("stream", at)) >= 0) {
        qsizetype begin = at + 6;
        if (begin < bytes.size() && bytes[begin] == '\r')
            ++begin;
        if (begin < bytes.size() && bytes[begin] == '\n')
            ++begin;
        const qsizetype end = bytes.indexOf("endstream", begin);
        if (end < 0)
            break;
        QByteArray packed = bytes.mid(begin, end - begin);
        // qUncompress wants the size in front; a generous guess is enough.
        packed.prepend(QByteArray("\x04\x00\x00\x00", 4));
        content += qUncompress(packed);
        at = end + 9;
    }
    ASSERT_FALSE(content.isEmpty());

    // Fill colours of the parts, as "r g b rg" with components 0..1.
    const auto hasFill = [&](ColourValue c) {
        static const QRegularExpression fill(QStringLiteral("([\\d.]+) ([\\d.]+) ([\\d.]+) rg"));
        auto it = fill.globalMatch(QString::fromLatin1(content));
        while (it.hasNext()) {
            const auto m = it.next();
            if (std::abs(m.captured(1).toDouble() * 255 - RedOf(c)) < 2 &&
                std::abs(m.captured(2).toDouble() * 255 - GreenOf(c)) < 2 &&
                std::abs(m.captured(3).toDouble() * 255 - BlueOf(c)) < 2)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasFill(CAnulexDoc::GetPartColor(0)));
    EXPECT_TRUE(hasFill(CAnulexDoc::GetPartColor(1)));
    // The circles come through as vector paths of many line segments.
    EXPECT_GT(content.count(" l "), 400);
}

// The same picture rendered to pixels (Ghostscript reads LibreOffice's PDF):
// the ring is drawn in its colour around an empty hole, the disc in its own
// colour inside that hole, and both are round.
TEST(LibreOfficeRenderTest, RingsKeepTheirHolesAndDiscsFillThem) {
    if (officereader::OfficeProgram().isEmpty() || officereader::GhostscriptProgram().isEmpty())
        GTEST_SKIP() << "no soffice or gs";
    ScopedTestProfile profile;
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("ANULEX_KEEP_RENDER"));
    CJobData job;
    testjobs::MakeRingWithDisc(job);
    CDrawSettings settings;
    settings.partName = settings.partSizes = false;
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_EQ(DrawLayoutPictures(job.GetResult(), settings, temp), 1);
    const QString rtf = dir.filePath(QStringLiteral("holes.rtf"));
    {
        CRtfWriter writer(rtf, QString(), 1);
        ASSERT_TRUE(writer.Open());
        writer.WriteDefaultHeader();
        ASSERT_TRUE(writer.WritePicture(MakeLayoutPicturePath(temp, 0), true));
        ASSERT_TRUE(writer.Close());
    }
    QString error;
    const QString pdf = officereader::ConvertToPdf(rtf, dir.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QImage page = officereader::PdfPageImage(pdf, 1, 150, dir.path());
    ASSERT_FALSE(page.isNull());

    const auto near = [](QColor a, ColourValue c) {
        return std::abs(a.red() - RedOf(c)) < 16 && std::abs(a.green() - GreenOf(c)) < 16 &&
               std::abs(a.blue() - BlueOf(c)) < 16;
    };
    const ColourValue ring = CAnulexDoc::GetPartColor(0);
    const ColourValue disc = CAnulexDoc::GetPartColor(1);
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (near(page.pixelColor(x, y), ring)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GT(right - left, 40);
    // Round: as high as wide.
    EXPECT_NEAR(bottom - top, right - left, 3);
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double r = (right - left) / 2.0;
    // Ring radii 100 and 50, disc 40: the band, the gap of the hole around the
    // disc, the disc, in every direction.
    const QColor white(Qt::white);
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const auto at = [&](double f) {
            return page.pixelColor(static_cast<int>(std::lround(cx + dx * f * r)),
                                   static_cast<int>(std::lround(cy + dy * f * r)));
        };
        EXPECT_TRUE(near(at(0.75), ring)) << dx << "," << dy;
        EXPECT_TRUE(near(at(0.45), RgbValue(white.red(), white.green(), white.blue()))) << dx << "," << dy;
        EXPECT_TRUE(near(at(0.2), disc)) << dx << "," << dy;
    }
    EXPECT_TRUE(near(page.pixelColor(static_cast<int>(cx), static_cast<int>(cy)), disc));
}

} // namespace
