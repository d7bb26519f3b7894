#pragma once
// What the simulator's tests share: a shown simulator screen of their own for
// each test, and its controls found by their names (a missing one ends the
// test run with its name).

#include "ScreenTestSupport.h"
#include "workbench/SimulatorScreen.h"

#include <QLabel>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <memory>

namespace tarnix {

struct SimulatorFixture {
    std::unique_ptr<SimulatorScreen> screen;

    // A new screen, shown; the test keeps it until the next one.
    void showNewScreen() {
        screen = std::make_unique<SimulatorScreen>();
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
    }
    template <typename T = QWidget> T* find(const QString& name) {
        return test::control<T>(*screen, name);
    }
    QString text(const QString& name) { return find<QLabel>(name)->text(); }
    bool visible(const QString& name) { return find(name)->isVisible(); }
};

} // namespace tarnix
