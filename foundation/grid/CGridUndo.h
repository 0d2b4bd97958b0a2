#pragma once

#include "foundation/grid/CGridModel.h"

#include <QUndoCommand>
#include <vector>

// Undo records of the grid model. Each is pushed after its change was made,
// so its first redo (QUndoStack::push) does nothing.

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

// Rows removed at `first` (kept here, an empty row as null), or `inserted`
// empty rows put in there.
class CGridRowsCommand : public QUndoCommand {
public:
    CGridRowsCommand(CGridModel& model, int first, std::vector<CGridRowPtr> removed);
    CGridRowsCommand(CGridModel& model, int first, int inserted);
    void undo() override;
    void redo() override;

private:
    void Remove();
    void Insert();

    CGridModel& m_model;
    int m_first;
    int m_count;
    std::vector<CGridRowPtr> m_rows; // the removed rows, while they are out of the table
    bool m_inserted;
    bool m_done = true;
};
