#include "foundation/install/CErrorReportDisplay.h"

#include "foundation/install/CErrorReporterBase.h"
#include "foundation/util/CUiServices.h"

#include <QStringList>

namespace {

// Packs a colour with red in the lowest byte: yellow (255, 255, 0) becomes 255 + 256 x 255 =
// 65535.
constexpr int Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

int RowColour(char16_t kind) {
    switch (kind) {
    case CErrorReporterBase::kWarning:
        return Rgb(255, 255, 0);
    case CErrorReporterBase::kDebug:
        return Rgb(0, 255, 255);
    default:
        return Rgb(248, 144, 144);
    }
}

// Used until the list dialog is installed: the same rows, one line
// each, so that start-up problems are never lost.
class CTextErrorReportDisplay final : public CErrorReportDisplay {
public:
    // With no key to ask for, callers that pass this on as `showDebug` get no debug notes from the
    // fallback.
    bool IsShowAllKeyHeld() const override { return false; }
    void ShowErrorLog(const QString& caption, const CErrorReporterBase& reporter, bool showDebug) override {
        QStringList lines;
        for (const CErrorLogRow& row : BuildErrorLogRows(reporter, showDebug))
            lines.append(row.kind + QStringLiteral("  ") + row.module + QStringLiteral("  ") + row.message +
                         QStringLiteral("  ") + row.data);
        // Without this an entry list holding only debug notes would open an empty box.
        if (lines.isEmpty())
            return;
        CMessageRequest request;
        request.caption = caption;
        request.text = lines.join(QLatin1Char('\n'));
        request.icon = reporter.GetErrorCount() > 0 ? MsgIcon::Error : MsgIcon::Warning;
        UiServices().ShowMessage(request);
    }
};

// Being local to the function, the pointer is built on first use, so a display may be installed
// even during static initialisation.
std::unique_ptr<CErrorReportDisplay>& CurrentDisplay() {
    static std::unique_ptr<CErrorReportDisplay> current;
    return current;
}

} // namespace

CErrorReportDisplay::~CErrorReportDisplay() = default;

std::vector<CErrorLogRow> BuildErrorLogRows(const CErrorReporterBase& reporter, bool showDebug) {
    std::vector<CErrorLogRow> rows;
    for (const auto& e : reporter.Entries()) {
        if (e.kind == CErrorReporterBase::kDebug && !showDebug)
            continue;
        // Entries of an unknown kind are kept whatever `showDebug` says, with the label "Ukn" and
        // the default colour.
        rows.push_back(
            {CErrorReporterBase::GetKindLabel(e.kind), e.module, e.message, e.data, RowColour(e.kind)});
    }
    return rows;
}

// The reference to an installed display is good only while that display lives; after a replacement
// its lifetime is up to whoever took the returned pointer.
CErrorReportDisplay& ErrorReportDisplay() {
    static CTextErrorReportDisplay fallback;
    auto& current = CurrentDisplay();
    if (current)
        return *current;
    return fallback;
}

std::unique_ptr<CErrorReportDisplay> InstallErrorReportDisplay(std::unique_ptr<CErrorReportDisplay> display) {
    auto previous = std::move(CurrentDisplay());
    CurrentDisplay() = std::move(display);
    return previous;
}
