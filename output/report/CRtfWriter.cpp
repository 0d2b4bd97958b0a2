#include "output/report/CRtfWriter.h"

#include "foundation/util/Profile.h"
#include "output/report/CEMF.h"
#include "output/report/RtfText.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace {

const char kBuiltInHeader[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Times New "
    "Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\fmodern\\fprq1\\fcharset0 Courier New;}} "
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
    "\\red0\\green255\\blue0;"
    "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;"
    "\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
    "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;"
    "\\red192\\green192\\blue192;}"
    "{\\stylesheet{ Normal;}{\\s1 heading 1;}{\\s2 heading 2;}{\\s3 heading "
    "3;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\par";

const char kTableBorders[] = "\\trbrdrt\\brdrs\\brdrw20\\brdrcf2\\trbrdrl\\brdrs\\brdrw20\\brdrcf2"
                             "\\trbrdrb\\brdrs\\brdrw20\\brdrcf2\\trbrdrr\\brdrs\\brdrw20\\brdrcf2";
const char kCellBorders[] = "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
                            "\\clbrdrr\\brdrw15\\brdrs";

// A template larger than this is no word-processor header; the built-in one is used.
constexpr qint64 kMaxTemplateBytes = 16 * 1024 * 1024;
// Layout pictures are a few hundred kilobytes; anything far larger is not embedded.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

QStringList Escaped(const QStringList& texts) {
    QStringList out;
    out.reserve(texts.size());
    for (const QString& t : texts)
        out.push_back(RtfEscape(t));
    return out;
}

} // namespace

void LoadRtfColumns(const RtfColumnDef* table, QStringList& captions, std::vector<char>& alignments,
                    std::vector<std::uint16_t>& widths) {
    captions.clear();
    alignments.clear();
    widths.clear();
    for (const RtfColumnDef* c = table; c != nullptr && c->alignment != 0; ++c) {
        captions.push_back(c->caption != nullptr ? QString::fromUtf8(c->caption) : QString());
        alignments.push_back(c->alignment);
        widths.push_back(c->width);
    }
}

CRtfWriter::CRtfWriter(const QString& outputPath, const QString& headerTemplatePath, int defaultHeaderShading)
    : m_outputPath(outputPath), m_defaultHeaderShading(defaultHeaderShading),
      m_headerTemplatePath(headerTemplatePath) {
    m_word97 = GetProfileInt(QStringLiteral("Options"), QStringLiteral("Wrd97Rtf"), 0);
    ComputePageSize();
}

CRtfWriter::~CRtfWriter() {
    Close();
}

// The printable width and height: 1.1 times the unprintable offset (taken as
// at least one inch) comes off each side.
void CRtfWriter::ComputePageSize() {
    m_pageWidth = kDefaultPageWidth;
    m_pageHeight = kDefaultPageHeight;
    // Printers are only known to a GUI application; without one the default page stands.
    if (QGuiApplication::instance() == nullptr)
        return;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    QPrinter printer(info, QPrinter::HighResolution);
    const int dpi = printer.resolution();
    if (dpi <= 0)
        return;
    const QPageLayout layout = printer.pageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    const double offX = std::max(paint.left() - full.left(), dpi);
    const double offY = std::max(paint.top() - full.top(), dpi);
    m_pageWidth = InchesToTwips((full.width() - 2.2 * offX) / dpi);
    m_pageHeight = InchesToTwips((full.height() - 2.2 * offY) / dpi);
}

void CRtfWriter::SetPageSize(int width, int height) {
    m_pageWidth = width;
    m_pageHeight = height;
}

bool CRtfWriter::Open() {
    m_file = std::make_unique<QSaveFile>(m_outputPath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        return false;
    }
    m_buffer.clear();
    return true;
}

bool CRtfWriter::Close() {
    m_widths.clear();
    m_alignments.clear();
    if (!m_file)
        return false;
    WriteText(QStringLiteral("}"));
    const bool ok = m_file->write(m_buffer) == m_buffer.size() && m_file->commit();
    if (!ok)
        m_file->cancelWriting();
    m_file.reset();
    m_buffer.clear();
    return ok;
}

void CRtfWriter::WriteText(const QString& rtf) {
    QByteArray bytes;
    bytes.reserve(rtf.size());
    for (QChar c : rtf) {
        const char16_t u = c.unicode();
        if (u < 255)
            bytes.append(static_cast<char>(u));
        else
            bytes.append("\\u" + QByteArray::number(static_cast<unsigned>(u)) + "?");
    }
    // The counter counts characters of the text, not the bytes they become.
    if (m_sinceLineBreak > kLineBreakAfter) {
        m_buffer.append('\n');
        m_sinceLineBreak = 0;
    }
    m_sinceLineBreak += rtf.size();
    m_buffer.append(bytes);
}

QString CRtfWriter::GetHeaderText() const {
    const QString builtIn = QString::fromLatin1(kBuiltInHeader);
    const QFileInfo info(QFileInfo(m_headerTemplatePath).absoluteFilePath());
    if (m_headerTemplatePath.isEmpty() || !info.isFile() || info.size() <= 10 ||
        info.size() > kMaxTemplateBytes)
        return builtIn;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return builtIn;
    const QByteArray bytes = file.readAll();
    for (qsizetype i = bytes.size() - 1; i >= 3; --i) {
        if (bytes[i] == '}')
            return QString::fromLatin1(bytes.left(i)); // byte for byte back out through WriteText
    }
    return builtIn;
}

void CRtfWriter::WriteHeader(const QStringList& placeholders, const QStringList& values) {
    QString text = GetHeaderText();
    for (qsizetype i = 0; i < placeholders.size(); ++i) {
        if (placeholders[i].isEmpty())
            continue;
        text.replace(placeholders[i], i < values.size() ? RtfEscape(values[i]) : QString());
    }
    WriteText(text);
}

void CRtfWriter::WriteDefaultHeader() {
    WriteHeader({}, {});
}

void CRtfWriter::WriteHeading1(const QString& text) {
    WriteText(QStringLiteral("\\pard\\keepn\\s1\\sb240\\sa60\\kerning32\\b\\f1\\fs32 ") + RtfEscape(text));
    WriteText(QStringLiteral("\\par\\pard\\kerning0\\b0\\f0\\fs20"));
}

void CRtfWriter::WriteHeading3(const QString& text) {
    WriteText(QStringLiteral("\\pard\\keepn\\s3\\sb240\\sa60\\b\\f0\\fs26 ") + RtfEscape(text));
    WriteText(QStringLiteral("\\par\\pard\\b0\\f1\\fs20"));
}

void CRtfWriter::WriteNormalParagraph() {
    WriteText(QStringLiteral("\\pard\\f0\\fs20"));
}

void CRtfWriter::WritePageBreak() {
    WriteText(QStringLiteral("\\page"));
}

QString CRtfWriter::RowCells(const QStringList& cells, int firstColumn) const {
    QString text;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const std::size_t column = static_cast<std::size_t>(firstColumn + i);
        const char align = column < m_alignments.size() ? m_alignments[column] : 'l';
        text += QStringLiteral("\\q") + QLatin1Char(align) + QLatin1Char(' ') + cells[i] +
                QStringLiteral("\\cell ");
    }
    return text;
}

void CRtfWriter::WriteTableHeader(const QStringList& captions, const std::vector<char>& alignments,
                                  const std::vector<std::uint16_t>& widths, int shading) {
    if (shading == -1)
        shading = m_defaultHeaderShading;
    const int n = static_cast<int>(captions.size());
    const int m = std::min({n, kMaxCellsPerRow, static_cast<int>(widths.size())});
    WriteText(QStringLiteral("\\trowd\\trgaph108\\trleft-108\\trhdr") + QLatin1String(kTableBorders));

    long long sum = 0;
    for (int j = 0; j < m; ++j)
        sum += widths[static_cast<std::size_t>(j)];
    m_widths.clear();
    for (std::uint16_t w : widths) {
        // Without any width every column gets an equal share.
        const long long scaled =
            sum > 0 ? w * static_cast<long long>(m_pageWidth) / sum : m_pageWidth / std::max(m, 1);
        m_widths.push_back(static_cast<std::uint16_t>(std::clamp<long long>(scaled, 0, 65535)));
    }
    m_alignments = alignments;

    QString headerCells;
    m_cellDefinitions.clear();
    long long x = 0;
    for (int j = 0; j < m; ++j) {
        x += m_widths[static_cast<std::size_t>(j)];
        headerCells += QLatin1String(kCellBorders) + QStringLiteral("\\clcfpat9\\clcbpat8");
        if (shading != 0)
            headerCells += QStringLiteral("\\clshdng10000");
        headerCells += QStringLiteral("\\cellx") + QString::number(x);
        m_cellDefinitions += QLatin1String(kCellBorders) + QStringLiteral("\\cellx") + QString::number(x);
    }
    const QStringList escaped = Escaped(captions);
    WriteText(headerCells);
    WriteText(QStringLiteral("\\pard\\intbl\\cf0\\b\\f0\\fs20"));
    WriteText(QStringLiteral("\\intbl") + RowCells(escaped.mid(0, m), 0) + QStringLiteral("\\row"));
    WriteText(QStringLiteral("\\pard\\intbl\\cf0\\b0"));
    if (n > kMaxCellsPerRow)
        WriteBodyRows(escaped, true);
}

void CRtfWriter::WriteTable(const QStringList& cells, bool skipFirstGroup) {
    WriteBodyRows(Escaped(cells), skipFirstGroup);
}

void CRtfWriter::WriteTableRtf(const QStringList& cells, bool skipFirstGroup) {
    WriteBodyRows(cells, skipFirstGroup);
}

// Group 1 holds cells 0 to 9, every later group the next 9.
void CRtfWriter::WriteBodyRows(const QStringList& cells, bool skipFirstGroup) {
    qsizetype start = 0;
    int group = 1;
    if (skipFirstGroup) {
        start = kMaxCellsPerRow;
        group = 2;
    }
    while (start < cells.size()) {
        const qsizetype size = group == 1 ? kMaxCellsPerRow : kMaxCellsPerRow - 1;
        WriteTableRow(cells.mid(start, size), group);
        start += size;
        ++group;
    }
}

// Continuation rows fill all 10 positions: as many empty cells in front as the
// group lacks, then the group's cells with their own columns' alignments.
void CRtfWriter::WriteTableRow(const QStringList& cells, int group) {
    if (cells.isEmpty())
        return;
    WriteText(QStringLiteral("\\trowd\\trgaph108\\trleft-108") + QLatin1String(kTableBorders) +
              m_cellDefinitions);
    QString row = QStringLiteral("\\intbl");
    if (group == 1) {
        row += RowCells(cells, 0);
    } else {
        const qsizetype empties = kMaxCellsPerRow - cells.size();
        if (empties > 0) {
            QStringList blank;
            for (qsizetype i = 0; i < empties; ++i)
                blank.push_back(QString());
            row += RowCells(blank, 0);
        }
        row += RowCells(cells, kMaxCellsPerRow + (group - 2) * (kMaxCellsPerRow - 1));
    }
    row += QStringLiteral("\\row");
    WriteText(row);
}

bool CRtfWriter::WritePicture(const QString& metafilePath, bool fitToPage) {
    const QString path = QFileInfo(metafilePath).absoluteFilePath();
    if (metafilePath.isEmpty() || !QFileInfo(path).isFile())
        return false;
    CEMF metafile;
    if (!metafile.Load(path) || QFileInfo(path).size() > kMaxPictureBytes)
        return false;
    WriteText(QStringLiteral("\\par"));
    int widthMm = 0;
    int heightMm = 0;
    metafile.GetSizeMm(widthMm, heightMm);
    const int tw = MmToTwips(widthMm);
    const int th = MmToTwips(heightMm);
    double scale = 1.0;
    if (fitToPage)
        scale = std::min(0.95 * m_pageWidth / tw, static_cast<double>(m_pageHeight) / th);
    const int goalWidth = static_cast<int>(std::trunc(tw * scale));
    const int goalHeight = static_cast<int>(std::trunc(th * scale));
    const int percent = static_cast<int>(std::trunc(scale * 100.0));

    QString pict = QStringLiteral("{\\pict");
    if (m_word97 != 0)
        pict += QStringLiteral("\\picscalex%1\\picscaley%1").arg(percent);
    pict += QStringLiteral("\\piccropl0\\piccropr-10\\piccropt-10\\piccropb-10");
    pict += QStringLiteral("\\picw%1\\pich%2").arg(widthMm * 100).arg(heightMm * 100);
    pict += QStringLiteral("\\picwgoal%1\\pichgoal%2").arg(goalWidth).arg(goalHeight);
    pict += QStringLiteral("\\wmetafile8\\emfblip ");
    WriteText(pict);
    metafile.ReleaseMetafile();
    WritePictureData(path);
    WriteText(QStringLiteral("}"));
    WriteText(QStringLiteral("\\par"));
    return true;
}

// Two lower-case hex digits per byte, each pair one write, so the line-feed
// rule may fall between any two bytes. A file that cannot be read leaves the
// picture without data.
void CRtfWriter::WritePictureData(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    static const char digits[] = "0123456789abcdef";
    m_buffer.reserve(m_buffer.size() + bytes.size() * 2 + bytes.size() / kLineBreakAfter + 16);
    for (char b : bytes) {
        // The same rule as WriteText, one pair of digits at a time.
        if (m_sinceLineBreak > kLineBreakAfter) {
            m_buffer.append('\n');
            m_sinceLineBreak = 0;
        }
        const auto v = static_cast<unsigned char>(b);
        m_buffer.append(digits[v >> 4]);
        m_buffer.append(digits[v & 0xF]);
        m_sinceLineBreak += 2;
    }
}
