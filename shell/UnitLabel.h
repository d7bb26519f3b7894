#pragma once
// A value and its unit are two labels; after each update of the value the
// unit label is moved to 30 layout units right of the value label's right
// edge, on its own row.

class QLabel;
class QString;
class QWidget;

namespace tarnix {

inline constexpr int UnitGap = 30; // layout units

// Moves `unit` so that its left is `gap` layout units right of `value`'s right edge.
void followValue(QWidget* unit, const QWidget* value, int gap = UnitGap);

// Sets the text of a label that sizes itself to its text.
void setAutoSizeText(QLabel* label, const QString& text);

// Sets the text of an auto-size value label and moves its unit label behind it.
void setValueText(QLabel* value, const QString& text, QWidget* unit);

} // namespace tarnix
