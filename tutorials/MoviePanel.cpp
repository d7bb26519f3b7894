#include "tutorials/MoviePanel.h"

#include "shell/Clickable.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tarnix {

using namespace movie;

namespace {

const QColor Solution(255, 255, 255);
const QColor Block(192, 192, 192);
const QColor Hatch(112, 112, 112);
const QColor Edge(0, 0, 0);
const QColor Charge(0, 0, 128);
const QColor SpeciesA(128, 128, 128);
const QColor SpeciesAMinus(230, 0, 0);

constexpr int LastFrame = FrameCount - 1;

// The electrode block, hatched like the tutorial's electrode pictures; once
// charged, a row of minus signs along its face.
void drawElectrode(QPainter& p, bool charged) {
    const double face = ElectrodeFace;
    p.setPen(Qt::NoPen);
    p.setBrush(Block);
    p.drawRect(QRectF(0, 0, face, FrameHeight));
    p.save();
    p.setClipRect(QRectF(0, 0, face, FrameHeight), Qt::IntersectClip);
    p.setPen(QPen(Hatch, 1.2));
    for (double x = -FrameHeight; x < face; x += 6) {
        p.drawLine(QPointF(x, FrameHeight), QPointF(x + FrameHeight, 0));
    }
    p.restore();
    p.setPen(QPen(Edge, 1.5));
    p.drawLine(QPointF(face - 0.75, 0), QPointF(face - 0.75, FrameHeight));
    if (charged) {
        p.setBrush(Qt::white);
        for (double y = 8; y < FrameHeight; y += 16) {
            p.setPen(QPen(Charge, 1));
            p.drawEllipse(QPointF(face - 7, y), 5, 5);
            p.setPen(QPen(Charge, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(face - 9.5, y), QPointF(face - 4.5, y));
        }
    }
}

} // namespace

MoviePanel::MoviePanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("MMControl1"));
    clock_->setInterval(1000 / FramesPerSecond);
    connect(clock_, &QTimer::timeout, this, &MoviePanel::tick);
}

void MoviePanel::play() {
    walk_ = MovieWalk();
    started_.start();
    clock_->start();
    update();
}

void MoviePanel::showFrame(int frame) {
    clock_->stop();
    frame = std::clamp(frame, 0, LastFrame);
    if (frame < walk_.frame()) {
        walk_ = MovieWalk();
    }
    advanceTo(frame);
    update();
}

bool MoviePanel::playing() const {
    return clock_->isActive();
}

// The frame due by the clock: a late tick (the screen busy with a
// calculation) catches up rather than slowing the movie down.
void MoviePanel::tick() {
    const auto due = started_.elapsed() * FramesPerSecond / 1000;
    advanceTo(static_cast<int>(std::min<qint64>(due, LastFrame)));
    if (walk_.frame() >= LastFrame) {
        clock_->stop();
    }
    update();
}

void MoviePanel::advanceTo(int frame) {
    while (walk_.frame() < frame) {
        walk_.advance();
    }
}

const QPixmap& MoviePanel::disc(bool reduced, double ratio) {
    if (ratio != discRatio_) {
        discRatio_ = ratio;
        for (const bool r : {false, true}) {
            const QColor fill = r ? SpeciesAMinus : SpeciesA;
            const double side = 2 * Radius + 2; // the outline included
            QPixmap pm(QSize(static_cast<int>(std::ceil(side * ratio)),
                             static_cast<int>(std::ceil(side * ratio))));
            pm.setDevicePixelRatio(ratio);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(fill.darker(130), 0.8));
            p.setBrush(fill);
            p.drawEllipse(QPointF(side / 2, side / 2), Radius, Radius);
            discs_[r ? 1 : 0] = pm;
        }
    }
    return discs_[reduced ? 1 : 0];
}

void MoviePanel::drawScene(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(0, 0, FrameWidth, FrameHeight), Qt::IntersectClip);
    p.fillRect(QRectF(0, 0, FrameWidth, FrameHeight), Solution);
    // The discs at the density they are painted at, so they are copied
    // pixel for pixel.
    const double ratio = p.device()->devicePixelRatioF() * p.worldTransform().m11();
    const double half = Radius + 1;
    // A first, so the product stays in sight where they crowd.
    for (const bool reduced : {false, true}) {
        const QPixmap& sprite = disc(reduced, ratio);
        for (const Molecule& m : walk_.molecules()) {
            if (m.reduced == reduced && m.x - Radius < FrameWidth) {
                p.drawPixmap(QPointF(m.x - half, m.y - half), sprite);
            }
        }
    }
    drawElectrode(p, walk_.charged());
    p.restore();
}

void MoviePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), LightGrey);
    // The scene at natural size, centred; scaled down only in a smaller panel.
    const double scale = std::min({1.0, width() / static_cast<double>(FrameWidth),
                                   height() / static_cast<double>(FrameHeight)});
    p.translate((width() - FrameWidth * scale) / 2, (height() - FrameHeight * scale) / 2);
    p.scale(scale, scale);
    drawScene(p);
}

} // namespace tarnix
