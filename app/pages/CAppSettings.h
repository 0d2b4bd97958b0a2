#pragma once

#include "foundation/install/CRingsInst.h"
#include "foundation/units/UnitSystem.h"
#include "model/CCustomColSettingsInfo.h"
#include "output/drawing/CDrawSettings.h"
#include "output/dxf/CDxfSettings.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/DefaultPrinter.h"

#include <optional>

// The settings the program works with for the whole run: how layouts are
// drawn, the DXF item table, the report items, the custom column names of the
// part and stock tables, the data folders and files, the unit system and the
// printer page the reports are laid out for. The application owns the one
// the program uses; each job view is given it by the frame that makes it and
// hands it to its sheet and pages. A default-made one holds the defaults,
// no data paths and no printer.
struct CAppSettings {
    CDrawSettings draw;
    CDxfSettings dxf;
    CRingsOutputItems reportItems;
    CCustomColSettingsInfo partColumns{QStringLiteral("Ring")};
    CCustomColSettingsInfo stockColumns{QStringLiteral("Stock")};
    CRingsInst paths;
    CUnitSettings units;
    PrinterPageSource printerPage;

    // Reads the records the profile keeps: the drawing and DXF settings, the
    // report items and the custom column names (not the unit system, which
    // `units` reads and applies).
    void Load();
    // The page of the run's printer; none without a printer.
    std::optional<CPrinterPage> PrinterPage() const;
};
