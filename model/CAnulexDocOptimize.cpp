// The optimisation driver: one nesting run per material group.
#include "foundation/util/CElapsedTime.h"
#include "model/ArchiveText.h"
#include "model/CAnulexDoc.h"
#include "model/nesting/CRmNestJob.h"

#include <algorithm>

namespace {

// The result points into the objects that the unique_ptrs own, so the owning vector must outlive
// it and nothing may be deleted through it. Order is kept, and an empty input gives an empty
// vector.
template <typename T>
std::vector<T*> Borrow(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> out;
    out.reserve(owned.size());
    for (const auto& p : owned)
        out.push_back(p.get());
    return out;
}

// The spacing is two kerfs plus the allowance: kerf 1.5 and allowance 2 give 5, while kerf -3 and
// allowance 2 give -4, which is raised to 0. Nesting mode 0 selects concentric nesting and every
// other mode turns it off.
CNestParams MakeNestParams(const CSetting& setting) {
    CNestParams params;
    // A negative kerf or allowance from a file must not make parts overlap.
    params.SetSpacing(std::max(0.0, 2.0 * setting.GetKerf() + setting.GetAllowance()));
    params.SetConcentric(setting.GetNestingMode() == 0);
    return params;
}

} // namespace

int CAnulexDoc::Optimize() {
    CElapsedTime elapsed;
    elapsed.Start();
    ++m_notifyHold;
    // Counts of an earlier run must not survive a run that nests nothing.
    // Clearing an old result marks the job modified already.
    ClearResults();
    QStringList keys;
    GetGroupKeys(keys);
    const CNestParams params = MakeNestParams(m_job.GetSetting());

    for (const QString& key : keys) {
        std::vector<std::unique_ptr<CRmStock>> plates;
        std::vector<std::unique_ptr<CRmPart>> parts;
        if (CollectGroupStocks(key, plates) < 1 || CollectGroupParts(key, parts) < 1)
            continue;
        std::vector<CRmStock*> platePointers = Borrow(plates);
        const std::vector<CRmPart*> partPointers = Borrow(parts);
        CRmNestJob job(platePointers, partPointers, params);
        job.Run();
        CLayoutArray layouts;
        AddNestingLayouts(job, layouts);
        for (auto& layout : layouts)
            m_job.GetResult().AddLayout(std::move(layout));
    }

    m_timeText = elapsed.FormatElapsed(QString::fromLatin1(kTimeTakenPrefix));
    RecalculateResults();
    if (HasResults())
        m_modified = true;
    --m_notifyHold;
    NotifyResultChanged();
    return m_job.GetResult().GetLayoutCount();
}

// Keys are listed in the order in which the plates first show them, which is also the order of the
// nesting runs.
int CAnulexDoc::GetGroupKeys(QStringList& keys) const {
    keys.clear();
    for (const auto& stock : m_job.GetStocks()) {
        const QString key = stock->GetGroupKey();
        if (!keys.contains(key, Qt::CaseInsensitive))
            keys.append(key);
    }
    return static_cast<int>(keys.size());
}

int CAnulexDoc::CollectGroupStocks(const QString& key, std::vector<std::unique_ptr<CRmStock>>& plates) const {
    plates.clear();
    const CStockArray& stocks = m_job.GetStocks();
    for (std::size_t i = 0; i < stocks.size(); ++i) {
        const CStock& s = *stocks[i];
        if (s.GetQuantity() != 0 && s.GetGroupKey() == key)
            plates.push_back(std::make_unique<CRmStock>(static_cast<std::int32_t>(i), s.GetUsableLength(),
                                                        s.GetUsableWidth(), s.GetQuantity(),
                                                        EPlateShape::Rectangle));
    }
    return static_cast<int>(plates.size());
}

int CAnulexDoc::CollectGroupParts(const QString& key, std::vector<std::unique_ptr<CRmPart>>& parts) const {
    parts.clear();
    const CRingArray& rings = m_job.GetRings();
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const CRing& r = *rings[i];
        if (r.GetQuantity() == 0 || r.GetGroupKey() != key)
            continue;
        const double inner = r.GetKind() == EPartKind::Disc ? 0.0 : r.GetInnerDiameter();
        parts.push_back(std::make_unique<CRmPart>(static_cast<std::int32_t>(i), r.GetName().toStdU16String(),
                                                  r.GetOuterDiameter(), inner, r.GetQuantity()));
    }
    return static_cast<int>(parts.size());
}

void CAnulexDoc::AddNestingLayouts(const CRmNestJob& job, CLayoutArray& layouts) const {
    layouts.clear();
    for (const auto& layout : job.GetLayouts())
        layouts.push_back(CreateLayout(*layout));
}

std::unique_ptr<CLayout> CAnulexDoc::CreateLayout(const CRmLayout& layout) const {
    CPatternRingArray parts;
    for (const CRmPattern& root : layout.GetRoots())
        parts.push_back(CreatePatternRing(root));
    const CRmStock* plate = layout.GetPlate();
    const CStock* stock = plate && plate->id >= 0 ? GetStockAt(plate->id) : nullptr;
    return std::make_unique<CLayout>(&m_job, stock, layout.GetRepeatCount(), std::move(parts), true);
}

std::unique_ptr<CPatternRing> CAnulexDoc::CreatePatternRing(const CRmPattern& node) const {
    const int index = node.part ? FindRingByName(TextFromUtf16(node.part->name)) : -1;
    auto ring = std::make_unique<CPatternRing>(node.x, node.y, index);
    for (const CRmPattern& child : node.children)
        ring->AddNested(CreatePatternRing(child));
    return ring;
}
