/*
 * Builds the main menu screen from title labels, two picture labels, a hidden hint label and six
 * ClickLabels made in the order of the static buttons() table. Each button shows its hint when the
 * pointer moves over it, or through the event filter when Tab focuses it, and opens its
 * destination when clicked. Pointer movement that reaches the screen itself hides the hint. The
 * pictures are taken from process-wide sources only in the constructor, so setPictures must run
 * before a menu is built.
 */
#include "shell/MainMenu.h"

#include "shell/Fonts.h"
#include "shell/Layout.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace tarnix {

namespace {

// A function-local static, shared by every MainMenu and created on first use.
struct PictureSources {
    MainMenu::PictureSource overlaid;
    MainMenu::PictureSource single;
};

PictureSources& pictureSources() {
    static PictureSources sources;
    return sources;
}

// An empty source gives a null pixmap, so its label shows nothing.
QPixmap pictureFrom(const MainMenu::PictureSource& source) {
    return source ? QPixmap::fromImage(source()) : QPixmap();
}

} // namespace

// Only menus built after this call see the new sources; existing labels keep their pixmaps.
void MainMenu::setPictures(PictureSource overlaidVoltammograms, PictureSource voltammogram) {
    pictureSources() = {std::move(overlaidVoltammograms), std::move(voltammogram)};
}

const std::array<MainMenu::ButtonInfo, 6>& MainMenu::buttons() {
    // The order must match the members array in the constructor, and entry 0 is styled as the
    // simulator button. The later tops are 480 twips, or 32 pixels, apart.
    static const std::array<ButtonInfo, 6> table{{
        {"BtnSimulator", QStringLiteral("Enter Tarnix."), 1200, Destination::Simulator,
         QStringLiteral("Access to the Tarnix.")},
        {"BtnApplied", QStringLiteral("Applied Voltage and Instrumentation."), 3000,
         Destination::AppliedVoltage, QStringLiteral("An introduction to Cyclic Voltammetry.")},
        {"BtnCyclicVolt", QStringLiteral("Interpreting a Cyclic Voltammogram."), 3480,
         Destination::CyclicVoltammogram, QStringLiteral("Learn how to read a voltammogram.")},
        {"BtnDiffusion", QStringLiteral("Diffusion at Electrode Surface."), 3960,
         Destination::Diffusion,
         QStringLiteral("An introduction to diffusion at the electrode's surface.")},
        {"BtnRevandIrrev", QStringLiteral("Reversible vs. Irreversible Reactions."), 4440,
         Destination::RevAndIrrev,
         QStringLiteral("The difference between reversible and irreversible reactions.")},
        {"BtnSimParameters", QStringLiteral("Information on Simulation Parameters."), 4920,
         Destination::SimParameters, QStringLiteral("Learn more about experimental parameters.")},
    }};
    return table;
}

MainMenu::MainMenu(QWidget* parent)
    : Screen(QStringLiteral("Welcome to Tarnix."), 9480, 6795, parent) {
    setObjectName(QStringLiteral("MainMenu"));
    // Without tracking, mouseMoveEvent would arrive only while a button is held, so the hint would
    // not hide on a plain pass over the background.
    setMouseTracking(true);

    // Controls that are not buttons keep pointer movement to themselves, so
    // that only the bare background hides the hint.
    auto still = [](QWidget* w) { w->setAttribute(Qt::WA_NoMousePropagation); };

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(pictureFrom(pictureSources().overlaid));
    place(Image1, 240, 240, 3000, 1860);
    still(Image1);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(pictureFrom(pictureSources().single));
    place(Image2, 7440, 3960, 1815, 2700);
    still(Image2);

    Label1 = new QLabel(QStringLiteral("Main Menu"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    styleLabel(Label1, Navy, QColor(), screenFont(TimesNewRoman, 26.25, true, true),
               Qt::AlignCenter);
    place(Label1, 3480, 0, 2655, 495);
    still(Label1);
    Label3 = new QLabel(QStringLiteral("Instructional Aides"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    styleLabel(Label3, Navy, QColor(), screenFont(TimesNewRoman, 15.75, true, true),
               Qt::AlignCenter);
    place(Label3, 3480, 2400, 2655, 375);
    still(Label3);

    TempDetails = new QLabel(this);
    TempDetails->setObjectName(QStringLiteral("TempDetails"));
    styleLabel(TempDetails, Navy, QColor(), screenFont(TimesNewRoman, 12),
               Qt::AlignHCenter | Qt::AlignTop);
    place(TempDetails, 840, 6240, 6135, 495);
    still(TempDetails);
    // Hidden until showHint first sets its text.
    TempDetails->hide();

    // Index i here receives the button built from buttons()[i]; reordering one list without the
    // other stores buttons in the wrong members.
    std::array<ClickLabel**, 6> members{&BtnSimulator, &BtnApplied,     &BtnCyclicVolt,
                                        &BtnDiffusion, &BtnRevandIrrev, &BtnSimParameters};
    for (std::size_t i = 0; i < buttons().size(); ++i) {
        const ButtonInfo& info = buttons()[i];
        auto* b = new ClickLabel(info.caption, this);
        b->setObjectName(QString::fromLatin1(info.name));
        // Entry 0 gets a larger centred font and a wide box at left 4080. The rest are bold,
        // left-aligned, indented and start at left 240.
        const bool simulator = i == 0;
        styleLabel(b, Qt::white, Navy,
                   simulator ? screenFont(TimesNewRoman, 15.75)
                             : screenFont(TimesNewRoman, 12, true),
                   simulator ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        // The sunken panel frame draws its edges from the Light and Dark roles, so these set its
        // white and grey bevel.
        QPalette pal = b->palette();
        pal.setColor(QPalette::Light, Qt::white);
        pal.setColor(QPalette::Dark, ShadowGrey);
        b->setPalette(pal);
        b->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        b->setLineWidth(1);
        if (simulator) {
            place(b, 4080, info.top, 2775, 495);
        } else {
            b->setIndent(1);
            place(b, 240, info.top, 4095, 375);
        }
        // Each lambda captures its own copies of the hint and the destination.
        const QString hint = info.hint;
        const Destination opens = info.opens;
        connect(b, &ClickLabel::mouseMoved, this, [this, hint] { showHint(hint); });
        // Filtering each button lets FocusIn events from keyboard focus reach eventFilter, which
        // shows the hint.
        b->installEventFilter(this);
        connect(b, &ClickLabel::clicked, this, [this, opens] { openScreen(this, opens); });
        *members[i] = b;
    }
}

void MainMenu::showHint(const QString& hint) {
    TempDetails->setText(hint);
    TempDetails->show();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* e) {
    // The hint follows the keyboard too: Tab onto a button explains it, as
    // the pointer resting on it does. The focus a newly opened menu gives
    // its first button shows nothing.
    if (e->type() == QEvent::FocusIn) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) {
            // The button is found by comparing its object name with each table name.
            for (const ButtonInfo& info : buttons()) {
                if (watched->objectName() == QLatin1String(info.name)) {
                    showHint(info.hint);
                }
            }
        }
    }
    // Forwarding keeps the Screen base filter's handling for every event, including the FocusIn
    // events handled above.
    return Screen::eventFilter(watched, e);
}

void MainMenu::mouseMoveEvent(QMouseEvent* e) {
    // Only movement over the bare window background arrives here.
    TempDetails->hide();
    // Accepting stops the move from propagating further up to the parent.
    e->accept();
}

} // namespace tarnix
