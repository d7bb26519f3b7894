#include "shell/DrawingPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tarnix {

DrawingPanel::DrawingPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void DrawingPanel::setScale(double left, double top, double right, double bottom) {
    scaled_ = true;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void DrawingPanel::resetScale() {
    scaled_ = false;
}

QPointF DrawingPanel::toPixel(double x, double y) const {
    if (!scaled_ || right_ == left_ || bottom_ == top_) {
        return {x, y};
    }
    return {(x - left_) * width() / (right_ - left_), (y - top_) * height() / (bottom_ - top_)};
}

QPointF DrawingPanel::toUser(QPointF pixel) const {
    if (!scaled_ || width() == 0 || height() == 0) {
        return pixel;
    }
    return {left_ + pixel.x() * (right_ - left_) / width(),
            top_ + pixel.y() * (bottom_ - top_) / height()};
}

void DrawingPanel::setBackColor(const QColor& c) {
    back_ = c;
    clear();
}

void DrawingPanel::setPicture(const QPixmap& picture) {
    picture_ = picture;
    clear();
}

void DrawingPanel::clear() {
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
    }
    image_.fill(back_);
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawPixmap(0, 0, picture_);
    }
    last_ = {0, 0};
    update();
}

void DrawingPanel::setPixel(double x, double y) {
    setPixel(x, y, fore_);
}

void DrawingPanel::setPixel(double x, double y, const QColor& c) {
    const QPointF p = toPixel(x, y);
    const int px = static_cast<int>(std::floor(p.x()));
    const int py = static_cast<int>(std::floor(p.y()));
    if (image_.valid(px, py)) {
        image_.setPixelColor(px, py, c);
        update(px, py, 1, 1);
    }
    last_ = {x, y};
}

void DrawingPanel::line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, fore_);
}

void DrawingPanel::line(double x1, double y1, double x2, double y2, const QColor& c) {
    drawLine(toPixel(x1, y1), toPixel(x2, y2), c);
    last_ = {x2, y2};
}

void DrawingPanel::lineTo(double x, double y) {
    lineTo(x, y, fore_);
}

void DrawingPanel::lineTo(double x, double y, const QColor& c) {
    line(last_.x(), last_.y(), x, y, c);
}

void DrawingPanel::drawLine(QPointF a, QPointF b, const QColor& c) {
    if (image_.isNull()) {
        return;
    }
    QPainter p(&image_);
    p.setPen(QPen(c, drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Pixel centres, so that a line of width 1 covers whole pixels.
    const QPointF half(0.5, 0.5);
    const QPointF pa(std::floor(a.x()), std::floor(a.y()));
    const QPointF pb(std::floor(b.x()), std::floor(b.y()));
    p.drawLine(pa + half, pb + half);
    p.end();
    const int pad = drawWidth_ + 1;
    update(QRectF(pa, pb).normalized().toAlignedRect().adjusted(-pad, -pad, pad + 1, pad + 1));
}

void DrawingPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.size() != size()) {
        p.fillRect(rect(), back_);
    }
    p.drawImage(0, 0, image_);
}

void DrawingPanel::resizeEvent(QResizeEvent*) {
    // Keeps what is drawn; new area takes the background colour.
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(back_);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    } else if (!picture_.isNull()) {
        QPainter p(&grown);
        p.drawPixmap(0, 0, picture_);
    }
    image_ = grown;
}

void DrawingPanel::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = toUser(e->position());
    emit mouseMoved(u.x(), u.y(), e->buttons());
}

void DrawingPanel::mousePressEvent(QMouseEvent* e) {
    pressedInside_ = true;
    const QPointF u = toUser(e->position());
    emit mousePressed(u.x(), u.y(), e->button());
}

void DrawingPanel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressedInside_ && rect().contains(e->position().toPoint());
    pressedInside_ = false;
    if (click) {
        const QPointF u = toUser(e->position());
        emit clicked(u.x(), u.y());
    }
}

} // namespace tarnix
