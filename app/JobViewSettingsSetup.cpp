/*
 * Gives the job view access to the application's settings records through callbacks, or does
 * nothing in a build without that view.
 */
#include "app/JobViewSettingsSetup.h"

#include "app/CAnulexApp.h"

#if defined(ANULEX_HAVE_JOB_VIEW) && __has_include("app/pages/JobViewSettings.h")
#include "app/pages/JobViewSettings.h"
#define ANULEX_JOB_VIEW_SETTINGS 1
#endif

void InstallJobViewSettings(CAnulexApp& app) {
#ifdef ANULEX_JOB_VIEW_SETTINGS
    CJobViewSettings settings;
    // The callbacks hold the application by reference and return its own records, not copies, so
    // they must be removed before it is destroyed.
    settings.drawSettings = [&app]() -> CDrawSettings& { return app.GetDrawSettings(); };
    settings.dxfSettings = [&app]() -> CDxfSettings& { return app.GetDxfSettings(); };
    settings.reportItems = [&app]() -> const COutputItems& { return app.GetReportItems(); };
    SetJobViewSettings(std::move(settings));
#else
    (void)app;
#endif
}

void RemoveJobViewSettings() {
#ifdef ANULEX_JOB_VIEW_SETTINGS
    SetJobViewSettings(CJobViewSettings());
#endif
}
