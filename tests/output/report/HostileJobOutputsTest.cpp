// Job files at the edges of what the reader takes, and every flip of one bit
// of a byte of a small job: each is refused or read, and what is read goes
// through every output (report, pictures, the multiple-layouts page, DXF, NC,
// the layout window) without hanging, aborting or overflowing, and writes
// what it writes within bounds.
#include "EmfWalker.h"
#include "model/CAnulexDoc.h"
#include "model/CJobData.h"
#include "model/CLayout.h"
#include "model/JobFile.h"
#include "output/dialogs/CSPatternWnd.h"
#include "output/drawing/CDrawSettings.h"
#include "output/dxf/CDxfSettings.h"
#include "output/dxf/DxfJobInput.h"
#include "output/dxf/LayoutDxf.h"
#include "output/nc/NcJobInput.h"
#include "output/report/CJobReport.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/LayoutPictures.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

QString ModelFixture(const QString& name) {
    return QStringLiteral(ANULEX_MODEL_TEST_DATA "/") + name;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pictures of real layouts take well under a megabyte; a plate of the largest
// length with its margins hatched takes about half of one.
constexpr qint64 kMaxPictureBytes = 8 << 20;

int AcceptedLayoutCount(const CJobData& job) {
    int n = 0;
    for (const auto& layout : job.GetResult().GetLayouts())
        n += layout->IsAccepted() ? 1 : 0;
    return n;
}

class HostileJobOutputs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Temp")));
        items.AddItems();
        inputs.tempFolder = TempFolder();
    }

    QString TempFolder() const { return dir.filePath(QStringLiteral("Temp")); }
    QString JobPath() const { return dir.filePath(QStringLiteral("job.anj")); }

    // The bytes as the job file of a fresh document, opened as the program opens it.
    CJobFileResult Open(const QByteArray& bytes) {
        doc = std::make_unique<CAnulexDoc>();
        QFile f(JobPath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const CJobFileResult result = doc->Load(JobPath());
        if (result.Ok())
            doc->SetPathName(JobPath());
        return result;
    }

    void ExpectReportWithinBounds(const std::string& what) {
        ASSERT_TRUE(ShowRtfOutput(*doc, items, inputs)) << what;
        const QByteArray rtf = ReadAll(JobReportPath(JobPath())).replace('\n', QByteArray());
        const int layouts = doc->GetJob().GetResult().GetLayoutCount();
        EXPECT_EQ(rtf.count("{\\pict"), layouts) << what;
        static const QRegularExpression size(QStringLiteral("\\\\pic(w|h|wgoal|hgoal)(-?\\d+)"));
        auto it = size.globalMatch(QString::fromLatin1(rtf));
        int sizes = 0;
        while (it.hasNext()) {
            const auto m = it.next();
            bool ok = false;
            const int v = m.captured(2).toInt(&ok);
            EXPECT_TRUE(ok && v > 0) << what << ": " << m.captured(0).toStdString();
            ++sizes;
        }
        EXPECT_EQ(sizes, 4 * layouts) << what;
        for (int i = 0; i < layouts; ++i) {
            const QString picture = MakeLayoutPicturePath(TempFolder(), i);
            EXPECT_LT(QFileInfo(picture).size(), kMaxPictureBytes) << what;
            const EmfFile emf = WalkEmf(ReadAll(picture));
            EXPECT_TRUE(emf.problems.empty())
                << what << " picture " << i << ": "
                << (emf.problems.empty() ? std::string() : emf.problems[0].toStdString());
            EXPECT_LE(emf.frame.left, emf.frame.right) << what;
            EXPECT_LE(emf.frame.top, emf.frame.bottom) << what;
        }
        EXPECT_TRUE(RunMultiLayoutsPage(*doc, QString(), TempFolder(), inputs.drawSettings)) << what;
    }

    void ExpectDxfAndNcWithinBounds(const std::string& what) {
        const int accepted = AcceptedLayoutCount(doc->GetJob());
        const CDxfExportOutcome dxf =
            ExportDxfFiles(DxfJobFromModel(doc->GetJob(), JobPath(), false), CDxfSettings());
        EXPECT_TRUE(dxf.failed.empty()) << what;
        EXPECT_EQ(dxf.written.size(), accepted) << what;
        for (const QString& file : dxf.written) {
            const QByteArray text = ReadAll(file).toLower();
            EXPECT_FALSE(text.contains("nan") || text.contains("inf")) << what << ": " << file.toStdString();
        }
        const CNcProgramsOutcome nc = WriteNcPrograms(doc->GetJob(), JobPath());
        EXPECT_TRUE(nc.failed.isEmpty()) << what;
        EXPECT_EQ(nc.written.size(), accepted) << what;
        for (const QString& file : nc.written) {
            const QByteArray text = ReadAll(file).toLower();
            EXPECT_FALSE(text.contains("nan") || text.contains("inf")) << what << ": " << file.toStdString();
        }
    }

    // Every zoom step, scrolled to both ends, painted.
    void ExpectLayoutWindowPaints() {
        CSPatternWnd window(inputs.drawSettings);
        window.resize(400, 300);
        for (const auto& layout : doc->GetJob().GetResult().GetLayouts()) {
            window.SetLayout(layout.get());
            for (int zoom : {CSPatternWnd::kZoom50, CSPatternWnd::kZoom100, CSPatternWnd::kZoom500}) {
                window.OnCommand(zoom);
                window.grab();
                window.TipTextAt(QPoint(200, 150));
            }
        }
        window.SetLayout(nullptr);
    }

    void ExpectEveryOutputWithinBounds(const std::string& what) {
        ExpectReportWithinBounds(what);
        ExpectDxfAndNcWithinBounds(what);
        ExpectLayoutWindowPaints();
    }

    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    std::unique_ptr<CAnulexDoc> doc;
    CRingsOutputItems items;
    CReportInputs inputs;
};

class ExtremeJobFile : public HostileJobOutputs, public testing::WithParamInterface<QString> {};

} // namespace

// Negative and zero sizes, sizes and centres at the largest length a job
// holds, margins wider than the plate, parts far off it: read as they stand.
TEST_P(ExtremeJobFile, IsReadAndEveryOutputStaysWithinBounds) {
    const QByteArray bytes = ReadAll(ModelFixture(QStringLiteral("extreme/") + GetParam()));
    ASSERT_FALSE(bytes.isEmpty());
    const CJobFileResult result = Open(bytes);
    ASSERT_TRUE(result.Ok()) << result.message.toStdString();
    ASSERT_GT(doc->GetJob().GetResult().GetLayoutCount(), 0);
    ExpectEveryOutputWithinBounds(GetParam().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtremeJobFile, testing::ValuesIn([] {
        QList<QString> names;
        for (const QString& name :
             QDir(ModelFixture(QStringLiteral("extreme"))).entryList({"*.anj"}, QDir::Files, QDir::Name))
            names.append(name);
        return names;
    }()),
    [](const testing::TestParamInfo<QString>& testCase) { return testCase.param.chopped(4).toStdString(); });

// Byte 1451 of the small job is the top byte of a placed part's x: its flips
// give -300, a tiny number, 300 x 2^16 and on up to 300 x 2^512.
TEST_F(HostileJobOutputs, EveryFlippedBitOfByte1451IsRefusedOrWrittenWithinBounds) {
    const QByteArray original = ReadAll(ModelFixture(QStringLiteral("two_rings.anj")));
    ASSERT_GT(original.size(), 1451);
    int read = 0;
    for (int bit = 0; bit < 8; ++bit) {
        QByteArray bytes = original;
        bytes[1451] = static_cast<char>(bytes[1451] ^ (1 << bit));
        const std::string what = "bit " + std::to_string(bit);
        const CJobFileResult result = Open(bytes);
        if (!result.Ok()) {
            EXPECT_EQ(result.status, EJobFileStatus::BadFormat) << what;
            EXPECT_EQ(result.message, QStringLiteral("job.anj\nUnexpected file format.")) << what;
            continue;
        }
        ++read;
        ExpectEveryOutputWithinBounds(what);
    }
    // -300, the tiny one and 300 x 2^16 are lengths a job can hold; the rest are not.
    EXPECT_EQ(read, 3);
}
