#pragma once
// The program's colours, each named once. Screens, plots and pictures take
// their colours from here; a colour that differs in value gets a name of its
// own.

#include <QColor>

namespace tarnix {

inline const QColor Navy{0, 0, 128};      // titles, hints, buttons, the third cycle
inline const QColor Maroon{128, 0, 0};    // the second cycle, the second product
inline const QColor DarkRed{192, 0, 0};   // warnings, activity numbers, a second trace
inline const QColor Red{255, 0, 0};       // the reduced product's dots
inline const QColor DarkGreen{0, 128, 0}; // a third trace
inline const QColor Magenta{255, 0, 255}; // the fourth cycle
inline const QColor HighlightBlue{0, 0, 192};
inline const QColor PaleYellow{255, 255, 225}; // the note under a typed value

inline const QColor ShadowGrey{64, 64, 64};    // the dark edge of a raised button
inline const QColor Grey{128, 128, 128};       // plot axes and frames
inline const QColor SilverGrey{160, 160, 160}; // frames of figures, axes of small pictures
inline const QColor LightGrey{192, 192, 192};  // panel backgrounds
inline const QColor DividerGrey{208, 208, 208};
inline const QColor PaleGrey{224, 224, 224}; // grid lines

} // namespace tarnix
