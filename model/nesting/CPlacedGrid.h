#pragma once

#include <cstddef>
#include <vector>

// A uniform grid over a plate that finds the placed circles near a point
// without looking at all of them. Each circle is filed in every cell its
// bounding square touches, so a query only has to look at the cells of its own
// box; a circle may be reported more than once.
class CPlacedGrid {
public:
    // A grid over [0, width] x [0, height]; positions outside are filed in the
    // border cells, which keeps every query a superset of the true answer.
    CPlacedGrid(double width, double height, double cellSize);

    void Insert(int index, double x, double y, double radius);

    // Calls f(index) for every circle filed in a cell that the box
    // [xmin, xmax] x [ymin, ymax] touches.
    template <typename F>
    void ForEachInBox(double xmin, double xmax, double ymin, double ymax, F&& f) const {
        const int c0 = Column(xmin);
        const int c1 = Column(xmax);
        const int r0 = Row(ymin);
        const int r1 = Row(ymax);
        for (int row = r0; row <= r1; ++row)
            for (int col = c0; col <= c1; ++col)
                for (int index : m_cells[Cell(col, row)])
                    f(index);
    }

    // The slack added to every filed and queried box, far above the rounding
    // of a centre plus a radius, so no circle is ever missed.
    double GetPad() const { return m_pad; }

private:
    int Column(double x) const { return Clamp(x, m_columns); }
    int Row(double y) const { return Clamp(y, m_rows); }
    int Clamp(double v, int count) const;
    std::size_t Cell(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(col);
    }

    double m_cellSize;
    double m_pad;
    int m_columns;
    int m_rows;
    std::vector<std::vector<int>> m_cells;
};
