#pragma once

#include "output/report/COutputItems.h"

// Section codes of the job report. Code 3 names no section.
enum ReportItemCode : int {
    kReportProjectDetails = 0,
    kReportStockDetails = 1,
    kReportRingsDetails = 2,
    kReportDiscDetails = 4,
    kReportOptimizationSummary = 5,
    kReportStockUsed = 6,
    kReportRingsNested = 7,
    kReportDiscsNested = 8,
    kReportLayoutSummary = 9,
    kReportEachLayout = 10,
};

// The program's ten report sections, all shown, none followed by a page break.
class CRingsOutputItems : public COutputItems {
public:
    CRingsOutputItems() = default;
    ~CRingsOutputItems() override = default;

    void AddItems() override;
};
