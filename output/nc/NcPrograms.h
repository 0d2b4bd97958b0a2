#pragma once

#include "output/nc/NcCutTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

// What became of one run of the NC programs.
struct CNcProgramsOutcome {
    QStringList written; // full paths, in layout order
    QStringList failed;  // programs that could not be created or written
    QStringList reasons; // why each of `failed` failed, in the same order
};

// One ".PGM" program per accepted layout, named after the job file and the
// layout's position in the result (rejected layouts keep their number and get
// no file). Existing programs are replaced.
CNcProgramsOutcome WriteNcPrograms(const std::vector<CNcLayout>& layouts,
                                   const std::vector<CNcPartEntry>& entries, const QString& jobPath);

// The message for programs that could not be written: per file a line
// naming it and a line with the reason; empty when every program was written.
QString NcFailureMessage(const CNcProgramsOutcome& outcome);
