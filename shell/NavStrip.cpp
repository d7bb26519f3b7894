#include "shell/NavStrip.h"

#include "shell/Layout.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tarnix {

QPixmap svgPicture(const QString& resource) {
    QSvgRenderer svg(resource);
    QPixmap pm(svg.defaultSize());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    return pm;
}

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
    placeAt(s.back, backLeft, top);
    s.menu = new ClickPicture(menuWordPicture(), page);
    s.menu->setObjectName(QStringLiteral("BtnMenu"));
    placeAt(s.menu, menuLeft, top);
    s.forward = new ClickPicture(forwardArrowPicture(), page);
    s.forward->setObjectName(QStringLiteral("BtnForward1"));
    placeAt(s.forward, forwardLeft, top);
    return s;
}

} // namespace tarnix
