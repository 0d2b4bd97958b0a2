#pragma once

#include <array>
#include <vector>

class CGridView;

// The stored cell values of a table as it was last filled from its records,
// kept as one digest per row (a table may hold a million rows). A dialog that
// clears the table's modified flag after appending a row uses it to tell
// whether the rows above held edits of the user, which clearing the flag
// would otherwise lose.
class CGridRowsSnapshot {
public:
    void Take(const CGridView& grid);
    // True when the grid's rows 1 to `rows` hold exactly the values taken and
    // no row was taken beyond them.
    bool Matches(const CGridView& grid, int rows) const;

private:
    using Digest = std::array<char, 20>;
    static Digest RowDigest(const CGridView& grid, int row);

    std::vector<Digest> m_rows;
};
