#pragma once

#include "output/dxf/CEntity.h"

// One line of text at a position; its box is as wide as the characters times
// the height.
class CEntText : public CEntity {
public:
    CEntText(const QString& text, const CDxfPoint& position, double height, double angle,
             const QString& style, double widthFactor);

    std::unique_ptr<CEntity> Clone() const override;
    CDxfPoint GetRefPoint() const override { return m_position; }
    // Inside the box.
    int HitTest(const CDxfPoint& p) const override;
    void WriteDxf(CDxfWriter& writer) const override;
    // The position only: the text still reads left to right.
    void Mirror(bool inXAxis) override;
    void Move(double dx, double dy) override;
    // Position and height; the text stays as written.
    void Scale(double factor) override;

    const QString& GetText() const { return m_text; }
    double GetHeight() const { return m_height; }

protected:
    CEntText(const CEntText& other) = default;
    CDxfExtent GetGeometryBox() const override;

private:
    QString m_text;
    CDxfPoint m_position;
    double m_height = 0.0;
    double m_angle = 0.0;
    QString m_style;
    double m_widthFactor = 1.0;
};
