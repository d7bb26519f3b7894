#pragma once
// How the desktop knows Tarnix: the window icon (a small cyclic voltammogram,
// the same picture the desktop entry names) and the desktop file name, which
// ties the program's windows to its menu entry and icon.

#include <QIcon>

namespace tarnix {

// The icon sizes rendered at build time (RenderIcon.cpp).
inline constexpr int ApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The application icon: the pictures rendered at build time from its SVG,
// taken as stored (no rendering, no decoding at start).
QIcon applicationIcon();
// Sets the application's window icon and desktop file name ("tarnix").
void setApplicationIdentity();

} // namespace tarnix
