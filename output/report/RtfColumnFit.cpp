/*
 * Works out column widths in twips that keep words and numbers unbroken. CRtfCellMeasure turns a
 * cell's text into the width it needs, from font metrics when a GUI application exists and from an
 * average letter width otherwise. FitColumnWidths takes one need per column, gives room first to
 * the columns that fall short, and shrinks all needs in proportion when the page cannot hold them.
 */
#include "output/report/RtfColumnFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// 10 pt is 200 twips: a font of 200 pixels measures in twips directly.
constexpr int kFontTwips = 200;
// Without a font database: a generous average letter of a serif face.
constexpr double kFallbackEm = 0.6;
constexpr double kFallbackBoldEm = 0.65;

QStringList Words(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

} // namespace

CRtfCellMeasure::CRtfCellMeasure() = default;
CRtfCellMeasure::~CRtfCellMeasure() = default;

// Qt's font classes need a QGuiApplication, so without one the caller gets null and estimates.
// Each metrics object is built on first use and kept; this const method therefore writes to
// members, and threads must not share one measure without a lock.
const QFontMetricsF* CRtfCellMeasure::Metrics(bool bold) const {
    if (QGuiApplication::instance() == nullptr)
        return nullptr;
    std::unique_ptr<QFontMetricsF>& metrics = bold ? m_bold : m_regular;
    if (!metrics) {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(kFontTwips);
        font.setBold(bold);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        metrics = std::make_unique<QFontMetricsF>(font);
    }
    return metrics.get();
}

int CRtfCellMeasure::TextTwips(const QString& text, bool bold) const {
    const QFontMetricsF* metrics = Metrics(bold);
    // Estimate for the four letters "Ring" in regular type: 4 x 200 x 0.6 = 480 twips; with the
    // padding of 286 the cell needs 766.
    const double width = metrics != nullptr ? metrics->horizontalAdvance(text)
                                            : static_cast<double>(text.size()) * kFontTwips *
                                                  (bold ? kFallbackBoldEm : kFallbackEm);
    return static_cast<int>(std::ceil(width));
}

int CRtfCellMeasure::NeededTwips(const QString& text, bool bold, bool whole) const {
    const QString trimmed = text.simplified();
    if (trimmed.isEmpty())
        return 0;
    int widest = 0;
    if (whole) {
        widest = TextTwips(trimmed, bold);
    } else {
        for (const QString& word : Words(trimmed))
            widest = std::max(widest, TextTwips(word, bold));
    }
    return widest + kCellPadding;
}

namespace {

// The shares of `room` by relative width among the columns not fixed.
std::vector<long long> Shares(const std::vector<long long>& weights, const std::vector<bool>& fixed,
                              long long room) {
    // A fixed column counts for nothing in the sum and gets share 0. Division truncates, so the
    // shares can add up to a few twips less than the room.
    long long sum = 0;
    for (std::size_t j = 0; j < weights.size(); ++j)
        sum += fixed[j] ? 0 : weights[j];
    std::vector<long long> shares(weights.size(), 0);
    for (std::size_t j = 0; j < weights.size(); ++j)
        if (!fixed[j] && sum > 0)
            shares[j] = weights[j] * room / sum;
    return shares;
}

std::vector<int> ScaledNeeds(const std::vector<int>& needed, long long total, int pageWidth) {
    std::vector<int> out;
    for (int n : needed)
        out.push_back(static_cast<int>(n * static_cast<long long>(pageWidth) / total));
    return out;
}

} // namespace

std::vector<int> FitColumnWidths(const std::vector<std::uint16_t>& relative, const std::vector<int>& needed,
                                 int pageWidth) {
    const std::size_t m = relative.size();
    std::vector<long long> weights(relative.begin(), relative.end());
    if (std::accumulate(weights.begin(), weights.end(), 0LL) <= 0)
        std::fill(weights.begin(), weights.end(), 1);
    // A column without an entry in `needed`, or with a negative one, needs nothing.
    const auto need = [&](std::size_t j) { return j < needed.size() ? std::max(0, needed[j]) : 0; };

    std::vector<bool> fixed(m, false);
    long long room = pageWidth;
    // Each pass either fixes at least one more column or returns, so the loop ends. Weights 10,
    // 10, 20 with needs 500, 100, 100 on a page of 1000: the shares 250, 250, 500 fix the first
    // column, the remaining 500 splits into 166 and 333, and nothing changes any more.
    for (;;) {
        const std::vector<long long> shares = Shares(weights, fixed, room);
        bool changed = false;
        for (std::size_t j = 0; j < m; ++j) {
            if (!fixed[j] && shares[j] < need(j)) {
                fixed[j] = true;
                room -= need(j);
                changed = true;
            }
        }
        // Two needs of 600 on a page of 1000 leave -200, so each becomes 600 x 1000 / 1200 = 500.
        if (room < 0) {
            std::vector<int> needs;
            long long total = 0;
            for (std::size_t j = 0; j < m; ++j) {
                needs.push_back(need(j));
                total += need(j);
            }
            return ScaledNeeds(needs, total, pageWidth);
        }
        if (!changed) {
            std::vector<int> widths;
            for (std::size_t j = 0; j < m; ++j)
                widths.push_back(static_cast<int>(fixed[j] ? need(j) : shares[j]));
            return widths;
        }
    }
}
