/*
 * Pairs each switch set in the constructor with its reversal in the destructor, so leaving the
 * scope early, by return or exception, also ends the lock.
 */
#include "foundation/grid/CSGridParamLock.h"

#include "foundation/grid/CGridView.h"

CSGridParamLock::CSGridParamLock(CGridView& grid) : m_grid(grid) {
    m_grid.SetReadOnlyProtection(false);
    m_grid.LockUpdate(true);
    m_grid.Model().HoldRecording(true);
}

CSGridParamLock::~CSGridParamLock() {
    m_grid.Model().HoldRecording(false);
    // Recorded edits name cells the filling has replaced.
    m_grid.Model().UndoStack()->clear();
    m_grid.LockUpdate(false);
    m_grid.SetReadOnlyProtection(true);
    m_grid.Redraw();
}
