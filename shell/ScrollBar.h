#pragma once
// A horizontal scroll bar with two events: scrolled while the thumb is being
// dragged (at each intermediate position), changed when the value has changed
// by an arrow or trough click, a key, at the end of a drag, or by setValue
// from code. Setting the value it already has emits nothing.
//
// It takes the keyboard focus (Tab or a click) and then shows a focus frame;
// Right and Up move it by its arrow step towards its maximum, Left and Down
// towards its minimum, Page Up and Page Down by a tenth
// of its range, Home and End to its ends; Enter asks for a typed value
// (entryRequested).

#include <QScrollBar>

namespace tarnix {

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    ScrollBar(int minimum, int maximum, int value, QWidget* parent = nullptr);

    // Value steps of a click on an arrow and in the trough (1 each by default).
    void setSteps(int arrow, int trough);
    // The step of Page Up and Page Down: a tenth of the range, at least 1.
    int keyPageStep() const;

signals:
    void scrolled(int value);
    void changed(int value);
    void entryRequested();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int dragStart_ = 0;
};

} // namespace tarnix
