/*
 * Puts the diffusion tutorial into given states for the screenshot tool. Each shot builds a new
 * tutorial, shows it centred and lets pending events run, then drives it through its own controls
 * and returns it. The caller grabs and closes the window.
 */
#include "DiffusionShots.h"

#include "shell/Screen.h"
#include "shell/ScrollBar.h"
#include "tutorials/DiffusionTutorial.h"
#include "tutorials/MoviePanel.h"

#include <QApplication>

#include <cmath>

namespace tarnix::diffusionshots {

namespace {

DiffusionTutorial* opened() {
    auto* t = new DiffusionTutorial;
    showCentred(t);
    QApplication::processEvents();
    return t;
}

} // namespace

QWidget* diffusionMovie(double seconds) {
    DiffusionTutorial* t = opened();
    auto* movie = t->findChild<MoviePanel*>(QStringLiteral("moviepicture"));
    // Seconds become the nearest frame number: seconds × FramesPerSecond, rounded, so 8 s at 25
    // frames per second would give frame 200.
    movie->showFrame(static_cast<int>(std::lround(seconds * movie::FramesPerSecond)));
    QApplication::processEvents();
    return t;
}

QWidget* diffusionDemonstration(int molecules, int time) {
    DiffusionTutorial* t = opened();
    // The Forward click comes first, so the bars set next are the ones on page 2.
    t->BtnForward1_Click();
    t->findChild<ScrollBar*>(QStringLiteral("molecsbar"))->setValue(molecules);
    t->findChild<ScrollBar*>(QStringLiteral("exptimebar"))->setValue(time);
    QApplication::processEvents();
    return t;
}

} // namespace tarnix::diffusionshots
