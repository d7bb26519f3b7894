/*
 * Builds a placeholder screen on a light grey background: a topic title and a note, both centred
 * and placed in twips, and a Menu picture whose click opens the main menu.
 */
#include "app/PlaceholderScreen.h"

#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Navigation.h"

namespace tarnix {

PlaceholderScreen::PlaceholderScreen(const QString& caption, int widthTwips, int heightTwips,
                                     const QString& topic)
    : Screen(caption, widthTwips, heightTwips) {
    setObjectName(QStringLiteral("PlaceholderScreen"));
    setBackground(LightGrey);

    auto* title = new QLabel(topic, this);
    title->setObjectName(QStringLiteral("Topic"));
    styleLabel(title, Navy, QColor(), screenFont(TimesNewRoman, 20.25, true, true),
               Qt::AlignCenter);
    // The title has margins of 480 twips on both sides: a screen 9600 twips wide gives a label
    // 8640 wide, starting at 480.
    place(title, 480, 2040, widthTwips - 960, 600);
    auto* note = new QLabel(QStringLiteral("This part of Tarnix is still being written."), this);
    note->setObjectName(QStringLiteral("Note"));
    styleLabel(note, Navy, QColor(), screenFont(TimesNewRoman, 12), Qt::AlignCenter);
    // The note starts 120 twips below the title's bottom edge, which lies at 2040 + 600 = 2640.
    place(note, 480, 2760, widthTwips - 960, 375);

    BtnMenu = new ClickPicture(menuWordPicture(), this);
    BtnMenu->setObjectName(QStringLiteral("BtnMenu"));
    placeAt(BtnMenu, 1920, 6000);
    connect(BtnMenu, &ClickLabel::clicked, this, &PlaceholderScreen::BtnMenu_Click);
}

void PlaceholderScreen::BtnMenu_Click() {
    openScreen(this, Destination::MainMenu);
}

} // namespace tarnix
