#pragma once

// The engine's parameters for one run: the spacing added to every part's outer
// diameter and taken off its inner diameter, and the hole-filling mode.
class CNestParams {
public:
    CNestParams() = default;

    void SetSpacing(double spacing) { m_spacing = spacing; }
    double GetSpacing() const { return m_spacing; }
    // True: one part at the centre of each hole; false: holes packed like
    // small plates.
    void SetConcentric(bool concentric) { m_concentric = concentric; }
    bool GetConcentric() const { return m_concentric; }
    bool IsConcentric() const { return m_concentric; }

private:
    double m_spacing = 0.0;
    bool m_concentric = false;
};
