#pragma once
// How the desktop knows Tarnix: the window icon (a small cyclic voltammogram,
// the same picture the desktop entry names) and the desktop file name, which
// ties the program's windows to its menu entry and icon.

#include <QIcon>

namespace tarnix {

// The application icon, rendered from its SVG at the usual icon sizes.
QIcon applicationIcon();
// Sets the application's window icon and desktop file name ("tarnix").
void setApplicationIdentity();

} // namespace tarnix
