#include "../drawing/TestJobs.h"
#include "model/CAnulexDoc.h"
#include "output/drawing/CDrawSettings.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
