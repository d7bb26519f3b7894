// One calculation of the diffusion demonstration and the redraw of both plots,
// at 2 ms and 2000 molecules (the most dots), on the tutorial's page 2 shown
// offscreen. Part of screen_bench, whose main sets up the application.

#include "shell/ScrollBar.h"
#include "tutorials/DiffusionTutorial.h"
#include "tutorials/MoviePanel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void DiffusionCalculateAndRedraw(benchmark::State& state) {
    tarnix::DiffusionTutorial screen;
    // The movie stopped: only the demonstration runs.
    screen.findChild<tarnix::MoviePanel*>(QStringLiteral("moviepicture"))->showFrame(0);
    screen.show();
    screen.Page2();
    screen.findChild<tarnix::ScrollBar*>(QStringLiteral("molecsbar"))->setValue(2000);
    screen.findChild<tarnix::ScrollBar*>(QStringLiteral("exptimebar"))->setValue(2);
    QApplication::processEvents();
    for (auto _ : state) {
        screen.calculate();
        QApplication::processEvents(); // the repaint of both plots
    }
}
BENCHMARK(DiffusionCalculateAndRedraw)->Unit(benchmark::kMillisecond);

// One frame of the movie on page 1: the walk advanced by a frame and the
// panel painted. The movie shows 20 frames a second.
void DiffusionMovieFrame(benchmark::State& state) {
    tarnix::DiffusionTutorial screen;
    screen.show();
    auto* movie = screen.findChild<tarnix::MoviePanel*>(QStringLiteral("moviepicture"));
    movie->showFrame(0);
    QApplication::processEvents();
    int frame = 0;
    for (auto _ : state) {
        frame = frame + 1 < tarnix::movie::FrameCount ? frame + 1 : 0;
        movie->showFrame(frame);
        movie->repaint();
    }
}
BENCHMARK(DiffusionMovieFrame)->Unit(benchmark::kMillisecond);

} // namespace
