#pragma once

#include <QLabel>
#include <QStringList>
#include <cstdint>
#include <functional>

// How a link is opened when the desktop cannot open it: the command line of
// the program registered for HTML pages, and how that program is started.
struct CHtmlHandler {
    std::function<QString()> commandLine;
    std::function<bool(const QString& program, const QStringList& args)> start;
    // The desktop's: its default "text/html" application, started detached.
    static CHtmlHandler Desktop();
};

// A static text that opens a link when clicked (the about box). It shows the
// link colour, the visited colour once opened and the hover colour while the
// mouse is over it, underlined by default, with the link as its tool tip and
// the pointing-hand cursor.
class CHyperLink : public QLabel {
    Q_OBJECT
public:
    // Colours are red + 256 x green + 65536 x blue.
    static constexpr std::uint32_t kLinkColour = 0 + 256 * 0 + 65536 * 238;
    static constexpr std::uint32_t kVisitedColour = 85 + 256 * 26 + 65536 * 139;

    // Result codes of GotoURL: above 32 is success, the others name the
    // failure (see ReportError).
    static constexpr int kOpened = 33;
    static constexpr int kFileNotFound = 2;
    static constexpr int kNoAssociation = 31;

    explicit CHyperLink(QWidget* parent = nullptr);
    ~CHyperLink() override;

    // Completes the control once its text and link are known: an empty link
    // takes the text and an empty text takes the link; sets the underlined
    // font, the size, the cursor and the tool tip.
    void PreSubclassWindow();

    void SetURL(const QString& link);
    QString GetURL() const { return m_link; }
    void SetVisited(bool visited);
    bool GetVisited() const { return m_visited; }
    bool IsHovering() const { return m_hovering; }
    // The colour the text is drawn in now (hover, visited or link colour).
    std::uint32_t CurrentColour() const;

    // Resizes the control to its text in the underlined font, keeping it
    // where its alignment puts the text.
    void PositionWindow();

    // Opens the link: through the desktop first, then through `handler`.
    // Returns kOpened or a failure code.
    static int GotoURL(const QString& link, const CHtmlHandler& handler = CHtmlHandler::Desktop());
    // The fallback a click uses (the desktop's unless given another).
    void SetHtmlHandler(CHtmlHandler handler) { m_htmlHandler = std::move(handler); }
    // Warning message "Unable to open hyperlink:\n\n" + the code's text.
    static void ReportError(int code);
    static QString ErrorText(int code);

    // The program and arguments that start the HTML handler's command line
    // with the link: the command is cut at its first file or URL placeholder
    // (before its opening quotation mark when it is quoted) and the link is
    // appended. Empty for an empty command.
    static QStringList BuildHandlerCommand(const QString& command, const QString& link);

    // The desktop's HTML handler: the Exec line of the default "text/html"
    // application; "" when none is registered.
    static QString DesktopHtmlHandler();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void OnClicked();
    void ApplyColour();

    std::uint32_t m_linkColour = kLinkColour;
    std::uint32_t m_visitedColour = kVisitedColour;
    std::uint32_t m_hoverColour;
    bool m_hovering = false;
    bool m_visited = false;
    bool m_underline = true;
    bool m_adjustSize = true;
    QString m_link;
    bool m_pressed = false;
    CHtmlHandler m_htmlHandler = CHtmlHandler::Desktop();
};
