/*
 * Reads the start of a metafile, checks it and keeps its frame, from which the size in millimetres
 * is worked out on request.
 */
#include "output/report/CEMF.h"

#include "output/report/EmfRecords.h"

#include <QFile>

namespace {

// The fixed part of the header up to the device size fields.
constexpr qsizetype kMinHeaderBytes = 88;

// Builds a little-endian value from its highest byte down: 01 02 00 00 gives 513. The caller makes
// sure four bytes exist at the offset.
std::uint32_t U32At(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::int32_t I32At(const QByteArray& b, qsizetype at) {
    return static_cast<std::int32_t>(U32At(b, at));
}

} // namespace

bool CEMF::Load(const QString& path) {
    ReleaseMetafile();
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 fileSize = file.size();
    const QByteArray head = file.read(kMinHeaderBytes);
    file.close();
    // The length test comes first, since the reads after it do not check bounds.
    if (head.size() < kMinHeaderBytes || U32At(head, 0) != emf::kHeader || U32At(head, 40) != emf::kSignature)
        return false;
    const std::uint32_t headerSize = U32At(head, 4);
    if (headerSize < kMinHeaderBytes || headerSize > fileSize)
        return false;
    m_frame = {I32At(head, 24), I32At(head, 28), I32At(head, 32), I32At(head, 36)};
    m_loaded = true;
    return true;
}

void CEMF::GetSizeMm(int& width, int& height) const {
    width = 0;
    height = 0;
    if (m_loaded) {
        // Widened before subtracting, as two 32-bit edges can differ by more than an int holds. A
        // width of 2590 gives 25 mm, the rest being dropped.
        width = static_cast<int>((static_cast<long long>(m_frame.right) - m_frame.left) / 100);
        height = static_cast<int>((static_cast<long long>(m_frame.bottom) - m_frame.top) / 100);
    }
    if (width <= 0)
        width = 1;
    if (height <= 0)
        height = 1;
}

void CEMF::ReleaseMetafile() {
    m_loaded = false;
    m_frame = CDcRect();
}
