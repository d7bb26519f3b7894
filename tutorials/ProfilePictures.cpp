/*
 * Paints the concentration-profile tutorial's pictures into images: small and full-size
 * voltammograms, reaction schemes, a rotated title, an electrode block, and two navigation buttons
 * loaded from SVG resources. The thumbnail and plot pictures both map simulated potentials and
 * currents through PlotAxes built by pictureAxes and draw with drawVoltammogram. That function
 * traces points 1 to pointCount and adds two scan-direction arrows on either side of the most
 * negative potential. The full plot also labels each activity mark with its number, offset by the
 * NumberPlaces row that listOf picks for the experiment. The reaction scheme is measured first
 * with a null painter so the image can be sized to fit it.
 */
#include "tutorials/ProfilePictures.h"

#include "core/ProfileExperiments.h"
#include "display/PlotAxes.h"
#include "shell/Clickable.h"
#include "shell/Fonts.h"
#include "shell/NavStrip.h"
#include "tutorials/Figures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnix {

namespace {

// The true minus sign, used for the charges in reaction schemes.
const QString Minus = QStringLiteral("\u2212");

// The size is set in pixels, replacing the point size, so the text keeps the same size within the
// image whatever the screen's resolution.
QFont pixelFont(const QString& family, int pixels, bool bold = false) {
    QFont f = screenFont(family, 10, bold);
    f.setPixelSize(pixels);
    return f;
}

// The axes of a picture of width × height spanning +volts (left) to -volts
// and +limit (top) to -limit.
PlotAxes pictureAxes(double width, double height, double limit, double volts = 2) {
    // Both axes are symmetric, so zero volts and zero current fall at the picture's centre.
    return {QRectF(0, 0, width, height), volts, -volts, limit, -limit};
}

// The curve with its axes and two arrows for the scan direction: one above
// the outward sweep, one below the return sweep.
void drawVoltammogram(QPainter& p, const PlotAxes& m, const profiles::Voltammogram& v) {
    // Points are read from index 1 through pointCount inclusive. Index 0 is never drawn.
    const int last = v.pointCount();
    p.setPen(QPen(SilverGrey, 1));
    const double width = m.area.width();
    const double height = m.area.height();
    // Grey crosshair at the centre, which is zero potential and zero current because the axes are
    // symmetric.
    p.drawLine(QPointF(width / 2, 0), QPointF(width / 2, height));
    p.drawLine(QPointF(0, height / 2), QPointF(width, height / 2));
    // With fewer than two points there is no curve to trace, so only the crosshair is drawn.
    if (last < 2) {
        return;
    }
    QPainterPath path;
    path.moveTo(m.at(v.potential[1], v.current[1]));
    for (int k = 2; k <= last; ++k) {
        path.lineTo(
            m.at(v.potential[static_cast<std::size_t>(k)], v.current[static_cast<std::size_t>(k)]));
    }
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    // Arrows near the start of the outward sweep and the end of the return
    // sweep, drawn parallel to the curve.
    const auto turn = static_cast<int>(
        std::min_element(v.potential.begin() + 1, v.potential.end()) - v.potential.begin());
    // The direction runs from point k − 3 to point k + 3, clamped to 1..last. The arrow is 11 px
    // long and centred between those points, shifted 5 px vertically (negative side = up). The
    // shaft stops 3 px short of the tip so the head covers its end. Example: k = 6 uses points 3
    // and 9.
    const auto arrow = [&](int k, double side) {
        const int a = std::clamp(k - 3, 1, last);
        const int b = std::clamp(k + 3, 1, last);
        const QPointF pa =
            m.at(v.potential[static_cast<std::size_t>(a)], v.current[static_cast<std::size_t>(a)]);
        const QPointF pb =
            m.at(v.potential[static_cast<std::size_t>(b)], v.current[static_cast<std::size_t>(b)]);
        const QPointF d = pb - pa;
        const double len = std::hypot(d.x(), d.y());
        // Two coincident points give no direction, so no arrow is drawn.
        if (len == 0) {
            return;
        }
        const QPointF u = d / len;
        const QPointF mid = (pa + pb) / 2 + QPointF(0, side * 5);
        const QPointF from = mid - u * 5.5;
        const QPointF to = mid + u * 5.5;
        p.setPen(QPen(DarkRed, 1.2));
        p.drawLine(from, to - u * 3);
        arrowHead(p, to, from, DarkRed, 5, 2.6);
    };
    // turn is the index of the most negative potential, with index 0 excluded. The first arrow
    // sits at point 6, or at the turn if that comes earlier, above the curve. The second sits at
    // the later of the turn and last − 6, below the curve.
    arrow(std::min(6, turn), -1);
    arrow(std::max(turn, last - 6), 1);
}

// Where each activity number sits against its point of the curve, in
// pixels: above the outward sweep, below the return sweep, beside the steep
// parts and the turn.
struct NumberPlace {
    // Pixel offset of an activity's number from its marked point. Positive dy moves it down.
    int activity;
    double dx, dy;
};

// One row per listOf group. The third row holds five places, and its two empty entries are
// value-initialized with activity 0.
constexpr std::array<std::array<NumberPlace, 7>, 3> NumberPlaces{{
    {{{1, 0, -8}, {2, -7, -2}, {3, 7, 4}, {4, 0, -8}, {5, 7, 0}, {6, 7, 2}, {7, 0, 8}}},
    {{{1, 0, -8}, {2, -7, -1}, {3, 0, -8}, {4, 0, 8}, {5, 7, 1}, {6, 2, 8}, {7, 0, 8}}},
    {{{1, 0, -8}, {2, 7, 4}, {3, 7, 0}, {4, 0, 8}, {5, 0, 8}, {}, {}}},
}};

// Maps the experiment to a NumberPlaces row: 2 or less → 0, 3 → 1, anything else → 2.
int listOf(int n) {
    return n <= 2 ? 0 : n == 3 ? 1 : 2;
}

} // namespace

// Both arguments are clamped to 1..4. Example: n = 3, s = 3 gives "A2-".
QColor speciesColour(int n, int s) {
    // The species of the four experiments, in the tutorial's numbering.
    static constexpr std::string_view symbols[4][4] = {
        {"A", "A-"}, {"A", "A-", "B"}, {"A", "A-", "A2-"}, {"A", "A-", "A2-", "B"}};
    const auto& list = symbols[std::clamp(n, 1, 4) - 1];
    return speciesColour(list[static_cast<std::size_t>(std::clamp(s, 1, 4) - 1)]);
}

// The scale comes from the largest absolute current. Multiplying by 1.15 leaves a margin, and
// ±1.45 V fits the thumbnail's potential span.
QImage profileThumbnail(int n) {
    QImage img = canvas(141, 110, Qt::white);
    const profiles::ExperimentData d = profiles::runExperiment(n);
    double limit = 0;
    for (double c : d.curve.current) {
        limit = std::max(limit, std::abs(c));
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The curve fills the picture but for a margin all round.
    const PlotAxes m = pictureAxes(141, 110, limit * 1.15, 1.45);
    drawVoltammogram(p, m, d.curve);
    p.setPen(QPen(SilverGrey, 1));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Drawn without antialiasing and inset by one pixel, so the whole 1-px frame lands inside the
    // 141×110 image.
    p.drawRect(0, 0, 141 - 1, 110 - 1);
    return img;
}

// Builds A + e⁻ ⇌ A⁻, and for n ≥ 3 extends it to A⁻ + e⁻ ⇌ A²⁻. The first two species are
// coloured by speciesColour, while A²⁻ is always maroon and B grey.
QImage reactionPicture(int n) {
    using P = EquationPiece;
    const QColor a = speciesColour(n, 1);
    const QColor a1 = speciesColour(n, 2);
    const QColor a2 = Maroon;
    const QColor b = Grey;
    std::vector<P> top{{P::Text, QStringLiteral("A"), a},
                       {P::Text, QStringLiteral(" + e")},
                       {P::Sup, Minus},
                       {P::Equilibrium, {}},
                       {P::Text, QStringLiteral("A"), a1},
                       {P::Sup, Minus, a1}};
    if (n >= 3) {
        top.push_back({P::Text, QStringLiteral(" + e")});
        top.push_back({P::Sup, Minus});
        top.push_back({P::Equilibrium, {}});
        top.push_back({P::Text, QStringLiteral("A"), a2});
        top.push_back({P::Sup, QStringLiteral("2") + Minus, a2});
    }
    // The follow-up reaction of the last species: an arrow down from it to B.
    const bool followUp = n == 2 || n == 4;
    const QFont font = pixelFont(TimesNewRoman, 18);
    const QFontMetricsF fm(font);
    // A null painter only measures, giving the width the image must hold.
    const double topWidth = drawEquation(nullptr, top, {}, font);
    // The last two pieces are the final species' letter and its charge. Their width locates where
    // that species starts.
    const std::vector<P> lastSpecies(top.end() - 2, top.end());
    const double lastWidth = drawEquation(nullptr, lastSpecies, {}, font);
    const double lineHeight = fm.height();
    const double arrowLength = 16;
    // Adds a 4 px margin on each side of the equation.
    const int width = static_cast<int>(std::ceil(topWidth)) + 8;
    // Height is one line, or two lines plus the arrow and a 4 px gap when B is shown; 6 px of
    // vertical margin is added in both cases.
    const int height =
        static_cast<int>(std::ceil(followUp ? 2 * lineHeight + arrowLength + 4 : lineHeight)) + 6;
    QImage img = canvas(width, height, LightGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Centres the capitals vertically within the first line, below a 3 px top margin.
    const double baseline = 3 + (lineHeight + fm.capHeight()) / 2;
    drawEquation(&p, top, QPointF(4, baseline), font);
    if (followUp) {
        // Centred under the letter of the last species.
        const double letter = fm.horizontalAdvance(QStringLiteral("A"));
        // The arrow's x is the final species' start plus half an "A" width, which places it under
        // that letter.
        const double x = 4 + topWidth - lastWidth + letter / 2;
        // The arrow starts 3 px below the descenders of the top line.
        const double y0 = baseline + fm.descent() + 3;
        const double y1 = y0 + arrowLength;
        p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap));
        // The shaft stops 1 px short so the arrowhead covers its end.
        p.drawLine(QPointF(x, y0), QPointF(x, y1 - 1));
        arrowHead(p, QPointF(x, y1), QPointF(x, y0), Qt::black, 5, 2.6);
        p.setFont(font);
        p.setPen(b);
        const double bWidth = fm.horizontalAdvance(QStringLiteral("B"));
        // B is centred on the arrow, with its capital top 3 px below the tip.
        p.drawText(QPointF(x - bWidth / 2, y1 + 3 + fm.capHeight()), QStringLiteral("B"));
    }
    return img;
}

// A limit of 0 is replaced by 1 and a negative limit is used by its magnitude, so the current axis
// always has a span.
QImage plotVoltammogramPicture(const profiles::Voltammogram& v, int n, double limit) {
    QImage img = canvas(PlotPictureWidth, PlotPictureHeight, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const PlotAxes m =
        pictureAxes(PlotPictureWidth, PlotPictureHeight, limit == 0 ? 1 : std::abs(limit));
    drawVoltammogram(p, m, v);
    const QFont font = pixelFont(MsSansSerif, 10, true);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(DarkRed);
    // The offsets row is chosen by experiment; a mark whose activity is not found in that row is
    // skipped.
    const auto& places = NumberPlaces[static_cast<std::size_t>(listOf(n))];
    for (const profiles::ActivityMark& mark : profiles::activityMarks(v, n)) {
        const auto place = std::find_if(places.begin(), places.end(), [&](const NumberPlace& np) {
            return np.activity == mark.activity;
        });
        if (place == places.end()) {
            continue;
        }
        const QPointF at = m.at(v.potential[static_cast<std::size_t>(mark.point)],
                                v.current[static_cast<std::size_t>(mark.point)]);
        const QString text = QString::number(mark.activity);
        // The tight bounding box of the digits' ink is measured relative to the baseline origin.
        const QRectF ink = fm.tightBoundingRect(text);
        // The number's ink centred on its place, kept inside the picture.
        QPointF centre = at + QPointF(place->dx, place->dy);
        // Keeps the whole number at least 1 px inside the picture.
        centre.setX(
            std::clamp(centre.x(), ink.width() / 2 + 1, PlotPictureWidth - ink.width() / 2 - 1));
        centre.setY(
            std::clamp(centre.y(), ink.height() / 2 + 1, PlotPictureHeight - ink.height() / 2 - 1));
        // Subtracting the ink centre turns the desired centre into the baseline origin that
        // drawText expects.
        p.drawText(centre - ink.center(), text);
    }
    return img;
}

// After the −90° rotation the text reads bottom to top, centred on the image. The offset (ascent −
// descent) / 2 centres the glyph box about the middle line.
QImage upwardTitle(const QString& text, int width, int height) {
    QImage img = canvas(width, height, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = pixelFont(MsSansSerif, 12);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(Navy);
    p.translate(width / 2.0, height / 2.0);
    p.rotate(-90);
    p.drawText(QPointF(-fm.horizontalAdvance(text) / 2, (fm.ascent() - fm.descent()) / 2), text);
    return img;
}

// Transparent except a 14 px metal strip at the right, x from 17 to 31. The half-pixel outline
// keeps the 1 px border sharp.
QImage electrodeBlockPicture() {
    QImage img = canvas(31, 94, Qt::transparent);
    QPainter p(&img);
    QLinearGradient metal(17, 0, 31, 0);
    metal.setColorAt(0, QColor(90, 90, 96));
    metal.setColorAt(0.5, QColor(205, 205, 212));
    metal.setColorAt(1, QColor(120, 120, 126));
    p.fillRect(QRectF(17, 0, 14, 94), metal);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(QRectF(17.5, 0.5, 13, 93));
    return img;
}

// Loaded from the Qt resource system.
QPixmap voltammogramsButtonPicture() {
    return svgPicture(QStringLiteral(":/tutorials/nav_voltammograms.svg"));
}

// Loaded from the Qt resource system; buildActivities uses it for the back-to-list button.
QPixmap goBackButtonPicture() {
    return svgPicture(QStringLiteral(":/tutorials/nav_goback.svg"));
}

} // namespace tarnix
