#pragma once

#include <functional>

class CAnulexDoc;

// The job commands whose settings the application owns (report items, DXF
// item table, unit settings). The application installs them at start-up; a
// command without one does nothing.
struct CJobViewHooks {
    std::function<void(CAnulexDoc&)> showRtfOutput;
    std::function<void(CAnulexDoc&)> exportDxfFiles;
    std::function<void()> editUnitSettings;
    std::function<void()> dxfSettings;
    // The material selection of the Stock page: non-zero when the job's
    // default material, thickness or per-plate switch changed.
    std::function<int(CAnulexDoc&)> selectDefaultMaterial;
    // The stock margin dialog: true (OK) with the chosen margin mode.
    std::function<bool(int& marginMode)> chooseMarginMode;
};

CJobViewHooks& JobViewHooks();
