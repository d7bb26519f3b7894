// One calculation of the diffusion demonstration and the redraw of both plots,
// at 2 ms and 2000 molecules (the most dots), on the tutorial's page 2 shown
// offscreen.

#include "shell/DataFiles.h"
#include "shell/Fonts.h"
#include "shell/ScrollBar.h"
#include "tutorials/DiffusionTutorial.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void CalculateAndRedraw(benchmark::State& state) {
    // No movie beside the bench: only the demonstration runs.
    const QTemporaryDir empty;
    tarnix::setDataDirectory(empty.path());
    tarnix::DiffusionTutorial screen;
    screen.show();
    screen.Page2();
    screen.molecsbar->setValue(2000);
    screen.exptimebar->setValue(2);
    QApplication::processEvents();
    for (auto _ : state) {
        screen.calculate();
        QApplication::processEvents(); // the repaint of both plots
    }
}
BENCHMARK(CalculateAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tarnix::registerFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
