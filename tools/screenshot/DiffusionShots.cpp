#include "DiffusionShots.h"

#include "shell/DataFiles.h"
#include "shell/Screen.h"
#include "shell/ScrollBar.h"
#include "tutorials/DiffusionTutorial.h"
#include "tutorials/MoviePanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QTemporaryDir>

namespace tarnix::diffusionshots {

namespace {

DiffusionTutorial* opened(const QString& dataDirectory) {
    setDataDirectory(dataDirectory);
    auto* t = new DiffusionTutorial;
    setDataDirectory(QString());
    showCentred(t);
    QApplication::processEvents();
    return t;
}

const QString BuiltMovieFolder = QStringLiteral(TARNIX_APP_DIR);

} // namespace

QWidget* diffusionMovie(double seconds) {
    DiffusionTutorial* t = opened(BuiltMovieFolder);
    QElapsedTimer clock;
    clock.start();
    while (t->MMControl1->position() < seconds * 1000 && t->moviepicture->message().isEmpty() &&
           clock.elapsed() < 20000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    t->MMControl1->pause();
    QApplication::processEvents();
    return t;
}

QWidget* diffusionDemonstration(int molecules, int time) {
    DiffusionTutorial* t = opened(BuiltMovieFolder);
    t->BtnForward1_Click();
    t->molecsbar->setValue(molecules);
    t->exptimebar->setValue(time);
    QApplication::processEvents();
    return t;
}

QWidget* diffusionMovieMissing() {
    const QTemporaryDir empty;
    return opened(empty.path());
}

} // namespace tarnix::diffusionshots
