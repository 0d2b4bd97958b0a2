#pragma once

#include "output/dialogs/CLayoutViewImage.h"
#include "output/dialogs/CPatternPicture.h"
#include "output/drawing/CInfoTipData.h"

#include <QAbstractScrollArea>
#include <QString>
#include <memory>

class CDrawSettings;
class CInfoTip;
class CLayout;
class QMenu;

// The layout window of the Details page: the current layout with its plate
// fitted to the client area, zoom steps from a right-click menu, scroll bars
// while zoomed in, and a tip with a part's description and centre when the
// mouse rests on it. A paint of the view it showed last copies the picture it
// kept of it (CPatternPicture); a new view is drawn on the machine's cores
// (CLayoutViewImage). The layout is not owned; the page sets it
// (null shows nothing) and must clear it before the layout goes. The drawing
// settings are the application's record, edited in place from the menu.
class CSPatternWnd : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Command ids of the pop-up menu; 150% has no menu entry.
    enum Command {
        kZoom500 = 32792,
        kZoom150 = 32793,
        kZoom200 = 32794,
        kZoom100 = 32795,
        kZoom75 = 32796,
        kZoom50 = 32797,
        kDrawingSettings = 32799,
    };
    static constexpr int kControlId = 1;

    explicit CSPatternWnd(CDrawSettings& settings, QWidget* parent = nullptr);
    ~CSPatternWnd() override;

    // Shows another layout and repaints; zoom and scroll positions stay.
    void SetLayout(const CLayout* layout);
    const CLayout* GetLayout() const { return m_layout; }

    double Zoom() const { return m_zoom; }
    int ZoomCommand() const { return m_zoomCommand; }
    int HorizontalPosition() const { return m_horizontalPos; }
    int VerticalPosition() const { return m_verticalPos; }
    // The tips of the parts drawn in the last paint, their texts made now.
    CInfoTipArray TipRecords() const;
    CInfoTip* Tip() const { return m_tip.get(); }
    // True while a paint of the view shown last would copy the kept picture.
    bool HasKeptPicture() const { return m_picture.IsKept(); }

    // One command of the pop-up menu; false for any other id.
    bool OnCommand(int command);
    // The pop-up menu, its zoom in force checked; each action carries its
    // command id as data.
    std::unique_ptr<QMenu> CreatePopupMenu();
    // The tip of the smallest part square under `point` (client pixels) in
    // the last paint; empty off the parts. Only this text is built.
    QString TipTextAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SetZoom(double zoom, int command, bool scrollBars);
    void OnScrolled(Qt::Orientation orientation, int value);
    void RunDrawSettings();
    bool CanDraw() const;
    // Draws a new view with CLayoutViewImage; false where it cannot.
    bool PaintInBands(QPainter& painter, const CPatternMapping& mapping, const QColor& background,
                      const CPatternPicture::Key& key);

    CDrawSettings& m_settings;
    double m_zoom = 1.0;
    std::unique_ptr<CInfoTip> m_tip;
    CPartTipSources m_tips;
    int m_horizontalPos = 0;
    int m_verticalPos = 0;
    int m_zoomCommand = kZoom100;
    const CLayout* m_layout = nullptr;
    CPatternPicture m_picture;
    CLayoutViewImage m_view;
};
