#pragma once

#include "app/pages/CPartPage.h"

// Page 1 of the sheet: the job's disc entries.
class CDiscPage : public CPartPage {
    Q_OBJECT
public:
    CDiscPage(CSSheet& sheet, const CCustomColSettingsInfo& customColumns)
        : CPartPage(sheet, EPartKind::Disc, customColumns) {}
};
