#pragma once

#include <cstdint>

// The engine's parameters for one run: the spacing added to every part's outer
// diameter and taken off its inner diameter, and the hole-filling mode.
class CNestParams {
public:
    CNestParams() = default;

    void SetSpacing(double spacing) { m_spacing = spacing; }
    double GetSpacing() const { return m_spacing; }
    // 1: one part at the centre of each hole; 0: holes packed like small plates.
    void SetConcentric(std::int32_t concentric) { m_concentric = concentric; }
    std::int32_t GetConcentric() const { return m_concentric; }
    bool IsConcentric() const { return m_concentric != 0; }

private:
    double m_spacing = 0.0;
    std::int32_t m_concentric = 0;
};
