// The click on "Run Experiment" to the finished drawing, on the simulator
// screen shown offscreen; a scan-rate change to the finished redraw, on the
// parameters tutorial.

#include "shell/Fonts.h"
#include "shell/ScrollBar.h"
#include "tutorials/ParametersTutorial.h"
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

// Page 1 at the highest scan rate: each step of the bar between its last two
// positions reruns the simulation and redraws the voltammogram.
void ScanRateChangeFastest(benchmark::State& state) {
    tarnix::ParametersTutorial tutorial;
    tutorial.show();
    auto* bar = tutorial.findChild<tarnix::ScrollBar*>(QStringLiteral("ratebar"));
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    for (auto _ : state) {
        bar->triggerAction(bar->value() == bar->maximum() ? QAbstractSlider::SliderSingleStepSub
                                                          : QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents(); // the repaint of the plot
    }
}
BENCHMARK(ScanRateChangeFastest)->Unit(benchmark::kMillisecond);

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
