#pragma once

#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"

#include <QString>
#include <ostream>
#include <utility>
#include <vector>

// Notifications a grid sent, each with the current cell at the moment it was sent.
struct NotifyRecord {
    EGridNotify what;
    int row;
    int col;
    bool operator==(const NotifyRecord&) const = default;
};
void PrintTo(EGridNotify what, std::ostream* os);
void PrintTo(const NotifyRecord& record, std::ostream* os);

class NotifyRecorder {
public:
    explicit NotifyRecorder(CSGridWnd& grid);
    std::vector<EGridNotify> Notifications() const;
    std::vector<NotifyRecord> records;
};

// A shown grid of `rows` x `cols` with the heading "H<c>" over each column
// and the text "r<r>c<c>" in every cell.
void FillGrid(CSGridWnd& grid, int rows, int cols);
std::pair<int, int> Current(const CSGridWnd& grid);

// Sets the Length unit for one test and puts the previous setting back.
class LengthUnit {
public:
    LengthUnit(const QString& unit, int precision, int compact) : m_kind(*FindMeasureKind("Length")) {
        m_unit = m_kind.GetCurrentUnit();
        m_precision = m_kind.GetPrecision();
        m_compact = m_kind.GetCompactForm();
        m_kind.SetUnitSettings(unit, precision, compact);
    }
    ~LengthUnit() { m_kind.SetUnitSettings(m_unit, m_precision, m_compact); }

private:
    CMeasureBase& m_kind;
    QString m_unit;
    int m_precision, m_compact;
};
