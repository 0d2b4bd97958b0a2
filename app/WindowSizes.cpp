/*
 * Keeps the main window's rectangle in the profile: one function reads the four numbers and
 * replaces those outside the limits below, the other writes them back under the same entry names.
 */
#include "app/WindowSizes.h"

#include "foundation/util/Profile.h"

namespace {
constexpr int kMaxEdge = 1024;
constexpr int kMinExtent = 200;
constexpr int kDefaultWidth = 975;
constexpr int kDefaultHeight = 700;

int ReadSize(const char* entry, int defaultValue) {
    return GetProfileInt(kWindowSizesSection, entry, defaultValue);
}
} // namespace

QRect ReadMainWindowRect() {
    int x = ReadSize("X", 0);
    int y = ReadSize("Y", 0);
    int cx = ReadSize("CX", kDefaultWidth);
    int cy = ReadSize("CY", kDefaultHeight);
    if (x > kMaxEdge)
        x = 0;
    if (y > kMaxEdge)
        y = 0;
    if (cx < kMinExtent)
        cx = kDefaultWidth;
    if (cy < kMinExtent)
        cy = kDefaultHeight;
    return QRect(x, y, cx, cy);
}

bool WriteMainWindowRect(const QRect& rect) {
    bool ok = WriteProfileInt(kWindowSizesSection, "X", rect.left());
    // The write stands before "&& ok", so an earlier failure does not keep this entry from being
    // written.
    ok = WriteProfileInt(kWindowSizesSection, "Y", rect.top()) && ok;
    ok = WriteProfileInt(kWindowSizesSection, "CX", rect.width()) && ok;
    ok = WriteProfileInt(kWindowSizesSection, "CY", rect.height()) && ok;
    return ok;
}
