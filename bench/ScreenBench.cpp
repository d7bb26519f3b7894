// The click on "Run Experiment" to the finished drawing, on the simulator
// screen shown offscreen.

#include "shell/Fonts.h"
#include "shell/ScrollBar.h"
#include "workbench/SimulatorScreen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void RunToDrawing(benchmark::State& state, int mechanism, int cycles) {
    tarnix::SimulatorScreen screen;
    screen.show();
    screen.selectMechanism(mechanism);
    screen.findChild<tarnix::ScrollBar*>(QStringLiteral("Ncyclesbar"))->setValue(cycles);
    for (auto _ : state) {
        screen.CommCalc_Click();
        QApplication::processEvents(); // the repaint of the drawn panels
    }
}

void DefaultExperiment(benchmark::State& state) {
    RunToDrawing(state, 1, 1);
}
BENCHMARK(DefaultExperiment)->Unit(benchmark::kMillisecond);

void MechanismFiveFourCycles(benchmark::State& state) {
    RunToDrawing(state, 5, 4);
}
BENCHMARK(MechanismFiveFourCycles)->Unit(benchmark::kMillisecond);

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
