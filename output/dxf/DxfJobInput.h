#pragma once

#include "output/dxf/DxfLayoutInput.h"

class CJobData;

// What the DXF export reads of a job: its part entries, the plate and the
// placed parts of every layout of the result, and whether each plate carries
// its own material. `inchUnit`: the job's lengths are shown in inches.
CDxfJob DxfJobFromModel(const CJobData& job, const QString& jobPath, bool inchUnit);
