#pragma once
// The title screen's two pictures (see TitleScenes.h), rendered at build time
// and stored in the program's resources; loading one takes a few
// milliseconds.

#include <QPixmap>

namespace tarnix {

QPixmap lightningPicture();  // 527 × 384
QPixmap darkCloudsPicture(); // 528 × 384

} // namespace tarnix
