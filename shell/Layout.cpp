/*
 * Setters round layout units to pixels through px, and getters multiply pixels back by 15: placing
 * at 100 gives 7 pixels, which reads back as 105.
 */
#include "shell/Layout.h"

#include <QWidget>

namespace tarnix {

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(pxRect(left, top, width, height));
}

void placeAt(QWidget* w, int left, int top) {
    w->move(pxPoint(left, top));
}

int leftOf(const QWidget* w) {
    return twips(w->x());
}
int topOf(const QWidget* w) {
    return twips(w->y());
}
int widthOf(const QWidget* w) {
    return twips(w->width());
}
int heightOf(const QWidget* w) {
    return twips(w->height());
}

} // namespace tarnix
