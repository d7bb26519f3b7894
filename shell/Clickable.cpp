/*
 * Implements clickable labels and pictures: a left press sets a flag that a release inside the
 * label turns into clicked, and Enter or Space does the same through click(). The picture classes
 * paint their frame, then the pixmap placed by the label's alignment; the clickable kind adds the
 * focus ring. styleLabel sets text colour, optional background, font and alignment.
 */
#include "shell/Clickable.h"

#include "shell/Access.h"
#include "shell/HandCursor.h"
#include "shell/Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace tarnix {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
    setHandCursor(this);
    setFocusPolicy(Qt::TabFocus);
    keyboardInUse(); // from now on, keys and clicks are watched for the focus frame
}

void ClickLabel::click() {
    emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* e) {
    // Auto-repeat is ignored, so a held key clicks once; other keys go on to QLabel.
    if (isActivationKey(e) && !e->isAutoRepeat()) {
        e->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (hasFocus()) {
        QPainter p(this);
        drawFocusFrame(p, this);
    }
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    // Every press is accepted, whatever the button, so none reaches the parent widget.
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // A press dragged off the label and released outside gives no click; pressed_ is cleared
    // either way.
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
    // Sized to the pixmap's logical size: a 200x100 pixmap at device pixel ratio 2 gives a 100x50
    // label.
    resize(picture.deviceIndependentSize().toSize());
}

namespace {

// The frame, then the picture placed by the label's alignment inside it.
void paintPicture(QPainter& p, QLabel* l) {
    const QPixmap pm = l->pixmap();
    if (pm.isNull()) {
        return;
    }
    const QRect at = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                         pm.deviceIndependentSize().toSize(), l->contentsRect());
    drawPicture(p, at.topLeft(), pm);
}

} // namespace

// Replaces QLabel's painting: frame, picture, then the ring, which drawFocusFrame draws only with
// focus and keyboard in use.
void ClickPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    paintPicture(p, this);
    drawFocusFrame(p, this);
}

Picture::Picture(const QPixmap& picture, QWidget* parent) : QLabel(parent) {
    setPicture(picture);
}

void Picture::setPicture(const QPixmap& picture) {
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    paintPicture(p, this);
}

void styleLabel(QLabel* l, const QColor& text, const QColor& background, const QFont& font,
                Qt::Alignment align) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, text);
    // An invalid colour leaves the label transparent over its parent.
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
