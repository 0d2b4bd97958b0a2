#pragma once

#include "foundation/grid/CSGridWnd.h"

#include <QString>
#include <utility>
#include <vector>

// Notifications a grid sent, each with the current cell at the moment it was sent.
struct NotifyRecord {
    int code;
    int row;
    int col;
    bool operator==(const NotifyRecord&) const = default;
};

class NotifyRecorder {
public:
    explicit NotifyRecorder(CSGridWnd& grid);
    std::vector<int> Codes() const;
    std::vector<NotifyRecord> records;
};

// A shown grid of `rows` x `cols` with the heading "H<c>" over each column
// and the text "r<r>c<c>" in every cell.
void FillGrid(CSGridWnd& grid, int rows, int cols);
std::pair<int, int> Current(const CSGridWnd& grid);
