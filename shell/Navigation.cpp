/*
 * Keeps a table of screen factories by destination and moves between screens with it.
 * registerScreen fills or empties the table, and createScreen consults it, falling back to a new
 * MainMenu. Both openScreen overloads act on the top-level window of the given widget. They refuse
 * while a Transition is alive or while that window carries the left property; otherwise they show
 * the destination centred and close the current window with delete-on-close set.
 */
#include "shell/Navigation.h"

#include "shell/MainMenu.h"
#include "shell/Screen.h"

#include <QWidget>

#include <map>

namespace tarnix {

namespace {
// A function-local static, built on first call, so registrations made from other files' static
// initialisers find it ready.
std::map<Destination, ScreenFactory>& factories() {
    static std::map<Destination, ScreenFactory> f;
    return f;
}
} // namespace

void registerScreen(Destination d, ScreenFactory factory) {
    if (factory) {
        // A registered factory, even one for MainMenu, takes precedence over the built-in MainMenu
        // in createScreen.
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

namespace {

constexpr const char* LeftProperty = "tarnixScreenHasLeft";
bool transitionUnderWay = false;

// Whether `screen` has started a transition to another screen.
bool hasLeft(const QWidget* screen) {
    return screen != nullptr && screen->property(LeftProperty).toBool();
}

bool mayLeave(const QWidget* current) {
    return !transitionUnderWay && !hasLeft(current);
}

// Marks `current` as leaving for as long as the transition runs, so that
// nothing it receives meanwhile starts a second one; `stay` takes it back
// when no destination comes.
class Transition {
public:
    explicit Transition(QWidget* current) : current_(current) {
        transitionUnderWay = true;
        if (current_ != nullptr) {
            current_->setProperty(LeftProperty, true);
            current_->setEnabled(false);
        }
    }
    // Clears only the global flag; the left property stays on the leaving screen unless stay()
    // ran, so it can start nothing more before it is deleted.
    ~Transition() { transitionUnderWay = false; }
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    void stay() {
        if (current_ != nullptr) {
            current_->setProperty(LeftProperty, false);
            current_->setEnabled(true);
        }
    }

private:
    QWidget* current_;
};

QWidget* screenOf(QWidget* w) {
    // A button inside a screen thus stands for its whole window.
    return w != nullptr ? w->window() : nullptr;
}

void handOver(QWidget* current, QWidget* destination) {
    showCentred(destination);
    if (current != nullptr) {
        current->setAttribute(Qt::WA_DeleteOnClose);
        current->close();
    }
}

} // namespace

bool openScreen(QWidget* current, QWidget* destination) {
    current = screenOf(current);
    if (destination == current) {
        showCentred(destination);
        return true;
    }
    if (!mayLeave(current)) {
        // The destination is owned here: on refusal it is deleted.
        delete destination;
        return false;
    }
    Transition t(current);
    handOver(current, destination);
    return true;
}

QWidget* openScreen(QWidget* current, Destination d) {
    current = screenOf(current);
    if (!mayLeave(current)) {
        return nullptr;
    }
    Transition t(current);
    // Created while the transition is marked, so a factory cannot start a nested one.
    QWidget* next = createScreen(d);
    if (next == nullptr) {
        t.stay();
        return nullptr;
    }
    handOver(current, next);
    return next;
}

} // namespace tarnix
