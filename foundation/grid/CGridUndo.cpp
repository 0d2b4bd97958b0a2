/*
 * Replays recorded grid changes by writing stored cell styles back or by handing whole row objects
 * between command and model. Each command starts with m_done true, and only undo clears it, which
 * lets a later redo through. A CGridUndoScope covers each replay.
 */
#include "foundation/grid/CGridUndo.h"

CGridCellsCommand::CGridCellsCommand(CGridModel& model, std::vector<CGridCellChange> changes)
    : m_model(model), m_changes(std::move(changes)) {}

void CGridCellsCommand::undo() {
    CGridUndoScope scope(m_model);
    // Backwards, so a cell listed twice ends at its oldest style: after A to B and B to C, undo
    // sets B, then A.
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
        m_model.SetCellStyleRaw(it->row, it->col, it->before);
    m_done = false;
}

void CGridCellsCommand::redo() {
    if (m_done)
        return;
    CGridUndoScope scope(m_model);
    for (const auto& c : m_changes)
        m_model.SetCellStyleRaw(c.row, c.col, c.after);
    m_done = true;
}

CGridRowsCommand::CGridRowsCommand(CGridModel& model, int first, std::vector<CGridRowPtr> removed)
    : m_model(model), m_first(first), m_count(int(removed.size())), m_rows(std::move(removed)),
      m_inserted(false) {}

CGridRowsCommand::CGridRowsCommand(CGridModel& model, int first, int inserted)
    : m_model(model), m_first(first), m_count(inserted), m_inserted(true) {}

void CGridRowsCommand::Remove() {
    // Both ends are inclusive: first 5 with count 3 takes rows 5 to 7.
    std::vector<CGridRowPtr> taken = m_model.TakeRows(m_first, m_first + m_count - 1);
    // Inserted rows going out again were empty; only removed rows are kept.
    if (!m_inserted)
        m_rows = std::move(taken);
}

void CGridRowsCommand::Insert() {
    if (m_inserted)
        m_model.PutRows(m_first, std::vector<CGridRowPtr>(size_t(m_count)));
    else
        m_model.PutRows(m_first, std::move(m_rows));
    m_rows.clear();
}

void CGridRowsCommand::undo() {
    CGridUndoScope scope(m_model);
    if (m_inserted)
        Remove();
    else
        Insert();
    m_done = false;
}

void CGridRowsCommand::redo() {
    if (m_done)
        return;
    CGridUndoScope scope(m_model);
    if (m_inserted)
        Insert();
    else
        Remove();
    m_done = true;
}
