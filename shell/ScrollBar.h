#pragma once
// A horizontal scroll bar with two events: scrolled while the thumb is being
// dragged (at each intermediate position), changed when the value has changed
// by an arrow or trough click, at the end of a drag, or by setValue from code.
// Setting the value it already has emits nothing.

#include <QScrollBar>

namespace tarnix {

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    ScrollBar(int minimum, int maximum, int value, QWidget* parent = nullptr);

    // Value steps of a click on an arrow and in the trough (1 each by default).
    void setSteps(int arrow, int trough);

signals:
    void scrolled(int value);
    void changed(int value);

private:
    int dragStart_ = 0;
};

} // namespace tarnix
