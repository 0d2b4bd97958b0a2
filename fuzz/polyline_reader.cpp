// Reads arbitrary bytes as a stored outline followed by a stored CTrans2D
// record; a loaded outline is measured, probed and stored again, and must
// come back byte for byte.
#include "foundation/geometry/CCSPolyLine2D.h"
#include "foundation/geometry/CTrans2D.h"
#include "foundation/numeric/Archive.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CArchiveReader r(data, size);
    CCSPolyLine2D outline;
    if (!outline.LoadSegments(r))
        return 0;
    const std::size_t used = r.Position();
    CTrans2D trans;
    trans.Serialize(r);

    if (outline.GetCount() > 0) {
        outline.IsClosed();
        outline.GetArea();
        outline.ContainsPoint(outline.GetMinCorner());
        outline.ContainsPoint(CCSPoint2D(0.5, 0.25));
        double position = 0.0;
        outline.FindClosestPoint(CCSPoint2D(1.0, 1.0), position);
    }

    CArchiveWriter w;
    if (!outline.StoreSegments(w))
        std::abort();
    if (w.Bytes().size() != used || std::memcmp(w.Bytes().data(), data, used) != 0)
        std::abort();
    return 0;
}
