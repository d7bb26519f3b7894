#pragma once
// Typed values for the parameter controls. A double-click on a bar's value
// label (or Enter on the bar) opens a small editor over the label; Enter
// takes the typed number through the bar's rule: it goes to the nearest
// position of the bar, which then changes as if moved there, so the value is
// stored, shown and quantised exactly as the bar does it. A number outside
// the bar's range, or text that is no number, is refused with a message under
// the editor saying what may be typed. Esc or leaving the editor cancels.

#include "core/ControlRules.h"

#include <QString>

class QLabel;

namespace tarnix {

class ScrollBar;

void acceptTypedValues(QLabel* valueLabel, ScrollBar* bar, const BarRule& rule);

// What `acceptTypedValues` makes of a typed text: the bar position, or a
// message saying what may be typed.
struct TypedValue {
    bool accepted = false;
    int position = 0;
    QString message;
};
TypedValue readTypedValue(const QString& text, int minimum, int maximum, const BarRule& rule);

} // namespace tarnix
