#pragma once
// Help for the student at the keyboard: the user guide (F1 on every screen,
// Help → Contents) and the About window (Help → About Tarnix) with the
// version and the licence. Both are windows of their own beside the screens,
// one of each at a time, closed by Esc or their Close button.

class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace tarnix {

// The version of Tarnix, e.g. "0.1".
QString versionText();

// Opens (or raises) the About window: name, version, copyright and licence.
void showAbout(QWidget* parent);

// Opens (or raises) the user guide, a short HTML page bundled with the
// program, in a small viewer of its own.
void showUserGuide(QWidget* parent);

// F1 opens the user guide from anywhere in `window`.
void helpOnF1(QWidget* window);

// Adds a "Help" menu to `bar` with "Contents" (F1) and "About Tarnix".
QMenu* addHelpMenu(QMenuBar* bar, QWidget* window);

} // namespace tarnix
