/*
 * Implements the recording UI services and the guard that installs them. A call first stores its
 * request and then answers at once, so a test never waits for a dialog.
 */
#include "support/CFakeUiServices.h"

namespace {

template <class T>
T TakeFront(std::deque<T>& queue, T fallback) {
    // Checked first because front() on an empty deque is undefined. An answer is used once and
    // then removed.
    if (queue.empty())
        return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

MsgAnswer CFakeUiServices::ShowMessage(const CMessageRequest& request) {
    messages.push_back(request);
    return TakeFront(messageAnswers, ButtonAnswer(request.buttons, request.defaultButton));
}

QString CFakeUiServices::GetOpenFileName(const CFileDialogRequest& request) {
    openRequests.push_back(request);
    return TakeFront(openAnswers, QString());
}

QString CFakeUiServices::GetSaveFileName(const CFileDialogRequest& request) {
    saveRequests.push_back(request);
    return TakeFront(saveAnswers, QString());
}

bool CFakeUiServices::OpenWithDesktop(const QString& pathOrUrl) {
    opened.append(pathOrUrl);
    // The same flag answers SendMail; it is not a queue and stays as set.
    return desktopStarts;
}

PrintOutcome CFakeUiServices::PrintFile(const QString& path) {
    printed.append(path);
    return printOutcome;
}

bool CFakeUiServices::SendMail(const QString& subject, const QString& attachmentPath) {
    mails.push_back({subject, attachmentPath});
    return desktopStarts;
}

void CFakeUiServices::ShowHelp(const QString& helpFilePath, const QString& context) {
    helpCalls.push_back({helpFilePath, context});
}

QStringList CFakeUiServices::MessageTexts() const {
    QStringList texts;
    for (const auto& m : messages)
        texts.append(m.text);
    return texts;
}

CScopedFakeUiServices::CScopedFakeUiServices() {
    auto fake = std::make_unique<CFakeUiServices>();
    // The raw pointer is taken before ownership moves into the services slot, because fake is
    // empty afterwards.
    m_fake = fake.get();
    m_previous = InstallUiServices(std::move(fake));
}

CScopedFakeUiServices::~CScopedFakeUiServices() {
    // Putting the old services back also releases the fake, so its pointer is dead from here on.
    // Nested guards must end in reverse order.
    InstallUiServices(std::move(m_previous));
}
