#pragma once

#include "foundation/install/CErrorReportDisplay.h"
#include "foundation/util/CUiServices.h"

#include <QStringList>
#include <memory>

class CAnulexApp;

// The one place the program is composed: the services and lookups the layers
// below reach through their hooks (UI services, error-log display, string
// table, grid control factory, the job view's settings and custom columns,
// the active job, material densities, the splash window's hide handler, the
// default printer's page) are installed here, with the
// application object they refer to, and taken back in reverse when the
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

private:
    void InstallAppLookups();
    void RemoveAppLookups();

    std::unique_ptr<CUiServices> m_previousUi;
    std::unique_ptr<CErrorReportDisplay> m_previousErrorDisplay;
    bool m_ownsUi = false;
    bool m_ownsErrorDisplay = false;
    std::unique_ptr<CAnulexApp> m_app;
};
