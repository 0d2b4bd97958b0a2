// The derived counts and weights of a job's result.
#include "foundation/numeric/CountClamp.h"
#include "model/CAnulexDoc.h"

#include <QHash>

namespace {

// mm2 -> m2 and mm -> m, times kg/m3. The weights of what is required and
// of what was cut multiply in different orders; each keeps its own so the
// figures match to the last digit.
double Weight(double density, double areaMm2, double thicknessMm, double count) {
    return density * (areaMm2 / 1000000.0) * count * (thicknessMm / 1000.0);
}

double CutWeight(double density, double areaMm2, double thicknessMm, double count) {
    return density * (areaMm2 / 1000000.0) * (thicknessMm / 1000.0) * count;
}

} // namespace

double CAnulexDoc::GetMaterialDensity(const QString& material) const {
    return m_densities ? m_densities(material) : kFallbackDensity;
}

void CAnulexDoc::ClearResults() {
    if (HasResults())
        m_modified = true;
    m_job.GetResult().Clear();
    for (const auto& ring : m_job.GetRings())
        ring->SetNestedQuantity(0);
    for (const auto& stock : m_job.GetStocks())
        stock->SetUsedQuantity(0);
    NotifyResultChanged();
}

void CAnulexDoc::RecalculateResults() {
    if (!HasResults())
        return;
    UpdateNestedQuantities();
    UpdateUsedStockQuantities();
    m_job.GetResult().Recalculate();
    NotifyResultChanged();
}

int CAnulexDoc::AddResultListener(ResultListener listener) {
    const int id = m_nextListenerId++;
    m_resultListeners.emplace_back(id, std::move(listener));
    return id;
}

void CAnulexDoc::RemoveResultListener(int id) {
    std::erase_if(m_resultListeners, [id](const auto& entry) { return entry.first == id; });
}

void CAnulexDoc::NotifyResultChanged() {
    if (m_notifyHold > 0)
        return;
    // A listener may add or remove listeners (a window closing): work on a copy.
    const auto listeners = m_resultListeners;
    for (const auto& [id, listener] : listeners)
        if (listener)
            listener();
}

// The index must name an existing layout. Only the flag changes here; part and plate counts follow
// at the next RecalculateResults.
void CAnulexDoc::SetLayoutAccepted(int index, bool accepted) {
    CLayout& layout = *m_job.GetResult().GetLayoutAt(index);
    if (layout.IsAccepted() == accepted)
        return;
    layout.SetAccepted(accepted);
    m_modified = true;
}

void CAnulexDoc::UpdateNestedQuantities() {
    // Each placed part is visited once and counted against its entry, so a
    // large job costs entries + placed parts, not their product.
    const CRingArray& rings = m_job.GetRings();
    // Summed in 64 bits because the product with the times to cut can pass 32 bits: two copies cut
    // 2147483647 times make 4294967294. Narrowing waits until the sums are complete.
    std::vector<std::int64_t> counts(rings.size(), 0);
    for (const auto& layout : m_job.GetResult().GetLayouts()) {
        if (layout->IsAccepted())
            layout->AddCutPartCounts(counts);
    }
    for (std::size_t j = 0; j < rings.size(); ++j)
        rings[j]->SetNestedQuantity(ClampCount<std::int32_t>(counts[j]));
}

void CAnulexDoc::UpdateUsedStockQuantities() {
    const CStockArray& stocks = m_job.GetStocks();
    // Two plate types of one name count every use against the first.
    QHash<QString, std::size_t> firstOfName;
    firstOfName.reserve(static_cast<qsizetype>(stocks.size()));
    // Runs backwards because insert replaces an earlier value, so the lowest index wins. For the
    // names A, B, A, the entry for A is first 2 and finally 0.
    for (std::size_t i = stocks.size(); i-- > 0;)
        firstOfName.insert(stocks[i]->GetName(), i);
    std::vector<std::int64_t> counts(stocks.size(), 0);
    for (const auto& layout : m_job.GetResult().GetLayouts()) {
        // Rejected layouts and layouts without a plate use up no stock.
        if (!layout->IsAccepted() || !layout->GetStock())
            continue;
        const auto found = firstOfName.constFind(layout->GetStock()->GetName());
        if (found != firstOfName.cend())
            counts[found.value()] += layout->GetTimesToCut();
    }
    for (std::size_t i = 0; i < stocks.size(); ++i)
        stocks[i]->SetUsedQuantity(ClampCount<std::int32_t>(counts[i]));
}

long long CAnulexDoc::GetRequiredPartCount() const {
    long long total = 0;
    for (const auto& ring : m_job.GetRings())
        total += ring->GetQuantity();
    return total;
}

// Each entry's area is multiplied by its required quantity, whether or not any of it has been
// nested.
double CAnulexDoc::GetRequiredPartArea() const {
    double total = 0.0;
    for (const auto& ring : m_job.GetRings())
        total += ring->GetQuantity() * ring->GetArea();
    return total;
}

// Sums the quantities stored by UpdateNestedQuantities, so it is as current as the last
// recalculation.
long long CAnulexDoc::GetNestedPartCount() const {
    if (!HasResults())
        return 0;
    long long total = 0;
    for (const auto& ring : m_job.GetRings())
        total += ring->GetNestedQuantity();
    return total;
}

double CAnulexDoc::GetStockWeight(int index) const {
    const CStock& s = *GetStockAt(index);
    return Weight(GetMaterialDensity(s.GetMaterial()), s.GetLength() * s.GetWidth(), s.GetThickness(),
                  s.GetQuantity());
}

double CAnulexDoc::GetRingWeight(int index) const {
    const CRing& r = *GetRingAt(index);
    return Weight(GetMaterialDensity(r.GetMaterial()), r.GetArea(), r.GetThickness(), r.GetQuantity());
}

double CAnulexDoc::GetUsedStockWeight() const {
    if (!HasResults())
        return 0.0;
    double total = 0.0;
    for (const auto& layout : m_job.GetResult().GetLayouts()) {
        const CStock* s = layout->GetStock();
        if (layout->IsAccepted() && s)
            total += CutWeight(GetMaterialDensity(s->GetMaterial()), s->GetLength() * s->GetWidth(),
                               s->GetThickness(), layout->GetTimesToCut());
    }
    return total;
}

double CAnulexDoc::GetNestedPartWeight() const {
    if (!HasResults())
        return 0.0;
    double total = 0.0;
    for (const auto& r : m_job.GetRings())
        total += CutWeight(GetMaterialDensity(r->GetMaterial()), r->GetArea(), r->GetThickness(),
                           r->GetNestedQuantity());
    return total;
}
