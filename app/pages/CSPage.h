#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class CAnulexDoc;
class CJobView;
class CSSheet;

// Base of the six pages of the job's sheet. A page builds its controls the
// first time it is shown (OnInitDialog), shows the document's data on every
// activation and stores it when it is left; a refusal keeps it active.
class CSPage : public QWidget {
    Q_OBJECT
public:
    CSPage(const QString& caption, const QString& pageText, CSSheet& sheet);
    ~CSPage() override;

    QString GetCaption() const { return m_caption; }
    // The descriptive text of the page's tab tool tip.
    virtual QString GetPageText() const { return m_pageText; }
    virtual bool OnInitPage() { return true; }

    // Moves data between the document and the controls; storing may refuse.
    virtual bool DoDataExchange(bool store) = 0;
    // The job's result changed, perhaps in another window of the job: a page
    // that shows it shows it as it stands, and tells nothing (the user did not
    // ask this page for anything). Called for built pages only.
    virtual void OnResultChanged() {}

    // Called by the sheet. Activation builds the page once, then shows the
    // data; leaving stores it and says whether the page may be left.
    void OnSetActive();
    bool OnKillActive();
    bool IsInitialized() const { return m_initialized; }
    void EnsureInitialized();

    CAnulexDoc& GetDocument() const;
    CJobView& GetView() const;
    CSSheet& GetSheet() const { return m_sheet; }

    // A change of the job's inputs: drops the result and hides the result
    // pages (true), then sets the document's modified flag.
    void SetModified(bool modified = true);

    bool SetBoldFont(QWidget* control);

protected:
    // Builds the controls; derived pages call this at the end of their own.
    virtual bool OnInitDialog();

private:
    CSSheet& m_sheet;
    QString m_caption;
    QString m_pageText;
    bool m_initialized = false;
};
