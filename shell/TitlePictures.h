#pragma once
// The title screen's pictures, rendered from a fixed seed: white lightning
// bolts over dark purple clouds (527 × 384), and the same cloud scene darkened,
// without the lightning (528 × 384).

#include <QImage>

namespace tarnix {

QImage lightningPicture();
QImage darkCloudsPicture();

} // namespace tarnix
