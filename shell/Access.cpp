#include "shell/Access.h"

#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/Pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>

#include <utility>
#include <vector>

namespace tarnix {

namespace {

// The panels of one window that Esc closes, bottom first.
class EscapeKeys : public QObject {
public:
    explicit EscapeKeys(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("EscapeKeys"));
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { closeTopmost(); });
    }

    void add(QWidget* panel, std::function<void()> close) {
        panels_.emplace_back(panel, std::move(close));
    }

private:
    void closeTopmost() {
        for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
            if (it->first != nullptr && it->first->isVisible()) {
                it->second();
                return;
            }
        }
    }

    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> panels_;
};

// The caption label just above `w` in the same container: its bottom at
// most 30 pixels above w's top (or overlapping it by a little), and
// overlapping it across.
QString captionAbove(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (parent == nullptr) {
        return {};
    }
    const QRect r = w->geometry();
    const QLabel* best = nullptr;
    int bestGap = 0;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->text().trimmed().isEmpty() || qobject_cast<const ClickLabel*>(l) != nullptr) {
            continue;
        }
        const QRect c = l->geometry();
        const int gap = r.top() - c.bottom() - 1;
        const bool across = c.left() < r.right() && r.left() < c.right();
        if (across && gap >= -4 && gap <= 30 && c.top() < r.top() &&
            (best == nullptr || gap < bestGap)) {
            best = l;
            bestGap = gap;
        }
    }
    return best != nullptr ? plainCaption(best->text()) : QString();
}

// Whether the student works with the keyboard: a key press says yes, a mouse
// button no. The control with the focus shows its frame only then.
class InputMode : public QObject {
public:
    bool keyboard = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool key = e->type() == QEvent::KeyPress;
        const bool mouse = e->type() == QEvent::MouseButtonPress;
        if ((key && !keyboard) || (mouse && keyboard)) {
            keyboard = key;
            if (QWidget* w = QApplication::focusWidget()) {
                w->update();
            }
        }
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

bool keyboardInUse() {
    static InputMode* mode = nullptr;
    if (mode == nullptr && qApp != nullptr) {
        mode = new InputMode;
        mode->setParent(qApp);
        qApp->installEventFilter(mode);
    }
    return mode != nullptr && mode->keyboard;
}

bool isActivationKey(const QKeyEvent* e) {
    if ((e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}

void drawFocusFrame(QPainter& painter, const QWidget* w) {
    if (!w->hasFocus() || !keyboardInUse()) {
        return;
    }
    const QRect r = w->rect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect inside = r.adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(inside);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(inside);
    painter.restore();
}

void closeOnEscape(QWidget* window, QWidget* panel, std::function<void()> close) {
    auto* keys =
        window->findChild<EscapeKeys*>(QStringLiteral("EscapeKeys"), Qt::FindDirectChildrenOnly);
    if (keys == nullptr) {
        keys = new EscapeKeys(window);
    }
    keys->add(panel, std::move(close));
}

void clickOnKeys(ClickLabel* button, const QKeySequence& keys) {
    auto* shortcut = new QShortcut(keys, button);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isVisible()) {
            button->click();
        }
    });
}

QString plainCaption(const QString& text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    QString plain = text;
    plain.remove(markup);
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return plain.simplified();
}

void nameControls(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->accessibleName().isEmpty()) {
            continue;
        }
        QString name;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            name = plainCaption(b->text()).remove(QLatin1Char('&'));
        } else if (auto* c = qobject_cast<ClickLabel*>(w)) {
            name = c->text().isEmpty() ? pictureTitle(c->pixmap()) : plainCaption(c->text());
        } else if (qobject_cast<QScrollBar*>(w) != nullptr ||
                   qobject_cast<DrawingPanel*>(w) != nullptr) {
            name = captionAbove(w);
        }
        if (!name.isEmpty()) {
            w->setAccessibleName(name);
        }
    }
}

} // namespace tarnix
