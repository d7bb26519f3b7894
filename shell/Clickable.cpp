#include "shell/Clickable.h"

#include "shell/HandCursor.h"

#include <QMouseEvent>

namespace tarnix {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
    setHandCursor(this);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click) {
        emit clicked();
    }
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit mouseMoved(e->position().toPoint());
}

ClickPicture::ClickPicture(QWidget* parent) : ClickLabel(parent) {}

ClickPicture::ClickPicture(const QPixmap& picture, QWidget* parent) : ClickLabel(parent) {
    setPicture(picture);
}

void ClickPicture::setPicture(const QPixmap& picture) {
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

void styleLabel(QLabel* l, const QColor& text, const QColor& background, const QFont& font,
                Qt::Alignment align) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        l->setAutoFillBackground(true);
    } else {
        l->setAutoFillBackground(false);
    }
    l->setPalette(pal);
    l->setFont(font);
    l->setAlignment(align);
}

} // namespace tarnix
