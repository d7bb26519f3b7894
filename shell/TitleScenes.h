#pragma once
// The title screen's scenes, rendered from a fixed seed: white lightning
// bolts over dark purple clouds (527 × 384), and the same cloud scene darkened,
// without the lightning (528 × 384). Rendering takes a quarter of a second,
// so it is done once, at build time (RenderTitlePictures.cpp); the program
// shows the stored result (TitlePictures.h). `scale` renders the same scene
// with that many pixels to each of its units, for denser screens.

#include <QImage>

namespace tarnix {

QImage renderLightningScene(int scale = 1);
QImage renderDarkCloudsScene(int scale = 1);

} // namespace tarnix
