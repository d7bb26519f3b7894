#pragma once
// The simulator tests find controls by their names; a missing one ends the
// test run with its name.

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace tarnix {

template <typename T = QWidget> T* controlNamed(const QWidget* screen, const QString& name) {
    T* w = screen->findChild<T*>(name);
    if (w == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return w;
}

} // namespace tarnix
