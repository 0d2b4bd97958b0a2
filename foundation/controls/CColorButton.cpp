/*
 * Paints the button as an empty bevel, fills its contents area with the chosen colour and draws
 * the text on top.
 */
#include "foundation/controls/CColorButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) {}

void CColorButton::SetColor(std::uint32_t colour) {
    m_colour = colour;
    update();
}

void CColorButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton frame;
    initStyleOption(&frame);
    frame.text.clear();
    frame.icon = QIcon();
    if (isDown())
        frame.state |= QStyle::State_Sunken;
    p.drawControl(QStyle::CE_PushButtonBevel, frame);
    if (m_colour == kNoColour)
        return;
    // Red sits in the lowest byte: 0x0000FF gives (255, 0, 0), pure red, and 0xFF0000 gives (0, 0,
    // 255), pure blue.
    const QColor face(int(m_colour & 0xFF), int((m_colour >> 8) & 0xFF), int((m_colour >> 16) & 0xFF));
    const QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &frame, this);
    p.fillRect(inner, face);
    p.setPen(Qt::black);
    p.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, text());
}
