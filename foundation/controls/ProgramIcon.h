#pragma once

#include <QIcon>

// The program's icon (icon resource 6025) for the title bars of its dialogs
// and windows; the application's icon when that resource is not compiled in.
QIcon ProgramIcon();
