#include "shell/Screen.h"

#include "shell/About.h"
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
    helpOnF1(this);
}

void Screen::setBackground(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Screen::showEvent(QShowEvent* e) {
    nameControls(this);
    // A screen opens with the focus on its first control, so the keyboard
    // goes on from where the last screen left it.
    if (focusWidget() == nullptr) {
        if (QWidget* first = nextInReadingOrder(this, nullptr, true)) {
            first->setFocus(Qt::OtherFocusReason);
        }
    }
    QWidget::showEvent(e);
}

bool Screen::focusNextPrevChild(bool next) {
    QWidget* target = nextInReadingOrder(this, focusWidget(), next);
    if (target == nullptr) {
        return QWidget::focusNextPrevChild(next);
    }
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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
