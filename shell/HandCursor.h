#pragma once
// The pointing-hand cursor shown over every clickable element: a white hand
// with the index finger up and a black outline, 32 × 32 pixels, hot spot at
// the fingertip (column 12, row 1).

#include <QCursor>
#include <QImage>

class QWidget;

namespace tarnix {

inline constexpr int HandHotSpotX = 12;
inline constexpr int HandHotSpotY = 1;

QImage handCursorImage();
QCursor handCursor();
void setHandCursor(QWidget* w);

} // namespace tarnix
