/*
 * Builds the page's navigation strip. Three clickable pictures are rendered from SVG resources as
 * children of the page, each moved to its own left edge on a shared top row in layout units. Alt
 * shortcuts are bound to them, and the three pointers are returned for the caller to connect.
 */
#include "shell/NavStrip.h"

#include "shell/Access.h"
#include "shell/Layout.h"

namespace tarnix {

QPixmap backArrowPicture() {
    return svgPicture(QStringLiteral(":/shell/nav_back.svg"));
}
QPixmap menuWordPicture() {
    return svgPicture(QStringLiteral(":/shell/nav_menu.svg"));
}
QPixmap forwardArrowPicture() {
    return svgPicture(QStringLiteral(":/shell/nav_forward.svg"));
}

NavStrip makeNavStrip(QWidget* page, int backLeft, int menuLeft, int forwardLeft, int top) {
    NavStrip s;
    s.back = new ClickPicture(backArrowPicture(), page);
    s.back->setObjectName(QStringLiteral("BtnBack1"));
    // placeAt only moves the picture, so it keeps the size it takes from its picture.
    placeAt(s.back, backLeft, top);
    s.menu = new ClickPicture(menuWordPicture(), page);
    s.menu->setObjectName(QStringLiteral("BtnMenu"));
    placeAt(s.menu, menuLeft, top);
    s.forward = new ClickPicture(forwardArrowPicture(), page);
    s.forward->setObjectName(QStringLiteral("BtnForward1"));
    placeAt(s.forward, forwardLeft, top);
    // Alt+Left and Alt+Right turn the pages while the arrows show; Alt+M
    // returns to the main menu from anywhere on the page.
    clickOnKeys(s.back, QKeySequence(Qt::ALT | Qt::Key_Left));
    clickOnKeys(s.forward, QKeySequence(Qt::ALT | Qt::Key_Right));
    // The menu gets Alt+M through the same clickOnKeys call as the arrows.
    clickOnKeys(s.menu, QKeySequence(Qt::ALT | Qt::Key_M));
    return s;
}

} // namespace tarnix
