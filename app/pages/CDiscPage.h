#pragma once

#include "app/pages/CPartPage.h"

// Page 1 of the sheet: the job's disc entries.
class CDiscPage : public CPartPage {
    Q_OBJECT
public:
    explicit CDiscPage(CSSheet& sheet) : CPartPage(sheet, EPartKind::Disc) {}
};
