/*
 * Tests the lengths and plain values of a job and gives back the first one that fails as a
 * sentence for the user. One CNumberCheck is handed through the default thickness, the parts, the
 * plates, the settings and the layouts, in that order, and holds a single message. Once that
 * message is set, the remaining calls change nothing, so when several numbers are wrong the order
 * of the calls decides which one the user hears of.
 */
#include "model/JobNumberCheck.h"

#include "foundation/units/NumberLimits.h"
#include "model/CJobData.h"

#include <cmath>

namespace {

// Ten significant digits: 1000000000 is written out in full, while 10000000000 comes out as 1e+10.
QString Number(double x) {
    return QString::number(x, 'g', 10);
}

// Collects the first problem; every later check is then passed over.
class CNumberCheck {
public:
    void Length(const QString& what, double millimetres) {
        if (!m_problem.isEmpty() || IsJobLength(millimetres))
            return;
        // An infinity that fails the test gets the not-a-number text too. The three texts go in
        // through one arg call, so a part name that itself holds "%2" is kept as typed.
        m_problem = std::isfinite(millimetres)
                        ? QStringLiteral("%1 is %2 mm, beyond the largest length a job holds, %3 mm.")
                              .arg(what, Number(millimetres), Number(kMaxJobLength))
                        : NotANumber(what);
    }
    // For numbers without a largest size: any finite value passes, negative ones included.
    void Value(const QString& what, double value) {
        if (m_problem.isEmpty() && !std::isfinite(value))
            m_problem = NotANumber(what);
    }
    // Parts in a hole are tested right after the ring that holds them and carry the same layout
    // number. The return ends the walk at each depth once a problem is found.
    void PlacedParts(const CPatternRingArray& parts, int layout) {
        for (const auto& part : parts) {
            if (!m_problem.isEmpty())
                return;
            const QString where = QStringLiteral(" of a part placed in layout %1").arg(layout);
            Length(QStringLiteral("The x") + where, part->GetX());
            Length(QStringLiteral("The y") + where, part->GetY());
            PlacedParts(part->GetNested(), layout);
        }
    }
    const QString& Problem() const { return m_problem; }

private:
    static QString NotANumber(const QString& what) { return QStringLiteral("%1 is not a number.").arg(what); }

    // Empty means that no number has failed so far; the checks rely on this to keep the first
    // message.
    QString m_problem;
};

QString Quoted(const QString& name) {
    return QStringLiteral("\"") + name + QStringLiteral("\"");
}

void CheckParts(const CJobData& job, CNumberCheck& check) {
    for (const auto& ring : job.GetRings()) {
        const QString part = QStringLiteral(" of part ") + Quoted(ring->GetName());
        check.Length(QStringLiteral("The OD") + part, ring->GetOuterDiameter());
        check.Length(QStringLiteral("The ID") + part, ring->GetInnerDiameter());
        check.Length(QStringLiteral("The thickness") + part, ring->GetThickness());
        check.Value(QStringLiteral("The value") + part, ring->GetValue());
    }
}

void CheckPlates(const CJobData& job, CNumberCheck& check) {
    for (const auto& stock : job.GetStocks()) {
        const QString plate = QStringLiteral(" of plate ") + Quoted(stock->GetName());
        check.Length(QStringLiteral("The length") + plate, stock->GetLength());
        check.Length(QStringLiteral("The width") + plate, stock->GetWidth());
        check.Length(QStringLiteral("The left margin") + plate, stock->GetLeftMargin());
        check.Length(QStringLiteral("The right margin") + plate, stock->GetRightMargin());
        check.Length(QStringLiteral("The top margin") + plate, stock->GetTopMargin());
        check.Length(QStringLiteral("The bottom margin") + plate, stock->GetBottomMargin());
        check.Length(QStringLiteral("The thickness") + plate, stock->GetThickness());
        check.Value(QStringLiteral("The cost") + plate, stock->GetCostPerPlate());
        check.Value(QStringLiteral("The spare number") + plate, stock->GetSpareNumber());
    }
}

} // namespace

QString JobNumberProblem(const CJobData& job) {
    CNumberCheck check;
    check.Length(QStringLiteral("The default thickness"), job.GetDefaults().GetThickness());
    CheckParts(job, check);
    CheckPlates(job, check);
    const CSetting& setting = job.GetSetting();
    check.Length(QStringLiteral("The kerf"), setting.GetKerf());
    check.Length(QStringLiteral("The outer allowance"), setting.GetAllowance());
    check.Value(QStringLiteral("The settings' spare number"), setting.GetSpareNumber());
    const CLayoutArray& layouts = job.GetResult().GetLayouts();
    // Layouts are counted from 1 for the user, so index 0 is reported as layout 1.
    for (std::size_t i = 0; i < layouts.size() && check.Problem().isEmpty(); ++i)
        check.PlacedParts(layouts[i]->GetPlacedParts(), static_cast<int>(i) + 1);
    return check.Problem();
}
