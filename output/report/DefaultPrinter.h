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

// Where the default printer's page comes from: the printer the application
// holds for the run (the one Print Setup changes); none when there is no
// printer.
using PrinterPageSource = std::function<std::optional<CPrinterPage>()>;
