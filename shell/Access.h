#pragma once
// Keyboard use and accessible names, shared by every screen.
//
// Clickable labels, pictures and the navigation arrows take focus with Tab,
// show a focus frame and act on Enter or Space; scroll bars take focus and
// step on the arrow keys. Esc closes the topmost panel a screen registered
// for it. Every control gets an accessible name: its caption, the text of
// its button, or the caption standing just above a scroll bar or a plot.

#include <QKeySequence>
#include <QList>

#include <functional>

class QColor;
class QKeyEvent;
class QPainter;
class QRect;
class QString;
class QWidget;

namespace tarnix {

class ClickLabel;

// Enter, Return or Space, without Alt or Control.
bool isActivationKey(const QKeyEvent* e);

// A solid ring FocusRingWidth pixels wide just inside `w`, in a colour that
// stands out from what lies under it (amber on dark, blue on light), while
// `w` has the focus and the keyboard is in use (a key was pressed since the
// last mouse button).
inline constexpr int FocusRingWidth = 2;
void drawFocusFrame(QPainter& painter, const QWidget* w);
QColor focusRingColour(const QWidget* w);
// The contrast ratio of two colours, from 1 (same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
bool keyboardInUse();

// Esc calls `close` when `panel` is showing. Panels registered later are
// taken to lie above earlier ones: Esc closes only the topmost showing one.
void closeOnEscape(QWidget* window, QWidget* panel, std::function<void()> close);

// `keys` clicks `button` while it is showing.
void clickOnKeys(ClickLabel* button, const QKeySequence& keys);

// The text of a caption without its markup.
QString plainCaption(const QString& text);

// The controls of `window` that Tab stops at now, in reading order: by rows
// from the top, left to right within a row, a panel's controls together in
// the panel's place. Of option buttons in a group only the chosen one (the
// arrow keys move between them).
QList<QWidget*> readingOrder(QWidget* window);

// The control after (or before) `from` in reading order, wrapping around;
// nothing when `window` has no control that takes focus.
QWidget* nextInReadingOrder(QWidget* window, QWidget* from, bool forward);

// Gives every control under `root` that has no accessible name one: buttons
// and clickable labels their text, clickable pictures the title of their SVG,
// scroll bars and drawing panels the caption just above them. Other pictures
// are named where they are made.
void nameControls(QWidget* root);

} // namespace tarnix
