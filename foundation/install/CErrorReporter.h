#pragma once

#include "foundation/install/CErrorReporterBase.h"

// The reporter whose Report shows the collected entries in the error-log list
// (through the installed CErrorReportDisplay) whenever any entry counts.
class CErrorReporter : public CErrorReporterBase {
public:
    void Report(const QString& caption, const QString& text) override;
};
