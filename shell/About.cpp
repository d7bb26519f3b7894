#include "shell/About.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarnix {

namespace {

QString resourceText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The open window of that name, if any.
QWidget* openWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

void raise(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

// A window beside the screens: it does not keep the program running when
// the last screen closes, and Esc or its Close button closes it.
QWidget* helpWindow(const QString& name, const QString& caption, int width, int height) {
    auto* w = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowSystemMenuHint);
    w->setObjectName(name);
    w->setWindowTitle(caption);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->resize(width, height);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    QObject::connect(esc, &QShortcut::activated, w, &QWidget::close);
    return w;
}

QPushButton* closeButton(QWidget* w) {
    auto* close = new QPushButton(QStringLiteral("Close"), w);
    close->setObjectName(QStringLiteral("Close"));
    QObject::connect(close, &QPushButton::clicked, w, &QWidget::close);
    return close;
}

QTextBrowser* browser(QWidget* w, const QString& name) {
    auto* b = new QTextBrowser(w);
    b->setObjectName(name);
    b->setOpenExternalLinks(true);
    b->setFrameShape(QFrame::NoFrame);
    // Dark text on white, whatever the desktop's colours.
    QPalette pal = b->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    b->setPalette(pal);
    return b;
}

} // namespace

QString versionText() {
    return QStringLiteral(TARNIX_APP_VERSION);
}

void showAbout(QWidget* parent) {
    Q_UNUSED(parent);
    if (QWidget* open = openWindow(QStringLiteral("About"))) {
        raise(open);
        return;
    }
    QWidget* w = helpWindow(QStringLiteral("About"), QStringLiteral("About Tarnix"), 520, 440);
    auto* heading = new QLabel(w);
    heading->setObjectName(QStringLiteral("AboutHeading"));
    heading->setTextFormat(Qt::RichText);
    heading->setWordWrap(true);
    heading->setText(QStringLiteral("<p><b style=\"font-size:large\">Tarnix %1</b></p>"
                                    "<p>Teaches cyclic voltammetry: a simulator of cyclic "
                                    "voltammetry experiments and five tutorials.</p>"
                                    "<p>Copyright \u00a9 2026 The Tarnix team. Free software "
                                    "under the MIT licence:</p>")
                         .arg(versionText()));
    auto* licence = browser(w, QStringLiteral("Licence"));
    // The licence's paragraphs, rewrapped to the window's width.
    QString text = resourceText(QStringLiteral(":/shell/help/LICENSE"));
    static const QRegularExpression lineBreak(QStringLiteral("(?<!\n)\n(?!\n)"));
    text.replace(lineBreak, QStringLiteral(" "));
    licence->setPlainText(text);
    licence->setFrameShape(QFrame::StyledPanel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton(w));
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(heading);
    layout->addWidget(licence, 1);
    layout->addLayout(buttons);
    w->setFocusProxy(licence);
    raise(w);
}

void showUserGuide(QWidget* parent) {
    Q_UNUSED(parent);
    if (QWidget* open = openWindow(QStringLiteral("UserGuide"))) {
        raise(open);
        return;
    }
    QWidget* w =
        helpWindow(QStringLiteral("UserGuide"), QStringLiteral("Tarnix - User Guide"), 640, 560);
    auto* guide = browser(w, QStringLiteral("Guide"));
    guide->setSource(QUrl(QStringLiteral("qrc:/shell/help/guide.html")));
    auto* about = new QPushButton(QStringLiteral("About Tarnix"), w);
    about->setObjectName(QStringLiteral("AboutButton"));
    QObject::connect(about, &QPushButton::clicked, w, [w] { showAbout(w); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(about);
    buttons->addStretch();
    buttons->addWidget(closeButton(w));
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(guide, 1);
    layout->addLayout(buttons);
    w->setFocusProxy(guide);
    raise(w);
}

void helpOnF1(QWidget* window) {
    auto* f1 = new QShortcut(QKeySequence::HelpContents, window);
    f1->setObjectName(QStringLiteral("HelpKey"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, [window] { showUserGuide(window); });
}

QMenu* addHelpMenu(QMenuBar* bar, QWidget* window) {
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction* contents = help->addAction(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("HelpContents"));
    // F1 itself is the window's own shortcut (helpOnF1); the menu shows it.
    contents->setShortcut(QKeySequence::HelpContents);
    contents->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(contents, &QAction::triggered, window, [window] { showUserGuide(window); });
    QAction* about = help->addAction(QStringLiteral("&About Tarnix"));
    about->setObjectName(QStringLiteral("HelpAbout"));
    QObject::connect(about, &QAction::triggered, window, [window] { showAbout(window); });
    return help;
}

} // namespace tarnix
