#pragma once

#include "foundation/grid/CGridModel.h"

#include <QUndoCommand>
#include <optional>
#include <vector>

// Undo records of the grid model. Each is pushed after its change was made,
// so its first redo (QUndoStack::push) does nothing.

struct CGridCellChange {
    int row;
    int col;
    CGridStyle before;
    CGridStyle after;
};

class CGridCellsCommand : public QUndoCommand {
public:
    CGridCellsCommand(CGridModel& model, std::vector<CGridCellChange> changes);
    void undo() override;
    void redo() override;

private:
    CGridModel& m_model;
    std::vector<CGridCellChange> m_changes;
    bool m_done = true;
};

// Rows removed (or, with `inserted`, empty rows inserted) at `first`.
class CGridRowsCommand : public QUndoCommand {
public:
    CGridRowsCommand(CGridModel& model, int first, std::vector<std::optional<CGridRowData>> rows,
                     bool inserted);
    void undo() override;
    void redo() override;

private:
    void Remove();
    void Insert();

    CGridModel& m_model;
    int m_first;
    std::vector<std::optional<CGridRowData>> m_rows;
    bool m_inserted;
    bool m_done = true;
};

std::vector<std::optional<CGridRowData>> CopyRows(const std::vector<CGridRowPtr>& rows);
