#pragma once

#include "foundation/util/CCheckedFile.h"
#include "output/report/DefaultPrinter.h"
#include "output/report/RtfColumnFit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CEMF;

// One entry of a static report table: heading, relative width, alignment
// ('l', 'r', 'c'). The entry with alignment 0 ends the table.
struct RtfColumnDef {
    const char* caption; // null: an empty heading
    std::uint16_t width;
    char alignment;
};

// Captions, alignments and widths of a table up to its end entry.
void LoadRtfColumns(const RtfColumnDef* table, QStringList& captions, std::vector<char>& alignments,
                    std::vector<std::uint16_t>& widths);

// Writes one RTF file from top to bottom: the document header (from a
// template or built in), headings, paragraphs, page breaks, bordered tables
// whose relative column widths are scaled to the printable page width, and
// embedded enhanced-metafile pictures.
//
// A table is held back until something else is written, so that its columns
// can be sized from what they hold (RtfColumnFit): no number or word is then
// broken inside a cell where the page has room for it.
//
// A page break is written with whatever comes after it, in the form that
// both LibreOffice and Word keep: a heading or a picture starts its paragraph
// with \pagebb, a table or other text follows \par\page. Breaks asked for
// one after another with nothing between them are one break; one that only
// the end of the document follows stays a plain \page.
//
// Texts given to the heading, table and header-value operations are plain
// text and are escaped (RtfEscape); only WriteText and the *Rtf variants take
// RTF as it is. The file is written through the checked writer a piece at a
// time as it goes: nothing replaces an earlier report until Close() succeeds.
class CRtfWriter {
public:
    static constexpr int kMaxCellsPerRow = 10;
    static constexpr int kDefaultPageWidth = 8736;   // twips: A4 less 2.2 inches
    static constexpr int kDefaultPageHeight = 13668; // twips
    static constexpr int kLineBreakAfter = 5000;     // characters between line feeds

    // The page size comes from `printerPage`; without one it is the default.
    CRtfWriter(const QString& outputPath, const QString& headerTemplatePath, int defaultHeaderShading,
               const std::optional<CPrinterPage>& printerPage = std::nullopt);
    ~CRtfWriter();
    CRtfWriter(const CRtfWriter&) = delete;
    CRtfWriter& operator=(const CRtfWriter&) = delete;

    bool Open();
    // Ends the document group and commits the file. False when nothing was
    // open or the file could not be written.
    bool Close();
    // Why the last Open or Close failed; Ok() after one that worked.
    const CWriteResult& WriteResult() const { return m_result; }

    const QString& OutputPath() const { return m_outputPath; }
    int PageWidth() const { return m_pageWidth; }
    int PageHeight() const { return m_pageHeight; }
    // The printable page size in twips (normally from the default printer).
    void SetPageSize(int width, int height);

    // RTF as it is. Units below 255 go out as single bytes, others as \u%d?.
    // A line feed goes first once more than 5000 characters followed the last one.
    void WriteText(const QString& rtf);

    // The header text with every occurrence of placeholder i replaced by the
    // escaped value i (empty when the value list is shorter).
    void WriteHeader(const QStringList& placeholders, const QStringList& values);
    void WriteDefaultHeader();
    // The built-in header, or the template's text before its last "}".
    QString GetHeaderText() const;

    void WriteHeading1(const QString& text);
    void WriteHeading3(const QString& text);
    void WriteNormalParagraph();
    void WritePageBreak();

    // Starts a table and writes its bold header row. Shading -1: the default.
    void WriteTableHeader(const QStringList& captions, const std::vector<char>& alignments,
                          const std::vector<std::uint16_t>& widths, int shading);
    // One body row of plain-text cells, continued on further rows of at most
    // 10 cells; `skipFirstGroup` starts at cell 10.
    void WriteTable(const QStringList& cells, bool skipFirstGroup = false);
    // The same with cells that are already RTF (fields made by the program).
    void WriteTableRtf(const QStringList& cells, bool skipFirstGroup = false);

    // Embeds the metafile; false (nothing written) when the file is missing
    // or is no enhanced metafile. A metafile larger than kMaxPictureBytes is
    // not embedded either: a paragraph naming it says so in its place.
    bool WritePicture(const QString& metafilePath, bool fitToPage);
    static constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;
    // A paragraph in the place of a picture that is not there, laid out as
    // the one for a picture too large to embed.
    void WritePictureNote(const QString& text);
    // A picture's sides are taken as at most this many millimetres, so that
    // its size in 0.01 mm and in twips stays in 32 bits.
    static constexpr int kMaxPictureMm = 20'000'000;
    // The paragraph that stands for a picture too large to embed.
    static QString PictureTooLargeText(const QString& fileName, qint64 bytes);
    // One body row of embedded pictures, one metafile per cell (at most
    // kMaxCellsPerRow), each scaled to fit its cell's width and `maxHeight`
    // twips. A path that gives no picture leaves its cell empty; a picture
    // too large to embed is named in its cell instead.
    void WriteTablePictures(const QStringList& metafilePaths, int maxHeight);
    // Twips between a cell's edge and its text, on either side (\trgaph).
    static constexpr int kCellGap = 108;

private:
    struct HeldRow {
        QStringList rtf;   // for a row of pictures: the metafiles' paths
        QStringList plain; // empty texts for cells given as RTF
        bool skipFirstGroup = false;
        int pictureHeight = 0; // above 0: a row of pictures at most this high
    };

    // The text as it is (WriteText's byte and line-feed rules), without
    // flushing anything held.
    void Emit(const QString& rtf);
    // Writes the held table, if any; every write but a body row calls it first.
    void FlushTable();
    void WriteHeldTable();
    std::vector<int> NeededWidths(int columns) const;
    void NoteNeeds(std::vector<int>& needed, const QStringList& plain, bool skipFirstGroup, bool bold,
                   bool captions) const;
    bool TakePageBreak();
    void WritePendingBreakAsPage();
    void AddRow(const QStringList& rtf, const QStringList& plain, bool skipFirstGroup);
    void WriteBodyRows(const QStringList& cells, bool skipFirstGroup);
    void WriteTableRow(const QStringList& cells, int group);
    QString RowCells(const QStringList& cells, int firstColumn) const;
    void EmitPicture(const QString& path, CEMF& metafile, double boxWidth, double boxHeight);
    void WritePictureRow(const QStringList& paths, int maxHeight);
    void WritePictureData(const QString& path);
    void AppendHex(const char* bytes, qsizetype count);
    void WriteBufferWhenFull();
    void WriteBuffer();
    void ComputePageSize(const std::optional<CPrinterPage>& page);

    std::vector<std::uint16_t> m_widths;
    std::vector<char> m_alignments;
    QString m_cellDefinitions;
    bool m_tableHeld = false;
    QStringList m_heldCaptions;
    int m_heldShading = 0;
    std::vector<HeldRow> m_heldRows;
    std::unique_ptr<CRtfCellMeasure> m_measure;
    bool m_pageBreakPending = false;
    int m_word97 = 0;
    // Bytes go to the file in pieces of about this size; a report is never
    // held whole.
    static constexpr qsizetype kBufferBytes = 1 << 20;
    static constexpr qint64 kPictureReadBytes = 1 << 16;
    std::unique_ptr<CCheckedFile> m_file;
    QByteArray m_buffer;
    CWriteResult m_result;
    QString m_outputPath;
    int m_pageWidth = kDefaultPageWidth;
    int m_pageHeight = kDefaultPageHeight;
    int m_defaultHeaderShading;
    QString m_headerTemplatePath;
    // Characters since the last line feed. Kept per writer, so a report's
    // bytes never depend on what was written before it in the same run.
    long long m_sinceLineBreak = 0;
};

// Shows a finished RTF file: printed through the office suite when "DirectPrint"
// (section "Options") is set, else opened with the desktop. When neither works
// the user is told where the file is.
void ShowRtfFile(const QString& path);
