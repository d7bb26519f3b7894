#pragma once
// The pictures of the concentration-profile tutorial: the four selection
// thumbnails, the reactions, the voltammograms behind the clickable plot with
// the activity numbers, the axis titles, the electrode block and the word
// buttons. Voltammograms are drawn from simulated or read data, never typed.

#include "core/ProfileFiles.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace tarnix {

inline constexpr int PlotPictureWidth = 129; // the voltammogram panel, in pixels
inline constexpr int PlotPictureHeight = 121;

// The colour of species s (1 …) in the profiles and reactions of voltammogram n.
QColor speciesColour(int n, int s);

// The thumbnail of experiment n (1 … 4), 141 × 110, computed by the core.
QImage profileThumbnail(int n);

// The reaction of voltammogram n, each species in its colour, on light grey.
QImage reactionPicture(int n);

// Voltammogram n as the clickable panel shows it (129 × 121): potential -2 V
// to +2 V across with +2 V at the left, current ±limit (mA) from top to
// bottom, the scan direction and the numbers of the activities of its list.
QImage plotVoltammogramPicture(const profiles::Voltammogram& v, int n, double limit);

// A title written upwards, centred in width × height.
QImage upwardTitle(const QString& text, int width, int height);

// The electrode seen edge-on: a metal block at the right edge of 31 × 94.
QImage electrodeBlockPicture();

QPixmap voltammogramsButtonPicture(); // 134 × 33
QPixmap goBackButtonPicture();        // 83 × 33

} // namespace tarnix
