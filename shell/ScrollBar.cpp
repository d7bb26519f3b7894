/*
 * valueChanged is split by whether the thumb is held: while it is held, each value goes out as
 * scrolled, and otherwise as changed. sliderPressed records the value so that sliderReleased emits
 * one changed for the whole drag, and only if the drag ended elsewhere. Keys are handled here
 * rather than by QScrollBar, with the page step computed from the range.
 */
#include "shell/ScrollBar.h"

#include "shell/Access.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace tarnix {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setSteps(1, 1);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    keyboardInUse(); // from now on, keys and clicks are watched for the focus frame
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

int ScrollBar::keyPageStep() const {
    // Rounded to the nearest tenth: range 0 to 100 gives 10, 0 to 14 gives 1, and 0 to 4 gives 0
    // and so 1.
    return std::max(1, (maximum() - minimum() + 5) / 10);
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        // setValue clamps to the range, so stepping past an end stops there.
        setValue(value() + singleStep());
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        setValue(value() - singleStep());
        break;
    case Qt::Key_Home:
        setValue(minimum());
        break;
    case Qt::Key_End:
        setValue(maximum());
        break;
    case Qt::Key_PageUp:
        setValue(value() + keyPageStep());
        break;
    case Qt::Key_PageDown:
        setValue(value() - keyPageStep());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit entryRequested();
        break;
    default:
        // Other keys go to QScrollBar, which decides whether to accept them.
        QScrollBar::keyPressEvent(e);
        return;
    }
    e->accept();
}

void ScrollBar::paintEvent(QPaintEvent* e) {
    QScrollBar::paintEvent(e);
    // Drawn after the base painting so the frame lies on top.
    if (hasFocus()) {
        QPainter p(this);
        drawFocusFrame(p, this);
    }
}

} // namespace tarnix
