#pragma once
// Paragraph labels of the reading tutorials: word-wrapped text from the top
// left of its box, and where a word of it lands on the screen.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRectF>

namespace tarnix {

// A word-wrapped label at left, top with width × height (layout units).
QLabel* paragraph(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  const QFont& font, int left, int top, int width, int height);

// The box of the first occurrence of `word` in the label's text as the label
// lays it out: left edge at the word's first letter, top and height of its
// line, in the label's coordinates; the baseline is top + ascent.
struct WordPlace {
    QRectF box;
    double baseline = 0;
};
WordPlace wordPlace(const QLabel* label, const QString& word);

} // namespace tarnix
