#pragma once

#include <functional>

class CAnulexDoc;
class CLayout;
class QWidget;

// The job commands whose settings the application owns (report items, DXF
// item table, unit settings). The application installs them at start-up; a
// command without one does nothing.
struct CJobViewHooks {
    std::function<void(CAnulexDoc&)> showRtfOutput;
    std::function<void(CAnulexDoc&)> exportDxfFiles;
    std::function<void()> editUnitSettings;
    std::function<void()> dxfSettings;
    // "Multiple Layouts On Single Page..." (needs the drawing settings).
    std::function<void(CAnulexDoc&)> multiLayoutsPage;
    // The Details page's layout window: made once per page, then told which
    // layout to draw (null: none).
    std::function<QWidget*(QWidget* parent)> makeLayoutWindow;
    std::function<void(QWidget* window, const CLayout* layout)> showLayoutInWindow;
};

CJobViewHooks& JobViewHooks();
