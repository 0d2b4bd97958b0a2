#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/controls/ResourceStrings.h"
#include "foundation/install/CErrorReportDisplay.h"
#include "foundation/util/CUiServices.h"

#include <QStringList>
#include <memory>

class CAnulexApp;
class CsInventory;

// The one place the program is composed. What the layers below need is
// handed to them as they are made; what must stay process-wide is installed
// here only (the UI services, the error-log display, the string table, the
// dialogs' help route and, once the data folders are checked, the inventory),
// each through its Install function, and taken back in reverse when the
// context goes. main() makes one; the shell tests' fixture makes one per
// started application.
class CAppContext {
public:
    // `ui` and `errorDisplay` become the process-wide ones; null keeps what
    // is installed (the tests' recording fake answers then).
    CAppContext(std::unique_ptr<CUiServices> ui, std::unique_ptr<CErrorReportDisplay> errorDisplay);
    ~CAppContext();
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    CAnulexApp& App() { return *m_app; }

    // Start-up with `arguments` (without the program name), the message loop
    // and shut-down; returns the exit code.
    int Run(const QStringList& arguments);

    // The application's start-up opens the inventory on `folder` here, and
    // its shut-down closes it; closing twice does nothing.
    void OpenInventory(const QString& folder);
    void CloseInventory();

private:
    std::unique_ptr<CUiServices> m_previousUi;
    std::unique_ptr<CErrorReportDisplay> m_previousErrorDisplay;
    bool m_ownsUi = false;
    bool m_ownsErrorDisplay = false;
    StringTableLookup m_previousStrings;
    HelpRoute m_previousHelpRoute;
    std::unique_ptr<CsInventory> m_previousInventory;
    bool m_ownsInventory = false;
    std::unique_ptr<CAnulexApp> m_app;
};
