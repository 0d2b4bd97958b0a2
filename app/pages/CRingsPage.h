#pragma once

#include "app/pages/CPartPage.h"

// Page 2 of the sheet: the job's ring entries.
class CRingsPage : public CPartPage {
    Q_OBJECT
public:
    CRingsPage(CSSheet& sheet, const CCustomColSettingsInfo& customColumns)
        : CPartPage(sheet, EPartKind::Ring, customColumns) {}
};
