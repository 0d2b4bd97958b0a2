/*
 * Hands out the drawing, DXF and report settings, from the installed provider if there is one,
 * else from a copy loaded here.
 */
#include "app/pages/JobViewSettings.h"

#include "output/drawing/CDrawSettings.h"
#include "output/dxf/CDxfSettings.h"
#include "output/report/CRingsOutputItems.h"

namespace {
CJobViewSettings& Installed() {
    static CJobViewSettings settings;
    return settings;
}
} // namespace

void SetJobViewSettings(CJobViewSettings settings) {
    Installed() = std::move(settings);
}

CDrawSettings& JobDrawSettings() {
    // Asked on every call, so a provider installed later takes over from then on.
    if (Installed().drawSettings)
        return Installed().drawSettings();
    // Loaded once, on the first call without a provider; later calls return the same object,
    // changes included.
    static CDrawSettings own = [] {
        CDrawSettings s;
        LoadDrawSettings(s);
        return s;
    }();
    return own;
}

CDxfSettings& JobDxfSettings() {
    if (Installed().dxfSettings)
        return Installed().dxfSettings();
    static CDxfSettings own = [] {
        CDxfSettings s;
        s.Load();
        return s;
    }();
    return own;
}

const COutputItems& JobReportItems() {
    if (Installed().reportItems)
        return Installed().reportItems();
    static CRingsOutputItems own = [] {
        CRingsOutputItems items;
        items.LoadFromProfile();
        return items;
    }();
    return own;
}
