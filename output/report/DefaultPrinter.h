#pragma once

#include <QRect>
#include <functional>
#include <optional>

// The page of the printer that the program treats as its default: the full
// sheet and the printable area in device pixels at the given resolution.
struct CPrinterPage {
    QRect full;
    QRect paint;
    int dpi = 0;
};

// Where the default printer's page comes from. The application points this at
// the printer it holds for the run (the one Print Setup changes); while none is
// set it is the system's default printer, and none when there is no printer.
using PrinterPageSource = std::function<std::optional<CPrinterPage>()>;

// Replaces the source and hands back the one it replaces (empty: the system's
// default printer).
PrinterPageSource SetDefaultPrinterPageSource(PrinterPageSource source);
// The default printer's page, or none without a printer.
std::optional<CPrinterPage> GetDefaultPrinterPage();
// The system's default printer's page, or none when no printer is installed.
std::optional<CPrinterPage> GetSystemPrinterPage();
