#pragma once

#include <QPushButton>
#include <cstdint>

// A push button whose face shows one colour, with its text in black over it
// (the Details page's colour choices). Without a colour only the button
// frame is drawn.
class CColorButton : public QPushButton {
    Q_OBJECT
public:
    // The colour value that means "no colour".
    static constexpr std::uint32_t kNoColour = 12345;

    explicit CColorButton(QWidget* parent = nullptr);

    // Red + 256 x green + 65536 x blue, or kNoColour.
    void SetColor(std::uint32_t colour);
    std::uint32_t GetColor() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t m_colour = kNoColour;
};
