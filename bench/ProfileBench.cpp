// The concentration-profile tutorial with the shipped data files, shown
// offscreen: choosing a voltammogram (reading its file, drawing its picture),
// and a click on the curve to the drawn profiles (reading the profile file).
// Part of screen_bench, whose main sets up the application.

#include "core/ProfileExperiments.h"
#include "shell/DataFiles.h"
#include "tutorials/ProfileTutorial.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The data files the build writes beside the program.
void useShippedFiles() {
    tarnix::setDataDirectory(QStringLiteral(TARNIX_DATA_DIR));
}

void ChooseVoltammogram(benchmark::State& state) {
    useShippedFiles();
    tarnix::ProfileTutorial screen;
    screen.show();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        screen.ButtonProf_Click();
        screen.Profile_Click(n);
        QApplication::processEvents();
    }
}
BENCHMARK(ChooseVoltammogram)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void ClickToProfile(benchmark::State& state) {
    useShippedFiles();
    tarnix::ProfileTutorial screen;
    screen.show();
    const int n = static_cast<int>(state.range(0));
    screen.Profile_Click(n);
    // The switching potential: every species is present in the profile.
    const auto marks = tarnix::profiles::activityMarks(screen.Cv, n);
    const auto k = static_cast<std::size_t>(marks.at(n <= 2 ? 4 : n == 3 ? 3 : 2).point);
    const double potential = screen.Cv.potential[k];
    const double current = screen.Cv.current[k];
    for (auto _ : state) {
        screen.Plot1_MouseMove(-potential, current);
        screen.Plot1_MouseDown(current);
        QApplication::processEvents();
    }
}
BENCHMARK(ClickToProfile)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
