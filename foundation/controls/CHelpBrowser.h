#pragma once

#include <QTextBrowser>
#include <QUrl>

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The help window: the manual with its pictures, a contents list of its
// headings on the left and a "Back" button above. It stays a text browser,
// so links between sections, anchors and history are the browser's own.
class CHelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CHelpBrowser(QWidget* parent = nullptr);

    // Shows `helpFilePath`, at `anchor` when one is given.
    void ShowAt(const QString& helpFilePath, const QString& anchor);

    QTreeWidget& Contents() const { return *m_contents; }
    QToolButton& BackButton() const { return *m_back; }
    // The text of the heading at the top of the visible part.
    QString HeadingInView() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void RebuildContents();
    void OnContentsItem(QTreeWidgetItem* item);
    void PlaceSideWidgets();

    QTreeWidget* m_contents;
    QToolButton* m_back;
    QUrl m_listed;
};
