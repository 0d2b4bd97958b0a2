#pragma once

#include "model/CRing.h"
#include "output/drawing/CDrawSettings.h"
#include "output/report/DefaultPrinter.h"
#include "output/report/LayoutPictures.h"
#include "output/report/ReportColumns.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CAnulexDoc;
class CCustomColSettingsInfo;
class CRingsInst;
class CLayout;
class COutputItems;
class CRtfWriter;

// What the job report takes from outside the job: the custom column names of
// the part and stock tables, where the header template and the layout
// pictures are, how layouts are drawn and the printer page the report is
// laid out for (none: the default page).
struct CReportInputs {
    QStringList partCustomNames;
    QStringList stockCustomNames;
    QString headerTemplatePath;
    QString tempFolder;
    CDrawSettings drawSettings;
    std::optional<CPrinterPage> printerPage;

    // The header template and "Temp" folder of `paths` with the given
    // tables' names, drawing settings and printer page.
    static CReportInputs FromProgram(const CRingsInst& paths, const CCustomColSettingsInfo& partColumns,
                                     const CCustomColSettingsInfo& stockColumns,
                                     const CDrawSettings& settings,
                                     const std::optional<CPrinterPage>& printerPage);
};

// The sections of the job report, each written from the document through a
// CRtfWriter: a heading 3, a table whose columns may depend on the job, one
// row per record and a plain paragraph. Every section returns 1, also when it
// writes nothing.
class CJobReport {
public:
    CJobReport(const CAnulexDoc& doc, const CReportInputs& inputs) : m_doc(doc), m_inputs(inputs) {}

    // The section of `code` and, when it wrote and `pageBreak` is set, a page
    // break. A code without a section writes nothing and returns 0.
    int WriteReportItem(CRtfWriter& writer, int code, bool pageBreak) const;
    // The layout pictures the last "Each Layout Details" could not write; the
    // report holds a paragraph saying so in the place of each.
    const std::vector<CPictureFailure>& GetPictureFailures() const { return m_pictureFailures; }

    int WriteRtfProjectDetails(CRtfWriter& writer) const;
    int WriteRtfStockDetails(CRtfWriter& writer) const;
    int WriteRtfRingDetails(CRtfWriter& writer) const;
    int WriteRtfDiscDetails(CRtfWriter& writer) const;
    int WriteRtfOptimizationSummary(CRtfWriter& writer) const;
    int WriteRtfStockUsed(CRtfWriter& writer) const;
    int WriteRtfRingsNested(CRtfWriter& writer) const;
    int WriteRtfDiscsNested(CRtfWriter& writer) const;
    int WriteRtfLayoutSummary(CRtfWriter& writer) const;
    int WriteRtfEachLayout(CRtfWriter& writer) const;
    void WriteLayoutPartsTable(CRtfWriter& writer, const CLayout& layout) const;

    // Columns of the job-dependent tables.
    ReportColumns GetStockTableColumns() const;
    ReportColumns GetRingTableColumns() const;
    ReportColumns GetDiscTableColumns() const;
    ReportColumns GetStockUsedTableColumns() const;

    // The cells of one record (index into the plates, the part entries or the
    // layouts), in column order.
    QStringList GetStockReportRow(int index) const;
    QStringList GetRingReportRow(int index) const;
    QStringList GetDiscReportRow(int index) const;
    QStringList GetStockUsedReportRow(int index) const;
    QStringList GetRingsNestedReportRow(int index) const;
    QStringList GetDiscsNestedReportRow(int index) const;
    QStringList GetLayoutSummaryReportRow(int index) const;

    // The one-line description of a layout: plate, times to cut, utilisation,
    // the cost when the job has the stock-cost flag, the parts cut.
    QString GetLayoutReportRows(const CLayout& layout) const;

private:
    // The part entries of `kind` as one table: nothing without such entries,
    // else `heading`, the header row and one `row` per entry.
    using PartRow = QStringList (CJobReport::*)(int index) const;
    int WritePartTable(CRtfWriter& writer, EPartKind kind, const QString& heading,
                       const ReportColumns& columns, PartRow row) const;
    void WriteTitleRows(CRtfWriter& writer, const QStringList& labels, const QStringList& values) const;
    ExtraColumnsChoice ChoiceFor(const QStringList& customNames, int marginMode) const;
    QStringList PartCells(int index, bool withInner) const;
    QStringList NestedCells(int index, bool withInner) const;

    const CAnulexDoc& m_doc;
    const CReportInputs& m_inputs;
    mutable std::vector<CPictureFailure> m_pictureFailures;
};

// The report next to the job file: its absolute path without the extension,
// then ".rtf".
QString JobReportPath(const QString& jobPath);

// CJobReport(doc, inputs).WriteReportItem(writer, code, pageBreak).
int WriteReportItem(CRtfWriter& writer, const CAnulexDoc& doc, int code, bool pageBreak,
                    const CReportInputs& inputs);

// Writes the job report of a saved job with results (every shown item in list
// order, no page break after the list's last item; table headers shaded as
// the list's shade switch says) and opens or prints it.
// Unsaved job, no result or a report file that cannot be written: the
// message, and no file replaced. Returns whether the report was written.
bool ShowRtfOutput(const CAnulexDoc& doc, const COutputItems& items, const CReportInputs& inputs);
