/*
 * Draws the tutorials' figures as QImages on canvas, whose pixel size follows pictureRatio while
 * painting uses logical pixels. The waveform and voltammogram figures take their curves from the
 * simulator through Curves and map them with PlotAxes. They mark named points that features finds
 * on the computed trace. The quiz figure, quizMarks and quizTrace share one cached layout, so they
 * all use the same curve and letter positions. drawEquation is called once without a painter to
 * measure and once to draw.
 */
#include "tutorials/Figures.h"

#include "display/PlotAxes.h"
#include "shell/Fonts.h"
#include "shell/NumberText.h"
#include "shell/Palette.h"
#include "shell/Pictures.h"
#include "tutorials/Curves.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace tarnix {

namespace {

const QColor Ink = Qt::black;

const QString Minus = QStringLiteral("\u2212");

// Both font helpers start from a screen font and then force a pixel size, so figure text sizes are
// in logical image pixels whatever point size was given first.
QFont sans(int pixels, bool bold = false) {
    QFont f = screenFont(MsSansSerif, 9, bold);
    f.setPixelSize(pixels);
    return f;
}

QFont serif(int pixels, bool bold = false, bool italic = false) {
    QFont f = screenFont(TimesNewRoman, 12, bold, italic);
    f.setPixelSize(pixels);
    return f;
}

void beginPainting(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A thin frame around a figure, so it reads as one picture on a grey screen.
void frame(QPainter& p, const QImage& img) {
    p.save();
    // Antialiasing is off so the 1-pixel rectangle lands on whole pixels. The logical size from
    // deviceIndependentSize keeps the frame on the edge at any picture ratio, and the -1 keeps the
    // right and bottom lines inside the image.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(SilverGrey, 1));
    p.setBrush(Qt::NoBrush);
    const QSize size = img.deviceIndependentSize().toSize();
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.restore();
}

// Replaces every ASCII hyphen with the typographic minus, so "-16.7" becomes "−16.7".
QString signedText(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('-'), Minus);
    return t;
}

// Text centred on x with its baseline at y.
void textCentred(QPainter& p, const QString& text, double x, double baseline) {
    const double w = QFontMetricsF(p.font()).horizontalAdvance(text);
    p.drawText(QPointF(x - w / 2, baseline), text);
}

void textRight(QPainter& p, const QString& text, double right, double baseline) {
    const double w = QFontMetricsF(p.font()).horizontalAdvance(text);
    p.drawText(QPointF(right - w, baseline), text);
}

// Text turned to read upwards, centred on (x, y).
void textUpwards(QPainter& p, const QString& text, double x, double y) {
    // After turning by -90 degrees about (x, y), the x offset of minus half the advance centres
    // the text along its length. The y offset (ascent − descent) / 2 centres the glyph height on
    // the point.
    const QFontMetricsF fm(p.font());
    p.save();
    p.translate(x, y);
    p.rotate(-90);
    p.drawText(QPointF(-fm.horizontalAdvance(text) / 2, (fm.ascent() - fm.descent()) / 2), text);
    p.restore();
}

// Draws a letter whose ink is centred on c and returns the ink's box.
QRectF letterAt(QPainter& p, QChar letter, QPointF c) {
    // tightBoundingRect gives the ink relative to the baseline origin, so subtracting its centre
    // from c centres the ink itself, not the advance box, on c. The returned box is that same
    // rectangle in figure coordinates.
    const QFontMetricsF fm(p.font());
    const QRectF ink = fm.tightBoundingRect(QString(letter));
    const QPointF origin(c.x() - ink.center().x(), c.y() - ink.center().y());
    p.drawText(origin, QString(letter));
    return ink.translated(origin);
}

// Potential runs from +2 V at the left to −2 V at the right; the value is
// current in µA, or time in steps.
using Axes = PlotAxes;

// The potential axis with ticks at every volt from +2 to −2, labels at the
// ends and the 0; the axis lies at row y.
void potentialAxis(QPainter& p, const Axes& a, double y, bool labelEveryVolt) {
    // Draws the axis line from the +2 V to the −2 V position, with a 3-pixel tick below it at each
    // whole volt and label baselines 13 pixels below. Without labelEveryVolt only +2 and −2 are
    // labelled. Negative labels use the minus sign, so v = −1 gives "−1".
    p.setPen(QPen(Grey, 1));
    p.drawLine(a.at(2, 0).x(), y, a.at(-2, 0).x(), y);
    p.setFont(sans(10));
    for (int v = 2; v >= -2; --v) {
        const double x = a.at(v, 0).x();
        p.setPen(QPen(Grey, 1));
        p.drawLine(QPointF(x, y), QPointF(x, y + 3));
        if (labelEveryVolt || v == 2 || v == -2) {
            p.setPen(Ink);
            textCentred(p, v < 0 ? Minus + QString::number(-v) : QString::number(v), x, y + 13);
        }
    }
}

void polyline(QPainter& p, const Axes& a, const std::vector<CurvePoint>& trace, const QColor& c,
              bool againstTime, int& timeCount) {
    // Against time, the vertical value is timeCount plus the point's index, and timeCount then
    // advances by size − 1. With 401-point traces, cycle 1 spans 0 to 400 and cycle 2 spans 400 to
    // 800, its first point repeating cycle 1's last so the lines join. Otherwise the vertical
    // value is the current.
    QPainterPath path;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const double value = againstTime ? timeCount + static_cast<double>(i) : trace[i].current;
        const QPointF pt = a.at(trace[i].potential, value);
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    if (againstTime) {
        timeCount += static_cast<int>(trace.size()) - 1;
    }
    p.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The applied-voltage plot of a sweep: potential across, time upwards from
// row zeroY, with the time axis at 0 V.
void waveformPlot(QPainter& p, const Axes& a, const Cycles& cycles, double top) {
    // The time axis rises from the origin to row top, with its arrowhead at the tip. One time
    // counter runs through all cycles, and every cycle after the first is dark red.
    potentialAxis(p, a, a.zeroY(), true);
    p.setPen(QPen(Grey, 1));
    const QPointF base(a.zeroX(), a.zeroY());
    const QPointF tip(a.zeroX(), top);
    p.drawLine(base, tip);
    arrowHead(p, tip, base, p.pen().color());
    int time = 0;
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        polyline(p, a, cycles[c], c == 0 ? Ink : DarkRed, true, time);
    }
}

// A voltammogram with axes crossing at 0 V and zero current, the current
// axis spanning ±scale µA; the scale labels go on the side of the axis
// away from the curve.
void voltammogramPlot(QPainter& p, const Axes& a, const Cycles& cycles, double scale,
                      bool labelsRight) {
    // Draws the current axis from +scale to −scale with 3-pixel ticks at both ends. Each label's
    // baseline sits half a cap height below its tick, so the digits centre on it.
    const double top = a.at(0, scale).y();
    const double bottom = a.at(0, -scale).y();
    p.setPen(QPen(Grey, 1));
    p.drawLine(QPointF(a.zeroX(), top), QPointF(a.zeroX(), bottom));
    p.drawLine(QPointF(a.zeroX() - 3, top), QPointF(a.zeroX() + 3, top));
    p.drawLine(QPointF(a.zeroX() - 3, bottom), QPointF(a.zeroX() + 3, bottom));
    potentialAxis(p, a, a.zeroY(), false);
    p.setPen(Ink);
    p.setFont(sans(10));
    const QString high = patternText(scale, "####.#");
    const QString low = signedText(patternText(-scale, "####.#"));
    const double capHalf = QFontMetricsF(p.font()).capHeight() / 2;
    if (labelsRight) {
        p.drawText(QPointF(a.zeroX() + 5, top + capHalf), high);
        p.drawText(QPointF(a.zeroX() + 5, bottom + capHalf), low);
    } else {
        textRight(p, high, a.zeroX() - 5, top + capHalf);
        textRight(p, low, a.zeroX() - 5, bottom + capHalf);
    }
    int unused = 0;
    for (const auto& trace : cycles) {
        polyline(p, a, trace, Ink, false, unused);
    }
}

// The largest magnitude of current of a voltammogram, as the simulator
// scales its plots.
double currentScale(const Cycles& cycles) {
    // Returns the largest absolute current over every cycle, or 0 when there are no points.
    double m = 0;
    for (const auto& trace : cycles) {
        for (const auto& pt : trace) {
            m = std::max(m, std::abs(pt.current));
        }
    }
    return m;
}

// Returns the index of the greatest current when largest is true, otherwise of the least. Strict
// comparisons keep the earliest index on ties, and an empty trace gives 0. indexOfSwitch does the
// same on potential, finding the most positive one when upwards is true.
std::size_t indexOfMax(const std::vector<CurvePoint>& t, bool largest) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (largest ? t[i].current > t[best].current : t[i].current < t[best].current) {
            best = i;
        }
    }
    return best;
}

std::size_t indexOfSwitch(const std::vector<CurvePoint>& t, bool upwards) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (upwards ? t[i].potential > t[best].potential : t[i].potential < t[best].potential) {
            best = i;
        }
    }
    return best;
}

// The current at a potential on the outward or the return sweep, linearly
// interpolated between the computed points.
double currentAt(const std::vector<CurvePoint>& t, double potential, bool outward) {
    // Takes the sweep direction from the first step, and the turn as the extreme potential in that
    // direction; a trace needs at least two points. A segment matches when the potential lies
    // between its differing ends. For ends of −0.40 and −0.50 V and a potential of −0.42 V, the
    // weight is 0.2. If no segment matches, the result is 0.
    const bool downFirst = t[1].potential < t[0].potential;
    const std::size_t turn = indexOfSwitch(t, !downFirst);
    const std::size_t from = outward ? 0 : turn;
    const std::size_t to = outward ? turn : t.size() - 1;
    for (std::size_t i = from; i < to; ++i) {
        const double a = t[i].potential;
        const double b = t[i + 1].potential;
        if ((potential - a) * (potential - b) <= 0 && a != b) {
            const double w = (potential - a) / (b - a);
            return t[i].current + w * (t[i + 1].current - t[i].current);
        }
    }
    return 0;
}

// The named points of a single-cycle voltammogram of one couple.
struct Features {
    CurvePoint start, onset, forwardPeak, turn, returnOnset, returnPeak, end;
};

Features features(const std::vector<CurvePoint>& t, bool oxidation) {
    // For an oxidation, the forward peak is the most negative current, the return peak the most
    // positive, and the turn the most positive potential. A reduction takes the opposite of each.
    Features f{};
    const std::size_t sw = indexOfSwitch(t, oxidation);
    const std::size_t fwd = indexOfMax(t, !oxidation);
    const std::size_t back = indexOfMax(t, oxidation);
    const double peak = std::abs(t[fwd].current);
    f.start = t.front();
    f.end = t.back();
    f.forwardPeak = t[fwd];
    f.returnPeak = t[back];
    f.turn = t[sw];
    // The wave sets in where the current first reaches 1 % of the peak.
    f.onset = t.front();
    // Stops before the forward peak. With a peak of 16.7 µA the threshold is 0.167 µA, and the
    // onset is the point just before the first one to reach it, or the start if none does.
    for (std::size_t i = 0; i < fwd; ++i) {
        if (std::abs(t[i].current) >= 0.01 * peak) {
            f.onset = t[i > 0 ? i - 1 : 0];
            break;
        }
    }
    // On the way back the current keeps decaying until the reverse reaction
    // sets in and turns it sharply towards the return peak.
    f.returnOnset = t[sw];
    // Searches from the turn up to the return peak for the first step whose current changes by
    // more than a tenth of the forward peak. If none does, the turn itself stays as the return
    // onset.
    for (std::size_t i = sw; i < back; ++i) {
        const double drop = std::abs(t[i + 1].current - t[i].current);
        if (drop > 0.1 * peak) {
            f.returnOnset = t[i];
            break;
        }
    }
    return f;
}

// The quiz figure's drawing scale: 2 V across 105 pixels; the current's zero
// lies between the letters B and H, and ±16.7 µA span 202 pixels.
const Axes QuizAxes = Axes::throughOrigin(152.5, 52.5, 135.5, 6.05);

struct QuizLayout {
    Cycles cycles;
    Features f;
    double scale;
};

const QuizLayout& quizLayout() {
    // Runs the oxidation simulation once, on first use, and keeps the cycles, features and scale
    // together, so every quiz function works from the same trace.
    static const QuizLayout layout = [] {
        QuizLayout l;
        l.cycles = oxidationVoltammogram();
        l.f = features(l.cycles.front(), true);
        l.scale = currentScale(l.cycles);
        return l;
    }();
    return layout;
}

// Where the letters sit: beside their points, each inside its hot spot.
constexpr std::array<QPointF, 7> QuizLetterCentres{{
    {213.5, 143.5}, // B, below the start of the sweep
    {137.5, 146.0}, // C, under the foot of the wave
    {125.0, 246.5}, // D, under the anodic peak
    {89.0, 170.5},  // E, left of the turn at +1 V
    {113.5, 151.5}, // F, above the return trace
    {128.0, 41.5},  // G, over the cathodic peak
    {213.5, 126.5}, // H, above the end of the sweep
}};

// The letters, their centres and the features in quizMarks share one order, from start to end, so
// index i pairs each letter with its point.
constexpr std::array<char, 7> QuizLetters{'B', 'C', 'D', 'E', 'F', 'G', 'H'};

QFont letterFont() {
    return sans(12, true);
}

// Scales the SVG to fill the whole w by h logical rectangle of a canvas in its default background.
QImage renderSvg(const QString& resource, int w, int h) {
    QImage img = canvas(w, h);
    QSvgRenderer svg(resource);
    QPainter p(&img);
    beginPainting(p);
    svg.render(&p, QRectF(0, 0, w, h));
    return img;
}

} // namespace

// The backing image is the logical size times pictureRatio, rounded up: at a ratio of 1.5, a 246
// by 215 canvas is 369 by 323 pixels. Setting the device pixel ratio lets callers paint in logical
// pixels.
QImage canvas(int w, int h, const QColor& background) {
    const double ratio = pictureRatio();
    QImage img(
        QSize(static_cast<int>(std::ceil(w * ratio)), static_cast<int>(std::ceil(h * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(background);
    return img;
}

QImage appliedVoltageFigure() {
    QImage img = canvas(246, 215);
    QPainter p(&img);
    beginPainting(p);
    const Cycles cycles = appliedWaveform(2);
    // Counts the steps of two cycles, each trace's size minus its opening point, so both cycles
    // together span 138 pixels of time. At 400 steps a cycle, that is 0.1725 pixels a step.
    const double steps = static_cast<double>(cycles[0].size() - 1) * 2;
    const Axes a = Axes::throughOrigin(140, 47, 176, 138.0 / steps);

    p.setPen(Ink);
    p.setFont(sans(12, true));
    textCentred(p, QStringLiteral("Applied Voltage"), 123, 15);
    waveformPlot(p, a, cycles, 25);

    p.setPen(Ink);
    p.setFont(sans(11));
    textCentred(p, QStringLiteral("Potential (V)"), 140, 206);
    textUpwards(p, QStringLiteral("Time"), 28, 100);

    // A at the start, B at the negative turn, C at the positive turn.
    const auto& first = cycles[0];
    // Cycle 1's time starts at 0, so a point's index is also its time value; B and C use the
    // indices of the most negative and most positive potentials.
    const int neg = static_cast<int>(indexOfSwitch(first, false));
    const int pos = static_cast<int>(indexOfSwitch(first, true));
    p.setFont(letterFont());
    p.setPen(Navy);
    letterAt(p, 'A', a.at(first.front().potential, 0) + QPointF(-9, -8));
    letterAt(p, 'B', a.at(first[neg].potential, neg) + QPointF(9, 0));
    letterAt(p, 'C', a.at(first[pos].potential, pos) + QPointF(-9, 0));

    // Which colour is which cycle.
    p.setFont(sans(10));
    const double lx = 180;
    p.setPen(QPen(Ink, 1.4));
    p.drawLine(QPointF(lx, 34), QPointF(lx + 14, 34));
    p.setPen(QPen(DarkRed, 1.4));
    p.drawLine(QPointF(lx, 48), QPointF(lx + 14, 48));
    p.setPen(Ink);
    p.drawText(QPointF(lx + 18, 37.5), QStringLiteral("cycle 1"));
    p.drawText(QPointF(lx + 18, 51.5), QStringLiteral("cycle 2"));
    frame(p, img);
    return img;
}

QImage readingFigure() {
    QImage img = canvas(252, 386);
    QPainter p(&img);
    beginPainting(p);
    constexpr int usedWidth = 252;

    // Above: the applied potential of the sweep.
    const Cycles wave = reductionVoltammogram();
    // One reduction cycle serves both plots. The top plot draws its potential against time over 92
    // pixels and ignores the currents; the bottom plot draws current against potential.
    const double steps = static_cast<double>(wave[0].size() - 1);
    const Axes w = Axes::throughOrigin(139, 46, 120, 92.0 / steps);
    p.setPen(Ink);
    p.setFont(sans(12, true));
    textCentred(p, QStringLiteral("Applied Voltage"), usedWidth / 2.0, 15);
    waveformPlot(p, w, wave, 22);
    p.setPen(Ink);
    p.setFont(sans(11));
    textCentred(p, QStringLiteral("Potential (V)"), w.zeroX(), 147);
    textUpwards(p, QStringLiteral("Time"), 14, 72);
    const auto& t = wave[0];
    const int turn = static_cast<int>(indexOfSwitch(t, false));
    const int last = static_cast<int>(t.size()) - 1;
    p.setFont(letterFont());
    p.setPen(Navy);
    letterAt(p, 'B', w.at(t.front().potential, 0) + QPointF(-9, -6));
    letterAt(p, 'E', w.at(t[turn].potential, turn) + QPointF(9, 0));
    letterAt(p, 'H', w.at(t.back().potential, last) + QPointF(-9, 2));

    // Divider between the two plots.
    p.setPen(QPen(DividerGrey, 1));
    p.drawLine(QPointF(8, 157.5), QPointF(usedWidth - 8, 157.5));

    // Below: the voltammogram of the reduction.
    const double scale = currentScale(wave);
    // Maps the largest current magnitude to 81 pixels from the zero line.
    const Axes v = Axes::throughOrigin(139, 46, 282, 81.0 / scale);
    p.setPen(Ink);
    p.setFont(sans(12, true));
    textCentred(p, QStringLiteral("Cyclic Voltammogram"), usedWidth / 2.0, 177);
    voltammogramPlot(p, v, wave, scale, false);
    p.setPen(Ink);
    p.setFont(sans(11));
    textCentred(p, QStringLiteral("Potential (V)"), v.zeroX(), 379);
    textUpwards(p, QStringLiteral("Current (\u00b5A)"), 14, v.zeroY());

    const Features f = features(t, false);
    p.setFont(letterFont());
    p.setPen(Navy);
    const auto pt = [&](const CurvePoint& c) { return v.at(c.potential, c.current); };
    letterAt(p, 'B', pt(f.start) + QPointF(-9, -6));
    letterAt(p, 'C', pt(f.onset) + QPointF(-2, -9));
    letterAt(p, 'D', pt(f.forwardPeak) + QPointF(0, -10));
    letterAt(p, 'E', pt(f.turn) + QPointF(9, 0));
    // F sits in the loop over the return trace, where it begins to turn.
    const double fPotential = f.returnOnset.potential - 0.16;
    // F is taken 0.16 V more negative than the return onset, and placed 55 % of the way from the
    // outward branch's current there to the return branch's.
    const QPointF fOut = v.at(fPotential, currentAt(t, fPotential, true));
    const QPointF fBack = v.at(fPotential, currentAt(t, fPotential, false));
    letterAt(p, 'F', 0.45 * fOut + 0.55 * fBack);
    letterAt(p, 'G', pt(f.returnPeak) + QPointF(0, 10));
    letterAt(p, 'H', pt(f.end) + QPointF(-9, 5));
    frame(p, img);
    return img;
}

// Draws from the cached layout with the fixed QuizAxes and letter centres, so it matches quizMarks
// and quizTrace. The scale labels go right of the current axis.
QImage quizFigure() {
    QImage img = canvas(281, 273);
    QPainter p(&img);
    beginPainting(p);
    const QuizLayout& q = quizLayout();
    const Axes& a = QuizAxes;
    p.setPen(Ink);
    p.setFont(sans(12, true));
    textCentred(p, QStringLiteral("Cyclic Voltammogram"), 140, 15);
    voltammogramPlot(p, a, q.cycles, q.scale, true);
    p.setPen(Ink);
    p.setFont(sans(11));
    textCentred(p, QStringLiteral("Potential (V)"), a.zeroX(), 268);
    textUpwards(p, QStringLiteral("Current (\u00b5A)"), 14, a.zeroY());
    p.setFont(letterFont());
    p.setPen(Navy);
    for (std::size_t i = 0; i < QuizLetters.size(); ++i) {
        letterAt(p, QLatin1Char(QuizLetters[i]), QuizLetterCentres[i]);
    }
    return img;
}

std::array<QuizMark, 7> quizMarks() {
    const QuizLayout& q = quizLayout();
    const auto pt = [&](const CurvePoint& c) { return QuizAxes.at(c.potential, c.current); };
    // Lists the features in letter order, B to H. Each mark's box is the letter's ink box centred
    // on its letter centre, the same box letterAt draws with the same font.
    const std::array<QPointF, 7> features{pt(q.f.start), pt(q.f.onset),       pt(q.f.forwardPeak),
                                          pt(q.f.turn),  pt(q.f.returnOnset), pt(q.f.returnPeak),
                                          pt(q.f.end)};
    const QFontMetricsF fm(letterFont());
    std::array<QuizMark, 7> marks{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const QRectF ink = fm.tightBoundingRect(QString(QLatin1Char(QuizLetters[i])));
        marks[i] = {QLatin1Char(QuizLetters[i]), features[i],
                    ink.translated(QuizLetterCentres[i] - ink.center())};
    }
    return marks;
}

// Returns every point of every quiz cycle in drawing coordinates and in sweep order; each cycle's
// opening point repeats the previous cycle's last.
std::vector<QPointF> quizTrace() {
    std::vector<QPointF> out;
    for (const auto& trace : quizLayout().cycles) {
        for (const auto& c : trace) {
            out.push_back(QuizAxes.at(c.potential, c.current));
        }
    }
    return out;
}

QImage cellFigure() {
    return renderSvg(QStringLiteral(":/tutorials/cell.svg"), 186, 283);
}

QImage instrumentationFigure() {
    return renderSvg(QStringLiteral(":/tutorials/instrumentation.svg"), 224, 322);
}

namespace {

using Piece = EquationPiece;

} // namespace

void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& c, double length,
               double halfWidth) {
    // Builds a filled triangle from the unit vector u along from-to-tip and its normal n. The
    // corners are the tip and two points length back along u, halfWidth to either side. Coincident
    // points draw nothing.
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) {
        return;
    }
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * length + n * halfWidth);
    head.lineTo(tip - u * length - n * halfWidth);
    head.closeSubpath();
    p.fillPath(head, c);
}

double drawEquation(QPainter* p, const std::vector<EquationPiece>& pieces, QPointF origin,
                    const QFont& font) {
    // With a null painter nothing is drawn and only the width is returned. The small font is two
    // thirds of the pixel size, so font needs a pixel size: 18 gives 12. Superscripts sit 0.62 cap
    // heights up and add 1 pixel. Each arrow is 1.7 advances of M wide, with 4 pixels on either
    // side.
    QFont small = font;
    small.setPixelSize(font.pixelSize() * 2 / 3);
    const QFontMetricsF fm(font);
    const QFontMetricsF sm(small);
    double x = origin.x();
    const double arrowWidth = fm.horizontalAdvance(QStringLiteral("M")) * 1.7;
    for (const Piece& piece : pieces) {
        if (p) {
            p->setPen(piece.colour);
        }
        switch (piece.kind) {
        case Piece::Text:
            if (p) {
                p->setFont(font);
                p->drawText(QPointF(x, origin.y()), piece.text);
            }
            x += fm.horizontalAdvance(piece.text);
            break;
        case Piece::Sup:
            if (p) {
                p->setFont(small);
                p->drawText(QPointF(x + 0.5, origin.y() - fm.capHeight() * 0.62), piece.text);
            }
            x += sm.horizontalAdvance(piece.text) + 1;
            break;
        case Piece::Equilibrium:
        case Piece::Arrow: {
            const double gap = 4;
            if (p) {
                const double mid = origin.y() - fm.capHeight() * 0.42;
                const double x0 = x + gap;
                const double x1 = x + gap + arrowWidth;
                QPainterPath path;
                if (piece.kind == Piece::Equilibrium) {
                    // Two half-headed arrows, one over the other.
                    path.moveTo(x0, mid - 1.8);
                    path.lineTo(x1, mid - 1.8);
                    path.lineTo(x1 - 4.5, mid - 5);
                    path.moveTo(x1, mid + 1.8);
                    path.lineTo(x0, mid + 1.8);
                    path.lineTo(x0 + 4.5, mid + 5);
                } else {
                    path.moveTo(x0, mid);
                    path.lineTo(x1, mid);
                    path.moveTo(x1 - 4.5, mid - 3.2);
                    path.lineTo(x1, mid);
                    path.lineTo(x1 - 4.5, mid + 3.2);
                }
                p->save();
                p->setPen(QPen(piece.colour, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p->drawPath(path);
                p->restore();
            }
            x += arrowWidth + 2 * gap;
            break;
        }
        }
    }
    return x - origin.x();
}

namespace {

QImage equationPicture(int w, int h, const QColor& background, const std::vector<Piece>& pieces,
                       int pixels) {
    QImage img = canvas(w, h, background);
    QPainter p(&img);
    beginPainting(p);
    const QFont font = serif(pixels);
    const double width = drawEquation(nullptr, pieces, {}, font);
    const QFontMetricsF fm(font);
    // Centres capital letters vertically: with h 27 and a cap height of 12, the baseline falls at
    // 19.5. The x origin centres the measured width.
    const double baseline = (h + fm.capHeight()) / 2;
    p.setPen(Ink);
    drawEquation(&p, pieces, QPointF((w - width) / 2, baseline), font);
    return img;
}

} // namespace

QImage reductionPicture() {
    return equationPicture(119, 27, LightGrey,
                           {{Piece::Text, QStringLiteral("A + e")},
                            {Piece::Sup, Minus},
                            {Piece::Equilibrium, {}},
                            {Piece::Text, QStringLiteral("A")},
                            {Piece::Sup, Minus}},
                           18);
}

QImage oxidationPicture() {
    return equationPicture(125, 36, Qt::transparent,
                           {{Piece::Text, QStringLiteral("A")},
                            {Piece::Equilibrium, {}},
                            {Piece::Text, QStringLiteral("A")},
                            {Piece::Sup, QStringLiteral("+")},
                            {Piece::Text, QStringLiteral(" + e")},
                            {Piece::Sup, Minus}},
                           18);
}

// Renders the text button's picture from its SVG at 49 by 33 logical pixels.
QImage textButtonPicture() {
    return renderSvg(QStringLiteral(":/tutorials/nav_text.svg"), 49, 33);
}

} // namespace tarnix
