#pragma once

#include <QLabel>
#include <QString>

struct CControlState;

// The pictures of the job's pages, kept as numbered bitmap resources.
namespace PagePictureId {
constexpr int kDiscGrid = 151;
constexpr int kRingsGrid = 152;
constexpr int kStockGrid = 153;
constexpr int kDiscPage = 154;
constexpr int kRingsPage = 172;
constexpr int kStockPage = 174;
constexpr int kAllowance = 175;
constexpr int kKerf = 176;
constexpr int kConcentric = 177;
constexpr int kNonConcentric = 178;
} // namespace PagePictureId

// The page's control-state table in the state the pages use: its grid gets
// the background picture that the table names.
void ApplyPageControlStates(QWidget* page, const CControlState* table);
// A label showing the picture; `objectName` lets tests and style sheets find it.
// A positive `height` shows it scaled down to that height, so that a picture
// beside a field does not make its row taller.
QLabel* NewPictureLabel(QWidget* parent, int bitmapId, const QString& objectName, int height = 0);
