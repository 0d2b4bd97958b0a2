/*
 * Runs one material group and holds the resulting patterns until the caller takes them.
 */
#include "model/nesting/CRmNestJob.h"

#include "model/nesting/CRmStockTrials.h"

#include <utility>

CRmNestJob::CRmNestJob(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts,
                       const CNestParams& params)
    : m_plates(plates), m_preparation(parts, plates, params) {}

CRmNestJob::~CRmNestJob() = default;

int CRmNestJob::Run() {
    m_preparation.Prepare();
    // The trials work on the composites that Prepare builds, so it has to run first.
    m_layouts = CRmStockTrials(m_plates, m_preparation.GetComposites()).NestAll();
    return 0;
}

std::vector<std::unique_ptr<CRmLayout>> CRmNestJob::TakeLayouts() {
    return std::exchange(m_layouts, {});
}
