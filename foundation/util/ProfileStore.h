#pragma once

#include "foundation/util/CCheckedFile.h"

#include <QString>
#include <QVariant>

// Sets one value in the settings file at `path` (the INI form QSettings
// reads) and puts the file on disk through the checked writer.
//
// QSettings writes its file through QSaveFile and would, on a full disk,
// replace the whole profile with a short or empty one and call it success.
// So the change is made by QSettings on a copy in a temporary folder, the
// copy is read back to prove that it holds every value, and only then does
// it replace the profile. The file is locked for the change as QSettings
// locks it (path + ".lock"), so another program writing the profile waits.
CWriteResult StoreProfileValue(const QString& path, const QString& section, const QString& entry,
                               const QVariant& value);
