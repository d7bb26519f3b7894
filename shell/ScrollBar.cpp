#include "shell/ScrollBar.h"

namespace tarnix {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setSteps(1, 1);
    setTracking(true);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) {
        if (isSliderDown()) {
            emit scrolled(v);
        } else {
            emit changed(v);
        }
    });
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { dragStart_ = value(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (value() != dragStart_) {
            emit changed(value());
        }
    });
}

ScrollBar::ScrollBar(int minimum, int maximum, int value, QWidget* parent) : ScrollBar(parent) {
    setRange(minimum, maximum);
    setValue(value);
}

void ScrollBar::setSteps(int arrow, int trough) {
    setSingleStep(arrow);
    setPageStep(trough);
}

} // namespace tarnix
