#pragma once
// The pictures of the two reading tutorials, drawn at their natural sizes.
// The plots are computed by the simulator (see Curves.h); the cell and the
// instrumentation are line art.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace tarnix {

// A blank figure of w × h device-independent pixels at the screens' pixel
// ratio (pictureRatio()), so the figure drawn on it stays sharp at any scale.
QImage canvas(int w, int h, const QColor& background = Qt::white);

QImage appliedVoltageFigure();  // 246 × 215: the triangular waveform, two cycles
QImage cellFigure();            // 186 × 283: the glass cell
QImage instrumentationFigure(); // 224 × 322: the block diagram of the instrument
QImage readingFigure();         // 252 × 386: waveform above the voltammogram of a reduction
QImage quizFigure();            // 281 × 273: the voltammogram of an oxidation with B to H
QImage reductionPicture();      // 119 × 27: A + e⁻ ⇌ A⁻ on grey
QImage oxidationPicture();      // 125 × 36: A ⇌ A⁺ + e⁻
QImage textButtonPicture();     // 49 × 33: the word Text, white on navy

// A lettered point of the quiz figure, in the figure's pixels.
struct QuizMark {
    QChar letter;
    QPointF feature; // where on the curve the named point lies
    QRectF glyph;    // the ink of the letter
};

// B to H, in the order of the quiz's hot spots: B, C, D, E, F, G, H.
std::array<QuizMark, 7> quizMarks();

// The quiz curve as drawn, in the figure's pixels.
std::vector<QPointF> quizTrace();

// A filled arrowhead at `tip`, pointing away from `from`.
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& c, double length = 6,
               double halfWidth = 3);

// A chemical equation drawn from pieces: text, superscripts (charges), the
// equilibrium arrows and the one-way arrow, each in its colour.
struct EquationPiece {
    enum Kind { Text, Sup, Equilibrium, Arrow } kind;
    QString text;
    QColor colour = Qt::black;
};
// Draws the pieces with the baseline through `origin` and returns their
// width; with no painter it only measures.
double drawEquation(QPainter* p, const std::vector<EquationPiece>& pieces, QPointF origin,
                    const QFont& font);

} // namespace tarnix
