#pragma once

#include "output/report/DefaultPrinter.h"

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// The printer of the run: the system's default printer until the user picks
// a printer, paper or orientation with Print Setup, and then that choice until
// the program ends. The job window prints through it; the application context
// makes its page the default printer's page that the report takes its size from.
class CPrintSetup {
public:
    CPrintSetup();
    ~CPrintSetup();
    CPrintSetup(const CPrintSetup&) = delete;
    CPrintSetup& operator=(const CPrintSetup&) = delete;

    // Made on first use from the system's default printer (a PDF file when
    // no printer is installed).
    QPrinter& Printer();
    // Before printing without the print dialog: with a printer installed (or
    // chosen) it is used as it is; without one the pages go to a PDF file the
    // user names, offered as `suggestedPdf`. False when the user named none.
    bool PrepareDirectPrint(const QString& suggestedPdf);
    // The page setup dialog over the printer; true when the user chose OK.
    bool RunPageSetup(QWidget* parent);
    // The printer's page: none while no printer is installed and the user has
    // not chosen a page either.
    std::optional<CPrinterPage> Page();

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_chosen = false;
};
