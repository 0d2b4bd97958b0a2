#pragma once

#include "foundation/controls/CExImageList.h"

#include <QToolBar>
#include <array>
#include <memory>

// A tool bar whose buttons take full-colour images with a transparent colour
// from strip bitmaps: one strip for the normal look, one for the button under
// the mouse and one for disabled buttons. The n-th button (separators and
// embedded widgets not counted) shows the n-th image of each strip.
class CExToolBar : public QToolBar {
    Q_OBJECT
public:
    enum class ImageKind { Normal = 0, Hot = 1, Disabled = 2 };

    explicit CExToolBar(QWidget* parent = nullptr);
    ~CExToolBar() override;

    // Builds the image list of one kind; the tool bar owns it from then on.
    bool SetImageListFromBitmap(ImageKind kind, const QString& bitmap, int size, std::uint32_t maskColour);
    // Normal and hot lists, and the disabled list unless `disabled` is empty;
    // true only when every list was built.
    bool SetImageLists(int size, const QString& normal, const QString& hot, const QString& disabled,
                       std::uint32_t maskColour);

    const CExImageList* ImageList(ImageKind kind) const;

protected:
    void actionEvent(QActionEvent* event) override;

private:
    void ApplyImages();

    std::array<std::unique_ptr<CExImageList>, 3> m_lists;
};
