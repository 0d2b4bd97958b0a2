#pragma once

#include "output/nc/NcCutTypes.h"
#include "output/nc/NcPrograms.h"

#include <vector>

class CJobData;

// The cut data of a job as the NC programs read it: the diameters of every
// part entry and every layout of the result with its placed parts.
std::vector<CNcPartEntry> NcPartEntries(const CJobData& job);
std::vector<CNcLayout> NcLayouts(const CJobData& job);

// One program per accepted layout of the job's result, next to the job file.
CNcProgramsOutcome WriteNcPrograms(const CJobData& job, const QString& jobPath);

// The NC command: writes the programs and, when some could not be written,
// says which. Returns the number of programs written.
int RunNcPrograms(const CJobData& job, const QString& jobPath);
