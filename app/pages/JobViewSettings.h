#pragma once

#include <functional>

class CDrawSettings;
class CDxfSettings;
class COutputItems;

// The settings records the job commands read, owned by the application: the
// drawing settings, the DXF item table and the report items. The application
// hands them over at start-up; until it does, the view uses records of its
// own read from the profile.
struct CJobViewSettings {
    std::function<CDrawSettings&()> drawSettings;
    std::function<CDxfSettings&()> dxfSettings;
    std::function<const COutputItems&()> reportItems;
};

void SetJobViewSettings(CJobViewSettings settings);
CDrawSettings& JobDrawSettings();
CDxfSettings& JobDxfSettings();
const COutputItems& JobReportItems();
