/*
 * Adds the program version to a page address and has the desktop open it: version 512 ends in
 * "?anulexver=512".
 */
#include "app/WebLinks.h"

#include "foundation/controls/ResourceStrings.h"
#include "foundation/util/CUiServices.h"

QString BuildWebLink(const QString& address, int programVersion) {
    return address.trimmed() + QStringLiteral("?anulexver=%1").arg(programVersion);
}

void OpenWebPage(int stringId, int programVersion) {
    UiServices().OpenWithDesktop(BuildWebLink(LoadResString(stringId), programVersion));
}
