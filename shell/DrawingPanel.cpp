#include "shell/DrawingPanel.h"

#include "shell/Access.h"
#include "shell/Pictures.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

using Stroke = DrawingPanel::Stroke;

QPointF pixelCentre(QPointF p) {
    return {std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5};
}

QRect wholePixel(QPointF p) {
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())), 1, 1};
}

// Single pixels go straight into the image's memory, each as the block of
// device pixels that covers it (one device pixel at a ratio of 1); those off
// the image are passed over. Thousands of dots are one pass over their
// points, not a fill each. Points before `from` are drawn.
void setPixels(QImage& image, const Stroke& s, qsizetype from, double ratio) {
    const QRgb colour = s.colour.rgb();
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
    const auto device = [ratio](int v) {
        return ratio == 1.0 ? v : static_cast<int>(std::lround(v * ratio));
    };
    for (qsizetype i = from; i < s.points.size(); ++i) {
        const QRect r = wholePixel(s.points[i]);
        const int x0 = std::max(device(r.left()), 0);
        const int x1 = std::min(device(r.left() + 1), width);
        const int y0 = std::max(device(r.top()), 0);
        const int y1 = std::min(device(r.top() + 1), height);
        for (int y = y0; y < y1; ++y) {
            std::fill(bits + y * stride + x0, bits + y * stride + std::max(x0, x1), colour);
        }
    }
}

// At a ratio of 1: every line from pixel centre to pixel centre, one at a
// time, as a classic picture box draws it. Points before `from` are drawn.
void drawWholePixels(QPainter& p, const Stroke& s, qsizetype from) {
    p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (qsizetype i = std::max<qsizetype>(from, 1); i < s.points.size(); ++i) {
        p.drawLine(pixelCentre(s.points[i - 1]), pixelCentre(s.points[i]));
    }
}

// At another ratio, in device pixels: points on the device pixel grid so that
// straight lines stay sharp, the runs of lines smoothed.
void drawDevicePixels(QPainter& p, const Stroke& s, qsizetype from, double ratio) {
    const int width = std::max(1, static_cast<int>(std::lround(s.width * ratio)));
    // A line of odd width is sharp on pixel centres, one of even width on pixel edges.
    const double centre = width % 2 == 1 ? 0.5 : 0.0;
    auto snap = [&](double v) {
        return width % 2 == 1 ? std::floor(v * ratio) + centre : std::floor(v * ratio + 0.5);
    };
    QPolygonF device;
    for (qsizetype i = std::max<qsizetype>(from - 1, 0); i < s.points.size(); ++i) {
        device << QPointF(snap(s.points[i].x()), snap(s.points[i].y()));
    }
    if (device.size() < 2) {
        return;
    }
    p.setPen(QPen(s.colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(device);
}

} // namespace

DrawingPanel::DrawingPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

DrawingPanel::~DrawingPanel() {
    endImagePainter();
}

void DrawingPanel::setScale(double left, double top, double right, double bottom) {
    scaled_ = true;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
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
    strokes_.clear();
    doneStrokes_ = 0;
    donePoints_ = 0;
    endImagePainter();
    image_ = QImage(); // rebuilt with the background when next needed
    last_ = {0, 0};
    requestUpdate();
}

void DrawingPanel::setPixel(double x, double y) {
    setPixel(x, y, fore_);
}

void DrawingPanel::setPixel(double x, double y, const QColor& c) {
    addPixel(toPixel(x, y), c);
    last_ = {x, y};
}

void DrawingPanel::line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, fore_);
}

void DrawingPanel::line(double x1, double y1, double x2, double y2, const QColor& c) {
    addLine(toPixel(x1, y1), toPixel(x2, y2), c);
    last_ = {x2, y2};
}

void DrawingPanel::lineTo(double x, double y) {
    lineTo(x, y, fore_);
}

void DrawingPanel::lineTo(double x, double y, const QColor& c) {
    line(last_.x(), last_.y(), x, y, c);
}

void DrawingPanel::addLine(QPointF a, QPointF b, const QColor& c) {
    if (!strokes_.empty()) {
        Stroke& s = strokes_.back();
        if (!s.pixels && s.colour == c && s.width == drawWidth_ && s.points.last() == a) {
            s.points << b;
            requestUpdate();
            return;
        }
    }
    strokes_.push_back({false, c, drawWidth_, QPolygonF{a, b}});
    requestUpdate();
}

void DrawingPanel::addPixel(QPointF p, const QColor& c) {
    if (strokes_.empty() || !strokes_.back().pixels || strokes_.back().colour != c) {
        strokes_.push_back({true, c, 1, {}});
    }
    strokes_.back().points << p;
    requestUpdate();
}

// One repaint request per drawing: the next paint, or image(), draws every
// stroke added since into the image with one painter. Adding a stroke or a
// point only stores it, so thousands of dots cost no more than their storage.
void DrawingPanel::requestUpdate() {
    if (!updatePending_) {
        updatePending_ = true;
        ++updateRequests_;
        update();
    }
}

void DrawingPanel::ensureImage() const {
    const double ratio = devicePixelRatioF();
    const QSize device(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (!image_.isNull() && image_.size() == device && image_.devicePixelRatio() == ratio) {
        return;
    }
    endImagePainter();
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(back_);
    if (!picture_.isNull()) {
        QPainter p(&image_);
        drawPicture(p, QPointF(0, 0), picture_);
    }
    doneStrokes_ = 0;
    donePoints_ = 0;
}

QPainter& DrawingPanel::imagePainter() const {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        // Device pixels: the strokes place themselves on the device grid.
        painter_->scale(1 / image_.devicePixelRatio(), 1 / image_.devicePixelRatio());
        painter_->setRenderHint(QPainter::Antialiasing, image_.devicePixelRatio() != 1.0);
    }
    return *painter_;
}

void DrawingPanel::endImagePainter() const {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void DrawingPanel::flush() const {
    if (size().isEmpty()) {
        return;
    }
    ensureImage();
    if (!strokes_.empty()) {
        const double ratio = image_.devicePixelRatio();
        for (std::size_t i = doneStrokes_; i < strokes_.size(); ++i) {
            const qsizetype from = i == doneStrokes_ ? donePoints_ : 0;
            const Stroke& s = strokes_[i];
            if (s.pixels) {
                endImagePainter(); // the pixels are written past the painter
                setPixels(image_, s, from, ratio);
            } else if (ratio == 1.0) {
                drawWholePixels(imagePainter(), s, from);
            } else {
                drawDevicePixels(imagePainter(), s, from, ratio);
            }
        }
        doneStrokes_ = strokes_.size() - 1;
        donePoints_ = strokes_.back().points.size();
    }
    endImagePainter();
}

const QImage& DrawingPanel::image() const {
    flush();
    return image_;
}

void DrawingPanel::drawVectors(QPainter& painter) const {
    painter.save();
    painter.fillRect(rect(), back_);
    if (!picture_.isNull()) {
        drawPicture(painter, QPointF(0, 0), picture_);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Stroke& s : strokes_) {
        if (s.pixels) {
            for (const QPointF& p : s.points) {
                painter.fillRect(wholePixel(p), s.colour);
            }
            continue;
        }
        painter.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(s.points.translated(0.5, 0.5));
    }
    painter.restore();
}

void DrawingPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    updatePending_ = false;
    // Painting on the screen (or grabbing at the screen's ratio) copies the
    // image; any other device gets the strokes as vectors.
    if (paintsPixelsAt(p, devicePixelRatioF())) {
        flush();
        p.drawImage(QPointF(0, 0), image_);
    } else {
        drawVectors(p);
    }
    drawFocusFrame(p, this);
}

void DrawingPanel::resizeEvent(QResizeEvent*) {
    // The strokes stay; the image is drawn again at the new size, whose new
    // area takes the background colour.
    endImagePainter();
    image_ = QImage();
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

void DrawingPanel::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&DrawingPanel::clicked)) {
        setFocusPolicy(Qt::TabFocus); // clickable, so also from the keyboard
    }
    QWidget::connectNotify(signal);
}

void DrawingPanel::keyPressEvent(QKeyEvent* e) {
    if (isActivationKey(e)) {
        const QPointF u = toUser(QRectF(rect()).center());
        emit clicked(u.x(), u.y());
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace tarnix
