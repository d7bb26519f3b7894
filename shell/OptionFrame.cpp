/*
 * Options are child radio buttons placed by pxPoint from layout units and sized to their hint;
 * being siblings, they exclude each other by default.
 */
#include "shell/OptionFrame.h"

#include "shell/Layout.h"

namespace tarnix {

OptionFrame::OptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QRadioButton* OptionFrame::addOption(const QString& name, const QString& caption, int left,
                                     int top) {
    auto* b = new QRadioButton(caption, this);
    b->setObjectName(name);
    b->move(pxPoint(left, top));
    b->resize(b->sizeHint());
    return b;
}

} // namespace tarnix
