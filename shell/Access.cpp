#include "shell/Access.h"

#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/Pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <cmath>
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

namespace {

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The colour the focus ring is drawn on: a picture's own edge, or the
// background of the widget or of the first container that fills its own.
QColor backgroundUnder(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const QPixmap pm = l->pixmap();
        if (!pm.isNull() && pm.width() > 2 && pm.height() > 2) {
            return pm.toImage().pixelColor(1, pm.height() / 2);
        }
    }
    for (const QWidget* c = w; c != nullptr; c = c->parentWidget()) {
        if (c->autoFillBackground() || c->isWindow()) {
            return c->palette().color(c->backgroundRole());
        }
    }
    return w->palette().color(QPalette::Window);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focusRingColour(const QWidget* w) {
    static const QColor onDark(255, 204, 0); // amber on navy, black, dark pictures
    static const QColor onLight(0, 70, 200); // strong blue on grey, white
    const QColor bg = backgroundUnder(w);
    return contrastRatio(onDark, bg) >= contrastRatio(onLight, bg) ? onDark : onLight;
}

void drawFocusFrame(QPainter& painter, const QWidget* w) {
    if (!w->hasFocus() || !keyboardInUse()) {
        return;
    }
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A solid ring two pixels wide along the inside of the edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(focusRingColour(w));
    const QRect r = w->rect();
    const int t = FocusRingWidth;
    painter.drawRect(QRect(r.left(), r.top(), r.width(), t));
    painter.drawRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t));
    painter.drawRect(QRect(r.left(), r.top() + t, t, r.height() - 2 * t));
    painter.drawRect(QRect(r.right() - t + 1, r.top() + t, t, r.height() - 2 * t));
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

namespace {

bool takesTab(const QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window) || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0 ||
        w->focusProxy() != nullptr) {
        return false;
    }
    if (const auto* r = qobject_cast<const QRadioButton*>(w); r != nullptr && !r->isChecked()) {
        // An option button stands for its group: skip it while another is chosen.
        for (const QRadioButton* other :
             r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (other->isChecked() && other->autoExclusive() && r->autoExclusive()) {
                return false;
            }
        }
    }
    return true;
}

// The children of `parent` that are tab stops or hold some, in reading
// order, each followed by its own controls.
void appendInReadingOrder(QWidget* parent, const QWidget* window, QList<QWidget*>& out) {
    struct Item {
        QWidget* w;
        QRect r;
        bool stop;
    };
    std::vector<Item> items;
    for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || !c->isVisibleTo(window)) {
            continue;
        }
        const bool stop = takesTab(c, window);
        // A panel stands where its controls are, not where its frame is:
        // a large panel behind a smaller one is read after it.
        QRect where = stop ? c->geometry() : QRect();
        if (!stop) {
            for (const QWidget* d : c->findChildren<QWidget*>()) {
                if (takesTab(d, window)) {
                    where |= QRect(d->mapTo(parent, QPoint(0, 0)), d->size());
                }
            }
        }
        if (where.isValid()) {
            items.push_back({c, where, stop});
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.r.top() < b.r.top(); });
    // Rows: an item whose top lies above the middle of the row's first item
    // stands in that row.
    std::size_t first = 0;
    while (first < items.size()) {
        std::size_t end = first + 1;
        const int middle = items[first].r.center().y();
        while (end < items.size() && items[end].r.top() < middle) {
            ++end;
        }
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(first),
                         items.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Item& a, const Item& b) { return a.r.left() < b.r.left(); });
        first = end;
    }
    for (const Item& i : items) {
        if (i.stop) {
            out.append(i.w);
        } else {
            appendInReadingOrder(i.w, window, out);
        }
    }
}

} // namespace

QList<QWidget*> readingOrder(QWidget* window) {
    QList<QWidget*> out;
    appendInReadingOrder(window, window, out);
    return out;
}

QWidget* nextInReadingOrder(QWidget* window, QWidget* from, bool forward) {
    const QList<QWidget*> order = readingOrder(window);
    if (order.isEmpty()) {
        return nullptr;
    }
    // From a control inside another (a proxy's child), its nearest listed ancestor.
    qsizetype at = -1;
    for (QWidget* w = from; w != nullptr && w != window && at < 0; w = w->parentWidget()) {
        at = order.indexOf(w);
    }
    if (at < 0) {
        return forward ? order.constFirst() : order.constLast();
    }
    const qsizetype n = order.size();
    return order[(at + (forward ? 1 : n - 1)) % n];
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
