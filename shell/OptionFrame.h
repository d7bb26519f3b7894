#pragma once
// A frame with a caption holding option buttons; one of them is chosen at a
// time. Buttons are placed in layout units relative to the frame.

#include <QGroupBox>
#include <QRadioButton>

namespace tarnix {

class OptionFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit OptionFrame(const QString& caption, QWidget* parent = nullptr);

    // Adds an option button named `name` with `caption` at left, top.
    QRadioButton* addOption(const QString& name, const QString& caption, int left, int top);
};

} // namespace tarnix
