#include "shell/Screen.h"

#include "shell/Access.h"
#include "shell/Layout.h"

#include <QGuiApplication>
#include <QScreen>

namespace tarnix {

Screen::Screen(const QString& caption, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    // The size is applied to the client area, so that controls placed near
    // the bottom edge stay visible whatever frame the desktop adds.
    setFixedSize(pxSize(widthTwips, heightTwips));
}

void Screen::setBackground(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Screen::showEvent(QShowEvent* e) {
    nameControls(this);
    QWidget::showEvent(e);
}

void showCentred(QWidget* w) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect avail = screen->availableGeometry();
        QRect r(QPoint(0, 0), w->size());
        r.moveCenter(avail.center());
        w->move(r.topLeft());
    }
    w->show();
}

} // namespace tarnix
