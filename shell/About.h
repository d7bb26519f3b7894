#pragma once
// The "About Tarnix" window: what the program is and its version.

class QWidget;

namespace tarnix {

// Shows the window over `parent` without blocking.
void showAbout(QWidget* parent);

} // namespace tarnix
