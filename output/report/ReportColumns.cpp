/*
 * Holds the report's fixed table layouts and widens the stock and part tables to suit a job. A
 * table starts as a static array, LoadFrom spreads it over three parallel lists, and the two Add
 * functions then extend it at its right end. Both work from the last column present, so a table
 * has to be loaded before them, and a second call would start from columns the first one added.
 */
#include "output/report/ReportColumns.h"

#include <algorithm>

// clang-format off
const RtfColumnDef kTitleTableColumns[] = {
    {"Title", 50, 'l'}, {"Description", 50, 'l'}, {nullptr, 0, 0}};
// The row with the null caption closes each table. The header declares the arrays without a size,
// so that row is the only end mark the loader is given.
const RtfColumnDef kStockTableColumns[] = {
    {"ID", 10, 'l'}, {"Length", 8, 'r'}, {"Width", 8, 'r'}, {"Qty", 6, 'r'}, {"Area", 9, 'r'},
    {"Wt", 9, 'r'}, {"Remarks", 20, 'l'}, {nullptr, 0, 0}};
const RtfColumnDef kRingTableColumns[] = {
    {"Name", 10, 'l'}, {"OD", 9, 'r'}, {"ID", 9, 'r'}, {"Qty", 7, 'r'}, {"Area", 9, 'r'},
    {"Wt", 10, 'r'}, {"Remarks", 44, 'l'}, {nullptr, 0, 0}};
const RtfColumnDef kDiscTableColumns[] = {
    {"Name", 10, 'l'}, {"OD", 10, 'r'}, {"Qty", 7, 'r'}, {"Area", 9, 'r'}, {"Wt", 10, 'r'},
    {"Remarks", 54, 'l'}, {nullptr, 0, 0}};
const RtfColumnDef kStockUsedTableColumns[] = {
    {"ID", 15, 'l'}, {"Length", 10, 'r'}, {"Width", 10, 'r'}, {"Qty", 7, 'r'}, {"Used Qty", 15, 'r'},
    {"Remarks", 33, 'l'}, {nullptr, 0, 0}};
const RtfColumnDef kRingsNestedTableColumns[] = {
    {"Name", 15, 'l'}, {"OD", 10, 'r'}, {"ID", 10, 'r'}, {"Nested  (Req. Qty)", 15, 'r'},
    {"Area", 12, 'r'}, {"Wt", 13, 'r'}, {"Remarks", 25, 'l'}, {nullptr, 0, 0}};
const RtfColumnDef kDiscsNestedTableColumns[] = {
    {"Name", 15, 'l'}, {"OD", 15, 'r'}, {"Nested  (Req. Qty)", 15, 'r'}, {"Area", 15, 'r'},
    {"Wt", 15, 'r'}, {"Remarks", 25, 'l'}, {nullptr, 0, 0}};
const RtfColumnDef kLayoutSummaryTableColumns[] = {
    {"L. No", 10, 'l'}, {"Stock Name", 18, 'l'}, {"Qty", 10, 'r'}, {"Util %", 10, 'r'},
    {"Total No. Rings cut", 15, 'r'}, {"Confirm", 30, 'r'}, {nullptr, 0, 0}};
// Its caption is replaced by the layout's text before use.
const RtfColumnDef kLayoutTitleTableColumns[] = {{"\"  \"", 100, 'l'}, {nullptr, 0, 0}};
const RtfColumnDef kLayoutPartsTableColumns[] = {
    {"Ring Name", 30, 'l'}, {"No Per Layout", 25, 'r'}, {"Total", 15, 'r'}, {"Remarks", 40, 'l'},
    {nullptr, 0, 0}};
// clang-format on

namespace {

constexpr int kMaterialWidth = 8;
constexpr int kThicknessWidth = 5;

// Widths are 16-bit in the writer; a narrowed column never goes below 0.
std::uint16_t ToWidth(int width) {
    // Taking 13 from a column of 10 gives -3, which would wrap round to 65533 without the clamp.
    return static_cast<std::uint16_t>(std::clamp(width, 0, 0xFFFF));
}

void AddMaterialColumns(ReportColumns& columns) {
    columns.Append(QStringLiteral("Mat."), 'l', kMaterialWidth);
    columns.Append(QStringLiteral("Thk"), 'r', kThicknessWidth);
}

} // namespace

// The three lists must keep the same length, because Count() looks at the captions alone.
void ReportColumns::Append(const QString& caption, char alignment, int width) {
    captions.push_back(caption);
    alignments.push_back(alignment);
    widths.push_back(ToWidth(width));
}

// Needs at least one column: taking from empty lists is undefined.
void ReportColumns::TakeLast(QString& caption, char& alignment, int& width) {
    caption = captions.takeLast();
    alignment = alignments.back();
    width = widths.back();
    alignments.pop_back();
    widths.pop_back();
}

void ReportColumns::LoadFrom(const RtfColumnDef* table) {
    LoadRtfColumns(table, captions, alignments, widths);
}

QString CustomColumnCaption(const QString& name) {
    return name + QStringLiteral("\t  ");
}

void AddStockExtraColumns(ReportColumns& columns, const ExtraColumnsChoice& choice) {
    if (choice.materialPerStock) {
        QString caption;
        char alignment = 'l';
        int width = 0;
        // "Remarks" comes off so that the two new columns can stand before it. In the stock table
        // its 20 becomes 8, 5 and 7, so the total stays the same.
        columns.TakeLast(caption, alignment, width);
        AddMaterialColumns(columns);
        columns.Append(caption, 'l', width - kMaterialWidth - kThicknessWidth);
    }
    // Measured after the material split and before anything is added, so the new columns all get
    // one width: 20 / 2 = 10 in the plain stock table, 7 / 2 = 3 with material columns.
    const int half = columns.widths.back() / 2;
    if (choice.marginMode == 1) {
        columns.Append(QStringLiteral("Margin"), 'r', half);
    } else if (choice.marginMode == 4) {
        for (const char* caption : {"Lm", "Rm", "Tm", "Bm"})
            columns.Append(QString::fromLatin1(caption), 'r', half);
    }
    for (const QString& name : choice.customNames)
        columns.Append(CustomColumnCaption(name), 'l', half);
}

void AddPartExtraColumns(ReportColumns& columns, const ExtraColumnsChoice& choice) {
    QString caption;
    char alignment = 'l';
    int width = 0;
    columns.TakeLast(caption, alignment, width);
    if (choice.materialPerStock)
        AddMaterialColumns(columns);
    // The extra 1 counts "Remarks" itself: with a width of 54 and two names each custom column
    // gets 54 / 3 = 18.
    const int share = width / (static_cast<int>(choice.customNames.size()) + 1);
    for (const QString& name : choice.customNames)
        columns.Append(CustomColumnCaption(name), alignment, share);
    columns.Append(caption, 'l', width - kMaterialWidth - kThicknessWidth);
}
