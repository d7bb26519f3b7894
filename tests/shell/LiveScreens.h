#pragma once
// The screens that exist, for tests that count them.

#include "shell/Screen.h"

#include <QApplication>

namespace tarnix::test {

// Runs pending deletions, then lists the screens that still exist.
inline QList<Screen*> liveScreens() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<Screen*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* s = qobject_cast<Screen*>(w)) {
            out.append(s);
        }
    }
    return out;
}

} // namespace tarnix::test
