/*
 * Lets a value label take typed numbers for its scroll bar. acceptTypedValues attaches a
 * TypedValueEditor, owned by the label, which opens a line edit over the label on a double-click
 * or the bar's entryRequested signal. Enter passes the text to readTypedValue: an accepted result
 * sets the bar's position, a refused one shows a message and keeps the editor open. close removes
 * the editor and any message, returning focus to the bar only when the bar opened it.
 */
#include "shell/ValueEntry.h"

#include "shell/Clickable.h"
#include "shell/NumberText.h"
#include "shell/ScrollBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <cmath>

namespace tarnix {

namespace {

// The shortest text of a value of the rule, free of binary noise.
QString ruleNumber(double v) {
    // Printing 12 significant digits and reading back drops binary noise: 0.1 + 0.2, stored as
    // 0.30000000000000004, comes back as 0.3.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.12g", v);
    return numberText(std::strtod(buf, nullptr));
}

class TypedValueEditor : public QObject {
public:
    TypedValueEditor(QLabel* label, ScrollBar* bar, const BarRule& rule)
        : QObject(label), label_(label), bar_(bar), rule_(rule) {
        label->installEventFilter(this);
        label->setToolTip(QStringLiteral("Double-click to type a value."));
        connect(bar, &ScrollBar::entryRequested, this, [this] { open(true); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == label_ && e->type() == QEvent::MouseButtonDblClick) {
            open(false);
            return true;
        }
        if (watched == editor_) {
            // Accepting ShortcutOverride makes the key arrive at the editor as the KeyPress
            // handled next instead of firing a window shortcut.
            if (e->type() == QEvent::ShortcutOverride &&
                static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                e->accept(); // Esc belongs to the editor, not to the screen
                return true;
            }
            if (e->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                close();
                return true;
            }
            if (e->type() == QEvent::FocusOut) {
                close(false);
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void open(bool fromBar) {
        if (!label_->isVisible() || editor_ != nullptr) {
            return;
        }
        fromBar_ = fromBar;
        QWidget* parent = label_->parentWidget();
        editor_ = new QLineEdit(parent);
        editor_->setObjectName(QStringLiteral("typedValue"));
        editor_->setAccessibleName(QStringLiteral("Type a value"));
        editor_->setFont(label_->font());
        editor_->setText(label_->text());
        editor_->selectAll();
        const QRect r = label_->geometry();
        const int width = std::max(
            r.width(), editor_->fontMetrics().horizontalAdvance(QStringLiteral("0.00000000")));
        const int height = std::max(r.height(), editor_->sizeHint().height());
        // At least as wide as "0.00000000" and centred on the label: a 40-pixel label with an
        // 80-pixel editor puts the editor 20 pixels further left.
        editor_->setGeometry(r.left() + (r.width() - width) / 2, r.top(), width, height);
        editor_->installEventFilter(this);
        connect(editor_, &QLineEdit::returnPressed, this, [this] { take(); });
        editor_->show();
        editor_->raise();
        editor_->setFocus(Qt::OtherFocusReason);
    }

    void take() {
        const TypedValue v =
            readTypedValue(editor_->text(), bar_->minimum(), bar_->maximum(), rule_);
        // A refused text stays in the open editor, selected, so the next keystroke replaces it.
        if (!v.accepted) {
            showMessage(v.message);
            editor_->selectAll();
            return;
        }
        close();
        bar_->setValue(v.position);
    }

    void showMessage(const QString& text) {
        QWidget* window = label_->window();
        if (message_ == nullptr) {
            message_ = new QLabel(window);
            message_->setObjectName(QStringLiteral("typedValueMessage"));
            styleLabel(message_, Navy, PaleYellow, label_->font());
            message_->setFrameShape(QFrame::Box);
            message_->setMargin(2);
        }
        message_->setText(text);
        message_->adjustSize();
        // Under the editor, inside the window.
        QPoint at = editor_->mapTo(window, QPoint(0, editor_->height() + 1));
        // Keeps the message inside the window: with a 300-wide window and a 120-wide message, x =
        // 250 becomes 180; one that would pass the bottom goes above the editor.
        at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - message_->width())));
        if (at.y() + message_->height() > window->height()) {
            at.setY(editor_->mapTo(window, QPoint(0, 0)).y() - message_->height() - 1);
        }
        message_->move(at);
        message_->show();
        message_->raise();
    }

    void close(bool refocus = true) {
        if (editor_ == nullptr) {
            return;
        }
        QLineEdit* editor = editor_;
        // Clearing editor_ and removing the filter first keep later events from the editor from
        // closing it twice; deleteLater waits for the event loop because close can run inside the
        // editor's own key event.
        editor_ = nullptr;
        editor->removeEventFilter(this);
        editor->hide();
        editor->deleteLater();
        if (message_ != nullptr) {
            message_->deleteLater();
            message_ = nullptr;
        }
        if (refocus && fromBar_) {
            bar_->setFocus(Qt::OtherFocusReason);
        }
    }

    QLabel* label_;
    QPointer<ScrollBar> bar_;
    BarRule rule_;
    QPointer<QLineEdit> editor_;
    QPointer<QLabel> message_;
    bool fromBar_ = false;
};

} // namespace

TypedValue readTypedValue(const QString& text, int minimum, int maximum, const BarRule& rule) {
    const double low = rule.toValue(minimum);
    const double high = rule.toValue(maximum);
    const double step = rule.toValue(minimum + 1) - low;
    // A step of 1 gives the whole-number message; otherwise the message also names the step
    // between the first two positions.
    const QString allowed = std::abs(step - 1) < 1e-12
                                ? QStringLiteral("Type a whole number from %1 to %2.")
                                      .arg(ruleNumber(low), ruleNumber(high))
                                : QStringLiteral("Type a number from %1 to %2 in steps of %3.")
                                      .arg(ruleNumber(low), ruleNumber(high), ruleNumber(step));
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return {false, 0, allowed};
    }
    // Rounds to the nearest position; with divisor 100 and offset 0, typed 0.123 gives 12, and
    // with maximum 100, 1.004 is taken as 100 while 1.006 is refused as 101.
    const double position = std::nearbyint(value * rule.divisor + rule.offset);
    if (position < minimum || position > maximum) {
        return {false, 0, allowed};
    }
    return {true, static_cast<int>(position), {}};
}

void acceptTypedValues(QLabel* valueLabel, ScrollBar* bar, const BarRule& rule) {
    // The label is the editor's parent, so it deletes the editor with itself.
    new TypedValueEditor(valueLabel, bar, rule);
}

} // namespace tarnix
