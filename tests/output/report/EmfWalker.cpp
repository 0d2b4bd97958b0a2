/*
 * Walks the bytes of an enhanced metafile once and gathers its header fields, its records and a
 * list of what is wrong with it. WalkEmf reads the header first, because Checker tests the later
 * records against the bounds and handle count found there. Problems are collected instead of
 * thrown, so one pass can report several. A file that is too short or a bad record size ends the
 * walk early.
 */
#include "EmfWalker.h"

#include <set>

// Builds the value from the highest byte down, so the little-endian field reads the same on any
// host: bytes 10 27 00 00 give 0x2710, or 10000. The cast keeps bytes above 0x7F from being
// sign-extended. The caller has to make sure that at + 3 lies inside the record.
std::uint32_t EmfRecord::U32(int at) const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The pointers lead into list, so they hold only while this EmfFile lives and its list does not
// change. They keep file order.
std::vector<const EmfRecord*> EmfFile::OfType(std::uint32_t type) const {
    std::vector<const EmfRecord*> out;
    for (const EmfRecord& r : list)
        if (r.type == type)
            out.push_back(&r);
    return out;
}

namespace {

// Carries the state from record to record: live holds the handles made and not yet deleted.
// Because f is a reference, problems land directly in the result of WalkEmf.
struct Checker {
    EmfFile& f;
    std::set<std::uint32_t> live;

    void Problem(const QString& text) { f.problems.push_back(text); }

    void Point(std::int32_t x, std::int32_t y, const char* what) {
        // The bounds include their edges, so a point exactly on right or bottom is inside.
        if (x < f.bounds.left || x > f.bounds.right || y < f.bounds.top || y > f.bounds.bottom)
            Problem(QStringLiteral("%1 point (%2, %3) outside the bounds").arg(what).arg(x).arg(y));
    }

    void Create(std::uint32_t handle) {
        // Index 0 is reserved for the metafile itself, so a table of 3 leaves 1 and 2 for objects.
        if (handle == 0 || handle >= f.handles)
            Problem(QStringLiteral("handle %1 outside the table of %2").arg(handle).arg(f.handles));
        if (!live.insert(handle).second)
            Problem(QStringLiteral("handle %1 made twice").arg(handle));
    }

    void Use(std::uint32_t handle, bool remove) {
        // The high bit marks an object that is selected without being made. Deleting one gets no
        // such exception and goes on to the check below.
        if ((handle & 0x80000000u) != 0 && !remove)
            return; // stock object
        if (live.count(handle) == 0)
            Problem(QStringLiteral("handle %1 used but not made").arg(handle));
        if (remove)
            live.erase(handle);
    }

    void Record(const EmfRecord& r) {
        switch (r.type) {
        case 6: { // polyline-to
            const std::uint32_t n = r.U32(24);
            // 28 bytes come before the points and each point takes 8, so 5 points make 68. The
            // points are read only when the size matches.
            if (r.bytes.size() != static_cast<qsizetype>(28 + 8 * n))
                Problem(QStringLiteral("polyline of %1 points has size %2").arg(n).arg(r.bytes.size()));
            else
                for (std::uint32_t i = 0; i < n; ++i)
                    Point(r.I32(static_cast<int>(28 + 8 * i)), r.I32(static_cast<int>(32 + 8 * i)),
                          "polyline");
            break;
        }
        case 7: { // poly-polyline
            const std::uint32_t lines = r.U32(24);
            const std::uint32_t n = r.U32(28);
            // One 4-byte count per line comes before all the points: 2 lines with 6 points in
            // total make 32 + 8 + 48 = 88 bytes.
            if (r.bytes.size() != static_cast<qsizetype>(32 + 4 * lines + 8 * n)) {
                Problem(QStringLiteral("poly-polyline of %1 points has size %2").arg(n).arg(r.bytes.size()));
                break;
            }
            std::uint32_t sum = 0;
            for (std::uint32_t i = 0; i < lines; ++i)
                sum += r.U32(static_cast<int>(32 + 4 * i));
            if (sum != n)
                Problem(QStringLiteral("poly-polyline counts add up to %1, not %2").arg(sum).arg(n));
            for (std::uint32_t i = 0; i < n; ++i)
                Point(r.I32(static_cast<int>(32 + 4 * lines + 8 * i)),
                      r.I32(static_cast<int>(36 + 4 * lines + 8 * i)), "poly-polyline");
            break;
        }
        case 42: // ellipse
            if (r.bytes.size() != 24) {
                Problem(QStringLiteral("ellipse record has size %1").arg(r.bytes.size()));
                break;
            }
            if (r.I32(8) > r.I32(16) || r.I32(12) > r.I32(20))
                Problem(QStringLiteral("ellipse box not normalised"));
            // Two opposite corners are enough, since the ellipse lies within its box.
            Point(r.I32(8), r.I32(12), "ellipse");
            Point(r.I32(16), r.I32(20), "ellipse");
            break;
        case 84: { // text
            Point(r.I32(36), r.I32(40), "text");
            const std::uint32_t n = r.U32(44);
            const std::uint32_t off = r.U32(48);
            const std::uint32_t offDx = r.U32(72);
            // Both offsets count from the start of the record. Text takes 2 bytes a character and
            // the advances take 4, so 8 characters need 16 and 32 bytes.
            if (off + 2 * n > static_cast<std::uint32_t>(r.bytes.size()) ||
                offDx + 4 * n > static_cast<std::uint32_t>(r.bytes.size()))
                Problem(QStringLiteral("text record too short"));
            break;
        }
        case 38:
        case 39:
        case 82: // pen, brush, font
            Create(r.U32(8));
            break;
        case 37:
            Use(r.U32(8), false);
            break;
        // Deleting also takes the handle out of live, so its index may be made again later.
        case 40:
            Use(r.U32(8), true);
            break;
        default:
            break;
        }
    }
};

} // namespace

EmfFile WalkEmf(const QByteArray& data) {
    EmfFile f;
    if (data.size() < 108) {
        f.problems.push_back(QStringLiteral("shorter than a header"));
        return f;
    }
    EmfRecord header{1, data.left(108)};
    if (header.U32(0) != 1 || header.U32(40) != 0x464D4520)
        f.problems.push_back(QStringLiteral("no metafile header"));
    f.bounds = {header.I32(8), header.I32(12), header.I32(16), header.I32(20)};
    f.frame = {header.I32(24), header.I32(28), header.I32(32), header.I32(36)};
    f.bytes = header.U32(48);
    f.records = header.U32(52);
    // The handle count is only the low 16 bits of this field.
    f.handles = header.U32(56) & 0xFFFF;
    const std::uint32_t nDesc = header.U32(60);
    const std::uint32_t offDesc = header.U32(64);
    // The length counts 16-bit units, inner nulls included, and U32(4) is the header record's own
    // size, so the text has to end inside that record.
    if (offDesc + 2 * nDesc > header.U32(4))
        f.problems.push_back(QStringLiteral("description outside the header"));
    else
        f.description =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData() + offDesc), nDesc);
    if (f.bytes != static_cast<std::uint32_t>(data.size()))
        f.problems.push_back(
            QStringLiteral("header says %1 bytes, file has %2").arg(f.bytes).arg(data.size()));

    Checker check{f, {}};
    qsizetype at = 0;
    while (at + 8 <= data.size()) {
        EmfRecord probe{0, data.mid(at, 8)};
        const std::uint32_t size = probe.U32(4);
        // A record holds at least its type and size, 8 bytes, and its length is a multiple of 4. A
        // size of 0 would keep the walk in place for ever, and after any bad size the next record
        // cannot be found.
        if (size < 8 || size % 4 != 0 || at + size > data.size()) {
            f.problems.push_back(QStringLiteral("bad record size %1 at %2").arg(size).arg(at));
            return f;
        }
        EmfRecord r{probe.U32(0), data.mid(at, size)};
        // The header at offset 0 was checked above. It still goes into list, because the header's
        // record count includes it.
        if (at != 0)
            check.Record(r);
        f.list.push_back(r);
        at += size;
    }
    // At most 7 bytes can be left here, too few for another type and size.
    if (at != data.size())
        f.problems.push_back(QStringLiteral("bytes left after the last record"));
    if (f.list.size() != f.records)
        f.problems.push_back(
            QStringLiteral("header says %1 records, found %2").arg(f.records).arg(f.list.size()));
    // Without palette entries the end record is exactly 20 bytes long.
    if (f.list.empty() || f.list.back().type != 14 || f.list.back().bytes.size() != 20)
        f.problems.push_back(QStringLiteral("no end-of-file record last"));
    return f;
}
