#pragma once

#include "output/report/CRtfWriter.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// A report table's columns: captions, alignment letters and relative widths.
struct ReportColumns {
    QStringList captions;
    std::vector<char> alignments;
    std::vector<std::uint16_t> widths;

    int Count() const { return static_cast<int>(captions.size()); }
    void Append(const QString& caption, char alignment, int width);
    // Takes the last column off and hands it back.
    void TakeLast(QString& caption, char& alignment, int& width);
    void LoadFrom(const RtfColumnDef* table);
};

// The report's static tables, widths in percent of the page width.
extern const RtfColumnDef kTitleTableColumns[];
extern const RtfColumnDef kStockTableColumns[];
extern const RtfColumnDef kRingTableColumns[];
extern const RtfColumnDef kDiscTableColumns[];
extern const RtfColumnDef kStockUsedTableColumns[];
extern const RtfColumnDef kRingsNestedTableColumns[];
extern const RtfColumnDef kDiscsNestedTableColumns[];
extern const RtfColumnDef kLayoutSummaryTableColumns[];
extern const RtfColumnDef kLayoutTitleTableColumns[];
extern const RtfColumnDef kLayoutPartsTableColumns[];

// How a job widens the stock and part tables.
struct ExtraColumnsChoice {
    bool materialPerStock = false;
    int marginMode = 0; // 1: one "Margin" column, 4: "Lm", "Rm", "Tm", "Bm"
    QStringList customNames;
};

// Stock and stock-used tables: "Mat." and "Thk" before a narrower "Remarks"
// when each plate carries its material, then the margin columns (margin
// mode from the choice; pass 0 for none) and one column per custom name, each
// half the last column's width.
void AddStockExtraColumns(ReportColumns& columns, const ExtraColumnsChoice& choice);
// Part tables: "Remarks" taken off, "Mat." and "Thk" when each plate carries
// its material, the custom columns sharing the remarks width, then "Remarks"
// back last, 13 narrower.
void AddPartExtraColumns(ReportColumns& columns, const ExtraColumnsChoice& choice);
// A custom column's heading: the name, a tab and two blanks.
QString CustomColumnCaption(const QString& name);
