#pragma once

class CGridView;

// While it lives, code may change read-only cells of the grid, drawing is
// suspended and nothing goes on the undo stack; at its end drawing returns to
// what it was, protection is on again, the undo history starts afresh and the
// grid is redrawn. Pages wrap the filling of a grid in it.
class CSGridParamLock {
public:
    explicit CSGridParamLock(CGridView& grid);
    ~CSGridParamLock();
    CSGridParamLock(const CSGridParamLock&) = delete;
    CSGridParamLock& operator=(const CSGridParamLock&) = delete;

private:
    CGridView& m_grid;
};
