/*
 * Reduces the text of a grid's cells to one SHA-1 digest per row, so that a later state of the
 * grid can be compared with an earlier one. Take stores the digests, and Matches computes them
 * afresh and compares them in row order. Both go through RowDigest, so a row whose cells did not
 * change gives the same bytes in both.
 */
#include "inventory/dialogs/CGridRowsSnapshot.h"

#include "foundation/grid/CGridView.h"

#include <QCryptographicHash>
#include <cstring>

namespace {

void AddNumber(QCryptographicHash& hash, qint64 n) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
}

} // namespace

CGridRowsSnapshot::Digest CGridRowsSnapshot::RowDigest(const CGridView& grid, int row) {
    // Each value with its length first, so that no two rows of other values
    // feed the hash the same bytes.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    AddNumber(hash, grid.GetColCount());
    for (int c = 1; c <= grid.GetColCount(); ++c) {
        const QString value = grid.GetValueRowCol(row, c);
        // The cells "ab", "c" feed 2, ab, 1, c, and "a", "bc" feed 1, a, 2, bc.
        AddNumber(hash, value.size());
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(value.constData()),
                                    value.size() * qsizetype(sizeof(QChar))));
    }
    const QByteArray result = hash.result();
    Digest digest{};
    std::memcpy(digest.data(), result.constData(),
                std::min<std::size_t>(digest.size(), std::size_t(result.size())));
    return digest;
}

void CGridRowsSnapshot::Take(const CGridView& grid) {
    m_rows.clear();
    m_rows.reserve(static_cast<std::size_t>(std::max(grid.GetRowCount(), 0)));
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        m_rows.push_back(RowDigest(grid, r));
}

bool CGridRowsSnapshot::Matches(const CGridView& grid, int rows) const {
    // With 5 digests taken, asking about 4 rows or 6 fails here, before a row is hashed.
    if (rows != static_cast<int>(m_rows.size()) || rows > grid.GetRowCount())
        return false;
    for (int r = 1; r <= rows; ++r)
        if (RowDigest(grid, r) != m_rows[static_cast<std::size_t>(r - 1)])
            return false;
    return true;
}
