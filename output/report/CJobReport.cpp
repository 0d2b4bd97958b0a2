/*
 * Turns a job document into the sections of an RTF report. A section code selects one writing
 * method, which reads its records from the document and sends heading, header row, body rows and a
 * closing plain paragraph to the writer it was given. That order matters: the writer holds a table
 * back until something other than a row arrives, so the closing paragraph is what sends the table
 * out. The document is only read; the one state kept between calls is the list of layout pictures
 * that failed, refilled by the section that draws them.
 */
#include "output/report/CJobReport.h"

#include "foundation/install/CRingsInst.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/TextRoutines.h"
#include "model/CAnulexDoc.h"
#include "model/CCustomColSettingsInfo.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"

#include <QFileInfo>

namespace {

// Gives the first failure recorded for the layout, or null when its picture was drawn. The pointer
// leads into the vector and holds only until the vector changes.
const CPictureFailure* FindPictureFailure(const std::vector<CPictureFailure>& failures, int layoutIndex) {
    for (const CPictureFailure& f : failures)
        if (f.layoutIndex == layoutIndex)
            return &f;
    return nullptr;
}

// The -1 asks the writer for the header shading it was constructed with; any other number would
// override that choice for this table.
void WriteHeaderRow(CRtfWriter& writer, const ReportColumns& columns) {
    writer.WriteTableHeader(columns.captions, columns.alignments, columns.widths, -1);
}

ReportColumns TableColumns(const RtfColumnDef* table) {
    ReportColumns columns;
    columns.LoadFrom(table);
    return columns;
}

void WriteHeaderRow(CRtfWriter& writer, const RtfColumnDef* table) {
    WriteHeaderRow(writer, TableColumns(table));
}

// Keeps the index order, so name i in the list belongs to custom column i.
QStringList CustomNames(const CCustomColSettingsInfo& info) {
    QStringList names;
    for (int i = 0; i < info.GetCount(); ++i)
        names.push_back(info.GetColumnName(i));
    return names;
}

// Rings and discs share one entry list, so GetRingCount counts both and the kind must be asked of
// each entry. Stops at the first match.
bool HasEntryOfKind(const CAnulexDoc& doc, EPartKind kind) {
    for (int i = 0; i < doc.GetRingCount(); ++i) {
        if (doc.GetRingAt(i)->GetKind() == kind)
            return true;
    }
    return false;
}

} // namespace

CReportInputs CReportInputs::FromProgram(const CRingsInst& paths, const CCustomColSettingsInfo& partColumns,
                                         const CCustomColSettingsInfo& stockColumns,
                                         const CDrawSettings& settings,
                                         const std::optional<CPrinterPage>& printerPage) {
    // CJobReport keeps its inputs by reference, so the struct returned here must live at least as
    // long as the report that uses it.
    CReportInputs inputs;
    inputs.partCustomNames = CustomNames(partColumns);
    inputs.stockCustomNames = CustomNames(stockColumns);
    inputs.headerTemplatePath = paths.GetRtfHeaderPath();
    inputs.tempFolder = paths.GetTempFolder();
    inputs.drawSettings = settings;
    inputs.printerPage = printerPage;
    return inputs;
}

int CJobReport::WriteReportItem(CRtfWriter& writer, int code, bool pageBreak) const {
    int wrote = 0;
    // Code 3 and unknown codes fall to the default, leave `wrote` at 0 and so get no page break.
    switch (code) {
    case kReportProjectDetails:
        wrote = WriteRtfProjectDetails(writer);
        break;
    case kReportStockDetails:
        wrote = WriteRtfStockDetails(writer);
        break;
    case kReportRingsDetails:
        wrote = WriteRtfRingDetails(writer);
        break;
    case kReportDiscDetails:
        wrote = WriteRtfDiscDetails(writer);
        break;
    case kReportOptimizationSummary:
        wrote = WriteRtfOptimizationSummary(writer);
        break;
    case kReportStockUsed:
        wrote = WriteRtfStockUsed(writer);
        break;
    case kReportRingsNested:
        wrote = WriteRtfRingsNested(writer);
        break;
    case kReportDiscsNested:
        wrote = WriteRtfDiscsNested(writer);
        break;
    case kReportLayoutSummary:
        wrote = WriteRtfLayoutSummary(writer);
        break;
    case kReportEachLayout:
        wrote = WriteRtfEachLayout(writer);
        break;
    default:
        break;
    }
    // A part section without entries also returns 1, so its break is still asked for. The writer
    // only notes a break as pending: a ring section with a break, followed by an empty disc
    // section with a break, gives one new page, not two.
    if (wrote != 0 && pageBreak)
        writer.WritePageBreak();
    return wrote;
}

void CJobReport::WriteTitleRows(CRtfWriter& writer, const QStringList& labels,
                                const QStringList& values) const {
    WriteHeaderRow(writer, kTitleTableColumns);
    // Labels decide the number of rows. value(i) gives an empty cell where the values run short,
    // while values[i] would read outside the list; surplus values are not shown.
    for (qsizetype i = 0; i < labels.size(); ++i)
        writer.WriteTable({labels[i], values.value(i)});
    writer.WriteNormalParagraph();
}

// Labels and values are two parallel lists matched by position. A new field must go in at the same
// place in both, or every row after it shows the wrong value.
int CJobReport::WriteRtfProjectDetails(CRtfWriter& writer) const {
    const CSetting& s = m_doc.GetJob().GetSetting();
    QString path = m_doc.GetPathName();
    // Changes a local copy for display only: C:\jobs\a becomes C:/jobs/a in the report, and the
    // document's own path stays as it is.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    writer.WriteHeading3(QStringLiteral("Project Details"));
    WriteTitleRows(writer,
                   {QStringLiteral("File Name"), QStringLiteral("Project Name"), QStringLiteral("Job No."),
                    QStringLiteral("Customer Name"), QStringLiteral("Customer Id"), QStringLiteral("Remarks"),
                    QStringLiteral("Date"), QStringLiteral("Prepared By"), QStringLiteral("Checked By"),
                    QStringLiteral("Notes")},
                   {path, s.GetProject(), s.GetJobNo(), s.GetCustomer(), s.GetCustomerNo(), s.GetRemarks(),
                    s.GetDateText(), s.GetPreparedBy(), s.GetCheckedBy(), s.GetNotes()});
    return 1;
}

// Unlike the part tables, this one has no check for an empty list: a job without stock still gets
// the heading and the header row.
int CJobReport::WriteRtfStockDetails(CRtfWriter& writer) const {
    writer.WriteHeading3(QStringLiteral("Stock Details"));
    WriteHeaderRow(writer, GetStockTableColumns());
    for (int i = 0; i < m_doc.GetStockCount(); ++i)
        writer.WriteTable(GetStockReportRow(i));
    writer.WriteNormalParagraph();
    return 1;
}

int CJobReport::WritePartTable(CRtfWriter& writer, EPartKind kind, const QString& heading,
                               const ReportColumns& columns, PartRow row) const {
    // Checked before the heading goes out, so that a job with rings only shows no empty disc
    // table. The result is 1 all the same.
    if (!HasEntryOfKind(m_doc, kind))
        return 1;
    writer.WriteHeading3(heading);
    WriteHeaderRow(writer, columns);
    for (int i = 0; i < m_doc.GetRingCount(); ++i) {
        // The row method gets the index in the shared entry list, not the row number in this
        // table. With the entries ring, disc, ring, the ring table calls it with 0 and 2.
        if (m_doc.GetRingAt(i)->GetKind() == kind)
            writer.WriteTable((this->*row)(i));
    }
    writer.WriteNormalParagraph();
    return 1;
}

int CJobReport::WriteRtfRingDetails(CRtfWriter& writer) const {
    return WritePartTable(writer, EPartKind::Ring, QStringLiteral("Rings Details"), GetRingTableColumns(),
                          &CJobReport::GetRingReportRow);
}

int CJobReport::WriteRtfDiscDetails(CRtfWriter& writer) const {
    return WritePartTable(writer, EPartKind::Disc, QStringLiteral("Disc Details"), GetDiscTableColumns(),
                          &CJobReport::GetDiscReportRow);
}

// The two lists must stay in step here as well. Scrap is not stored but calculated as stock used
// less parts made: a stock area of 10 with 7.5 of parts gives 2.5. Areas come from the result,
// weights from the document. Any nesting mode other than kConcentric prints as "Allowed".
int CJobReport::WriteRtfOptimizationSummary(CRtfWriter& writer) const {
    const CSetting& s = m_doc.GetJob().GetSetting();
    const CResult& result = m_doc.GetJob().GetResult();
    writer.WriteHeading3(QStringLiteral("Summary Of Optimization"));
    WriteTitleRows(writer,
                   {QStringLiteral("Kerf"), QStringLiteral("Additional Allowance"),
                    QStringLiteral("Non Concentric Nesting"), QStringLiteral("Total Per. Utilization"),
                    QStringLiteral("Number Of Stocks Used"), QStringLiteral("Number Of Rings Required"),
                    QStringLiteral("Number Of Rings Made"), QStringLiteral("Total Stock Area Used"),
                    QStringLiteral("Total Ring Area Made"), QStringLiteral("Total Scrap Area"),
                    QStringLiteral("Total Stock Wt Used"), QStringLiteral("Total Rings Wt Made"),
                    QStringLiteral("Total Scrap Wt")},
                   {FormatLength(s.GetKerf()), FormatLength(s.GetAllowance()),
                    s.GetNestingMode() != CSetting::kConcentric ? QStringLiteral("Allowed")
                                                                : QStringLiteral("Not Allowed"),
                    FormatFixed(result.GetUtilization(), 0, 2), QString::number(result.GetSheetCount()),
                    QString::number(m_doc.GetRequiredPartCount()), QString::number(result.GetPartCount()),
                    FormatArea(result.GetStockArea()), FormatArea(result.GetPartArea()),
                    FormatArea(result.GetStockArea() - result.GetPartArea()),
                    FormatWeight(m_doc.GetUsedStockWeight()), FormatWeight(m_doc.GetNestedPartWeight()),
                    FormatWeight(m_doc.GetUsedStockWeight() - m_doc.GetNestedPartWeight())});
    return 1;
}

int CJobReport::WriteRtfStockUsed(CRtfWriter& writer) const {
    writer.WriteHeading3(QStringLiteral("Stock Used Details"));
    WriteHeaderRow(writer, GetStockUsedTableColumns());
    // The loop filters nothing: a stock that no layout used is passed on like the others.
    for (int i = 0; i < m_doc.GetStockCount(); ++i)
        writer.WriteTable(GetStockUsedReportRow(i));
    writer.WriteNormalParagraph();
    return 1;
}

// The nested tables have fixed columns, loaded from a static table, while the ring and disc detail
// tables get theirs from the job.
int CJobReport::WriteRtfRingsNested(CRtfWriter& writer) const {
    return WritePartTable(writer, EPartKind::Ring, QStringLiteral("Rings Nested Details"),
                          TableColumns(kRingsNestedTableColumns), &CJobReport::GetRingsNestedReportRow);
}

int CJobReport::WriteRtfDiscsNested(CRtfWriter& writer) const {
    return WritePartTable(writer, EPartKind::Disc, QStringLiteral("Discs Nested Details"),
                          TableColumns(kDiscsNestedTableColumns), &CJobReport::GetDiscsNestedReportRow);
}

int CJobReport::WriteRtfLayoutSummary(CRtfWriter& writer) const {
    writer.WriteHeading3(QStringLiteral("Layout Summary Details"));
    WriteHeaderRow(writer, kLayoutSummaryTableColumns);
    // Goes through all layouts, accepted or not, unlike the text and parts tables of
    // WriteRtfEachLayout.
    for (int i = 0; i < m_doc.GetJob().GetResult().GetLayoutCount(); ++i)
        writer.WriteTable(GetLayoutSummaryReportRow(i));
    writer.WriteNormalParagraph();
    return 1;
}

// Every layout gets its page, picture and heading; only an accepted one its
// text and parts table.
int CJobReport::WriteRtfEachLayout(CRtfWriter& writer) const {
    const CResult& result = m_doc.GetJob().GetResult();
    // Emptied first so that GetPictureFailures speaks of this run only and an old entry cannot
    // replace a good picture with a note.
    m_pictureFailures.clear();
    // All pictures are drawn before the first is embedded. Drawing and embedding must use the same
    // folder, since the path is built again from folder and index below.
    DrawLayoutPictures(result, m_inputs.drawSettings, m_inputs.tempFolder, &m_pictureFailures);
    const int count = result.GetLayoutCount();
    for (int i = 0; i < count; ++i) {
        const CLayout& layout = *result.GetLayoutAt(i);
        // Only a request: the picture or note that follows carries the break. If WritePicture
        // finds no file it leaves the request standing, and the heading takes it, so the layout
        // still starts on a new page.
        writer.WritePageBreak();
        const QString picture = MakeLayoutPicturePath(m_inputs.tempFolder, i);
        // The failure list decides, not the presence of a file: after a failed drawing, a file
        // already at that path is not embedded.
        if (const CPictureFailure* failure = FindPictureFailure(m_pictureFailures, i))
            writer.WritePictureNote(QStringLiteral("The picture %1 could not be written. %2")
                                        .arg(QFileInfo(picture).fileName(), failure->reason));
        else
            writer.WritePicture(picture, true);
        // Numbers count from 1, as in "Layout Details:  1  Of  3". Layouts that are not accepted
        // are counted too and keep their number.
        writer.WriteHeading3(QStringLiteral("Layout Details") + QStringLiteral(":") + QStringLiteral("  ") +
                             QString::number(i + 1) + QStringLiteral("  Of  ") + QString::number(count));
        if (!layout.IsAccepted())
            continue;
        ReportColumns title;
        title.LoadFrom(kLayoutTitleTableColumns);
        // The description goes in as the caption of the first column, so it prints as a header row
        // of a table without body rows. The title table therefore needs at least one column. Only
        // the local copy is changed.
        title.captions[0] = GetLayoutReportRows(layout);
        WriteHeaderRow(writer, title);
        // Sends the title table out before the parts table begins.
        writer.WriteNormalParagraph();
        WriteLayoutPartsTable(writer, layout);
    }
    // Returns to the normal font also when the last layout was not accepted and ended with its
    // heading.
    writer.WriteNormalParagraph();
    return 1;
}

void CJobReport::WriteLayoutPartsTable(CRtfWriter& writer, const CLayout& layout) const {
    writer.WriteHeading3(QStringLiteral("Rings Details In Layout"));
    WriteHeaderRow(writer, kLayoutPartsTableColumns);
    // Asks for one count per part entry, so the vector can be indexed with the same i as the
    // document's entries.
    const std::vector<std::int64_t> counts =
        layout.GetPartCountsPerEntry(static_cast<std::size_t>(m_doc.GetRingCount()));
    for (int i = 0; i < m_doc.GetRingCount(); ++i) {
        const std::int64_t perPlate = counts[static_cast<std::size_t>(i)];
        // Entries that are not on this layout get no row. There is no test of the kind, so discs
        // on the layout are listed along with rings.
        if (perPlate <= 0)
            continue;
        const CRing& ring = *m_doc.GetRingAt(i);
        // The third cell is the total over all cuts: 3 pieces per plate and 4 times to cut give
        // 12, multiplied in 64 bits.
        writer.WriteTable({ring.GetName(), QString::number(perPlate),
                           QString::number(perPlate * layout.GetTimesToCut()), ring.GetRemarks()});
    }
    writer.WriteNormalParagraph();
}

// The report object lives for this one call, and its picture failures go with it. A caller that
// needs them must create a CJobReport and ask it afterwards.
int WriteReportItem(CRtfWriter& writer, const CAnulexDoc& doc, int code, bool pageBreak,
                    const CReportInputs& inputs) {
    return CJobReport(doc, inputs).WriteReportItem(writer, code, pageBreak);
}
