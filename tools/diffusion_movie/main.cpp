// tarnix-diffusion-frames OUTDIR: renders the frames of the diffusion movie,
// frame0000.png onwards, FrameWidth × FrameHeight at FramesPerSecond. The
// build encodes them into diffusion.avi.

#include "MovieWalk.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

using namespace tarnix::movie;

namespace {

// Solution fills the frame; Block, Hatch and Edge draw the electrode, Charge its minus signs, and
// the two species colours fill the molecules, each outlined in a 130% darker shade of its own
// colour.
const QColor Solution(255, 255, 255);
const QColor Block(192, 192, 192);
const QColor Hatch(112, 112, 112);
const QColor Edge(0, 0, 0);
const QColor Charge(0, 0, 128);
const QColor SpeciesA(128, 128, 128);
const QColor SpeciesAMinus(230, 0, 0);

// The electrode block, hatched like the tutorial's electrode pictures; once
// charged, a row of minus signs along its face.
void drawElectrode(QPainter& p, bool charged) {
    const double face = ElectrodeFace;
    p.setPen(Qt::NoPen);
    p.setBrush(Block);
    p.drawRect(QRectF(0, 0, face, FrameHeight));
    p.save();
    p.setClipRect(QRectF(0, 0, face, FrameHeight));
    p.setPen(QPen(Hatch, 1.2));
    // Each hatch line rises at 45° over a span FrameHeight wide; starting at x = -FrameHeight lets
    // lines whose foot lies left of the frame still cross the block. They are 6 px apart, and the
    // clip set above trims them to the block.
    for (double x = -FrameHeight; x < face; x += 6) {
        p.drawLine(QPointF(x, FrameHeight), QPointF(x + FrameHeight, 0));
    }
    p.restore();
    p.setPen(QPen(Edge, 1.5));
    // Offset by half the 1.5 px pen width, so the edge line lies wholly inside the block and ends
    // exactly at the face.
    p.drawLine(QPointF(face - 0.75, 0), QPointF(face - 0.75, FrameHeight));
    if (charged) {
        p.setPen(QPen(Charge, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::white);
        // One sign every 16 px from y = 8: a white disc of radius 5 centred 7 px inside the face,
        // with a 5 px dash across it.
        for (double y = 8; y < FrameHeight; y += 16) {
            p.setPen(QPen(Charge, 1));
            p.drawEllipse(QPointF(face - 7, y), 5, 5);
            p.setPen(QPen(Charge, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(face - 9.5, y), QPointF(face - 4.5, y));
        }
    }
}

QImage render(const MovieWalk& walk) {
    QImage img(FrameWidth, FrameHeight, QImage::Format_RGB32);
    img.fill(Solution);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A first, so the product stays in sight where they crowd.
    for (bool reduced : {false, true}) {
        p.setPen(QPen((reduced ? SpeciesAMinus : SpeciesA).darker(130), 0.8));
        p.setBrush(reduced ? SpeciesAMinus : SpeciesA);
        for (const Molecule& m : walk.molecules()) {
            // Molecules lying wholly right of the frame (left edge at or past FrameWidth) are
            // skipped; the electrode, drawn afterwards, covers any that overlap it.
            if (m.reduced == reduced && m.x - Radius < FrameWidth) {
                p.drawEllipse(QPointF(m.x, m.y), Radius, Radius);
            }
        }
    }
    drawElectrode(p, walk.charged());
    return img;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnix-diffusion-frames OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    MovieWalk walk;
    for (int f = 0; f < FrameCount; ++f) {
        // Frame f is rendered before advance(), so frame0000 shows the walk's starting state; f =
        // 37 is written as frame0037.png.
        const QString name = QStringLiteral("frame%1.png").arg(f, 4, 10, QLatin1Char('0'));
        if (!render(walk).save(out.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return 1;
        }
        walk.advance();
    }
    return 0;
}
