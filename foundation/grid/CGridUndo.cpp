#include "foundation/grid/CGridUndo.h"

CGridCellsCommand::CGridCellsCommand(CGridModel& model, std::vector<CGridCellChange> changes)
    : m_model(model), m_changes(std::move(changes)) {}

void CGridCellsCommand::undo() {
    CGridUndoScope scope(m_model);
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

std::vector<std::optional<CGridRowData>> CopyRows(const std::vector<CGridRowPtr>& rows) {
    std::vector<std::optional<CGridRowData>> out;
    out.reserve(rows.size());
    for (const auto& r : rows) {
        if (r)
            out.emplace_back(*r);
        else
            out.emplace_back(std::nullopt);
    }
    return out;
}

CGridRowsCommand::CGridRowsCommand(CGridModel& model, int first,
                                   std::vector<std::optional<CGridRowData>> rows, bool inserted)
    : m_model(model), m_first(first), m_rows(std::move(rows)), m_inserted(inserted) {}

void CGridRowsCommand::Remove() {
    m_model.TakeRows(m_first, m_first + int(m_rows.size()) - 1);
}

void CGridRowsCommand::Insert() {
    std::vector<CGridRowPtr> rows;
    rows.reserve(m_rows.size());
    for (const auto& r : m_rows)
        rows.push_back(r ? std::make_unique<CGridRowData>(*r) : nullptr);
    m_model.PutRows(m_first, std::move(rows));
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
