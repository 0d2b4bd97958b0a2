#pragma once

#include <QString>

// What a process-wide slot without a sound default does when it is asked for
// its service and none was installed: the program was put together without
// it, and saying nothing would hide that. Test binaries and builds with
// assertions stop here, naming the service. A release build shows one entry
// in the error log (once per service and run) and the caller goes on without
// the service.
void ReportMissingService(const QString& service);

// Whether a report stops the program, whatever the build; returns the setting
// it replaces. Each test binary makes reports fatal before its first test.
bool SetMissingServicesFatal(bool fatal);
