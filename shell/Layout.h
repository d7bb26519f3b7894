#pragma once
// Layout units: positions and sizes of windows and controls are given in
// twentieths of a point, 1440 to the inch and 15 to a pixel at 96 dots per
// inch, measured from the top-left corner of the client area (or of the
// containing panel).

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tarnix {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsPerInch = 1440;

// Layout units to pixels, rounded to the nearest pixel.
constexpr int px(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr double pxF(double twips) {
    return twips / TwipsPerPixel;
}
// Pixels to layout units.
constexpr int twips(int pixels) {
    return pixels * TwipsPerPixel;
}

inline QPoint pxPoint(int left, int top) {
    return {px(left), px(top)};
}
inline QSize pxSize(int width, int height) {
    return {px(width), px(height)};
}
inline QRect pxRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// Puts a control at left, top with width × height, all in layout units.
void place(QWidget* w, int left, int top, int width, int height);
// Moves a control to left, top (layout units), keeping its size.
void placeAt(QWidget* w, int left, int top);

// The control's geometry in layout units.
int leftOf(const QWidget* w);
int topOf(const QWidget* w);
int widthOf(const QWidget* w);
int heightOf(const QWidget* w);

} // namespace tarnix
