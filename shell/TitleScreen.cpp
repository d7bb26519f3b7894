#include "shell/TitleScreen.h"

#include "shell/Fonts.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/Navigation.h"
#include "shell/TitlePictures.h"

namespace tarnix {

namespace {

struct Place {
    int left, top, width, height;
};

// Design boxes of the credit lines, in the order of creditTexts; the loop takes top, width and
// height from them but puts every line at CreditLeft.
constexpr std::array<Place, 9> CreditPlaces{{
    {900, 1935, 2310, 420},
    {1140, 2310, 2595, 345},
    {1140, 2565, 2220, 480},
    {870, 2955, 3105, 600},
    {840, 3705, 3435, 765},
    {1080, 4395, 2400, 330},
    {1080, 4680, 2145, 330},
    {1065, 4965, 2385, 435},
    {795, 5310, 3180, 750},
}};

constexpr int CreditLeft = 840;

// The label is a child of parent, which owns and deletes it.
QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    styleLabel(l, Qt::white, QColor(), font);
    return l;
}

} // namespace

const std::array<QString, 9>& TitleScreen::creditTexts() {
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid; text i goes into CreditLabel[i] at CreditPlaces[i].
    static const std::array<QString, 9> texts{
        QStringLiteral("Written by"),
        QStringLiteral("the Tarnix team"),
        QStringLiteral("for students of"),
        QStringLiteral("cyclic voltammetry."),
        QStringLiteral("A simulator and five tutorials on reactions at electrodes."),
        QStringLiteral("Digital simulation"),
        QStringLiteral("Guided activities"),
        QStringLiteral("A quiz to try"),
        QStringLiteral("Click the picture again to open the main menu."),
    };
    return texts;
}

TitleScreen::TitleScreen(QWidget* parent) : Screen(QStringLiteral("Tarnix"), 9480, 6795, parent) {
    setObjectName(QStringLiteral("TitleScreen"));
    setBackground(Qt::black);

    // The picture is chosen for the pixel ratio in effect at construction.
    LargeLight = new ClickPicture(lightningPicture(devicePixelRatioF()), this);
    LargeLight->setObjectName(QStringLiteral("LargeLight"));
    LargeLight->setAccessibleName(QStringLiteral("Lightning over dark clouds"));
    placeAt(LargeLight, 720, 360);
    // The darkened picture is loaded when it is first shown (ShowCredits).
    AltLight = new ClickPicture(this);
    AltLight->setObjectName(QStringLiteral("AltLight"));
    AltLight->setAccessibleName(QStringLiteral("Dark clouds"));
    // AltLight has no picture until ShowCredits, so it gets the picture's size here and is placed
    // at it before any picture exists.
    AltLight->resize(528, 384);
    placeAt(AltLight, 735, 405);
    connect(LargeLight, &ClickLabel::clicked, this, &TitleScreen::ShowCredits);
    connect(AltLight, &ClickLabel::clicked, this, &TitleScreen::EnterMainMenu);

    // Everything that lies over the picture lets clicks through to it.
    title1 = whiteLabel(this, QStringLiteral("title1"), QStringLiteral("Tarnix"),
                        screenFont(TimesNewRoman, 48));
    place(title1, 1680, 720, 5775, 1095);
    title1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1 =
        whiteLabel(this, QStringLiteral("Label1"), QStringLiteral("Click on picture to begin..."),
                   screenFont(MsSansSerif, 13.5, true));
    place(Label1, 1560, 6240, 3780, 420);

    const QFont small = screenFont(MsSansSerif, 8.25);
    Label3 = whiteLabel(this, QStringLiteral("Label3"), QStringLiteral("\u00a9"), small);
    place(Label3, 7080, 6240, 120, 240);
    Label2 = whiteLabel(this, QStringLiteral("Label2"), QStringLiteral("The Tarnix team."), small);
    place(Label2, 7200, 6240, 2160, 240);
    Label4 = whiteLabel(this, QStringLiteral("Label4"), QStringLiteral("Free to use in teaching."),
                        small);
    place(Label4, 6840, 6480, 2520, 240);

    Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setAutoFillBackground(true);
    QPalette pal = Line1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Line1->setPalette(pal);
    // One pixel tall; converting both ends and adding 1 covers every pixel from the converted left
    // edge through the converted right edge.
    Line1->setGeometry(px(795), px(3645), px(4665) - px(795) + 1, 1);
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont creditFont = screenFont(MsSansSerif, 12);
    for (std::size_t i = 0; i < CreditLabel.size(); ++i) {
        auto* l = whiteLabel(this, QStringLiteral("CreditLabel(%1)").arg(i), creditTexts()[i],
                             creditFont);
        // The lines start on one left edge (the design's edges differ by a
        // few pixels, which reads as ragged).
        const Place& p = CreditPlaces[i];
        place(l, CreditLeft, p.top, p.width, p.height);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        CreditLabel[i] = l;
    }
    // The last line invites the second click and shows the hand like the picture.
    setHandCursor(CreditLabel[8]);

    // Sets the first visibility; without it the credits would appear with the screen.
    Form_Load();
}

void TitleScreen::Form_Load() {
    LargeLight->show();
    AltLight->hide();
    Line1->hide();
    for (QLabel* l : CreditLabel) {
        l->hide();
    }
}

void TitleScreen::ShowCredits() {
    // A null pixmap means the dark picture was never loaded, so it is loaded on the first call
    // only and kept.
    if (AltLight->pixmap().isNull()) {
        AltLight->setPicture(darkCloudsPicture(devicePixelRatioF()));
    }
    // Read before hiding, because hiding the focused picture moves the focus away.
    const bool focused = LargeLight->hasFocus();
    LargeLight->hide();
    AltLight->show();
    // Enter or Space on the picture leaves the focus on the picture that
    // takes the next click.
    if (focused || focusWidget() == nullptr) {
        AltLight->setFocus(Qt::OtherFocusReason);
    }
    Line1->show();
    for (QLabel* l : CreditLabel) {
        l->show();
    }
}

void TitleScreen::EnterMainMenu() {
    openScreen(this, Destination::MainMenu);
}

} // namespace tarnix
