#pragma once

#include "output/drawing/CDrawContext.h"

#include <QString>
#include <vector>

// The tip of one placed part: its square in device pixels and its text.
struct CInfoTipData {
    CDcRect rect;
    QString text;
};

using CInfoTipArray = std::vector<CInfoTipData>;
