#pragma once

#include "foundation/util/CUiServices.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// A CUiServices for tests: records every request and answers from queues the
// test fills beforehand. An empty queue gives the request's default button,
// a cancelled file dialog, and "started" for desktop requests.
class CFakeUiServices final : public CUiServices {
public:
    struct HelpCall {
        QString path;
        QString context;
    };
    struct MailCall {
        QString subject;
        QString attachment;
    };

    MsgAnswer ShowMessage(const CMessageRequest& request) override;
    QString GetOpenFileName(const CFileDialogRequest& request) override;
    QString GetSaveFileName(const CFileDialogRequest& request) override;
    bool OpenWithDesktop(const QString& pathOrUrl) override;
    PrintOutcome PrintFile(const QString& path) override;
    bool SendMail(const QString& subject, const QString& attachmentPath) override;
    void ShowHelp(const QString& helpFilePath, const QString& context) override;
    bool IsControlKeyHeld() override { return controlKeyHeld; }

    // Answers, used in order.
    std::deque<MsgAnswer> messageAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    bool desktopStarts = true;
    PrintOutcome printOutcome = PrintOutcome::Printed;
    bool controlKeyHeld = false;

    // What the code under test asked for, in order.
    std::vector<CMessageRequest> messages;
    std::vector<CFileDialogRequest> openRequests;
    std::vector<CFileDialogRequest> saveRequests;
    QStringList opened;
    QStringList printed;
    std::vector<MailCall> mails;
    std::vector<HelpCall> helpCalls;

    // The texts of all messages shown so far.
    QStringList MessageTexts() const;
};

// Installs a fresh CFakeUiServices for the lifetime of the object and puts the
// previous services back afterwards.
class CScopedFakeUiServices {
public:
    CScopedFakeUiServices();
    ~CScopedFakeUiServices();
    CScopedFakeUiServices(const CScopedFakeUiServices&) = delete;
    CScopedFakeUiServices& operator=(const CScopedFakeUiServices&) = delete;

    CFakeUiServices& operator*() { return *m_fake; }
    CFakeUiServices* operator->() { return m_fake; }

private:
    CFakeUiServices* m_fake; // owned by the UI-services slot while installed
    std::unique_ptr<CUiServices> m_previous;
};
