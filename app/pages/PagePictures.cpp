#include "app/pages/PagePictures.h"

#include "foundation/controls/ControlStates.h"
#include "foundation/grid/CBitmapCache.h"

#include <QLabel>
#include <QPixmap>

// The pictures live in this static library; its resources must be made
// known before the first look-up, by name from outside any namespace.
static void RegisterPagePictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(page_pictures);
        return true;
    }();
    (void)registered;
}

namespace {
// The state in which the part and stock pages apply their tables.
constexpr int kPageState = 71;
} // namespace

void ApplyPageControlStates(QWidget* page, const CControlState* table) {
    RegisterPagePictures();
    ApplyControlStates(page, kPageState, table);
}

QLabel* NewPictureLabel(QWidget* parent, int bitmapId, const QString& objectName, int height) {
    RegisterPagePictures();
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    const QImage& image = SharedBitmapCache().GetBitmap(bitmapId);
    const bool scale = height > 0 && !image.isNull() && image.height() > height;
    label->setPixmap(
        QPixmap::fromImage(scale ? image.scaledToHeight(height, Qt::SmoothTransformation) : image));
    return label;
}
