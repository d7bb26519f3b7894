#pragma once
// The diffusion movie: molecules of A walking at random in front of an
// electrode that turns negative after a second and reduces what touches it
// (core/MovieWalk.h). The frames are drawn live from the seeded walk, as
// vectors at the screen's pixel density, so there is no file to find or
// decode and the picture is as sharp at any scale as the rest of the screen.
// The controller (`MMControl1`, a timer, never visible) advances the walk in
// step with the clock, on its own and whether or not the panel shows; at the
// last frame the movie stops and that picture stays.

#include "core/MovieWalk.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <array>

class QPainter;
class QTimer;

namespace tarnix {

class MoviePanel : public QWidget {
    Q_OBJECT
public:
    explicit MoviePanel(QWidget* parent = nullptr);

    // Plays the movie from its first frame. Returns at once.
    void play();
    // Stops the movie at `frame` (from 0 to movie::FrameCount - 1) and shows it.
    void showFrame(int frame);

    // The frame shown, and whether the movie is still playing towards its end.
    int frame() const { return walk_.frame(); }
    bool playing() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void tick();
    void advanceTo(int frame);
    // The scene in a movie::FrameWidth × movie::FrameHeight box at the
    // painter's origin.
    void drawScene(QPainter& p);
    // The molecules of A and of A⁻, drawn once per pixel density and then
    // copied to their places: far cheaper than drawing hundreds of smoothed
    // circles every frame.
    const QPixmap& disc(bool reduced, double ratio);

    QTimer* clock_ = nullptr;
    QElapsedTimer started_;
    movie::MovieWalk walk_;
    std::array<QPixmap, 2> discs_;
    double discRatio_ = 0;
};

} // namespace tarnix
