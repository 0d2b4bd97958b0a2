#pragma once

#include "foundation/util/CUiServices.h"

#include <QPointer>

class CHelpBrowser;

// The desktop implementation of CUiServices: toolkit message boxes and file
// dialogs, the desktop's programs for files and links, "soffice" for printing
// and "xdg-email" for mail, always started with argument lists.
class CQtUiServices final : public CUiServices {
public:
    CQtUiServices();
    ~CQtUiServices() override;

    MsgAnswer ShowMessage(const CMessageRequest& request) override;
    QString GetOpenFileName(const CFileDialogRequest& request) override;
    QString GetSaveFileName(const CFileDialogRequest& request) override;
    bool OpenWithDesktop(const QString& pathOrUrl) override;
    PrintOutcome PrintFile(const QString& path) override;
    bool SendMail(const QString& subject, const QString& attachmentPath) override;
    void ShowHelp(const QString& helpFilePath, const QString& context) override;
    bool IsControlKeyHeld() override;

private:
    QString RunFileDialog(const CFileDialogRequest& request, bool save);

    // One help window for the whole run, made on first use.
    QPointer<CHelpBrowser> m_help;
};
