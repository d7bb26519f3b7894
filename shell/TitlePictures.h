#pragma once
// The title screen's two pictures (see TitleScenes.h), rendered at build time
// and stored in the program's resources; loading one takes a few
// milliseconds.

#include <QPixmap>

namespace tarnix {

// For a screen of the given pixel ratio: above 1, the pictures have twice
// the pixels each way and a pixel ratio of 2.
QPixmap lightningPicture(double pixelRatio = 1);  // 527 × 384
QPixmap darkCloudsPicture(double pixelRatio = 1); // 528 × 384

} // namespace tarnix
