/*
 * Builds an RTF document piece by piece in a byte buffer and passes it to a checked file, which
 * Close commits. The calls run Open, a header, the content, Close: the header leaves the outermost
 * group open and Close ends it. Two things are delayed. A table is held until something else is
 * written, because its column widths are fitted to all its cells, and a page break stays pending
 * until the next item can carry it. Public writers therefore flush the table before they emit
 * anything, and Emit is the common way out for all but picture data.
 */
#include "output/report/CRtfWriter.h"

#include "foundation/util/Profile.h"
#include "output/report/CEMF.h"
#include "output/report/RtfText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// The closing brace is left out because the content follows inside this group. Headings and tables
// refer to entries by number: \f0 is Times New Roman, \f1 Arial, colour 2 blue, 8 white and 9 dark
// blue. Reordering either list changes their look. With a template, the same numbers point into
// the template's own lists.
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

// Widths are in twips, 20 to the point: the outer lines are 1 point wide in colour 2, the cell
// lines below 0.75 point.
const char kTableBorders[] = "\\trbrdrt\\brdrs\\brdrw20\\brdrcf2\\trbrdrl\\brdrs\\brdrw20\\brdrcf2"
                             "\\trbrdrb\\brdrs\\brdrw20\\brdrcf2\\trbrdrr\\brdrs\\brdrw20\\brdrcf2";
const char kCellBorders[] = "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
                            "\\clbrdrr\\brdrw15\\brdrs";

// A template larger than this is no word-processor header; the built-in one is used.
constexpr qint64 kMaxTemplateBytes = 16 * 1024 * 1024;

// Gives one text for each input, empty ones included, so cell positions stay the same.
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
    // The table has no length: an entry with alignment 0 ends it, and without one the loop would
    // run past the array. A null table gives three empty lists. A column with a null caption is
    // kept with empty text, so the three lists stay equally long.
    for (const RtfColumnDef* c = table; c != nullptr && c->alignment != 0; ++c) {
        captions.push_back(c->caption != nullptr ? QString::fromUtf8(c->caption) : QString());
        alignments.push_back(c->alignment);
        widths.push_back(c->width);
    }
}

CRtfWriter::CRtfWriter(const QString& outputPath, const QString& headerTemplatePath, int defaultHeaderShading,
                       const std::optional<CPrinterPage>& printerPage)
    : m_outputPath(outputPath), m_defaultHeaderShading(defaultHeaderShading),
      m_headerTemplatePath(headerTemplatePath) {
    // Read once per writer. When it is not 0, EmitPicture adds explicit scaling to each picture.
    m_word97 = GetProfileInt(QStringLiteral("Options"), QStringLiteral("Wrd97Rtf"), 0);
    m_measure = std::make_unique<CRtfCellMeasure>();
    ComputePageSize(printerPage);
}

// A writer that goes out of scope while open still finishes and commits its file, but nobody sees
// the result; call Close to learn it. After an explicit Close this does nothing more to the file.
CRtfWriter::~CRtfWriter() {
    Close();
}

// The printable width and height: 1.1 times the unprintable offset (taken as
// at least one inch) comes off each side.
void CRtfWriter::ComputePageSize(const std::optional<CPrinterPage>& page) {
    m_pageWidth = kDefaultPageWidth;
    m_pageHeight = kDefaultPageHeight;
    // Without a printer the default page stands.
    if (!page || page->dpi <= 0)
        return;
    const QRect& full = page->full;
    const QRect& paint = page->paint;
    const int dpi = page->dpi;
    // dpi stands for one inch in device units. At 600 dpi, a sheet 5100 wide with an unprintable
    // edge of 100 takes max(100, 600) = 600, and (5100 - 1320) / 600 leaves 6.3 inches.
    const double offX = std::max(paint.left() - full.left(), dpi);
    const double offY = std::max(paint.top() - full.top(), dpi);
    m_pageWidth = InchesToTwips((full.width() - 2.2 * offX) / dpi);
    m_pageHeight = InchesToTwips((full.height() - 2.2 * offY) / dpi);
}

// The width is read when a table is written, not when its header is given, so a change also
// affects a table that is still held.
void CRtfWriter::SetPageSize(int width, int height) {
    m_pageWidth = width;
    m_pageHeight = height;
}

bool CRtfWriter::Open() {
    m_file = std::make_unique<CCheckedFile>(m_outputPath);
    // On failure the reason is copied out before the file object goes. Without that object, a
    // later Close returns false.
    if (!m_file->Open()) {
        m_result = m_file->Result();
        m_file.reset();
        return false;
    }
    m_result = {};
    m_buffer.clear();
    return true;
}

bool CRtfWriter::Close() {
    // Without an open file there is nothing to commit. Held table data is dropped, so it cannot
    // reach a file opened later, and a second Close returns false even after a successful first
    // one.
    if (!m_file) {
        m_tableHeld = false;
        m_heldRows.clear();
        m_widths.clear();
        m_alignments.clear();
        return false;
    }
    // Must come before the widths and alignments are cleared, since writing the held table uses
    // both.
    FlushTable();
    m_widths.clear();
    m_alignments.clear();
    // Only the end follows: nothing to move to a new page, the break stays as asked.
    if (TakePageBreak())
        Emit(QStringLiteral("\\page"));
    // Ends the group that the header text opened.
    Emit(QStringLiteral("}"));
    WriteBuffer();
    const bool ok = m_file->Commit();
    // The result has to be read before the file object is released.
    m_result = m_file->Result();
    m_file.reset();
    m_buffer.clear();
    return ok;
}

// Takes finished RTF: nothing is escaped here, so plain text must be escaped by the caller.
void CRtfWriter::WriteText(const QString& rtf) {
    FlushTable();
    WritePendingBreakAsPage();
    Emit(rtf);
}

// Neither flushes the table nor takes a pending break, because the table code itself writes
// through here. Callers see to both first.
void CRtfWriter::Emit(const QString& rtf) {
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
        // The line feed goes in front of the new piece, never inside it, so a long piece stays on
        // one line whatever the limit.
        m_buffer.append('\n');
        m_sinceLineBreak = 0;
    }
    m_sinceLineBreak += rtf.size();
    m_buffer.append(bytes);
    WriteBufferWhenFull();
}

void CRtfWriter::WriteBufferWhenFull() {
    // Tested after appending, so the buffer may pass kBufferBytes by the size of the last piece.
    if (m_buffer.size() >= kBufferBytes)
        WriteBuffer();
}

// Kept in the buffer's own storage for the next bytes.
void CRtfWriter::WriteBuffer() {
    if (m_buffer.isEmpty() || !m_file)
        return;
    // A failed write is kept by the file and ends in a failed commit.
    m_file->Write(m_buffer);
    m_buffer.resize(0);
}

// Reads and clears the request in one step, so that exactly one item carries the break.
bool CRtfWriter::TakePageBreak() {
    const bool pending = m_pageBreakPending;
    m_pageBreakPending = false;
    return pending;
}

// LibreOffice drops a \page that follows a table row directly; after a
// paragraph mark it keeps it, as Word does.
void CRtfWriter::WritePendingBreakAsPage() {
    if (TakePageBreak())
        Emit(QStringLiteral("\\par\\page"));
}

QString CRtfWriter::GetHeaderText() const {
    const QString builtIn = QString::fromLatin1(kBuiltInHeader);
    const QFileInfo info(QFileInfo(m_headerTemplatePath).absoluteFilePath());
    // An empty path, something that is not a file, 10 bytes or less, or too large a file all lead
    // to the built-in header, so a bad template does not stop the report.
    if (m_headerTemplatePath.isEmpty() || !info.isFile() || info.size() <= 10 ||
        info.size() > kMaxTemplateBytes)
        return builtIn;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return builtIn;
    const QByteArray bytes = file.readAll();
    // Looks backwards for the last closing brace and cuts the text there, which leaves the
    // template's outer group open for the content: "{\rtf1 A}" and a line end become "{\rtf1 A". A
    // template without such a brace is not used.
    for (qsizetype i = bytes.size() - 1; i >= 3; --i) {
        if (bytes[i] == '}')
            return QString::fromLatin1(bytes.left(i)); // byte for byte back out through WriteText
    }
    return builtIn;
}

// Placeholders are searched for as given, while values are escaped. They are replaced in list
// order, so where one placeholder begins with another, the longer must come first.
void CRtfWriter::WriteHeader(const QStringList& placeholders, const QStringList& values) {
    QString text = GetHeaderText();
    for (qsizetype i = 0; i < placeholders.size(); ++i) {
        // Replacing an empty text would insert the value between all the characters of the header.
        if (placeholders[i].isEmpty())
            continue;
        // A placeholder without a value is removed from the header rather than left visible.
        text.replace(placeholders[i], i < values.size() ? RtfEscape(values[i]) : QString());
    }
    FlushTable();
    Emit(text);
}

void CRtfWriter::WriteDefaultHeader() {
    WriteHeader({}, {});
}

void CRtfWriter::WriteHeading1(const QString& text) {
    FlushTable();
    // \pagebb makes the heading paragraph itself start the new page, so no separate paragraph is
    // needed for the break. \keepn in the next line keeps the heading with what follows.
    const QString pard = TakePageBreak() ? QStringLiteral("\\pard\\pagebb") : QStringLiteral("\\pard");
    Emit(pard + QStringLiteral("\\keepn\\s1\\sb240\\sa60\\kerning32\\b\\f1\\fs32 ") + RtfEscape(text));
    Emit(QStringLiteral("\\par\\pard\\kerning0\\b0\\f0\\fs20"));
}

void CRtfWriter::WriteHeading3(const QString& text) {
    FlushTable();
    const QString pard = TakePageBreak() ? QStringLiteral("\\pard\\pagebb") : QStringLiteral("\\pard");
    Emit(pard + QStringLiteral("\\keepn\\s3\\sb240\\sa60\\b\\f0\\fs26 ") + RtfEscape(text));
    // Ends bold and leaves 10 point Arial in force (\fs counts half points), until a table or
    // WriteNormalParagraph selects \f0 again.
    Emit(QStringLiteral("\\par\\pard\\b0\\f1\\fs20"));
}

// Resets the formatting without \par, so it adds no empty line. A pending page break stays
// pending.
void CRtfWriter::WriteNormalParagraph() {
    FlushTable();
    Emit(QStringLiteral("\\pard\\f0\\fs20"));
}

void CRtfWriter::WritePageBreak() {
    // The table has to go out before the flag is set; otherwise the held table would take the
    // break and move to the new page itself.
    FlushTable();
    m_pageBreakPending = true;
}

QString CRtfWriter::RowCells(const QStringList& cells, int firstColumn) const {
    QString text;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // firstColumn is the column in the data, not the position on the page, so cells in
        // continuation rows keep their own alignment. Columns without an alignment are set left.
        const std::size_t column = static_cast<std::size_t>(firstColumn + i);
        const char align = column < m_alignments.size() ? m_alignments[column] : 'l';
        text += QStringLiteral("\\q") + QLatin1Char(align) + QLatin1Char(' ') + cells[i] +
                QStringLiteral("\\cell ");
    }
    return text;
}

void CRtfWriter::WriteTableHeader(const QStringList& captions, const std::vector<char>& alignments,
                                  const std::vector<std::uint16_t>& widths, int shading) {
    // The lists below are about to be overwritten, so a table still held must be written first.
    FlushTable();
    m_tableHeld = true;
    m_heldCaptions = captions;
    // -1 stands for the writer's default and 0 for no shading.
    m_heldShading = shading == -1 ? m_defaultHeaderShading : shading;
    m_heldRows.clear();
    m_widths = widths;
    m_alignments = alignments;
}

void CRtfWriter::WriteTable(const QStringList& cells, bool skipFirstGroup) {
    // Both forms are kept: the escaped one is written, the plain one measured, because escape
    // codes would count as visible characters.
    AddRow(Escaped(cells), cells, skipFirstGroup);
}

void CRtfWriter::WriteTableRtf(const QStringList& cells, bool skipFirstGroup) {
    // Ready RTF cannot be measured as text, so empty strings stand in and the cell contents do not
    // count towards the widths.
    AddRow(cells, QStringList(cells.size(), QString()), skipFirstGroup);
}

// Rows after the held table was written continue it with its cell definitions.
void CRtfWriter::AddRow(const QStringList& rtf, const QStringList& plain, bool skipFirstGroup) {
    if (m_tableHeld) {
        m_heldRows.push_back({rtf, plain, skipFirstGroup});
        return;
    }
    // Reached once something has flushed the table. After WritePageBreak, for example, this row is
    // the first on the new page.
    WritePendingBreakAsPage();
    WriteBodyRows(rtf, skipFirstGroup);
}

void CRtfWriter::FlushTable() {
    if (!m_tableHeld)
        return;
    m_tableHeld = false;
    WriteHeldTable();
    // Only the rows are dropped. Widths, alignments and cell definitions stay for rows that arrive
    // later.
    m_heldRows.clear();
}

// Header row (bold, shaded when asked, repeated on every page), its
// continuation rows, then the held body rows.
void CRtfWriter::WriteHeldTable() {
    const int n = static_cast<int>(m_heldCaptions.size());
    // The first row takes at most ten columns and no more than have a width. With 14 captions and
    // widths, m is 10 and captions 10 to 13 go into a continuation row.
    const int m = std::min({n, kMaxCellsPerRow, static_cast<int>(m_widths.size())});
    WritePendingBreakAsPage();
    Emit(QStringLiteral("\\trowd\\trgaph108\\trleft-108\\trhdr") + QLatin1String(kTableBorders));

    // A copy is needed because m_widths changes its meaning here: it comes in as relative widths
    // and is refilled with the fitted widths in twips, which WritePictureRow later uses as cell
    // sizes.
    const std::vector<std::uint16_t> relative(m_widths.begin(), m_widths.begin() + m);
    const std::vector<int> fitted = FitColumnWidths(relative, NeededWidths(m), m_pageWidth);
    m_widths.clear();
    for (int w : fitted)
        m_widths.push_back(static_cast<std::uint16_t>(std::clamp(w, 0, 65535)));

    QString headerCells;
    m_cellDefinitions.clear();
    long long x = 0;
    for (int j = 0; j < m; ++j) {
        // \cellx wants the right edge of a cell, not its width, so the widths are added up: 2000
        // and 3000 give edges at 2000 and 5000. Header and body definitions share these edges,
        // which keeps the columns aligned.
        x += m_widths[static_cast<std::size_t>(j)];
        headerCells += QLatin1String(kCellBorders) + QStringLiteral("\\clcfpat9\\clcbpat8");
        // 10000 means 100 percent, which fills the cell with its pattern foreground, colour 9.
        // Without it the background, colour 8, shows.
        if (m_heldShading != 0)
            headerCells += QStringLiteral("\\clshdng10000");
        headerCells += QStringLiteral("\\cellx") + QString::number(x);
        m_cellDefinitions += QLatin1String(kCellBorders) + QStringLiteral("\\cellx") + QString::number(x);
    }
    const QStringList escaped = Escaped(m_heldCaptions);
    Emit(headerCells);
    Emit(QStringLiteral("\\pard\\intbl\\cf0\\b\\f0\\fs20"));
    Emit(QStringLiteral("\\intbl") + RowCells(escaped.mid(0, m), 0) + QStringLiteral("\\row"));
    Emit(QStringLiteral("\\pard\\intbl\\cf0\\b0"));
    // The first ten captions are already in the header row, hence the skip. The others go out as
    // ordinary rows: not bold, and without the mark that repeats a row on each page.
    if (n > kMaxCellsPerRow)
        WriteBodyRows(escaped, true);
    for (const HeldRow& row : m_heldRows) {
        if (row.pictureHeight > 0)
            WritePictureRow(row.rtf, row.pictureHeight);
        else
            WriteBodyRows(row.rtf, row.skipFirstGroup);
    }
}

// What each of the table's cell positions needs for the texts that go there:
// the bold captions, their continuation rows and every body row. Body cells
// of right-aligned columns (numbers) are kept whole, others by word.
std::vector<int> CRtfWriter::NeededWidths(int columns) const {
    std::vector<int> needed(static_cast<std::size_t>(columns), 0);
    NoteNeeds(needed, m_heldCaptions.mid(0, columns), false, true, true);
    // The flags must match how WriteHeldTable prints these captions: first ten skipped, not bold.
    if (m_heldCaptions.size() > kMaxCellsPerRow)
        NoteNeeds(needed, m_heldCaptions, true, false, true);
    for (const HeldRow& row : m_heldRows)
        NoteNeeds(needed, row.plain, row.skipFirstGroup, false, false);
    return needed;
}

// The cells go to their positions as WriteBodyRows puts them.
void CRtfWriter::NoteNeeds(std::vector<int>& needed, const QStringList& plain, bool skipFirstGroup, bool bold,
                           bool captions) const {
    qsizetype start = skipFirstGroup ? kMaxCellsPerRow : 0;
    int group = skipFirstGroup ? 2 : 1;
    while (start < plain.size()) {
        const qsizetype size = group == 1 ? kMaxCellsPerRow : kMaxCellsPerRow - 1;
        const QStringList cells = plain.mid(start, size);
        const qsizetype firstColumn = group == 1 ? 0 : start;
        // Continuation cells sit at the right end. Cells 10 to 13 of a 14-cell row get lead 10 - 4
        // = 6 and so positions 6 to 9, while their alignment is looked up under columns 10 to 13.
        // Any change to the grouping in WriteBodyRows or WriteTableRow has to be made here too.
        const qsizetype lead = group == 1 ? 0 : kMaxCellsPerRow - cells.size();
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const auto position = static_cast<std::size_t>(lead + k);
            // A table with fewer than ten columns has no such position, so the cell has no width
            // to ask for.
            if (position >= needed.size())
                continue;
            const auto column = static_cast<std::size_t>(firstColumn + k);
            const bool number = !captions && column < m_alignments.size() && m_alignments[column] == 'r';
            // The widest demand wins, since one column width serves all rows.
            needed[position] = std::max(needed[position], m_measure->NeededTwips(cells[k], bold, number));
        }
        start += size;
        ++group;
    }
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
        // 25 cells become rows of 10, 9 and 6. With at most 9 cells, a continuation row keeps at
        // least one empty cell in front, which sets it apart from a first row.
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
    // \trowd resets the row properties, so borders and cell edges are repeated for each row.
    Emit(QStringLiteral("\\trowd\\trgaph108\\trleft-108") + QLatin1String(kTableBorders) + m_cellDefinitions);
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
        // Finds the data column of the group's first cell: group 2 starts at 10, group 3 at 19,
        // group 4 at 28.
        row += RowCells(cells, kMaxCellsPerRow + (group - 2) * (kMaxCellsPerRow - 1));
    }
    row += QStringLiteral("\\row");
    Emit(row);
}

QString CRtfWriter::PictureTooLargeText(const QString& fileName, qint64 bytes) {
    // Shown with one decimal, so 3670016 bytes read as 3.5 MB; the limit is cut to whole
    // megabytes.
    const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
    return QStringLiteral("The picture %1 is too large to embed (%2 MB; at most %3 MB).")
        .arg(fileName, QString::number(megabytes, 'f', 1), QString::number(kMaxPictureBytes / (1024 * 1024)));
}

void CRtfWriter::WritePictureNote(const QString& text) {
    FlushTable();
    Emit(QStringLiteral("\\par"));
    // Takes the pending break just as a picture would, so a heading that follows stays on the same
    // page as the note.
    Emit((TakePageBreak() ? QStringLiteral("\\pard\\pagebb") : QStringLiteral("\\pard")) + QLatin1Char(' ') +
         RtfEscape(text));
    Emit(QStringLiteral("\\par"));
}

bool CRtfWriter::WritePicture(const QString& metafilePath, bool fitToPage) {
    const QString path = QFileInfo(metafilePath).absoluteFilePath();
    // This return and the one after Load come before anything is written: a held table stays held
    // and a pending break goes to the next item.
    if (metafilePath.isEmpty() || !QFileInfo(path).isFile())
        return false;
    CEMF metafile;
    if (!metafile.Load(path))
        return false;
    FlushTable();
    Emit(QStringLiteral("\\par"));
    const QString pard = TakePageBreak() ? QStringLiteral("\\pard\\pagebb") : QString();
    const qint64 bytes = QFileInfo(path).size();
    // Here the picture's place is filled with a note, yet the result is false. False therefore
    // does not mean that nothing was written.
    if (bytes > kMaxPictureBytes) {
        Emit((pard.isEmpty() ? QStringLiteral("\\pard") : pard) + QLatin1Char(' ') +
             RtfEscape(PictureTooLargeText(QFileInfo(path).fileName(), bytes)));
        Emit(QStringLiteral("\\par"));
        return false;
    }
    if (!pard.isEmpty())
        Emit(pard);
    if (fitToPage)
        EmitPicture(path, metafile, 0.95 * m_pageWidth, m_pageHeight);
    else
        EmitPicture(path, metafile, 0.0, 0.0);
    Emit(QStringLiteral("\\par"));
    return true;
}

// "{\pict...}" with the picture's own size and its size on the page: scaled
// to fit the box, or at its own size without one.
void CRtfWriter::EmitPicture(const QString& path, CEMF& metafile, double boxWidth, double boxHeight) {
    int widthMm = 0;
    int heightMm = 0;
    metafile.GetSizeMm(widthMm, heightMm);
    // Limited before any conversion, so the sizes in twips and the hundredths of a millimetre
    // below both use the reduced value.
    widthMm = std::min(widthMm, kMaxPictureMm);
    heightMm = std::min(heightMm, kMaxPictureMm);
    const int tw = MmToTwips(widthMm);
    const int th = MmToTwips(heightMm);
    // The smaller ratio keeps the proportions and fits both sides, enlarging small pictures too. A
    // 5000 by 2000 picture in a box of 10000 by 3000 gets min(2, 1.5) = 1.5 and becomes 7500 by
    // 3000.
    double scale = 1.0;
    if (boxWidth > 0.0 && boxHeight > 0.0)
        scale = std::min(boxWidth / tw, boxHeight / th);
    // A picture far longer than wide still keeps a visible side.
    const int goalWidth = std::max(1, static_cast<int>(std::trunc(tw * scale)));
    const int goalHeight = std::max(1, static_cast<int>(std::trunc(th * scale)));
    const int percent = static_cast<int>(std::trunc(scale * 100.0));

    QString pict = QStringLiteral("{\\pict");
    if (m_word97 != 0)
        pict += QStringLiteral("\\picscalex%1\\picscaley%1").arg(percent);
    pict += QStringLiteral("\\piccropl0\\piccropr-10\\piccropt-10\\piccropb-10");
    // The picture's own size is given in hundredths of a millimetre, so 200 mm is written as
    // 20000; the goal size in the next line is in twips.
    pict += QStringLiteral("\\picw%1\\pich%2").arg(widthMm * 100).arg(heightMm * 100);
    pict += QStringLiteral("\\picwgoal%1\\pichgoal%2").arg(goalWidth).arg(goalHeight);
    // The space at the end is needed: it ends the control word, and without it the first hex
    // digits would be read as part of \emfblip.
    pict += QStringLiteral("\\wmetafile8\\emfblip ");
    Emit(pict);
    // Only the size was needed from the loaded metafile. It is released before the file is opened
    // again and read as raw bytes.
    metafile.ReleaseMetafile();
    WritePictureData(path);
    Emit(QStringLiteral("}"));
}

void CRtfWriter::WriteTablePictures(const QStringList& metafilePaths, int maxHeight) {
    HeldRow row;
    row.rtf = metafilePaths;
    row.plain = QStringList(metafilePaths.size(), QString());
    // A height above 0 is what marks a held row as a picture row, with file paths in `rtf`. At 0
    // the paths would be printed as text.
    row.pictureHeight = std::max(1, maxHeight);
    if (m_tableHeld) {
        m_heldRows.push_back(row);
        return;
    }
    WritePendingBreakAsPage();
    WritePictureRow(row.rtf, row.pictureHeight);
}

// One picture per cell, centred as its column says and fitted to the cell
// less its gaps; a file that gives no picture leaves its cell empty, one too
// large to embed names itself there.
void CRtfWriter::WritePictureRow(const QStringList& paths, int maxHeight) {
    if (paths.isEmpty())
        return;
    Emit(QStringLiteral("\\trowd\\trgaph108\\trleft-108") + QLatin1String(kTableBorders) + m_cellDefinitions);
    Emit(QStringLiteral("\\intbl"));
    // Picture rows have no continuation: paths after the tenth are not written.
    const qsizetype cells = std::min<qsizetype>(paths.size(), kMaxCellsPerRow);
    for (qsizetype i = 0; i < cells; ++i) {
        const auto column = static_cast<std::size_t>(i);
        const char align = column < m_alignments.size() ? m_alignments[column] : 'l';
        Emit(QStringLiteral("\\q") + QLatin1Char(align) + QLatin1Char(' '));
        // These are the fitted widths in twips. Less the gaps, the box is kept at 1 or more,
        // because EmitPicture takes a width of 0 as "no box" and would use the picture's full
        // size.
        const int cellWidth = column < m_widths.size() ? m_widths[column] : m_pageWidth;
        const QString path = QFileInfo(paths[i]).absoluteFilePath();
        CEMF metafile;
        if (!paths[i].isEmpty() && QFileInfo(path).isFile() && metafile.Load(path)) {
            const qint64 bytes = QFileInfo(path).size();
            if (bytes > kMaxPictureBytes)
                Emit(RtfEscape(PictureTooLargeText(QFileInfo(path).fileName(), bytes)));
            else
                EmitPicture(path, metafile, std::max(1, cellWidth - 2 * kCellGap), maxHeight);
        }
        // Written with or without a picture, so the following pictures stay in their own columns.
        Emit(QStringLiteral("\\cell "));
    }
    Emit(QStringLiteral("\\row"));
}

// Two lower-case hex digits per byte. The line-feed rule of WriteText, taken
// a pair of digits at a time, may fall between any two bytes: the digits
// between two line feeds go out in one piece. The file is read in pieces, so
// only the digits already written hold the picture. A file that cannot be
// read leaves the picture without data.
void CRtfWriter::WritePictureData(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (;;) {
        const QByteArray bytes = file.read(kPictureReadBytes);
        // An empty read means the end of the file or a read error; either way the digits written
        // so far stand.
        if (bytes.isEmpty())
            return;
        for (qsizetype at = 0; at < bytes.size();) {
            if (m_sinceLineBreak > kLineBreakAfter) {
                m_buffer.append('\n');
                m_sinceLineBreak = 0;
            }
            // Pairs until the counter passes the limit, the last included.
            const long long pairsLeft = (kLineBreakAfter - m_sinceLineBreak) / 2 + 1;
            // With a limit of 100 and the counter at 95, (100 - 95) / 2 + 1 = 3 pairs bring it to
            // 101, and the next round starts a new line. At least one pair fits each time, so the
            // loop moves on.
            const qsizetype count = std::min<qsizetype>(bytes.size() - at, static_cast<qsizetype>(pairsLeft));
            AppendHex(bytes.constData() + at, count);
            m_sinceLineBreak += 2 * count;
            at += count;
            // Called after each run of digits, so a large picture does not pile up in memory.
            WriteBufferWhenFull();
        }
    }
}

void CRtfWriter::AppendHex(const char* bytes, qsizetype count) {
    static const char digits[] = "0123456789abcdef";
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + 2 * count);
    // The pointer is taken after the resize, which may move the buffer.
    char* out = m_buffer.data() + start;
    for (qsizetype i = 0; i < count; ++i) {
        // char may be signed. Without the cast, a byte such as 0xf3 could turn negative and index
        // outside the digits; with it, the byte gives "f3".
        const auto v = static_cast<unsigned char>(bytes[i]);
        out[2 * i] = digits[v >> 4];
        out[2 * i + 1] = digits[v & 0xF];
    }
}
