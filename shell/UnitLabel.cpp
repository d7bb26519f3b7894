/*
 * Keeps a unit label trailing its value label: setValueText resizes the value label to its text's
 * size hint, then moves the unit past its right edge, keeping the unit's own top.
 */
#include "shell/UnitLabel.h"

#include "shell/Layout.h"

#include <QLabel>

namespace tarnix {

void followValue(QWidget* unit, const QWidget* value, int gap) {
    placeAt(unit, leftOf(value) + widthOf(value) + gap, topOf(unit));
}

void setAutoSizeText(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint());
}

void setValueText(QLabel* value, const QString& text, QWidget* unit) {
    setAutoSizeText(value, text);
    if (unit != nullptr) {
        followValue(unit, value);
    }
}

} // namespace tarnix
