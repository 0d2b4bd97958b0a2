#include "foundation/util/CUiServices.h"

#include <QDir>
#include <QStringList>
#include <array>
#include <cstdio>
#include <span>

namespace {

// The order inside each array is what defaultButton and the index of ButtonAnswer count in. The
// arrays are static because the returned span points into them and owns nothing.
std::span<const MsgAnswer> ButtonsOf(MsgButtons buttons) {
    static constexpr std::array<MsgAnswer, 1> ok{MsgAnswer::Ok};
    static constexpr std::array<MsgAnswer, 2> okCancel{MsgAnswer::Ok, MsgAnswer::Cancel};
    static constexpr std::array<MsgAnswer, 2> yesNo{MsgAnswer::Yes, MsgAnswer::No};
    static constexpr std::array<MsgAnswer, 3> yesNoCancel{MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    static constexpr std::array<MsgAnswer, 2> retryCancel{MsgAnswer::Retry, MsgAnswer::Cancel};
    static constexpr std::array<MsgAnswer, 3> abortRetryIgnore{MsgAnswer::Abort, MsgAnswer::Retry,
                                                               MsgAnswer::Ignore};
    switch (buttons) {
    case MsgButtons::Ok:
        return ok;
    case MsgButtons::OkCancel:
        return okCancel;
    case MsgButtons::YesNo:
        return yesNo;
    case MsgButtons::YesNoCancel:
        return yesNoCancel;
    case MsgButtons::RetryCancel:
        return retryCancel;
    case MsgButtons::AbortRetryIgnore:
        return abortRetryIgnore;
    }
    // Reached for a value outside the enum; a non-empty span keeps front() in ButtonAnswer valid.
    return ok;
}

// Used while no real implementation is installed (command-line runs, tests
// that do not care): reports on the error output and never waits for anyone.
class CQuietUiServices final : public CUiServices {
public:
    MsgAnswer ShowMessage(const CMessageRequest& request) override {
        std::fprintf(stderr, "%s\n", request.text.toLocal8Bit().constData());
        // YesNoCancel with defaultButton 1 answers No without waiting for input.
        return ButtonAnswer(request.buttons, request.defaultButton);
    }
    QString GetOpenFileName(const CFileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const CFileDialogRequest&) override { return {}; }
    bool OpenWithDesktop(const QString&) override { return false; }
    PrintOutcome PrintFile(const QString&) override { return PrintOutcome::Failed; }
    bool SendMail(const QString&, const QString&) override { return false; }
    void ShowHelp(const QString&, const QString&) override {}
    bool IsControlKeyHeld() override { return false; }
};

CQuietUiServices& QuietServices() {
    static CQuietUiServices quiet;
    return quiet;
}

std::unique_ptr<CUiServices>& CurrentServices() {
    static std::unique_ptr<CUiServices> current;
    return current;
}

} // namespace

CUiServices::~CUiServices() = default;

MsgAnswer CUiServices::Message(const QString& text, MsgButtons buttons, MsgIcon icon) {
    CMessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    return ShowMessage(request);
}

bool CUiServices::OpenForUser(const QString& path) {
    // The message below goes to this same object, which need not be the current one.
    if (OpenWithDesktop(path))
        return true;
    Message(QStringLiteral("No program on this desktop could open\n%1").arg(QDir::toNativeSeparators(path)),
            MsgButtons::Ok, MsgIcon::Warning);
    return false;
}

CUiServices& UiServices() {
    auto& current = CurrentServices();
    if (current)
        return *current;
    return QuietServices();
}

std::unique_ptr<CUiServices> InstallUiServices(std::unique_ptr<CUiServices> services) {
    // Moving the old object out first keeps it alive for the caller; references obtained earlier
    // from UiServices stay valid for as long as the returned pointer is held.
    auto previous = std::move(CurrentServices());
    CurrentServices() = std::move(services);
    return previous;
}

MsgAnswer ShowMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon) {
    return UiServices().Message(text, buttons, icon);
}

MsgAnswer ButtonAnswer(MsgButtons buttons, int index) {
    const auto answers = ButtonsOf(buttons);
    if (index < 0 || static_cast<std::size_t>(index) >= answers.size())
        return answers.front();
    return answers[static_cast<std::size_t>(index)];
}

QString FileFilterToQt(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // A description counts only with a pattern after it. "Csv File(*.csv)|*.csv|" splits into
    // three parts; the pair at 0 is used and the empty third part is left over. An empty filter
    // gives one part, so the loop never runs.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        // Qt separates the patterns inside the parentheses by spaces: "*.csv;*.txt" becomes "*.csv
        // *.txt".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}
