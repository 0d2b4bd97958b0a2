#pragma once

#include <functional>

class CAnulexDoc;

// The job of the main window's active job window, as the application knows
// it; null when no job window is open or nothing was installed.
using ActiveJobLookup = std::function<CAnulexDoc*()>;
void SetActiveJobLookup(ActiveJobLookup lookup);
CAnulexDoc* ActiveJobDocument();
