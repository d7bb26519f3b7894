#include "shell/Navigation.h"

#include "shell/MainMenu.h"
#include "shell/Screen.h"

#include <QWidget>

#include <map>

namespace tarnix {

namespace {
std::map<Destination, ScreenFactory>& factories() {
    static std::map<Destination, ScreenFactory> f;
    return f;
}
} // namespace

void registerScreen(Destination d, ScreenFactory factory) {
    if (factory) {
        factories()[d] = std::move(factory);
    } else {
        factories().erase(d);
    }
}

QWidget* createScreen(Destination d) {
    const auto it = factories().find(d);
    if (it != factories().end()) {
        return it->second();
    }
    if (d == Destination::MainMenu) {
        return new MainMenu;
    }
    return nullptr;
}

void openScreen(QWidget* current, QWidget* destination) {
    showCentred(destination);
    if (current != nullptr && current != destination) {
        current->setAttribute(Qt::WA_DeleteOnClose);
        current->close();
    }
}

QWidget* openScreen(QWidget* current, Destination d) {
    QWidget* next = createScreen(d);
    if (next != nullptr) {
        openScreen(current, next);
    }
    return next;
}

} // namespace tarnix
