#pragma once

#include "output/drawing/CDrawContext.h"

#include <QString>
#include <cstddef>
#include <vector>

// The tip of one placed part: its square in device pixels and its text.
struct CInfoTipData {
    CDcRect rect;
    QString text;
};

using CInfoTipArray = std::vector<CInfoTipData>;

class CRing;

// A tip before its text: the part's square in device pixels and what the
// text is made of (the part entry and the centre), so that the text is only
// built for the part the mouse rests on.
struct CPartTipSource {
    CDcRect rect;
    const CRing* ring = nullptr;
    double cx = 0.0;
    double cy = 0.0;
    // The part's place among all the layout's parts in drawing order
    // (holders before the parts in their holes), whether drawn or not.
    std::size_t order = 0;
};

using CPartTipSources = std::vector<CPartTipSource>;
