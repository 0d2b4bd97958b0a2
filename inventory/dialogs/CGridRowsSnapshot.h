#pragma once

#include <QStringList>
#include <vector>

class CGridView;

// The stored cell values of a table as it was last filled from its records.
// A dialog that clears the table's modified flag after appending a row uses
// it to tell whether the rows above held edits of the user, which clearing
// the flag would otherwise lose.
class CGridRowsSnapshot {
public:
    void Take(const CGridView& grid);
    // True when the grid's rows 1 to `rows` hold exactly the values taken and
    // no row was taken beyond them.
    bool Matches(const CGridView& grid, int rows) const;

private:
    std::vector<QStringList> m_rows;
};
