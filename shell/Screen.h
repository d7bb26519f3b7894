#pragma once
// The common frame of every screen: a top-level window with a caption, a fixed
// size given in layout units, no maximize or minimize button, centred on the
// desktop when shown, and discarded when closed. When shown, every control
// of the screen gets an accessible name. F1 opens the user guide; Tab moves
// through the controls in reading order.

#include <QWidget>

namespace tarnix {

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(const QString& caption, int widthTwips, int heightTwips, QWidget* parent = nullptr);

    // Background colour of the client area.
    void setBackground(const QColor& c);

protected:
    // Names the controls that have no accessible name yet (nameControls).
    void showEvent(QShowEvent* e) override;
    // Tab and Shift+Tab follow the reading order of what is showing.
    bool focusNextPrevChild(bool next) override;
};

// Shows a window centred on the desktop it will appear on.
void showCentred(QWidget* w);

} // namespace tarnix
