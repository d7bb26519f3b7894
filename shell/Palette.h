#pragma once
// The program's colours, each named once. Screens, plots and pictures take
// their colours from here; a colour that differs in value gets a name of its
// own.

#include <QColor>

#include <array>
#include <string_view>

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
inline const QColor PaleGrey{224, 224, 224};   // grid lines
inline const QColor StripeGrey{242, 242, 242}; // every other row of a printed table

inline const QColor Teal{0, 128, 128};         // a third pair of species
inline const QColor Purple{128, 0, 128};       // a species without a colour of its own
inline const QColor MarkerOrange{255, 128, 0}; // the point shown on a curve, the diffusion layer

// The curves of the analysis charts: the Okabe–Ito palette, safe for
// colour-blind readers, the yellow last (it shows least on white).
inline const std::array<QColor, 8> OkabeIto{QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                            QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                                            QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                                            QColor(0x00, 0x00, 0x00), QColor(0xF0, 0xE4, 0x42)};

// The colour of a species by its symbol, wherever concentrations are drawn:
// A black, A+ and A- navy, A2- maroon, B and B- grey, B+ and B2- teal, C2-
// dark green, any other purple.
inline QColor speciesColour(std::string_view symbol) {
    struct Entry {
        std::string_view symbol;
        QColor colour;
    };
    static const Entry colours[] = {
        {"A", QColor(Qt::black)},
        {"A+", Navy},
        {"A-", Navy},
        {"A2-", Maroon},
        {"B", Grey},
        {"B-", Grey},
        {"B+", Teal},
        {"B2-", Teal},
        {"C2-", DarkGreen},
    };
    for (const Entry& e : colours) {
        if (e.symbol == symbol) {
            return e.colour;
        }
    }
    return Purple;
}

} // namespace tarnix
