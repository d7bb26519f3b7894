// The shared widgets and helpers of the screens: layout units, unit labels,
// the hand cursor, the drawing panel, the scroll bar, clickable labels, the
// navigation strip, keyboard use, typed values and the program's scale.

#include "shell/Access.h"
#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/Scale.h"
#include "shell/ScrollBar.h"
#include "shell/UnitLabel.h"
#include "shell/ValueEntry.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using namespace tarnix;

class TestSharedWidgets : public QObject {
    Q_OBJECT
private slots:
    void layoutUnits();
    void unitLabelFollowsValue();
    void handCursor();
    void drawingPanelScaleAndLines();
    void drawingPanelPixelsAndLinesInOrder();
    void drawingPanelPersistsWhileHidden();
    void drawingPanelEventsInUserCoordinates();
    void scrollBarFromCode();
    void scrollBarArrowAndTrough();
    void scrollBarDrag();
    void clickLabel();
    void navStrip();
    void drawingPanelDrawsAsBefore();
    void drawingPanelVectors();
    void clickLabelKeys();
    void scrollBarKeys();
    void escapeClosesTopmostPanel();
    void navStripPageKeys();
    void typedValueRule();
    void typedValueEditor();
    void comfortableScale();
};

// Layout units are fifteen to a pixel, as every case shows: place turns 3480, 0, 2655, 495 into
// the pixel rectangle 232, 0, 177, 33, and px(30) is 2, px(1440) is 96 and px(-15) is -1. leftOf
// and widthOf give the layout units back, not pixels.
void TestSharedWidgets::layoutUnits() {
    QWidget w;
    place(&w, 3480, 0, 2655, 495);
    QCOMPARE(w.geometry(), QRect(232, 0, 177, 33));
    QCOMPARE(leftOf(&w), 3480);
    QCOMPARE(widthOf(&w), 2655);
    QCOMPARE(px(30), 2);
    QCOMPARE(px(1440), 96);
    QCOMPARE(px(-15), -1);
}

// The value label is placed at 8280, 2040 and its unit at 8760, 2040; setValueText must then move
// the unit to the value's right edge plus UnitGap. It keeps the unit's row at px(2040), which is
// 136.
void TestSharedWidgets::unitLabelFollowsValue() {
    QWidget panel;
    auto* value = new QLabel(&panel);
    auto* unit = new QLabel(QStringLiteral("uF/cm"), &panel);
    placeAt(value, 8280, 2040);
    placeAt(unit, 8760, 2040);
    setValueText(value, QStringLiteral("50"), unit);
    QCOMPARE(unit->x(), value->x() + value->width() + px(UnitGap));
    QCOMPARE(unit->y(), px(2040));
    const int narrow = unit->x();
    // A wider text must widen the value label, so the unit moves further right and is still one
    // gap from it.
    setValueText(value, QStringLiteral("100"), unit);
    QVERIFY(unit->x() > narrow);
    QCOMPARE(unit->x(), value->x() + value->width() + px(UnitGap));
}

// The hand cursor is a 32 by 32 image of opaque black and white on a transparent ground. The
// counts of more than 100 white and 40 black pixels show that a hand is drawn and not a few stray
// dots.
void TestSharedWidgets::handCursor() {
    const QImage img = handCursorImage();
    QCOMPARE(img.size(), QSize(32, 32));
    // Only transparent, white and black pixels; the fingertip is at the hot spot.
    int white = 0, black = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 0) {
                continue;
            }
            QCOMPARE(qAlpha(c), 255);
            QVERIFY2(c == qRgb(255, 255, 255) || c == qRgb(0, 0, 0),
                     "cursor pixel is not white or black");
            (c == qRgb(0, 0, 0) ? black : white)++;
        }
    }
    QVERIFY(white > 100);
    QVERIFY(black > 40);
    QVERIFY(qAlpha(img.pixel(HandHotSpotX, HandHotSpotY)) == 255);
    // Every pixel in the hot spot's column above it is transparent, so the hot spot is the highest
    // point of the finger.
    for (int y = 0; y < HandHotSpotY; ++y) {
        QCOMPARE(qAlpha(img.pixel(HandHotSpotX, y)), 0); // nothing above the fingertip
    }
    QWidget w;
    setHandCursor(&w);
    QCOMPARE(w.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w.cursor().hotSpot(), QPoint(HandHotSpotX, HandHotSpotY));
}

// Dots go into the image apart from the lines; what is drawn later still
// covers what was drawn before, and dots off the panel are passed over.
void TestSharedWidgets::drawingPanelPixelsAndLinesInOrder() {
    DrawingPanel p;
    p.resize(20, 10);
    // Each of these dots lies just past one edge of the 20 by 10 panel, or very far off it. The
    // white checks below show that none of them was pulled in to the nearest edge: (3, -2) would
    // land on (3, 0), (25, 3) on (19, 3), (-5, 3) on (0, 3) and (3, 12) on (3, 9).
    for (const QPointF off : {QPointF(-5, 3), QPointF(25, 3), QPointF(3, -2), QPointF(3, 12),
                              QPointF(20, 10), QPointF(-1e9, 1e9)}) {
        p.setPixel(off.x(), off.y(), Qt::red);
    }
    p.setPixel(4, 4, Qt::red);
    // Fractions are cut off, so (4.9, 6.2) lands on pixel (4, 6).
    p.setPixel(4.9, 6.2, Qt::red);
    // The blue line along row 4 runs over the red dot at (4, 4), and the green dot drawn after it
    // at (6, 4) wins in turn.
    p.line(0, 4, 10, 4, Qt::blue);
    p.setPixel(6, 4, Qt::green);
    // (19.5, 9.5) falls in the last pixel, (19, 9), so it is drawn, while (20, 10) above was
    // passed over.
    p.setPixel(19.5, 9.5, Qt::green);
    const QImage& img = p.image();
    const std::pair<QPoint, QColor> expected[] = {
        {{4, 4}, Qt::blue},   {{4, 6}, Qt::red},   {{6, 4}, Qt::green},
        {{19, 9}, Qt::green}, {{3, 0}, Qt::white}, {{19, 3}, Qt::white},
        {{0, 3}, Qt::white},  {{3, 9}, Qt::white}, {{8, 4}, Qt::blue},
    };
    for (const auto& [at, colour] : expected) {
        QVERIFY2(img.pixelColor(at) == colour,
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
}

// With setScale(-1, 1, 1, -1) on a 101 by 51 panel, user x runs left to right and y runs bottom to
// top. A user unit is 50.5 pixels across and 25.5 down, so the origin falls at (50.5, 25.5).
void TestSharedWidgets::drawingPanelScaleAndLines() {
    DrawingPanel p;
    p.resize(101, 51);
    p.setScale(-1, 1, 1, -1);
    QCOMPARE(p.toPixel(-1, 1), QPointF(0, 0));
    QCOMPARE(p.toPixel(0, 0), QPointF(50.5, 25.5));
    QCOMPARE(p.toUser(QPointF(101, 51)), QPointF(1, -1));
    p.setBackColor(Qt::white);
    p.setForeColor(Qt::red);
    p.line(-1, 0, 0, 0);
    QCOMPARE(p.lastPoint(), QPointF(0, 0));
    // lineTo starts at lastPoint, so the line and the later lineTo join without the caller
    // repeating (0, 0).
    p.lineTo(0, 1, Qt::blue); // continues from (0, 0) up to the top edge
    QCOMPARE(p.image().pixelColor(10, 25), QColor(Qt::red));
    QCOMPARE(p.image().pixelColor(50, 10), QColor(Qt::blue));
    QCOMPARE(p.image().pixelColor(80, 40), QColor(Qt::white));
    // The pixel x is (0.5 + 1) * 50.5 = 75.75 and the pixel y is (1 + 0.5) * 25.5 = 38.25, which
    // cut off give (75, 38).
    p.setPixel(0.5, -0.5, Qt::green);
    QCOMPARE(p.image().pixelColor(75, 38), QColor(Qt::green));
    p.setDrawWidth(3);
    // The line's row is (1 - 0.9) * 25.5 = 2.55, so row 2, and a width of 3 covers rows 1 to 3.
    // Without a colour of its own it takes the fore colour, red.
    p.line(0.5, 0.9, 0.9, 0.9);
    QCOMPARE(p.image().pixelColor(85, 3), QColor(Qt::red));
    QCOMPARE(p.image().pixelColor(85, 1), QColor(Qt::red)); // three pixels thick

    // Clearing restores the background colour and picture and the origin.
    QPixmap picture(10, 10);
    picture.fill(Qt::yellow);
    // Setting a picture clears the drawing. (5, 5) shows the picture, while (10, 25), outside the
    // 10 by 10 picture and once on the red line, shows the background again.
    p.setPicture(picture);
    QCOMPARE(p.image().pixelColor(5, 5), QColor(Qt::yellow));
    QCOMPARE(p.image().pixelColor(10, 25), QColor(Qt::white));
    QCOMPARE(p.lastPoint(), QPointF(0, 0));
}

// Drawing on a hidden panel is kept in its image and shows once the panel is shown. Without a
// scale the coordinates are pixels, and the defaults are black lines on white.
void TestSharedWidgets::drawingPanelPersistsWhileHidden() {
    QWidget window;
    window.resize(200, 200);
    auto* p = new DrawingPanel(&window);
    p->setGeometry(0, 0, 100, 100);
    window.show();
    p->hide();
    p->clear();
    p->line(0, 50, 99, 50);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = p->grab().toImage();
    QCOMPARE(shown.pixelColor(40, 50), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(40, 20), QColor(Qt::white));
}

// With setScale(0, 10, 10, 0) on 100 pixels, a pixel is a tenth of a unit. Pixel (20, 70) is then
// user (2, 10 - 7) = (2, 3), and (50, 10) is (5, 9). The signals carry user coordinates, not
// pixels.
void TestSharedWidgets::drawingPanelEventsInUserCoordinates() {
    DrawingPanel p;
    p.resize(100, 100);
    p.setScale(0, 10, 10, 0);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QSignalSpy moved(&p, &DrawingPanel::mouseMoved);
    QSignalSpy pressed(&p, &DrawingPanel::mousePressed);
    QSignalSpy clicked(&p, &DrawingPanel::clicked);
    QTest::mouseMove(&p, QPoint(20, 70));
    QTRY_VERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toDouble(), 2.0);
    QCOMPARE(moved.last().at(1).toDouble(), 3.0);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.last().at(0).toDouble(), 5.0);
    QCOMPARE(pressed.last().at(1).toDouble(), 9.0);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.last().at(1).toDouble(), 9.0);
}

void TestSharedWidgets::scrollBarFromCode() {
    // The arguments are minimum, maximum and value. Both steps start at 1.
    ScrollBar bar(100, 10000, 100);
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.singleStep(), 1);
    QCOMPARE(bar.pageStep(), 1);
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
    QSignalSpy changed(&bar, &ScrollBar::changed);
    // Setting the value the bar already has emits nothing. A new value set from code emits
    // changed, and scrolled stays silent; in scrollBarDrag, scrolled fires while the thumb is
    // dragged.
    bar.setValue(100); // the value it already has
    QCOMPARE(changed.size(), 0);
    bar.setValue(250);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().at(0).toInt(), 250);
    QCOMPARE(scrolled.size(), 0);
}

namespace {
// The style option is filled from the bar's current state, so the style reports the same part
// rectangles the bar uses to decide which part a click hit. The centre is a point inside that
// part.
QPoint partCentre(ScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar).center();
}
} // namespace

void TestSharedWidgets::scrollBarArrowAndTrough() {
    struct Case {
        const char* name;
        QStyle::SubControl part;
        int expected;
    };
    // Steps 2 for an arrow and 7 for the trough, from the middle of 0..40.
    const Case cases[] = {
        {"right arrow", QStyle::SC_ScrollBarAddLine, 22},
        {"left arrow", QStyle::SC_ScrollBarSubLine, 18},
        {"trough right", QStyle::SC_ScrollBarAddPage, 27},
        {"trough left", QStyle::SC_ScrollBarSubPage, 13},
    };
    for (const Case& c : cases) {
        // A new bar for each case makes every click start from 20.
        ScrollBar bar(0, 40, 20);
        bar.setSteps(2, 7);
        // px(1335) by px(255) is 89 by 17 pixels.
        bar.resize(px(1335), px(255));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
        QSignalSpy changed(&bar, &ScrollBar::changed);
        // A single click must give exactly one changed and no scrolled, so a held button's
        // auto-repeat must not add steps here.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, partCentre(bar, c.part));
        QVERIFY2(changed.size() == 1, c.name);
        QVERIFY2(changed.last().at(0).toInt() == c.expected, c.name);
        QVERIFY2(scrolled.isEmpty(), c.name);
    }
}

void TestSharedWidgets::scrollBarDrag() {
    ScrollBar bar(0, 40, 0);
    bar.resize(px(1335), px(255));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
    QSignalSpy changed(&bar, &ScrollBar::changed);
    // The thumb starts at the left end, since the value is 0.
    const QPoint thumb = partCentre(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(&bar, thumb + QPoint(20, 0));
    QTest::mouseMove(&bar, thumb + QPoint(40, 0));
    QTRY_VERIFY(scrolled.size() >= 2);
    // While the thumb moves, only scrolled reports the passing positions. The one changed comes on
    // release, and it carries the same value as the last scrolled.
    QCOMPARE(changed.size(), 0); // nothing is stored while the thumb moves
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(40, 0));
    QCOMPARE(changed.size(), 1);
    QVERIFY(bar.value() > 0);
    QCOMPARE(changed.last().at(0).toInt(), bar.value());
    QCOMPARE(scrolled.last().at(0).toInt(), bar.value());
}

void TestSharedWidgets::clickLabel() {
    QWidget window;
    window.resize(300, 100);
    auto* label = new ClickLabel(QStringLiteral("Enter"), &window);
    label->setGeometry(10, 10, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A ClickLabel gets the hand cursor of its own accord, as the hot spot shows.
    QCOMPARE(label->cursor().hotSpot(), QPoint(HandHotSpotX, HandHotSpotY));
    QSignalSpy clicked(label, &ClickLabel::clicked);
    QSignalSpy moved(label, &ClickLabel::mouseMoved);
    QTest::mouseMove(label, QPoint(5, 5));
    QTRY_COMPARE(moved.size(), 1);
    // A click needs both press and release inside the label. The next cases, a release at x 200
    // outside its 100 pixel width and a right button click, give no click.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    // Pressed on the label but released elsewhere: no click.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(200, 5));
    QCOMPARE(clicked.size(), 1);
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
}

void TestSharedWidgets::navStrip() {
    QWidget page;
    const NavStrip s = makeNavStrip(&page);
    QCOMPARE(s.back->objectName(), QStringLiteral("BtnBack1"));
    QCOMPARE(s.menu->objectName(), QStringLiteral("BtnMenu"));
    QCOMPARE(s.forward->objectName(), QStringLiteral("BtnForward1"));
    // px(1440) is 96, px(1920) is 128, px(2880) is 192 and px(6000) is 400. The sizes are plain
    // pixels: 25 by 33 for each arrow and 57 by 33 for the menu word.
    QCOMPARE(s.back->geometry(), QRect(px(1440), px(6000), 25, 33));
    QCOMPARE(s.menu->geometry(), QRect(px(1920), px(6000), 57, 33));
    QCOMPARE(s.forward->geometry(), QRect(px(2880), px(6000), 25, 33));
    // White on navy: the corner is navy, the middle of each arrow white.
    const QImage back = backArrowPicture().toImage();
    QCOMPARE(back.pixelColor(2, 2), QColor(0, 0, 128));
    QCOMPARE(back.pixelColor(16, 16), QColor(Qt::white));
    QCOMPARE(forwardArrowPicture().toImage().pixelColor(8, 16), QColor(Qt::white));
    const QImage menu = menuWordPicture().toImage();
    int whites = 0;
    // Counting the light pixels along row 16 of the menu picture shows that the word is drawn.
    for (int x = 0; x < menu.width(); ++x) {
        whites += menu.pixelColor(x, 16).lightness() > 200 ? 1 : 0;
    }
    QVERIFY(whites > 5); // the word is drawn
    QCOMPARE(s.menu->cursor().hotSpot(), QPoint(HandHotSpotX, HandHotSpotY));
}

// The drawing as a picture box draws it, one line at a time from pixel
// centre to pixel centre: the panel must give the same pixels, with one
// repaint request for the whole drawing.
void TestSharedWidgets::drawingPanelDrawsAsBefore() {
    DrawingPanel panel;
    panel.resize(213, 206);
    const int before = panel.updateRequests();
    panel.clear();
    QImage expected(panel.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // Each end is cut down to its pixel and moved to that pixel's centre. With a square cap the
    // line then covers both end pixels, at the given width.
    auto classicLine = [&](QPointF a, QPointF b, const QColor& c, int width) {
        QPainter p(&expected);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QPointF half(0.5, 0.5);
        p.drawLine(QPointF(std::floor(a.x()), std::floor(a.y())) + half,
                   QPointF(std::floor(b.x()), std::floor(b.y())) + half);
    };
    // The vertical range of ±0.0167 over 206 pixels stretches the small sine values below across
    // most of the height.
    panel.setScale(-2.005, 0.0167, 2.005, -0.0167);
    const QColor grey(128, 128, 128);
    panel.line(-2, 0, 2, 0, grey);
    classicLine(panel.toPixel(-2, 0), panel.toPixel(2, 0), grey, 1);
    panel.line(0, -0.0167, 0, 0.0167, grey);
    classicLine(panel.toPixel(0, -0.0167), panel.toPixel(0, 0.0167), grey, 1);
    const QColor colours[] = {Qt::black, QColor(128, 0, 0), QColor(0, 0, 128)};
    QPointF last(-1, 0);
    // A line of no length from (-1, 0) sets lastPoint to (-1, 0), so the first lineTo starts where
    // `last` does.
    panel.line(-1, 0, -1, 0, Qt::black);
    classicLine(panel.toPixel(-1, 0), panel.toPixel(-1, 0), Qt::black, 1);
    for (int i = 1; i <= 600; ++i) {
        // i % 200 takes x from -0.99 up to 1 and then back to -1 at each multiple of 200, so the
        // curve is drawn three times with a jump back across at each wrap.
        const double x = -1 + 2.0 * (i % 200) / 200;
        const QPointF next(x, 0.015 * std::sin(i / 9.0) * std::exp(-x * x));
        // i / 200 % 3 picks black for 1 to 199, dark red for 200 to 399, navy for 400 to 599 and
        // black again for 600.
        const QColor& c = colours[i / 200 % 3];
        if (i == 450) {
            // From step 450 on, lines are two pixels wide. classicLine reads panel.drawWidth(), so
            // both drawings change together.
            panel.setDrawWidth(2);
        }
        panel.lineTo(next.x(), next.y(), c);
        classicLine(panel.toPixel(last.x(), last.y()), panel.toPixel(next.x(), next.y()), c,
                    panel.drawWidth());
        last = next;
    }
    panel.setPixel(1.5, 0.01, Qt::green);
    const QPointF pixel = panel.toPixel(1.5, 0.01);
    // The cast cuts off the fraction as setPixel does; for these positive coordinates that is the
    // same as rounding down.
    expected.setPixelColor(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()), Qt::green);

    // With a ratio of 1, each image pixel is one panel pixel, so the two images can be compared
    // pixel by pixel.
    QCOMPARE(panel.image().devicePixelRatio(), 1.0);
    const QImage& drawn = panel.image();
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Every differing pixel is counted, but only the first five are reported.
            if (drawn.pixel(x, y) != expected.pixel(x, y) && differ++ < 5) {
                qWarning("pixel %d,%d differs", x, y);
            }
        }
    }
    QCOMPARE(differ, 0);
    // `before` was read before clear, so the clear and all the drawing after it together must ask
    // for just one repaint.
    QCOMPARE(panel.updateRequests() - before, 1);
}

// Painted into anything but the screen, the strokes come out as vectors:
// at four times the size the line is as thin as at the screen's size.
void TestSharedWidgets::drawingPanelVectors() {
    DrawingPanel panel;
    panel.resize(100, 50);
    panel.clear();
    // In pixel coordinates the line crosses x 50, which is column 200 of the fourfold image.
    panel.line(0, 40, 99, 10);
    QImage big(400, 200, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.scale(4, 4);
        panel.render(&p);
    }
    int dark = 0;
    for (int y = 0; y < 200; ++y) {
        dark += qGray(big.pixel(200, y)) < 128 ? 1 : 0;
    }
    // A stroke one pixel wide scaled by four crosses the column in about four dark pixels. A
    // copied bitmap would show blocks instead.
    QVERIFY2(dark >= 2 && dark <= 6, qPrintable(QString::number(dark))); // 4 wide, not 4 blocks
}

void TestSharedWidgets::clickLabelKeys() {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, 0},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
    };
    QWidget window;
    window.resize(200, 60);
    auto* label = new ClickLabel(QStringLiteral("Run Experiment"), &window);
    // The label starts as white text on navy, one of the backgrounds checked below.
    styleLabel(label, Qt::white, Navy, label->font());
    label->setGeometry(10, 10, 120, 30);
    // The label takes focus from Tab only, not from a click.
    QCOMPARE(label->focusPolicy(), Qt::TabFocus);
    for (const Case& c : cases) {
        // A new spy for each key counts only that key's clicks. Return, keypad Enter and Space
        // click; Alt+Return and a letter do not.
        QSignalSpy clicked(label, &ClickLabel::clicked);
        QTest::keyClick(label, c.key, c.modifiers);
        QVERIFY2(clicked.size() == c.clicks, c.name);
    }

    // The focus ring: two solid pixels just inside the edge, standing out
    // from the background (contrast at least 3), while the keyboard is in
    // use; none after a click of the mouse. On every background a screen uses.
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    label->setFocus(Qt::TabFocusReason);
    // The ring must cover two pixel columns from the edge and have a different colour in the
    // third. The same colour must also show near the top, right and bottom edges, with a contrast
    // of at least 3 against the background.
    auto ringShows = [&](const QColor& background) {
        const QImage img = label->grab().toImage();
        const int y = img.height() / 2;
        const QColor ring = img.pixelColor(0, y);
        return img.pixelColor(1, y) == ring && img.pixelColor(0, 1) == ring &&
               img.pixelColor(img.width() - 2, y) == ring &&
               img.pixelColor(y, img.height() - 2) == ring && img.pixelColor(2, y) != ring &&
               contrastRatio(ring, background) >= 3;
    };
    // Any key, even one that does not click, marks the keyboard as in use.
    QTest::keyClick(label, Qt::Key_A);
    QVERIFY(keyboardInUse());
    for (const QColor& background : {Navy, LightGrey, QColor(Qt::white), QColor(Qt::black)}) {
        // White text is used on navy and black on the other backgrounds.
        styleLabel(label, background == Navy ? Qt::white : Qt::black, background, label->font());
        QVERIFY2(ringShows(background), qPrintable(background.name()));
    }
    // The click at (190, 50) lies outside the label, which spans 10 to 130. It still turns the
    // keyboard flag off and hides the ring.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(190, 50));
    QVERIFY(!keyboardInUse());
    QVERIFY(!ringShows(Navy) && !ringShows(Qt::black));
}

void TestSharedWidgets::scrollBarKeys() {
    struct Case {
        const char* name;
        Qt::Key key;
        int expected;
    };
    // Scan rate positions 100 to 10000 from 1000: arrows by one, pages by a tenth.
    const Case cases[] = {
        {"Right", Qt::Key_Right, 1001},    {"Left", Qt::Key_Left, 999},
        {"Page Up", Qt::Key_PageUp, 1990}, {"Page Down", Qt::Key_PageDown, 100},
        {"Home", Qt::Key_Home, 100},       {"End", Qt::Key_End, 10000},
    };
    for (const Case& c : cases) {
        ScrollBar bar(100, 10000, 1000);
        QVERIFY(bar.focusPolicy() & Qt::TabFocus);
        QSignalSpy changed(&bar, &ScrollBar::changed);
        QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
        QTest::keyClick(&bar, c.key);
        QVERIFY2(bar.value() == c.expected,
                 qPrintable(QStringLiteral("%1: %2").arg(c.name).arg(bar.value())));
        QVERIFY2(changed.size() == 1 && scrolled.isEmpty(), c.name);
    }
    // The mouse still steps by one in the trough.
    QCOMPARE(ScrollBar(0, 40, 0).pageStep(), 1);
    // A tenth of the span 1 to 4 is less than 1, but the keys' page stays at 1.
    ScrollBar small(1, 4, 1);
    QCOMPARE(small.keyPageStep(), 1);
    ScrollBar bar(0, 40, 20);
    QSignalSpy entry(&bar, &ScrollBar::entryRequested);
    // Return does not move the bar; it asks for a typed value, as typedValueEditor uses.
    QTest::keyClick(&bar, Qt::Key_Return);
    QCOMPARE(entry.size(), 1);
}

void TestSharedWidgets::escapeClosesTopmostPanel() {
    QWidget window;
    window.resize(200, 200);
    auto* view = new QWidget(&window);
    auto* error = new QWidget(&window);
    // Both panels are registered on the same window. Escape hides error, the one created and
    // registered later, first; view is hidden only by the second press.
    closeOnEscape(&window, view, [view] { view->hide(); });
    closeOnEscape(&window, error, [error] { error->hide(); });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!error->isVisible());
    QVERIFY(view->isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    // With both panels hidden, this press has nothing to hide.
    QTest::keyClick(&window, Qt::Key_Escape); // nothing left to close
}

void TestSharedWidgets::navStripPageKeys() {
    QWidget page;
    // px(9480) by px(6795) is 632 by 453 pixels.
    page.resize(px(9480), px(6795));
    const NavStrip s = makeNavStrip(&page);
    page.show();
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QSignalSpy back(s.back, &ClickLabel::clicked);
    QSignalSpy forward(s.forward, &ClickLabel::clicked);
    // Alt+Right and Alt+Left click the forward and back arrows. Once the forward arrow is hidden,
    // Alt+Right clicks nothing.
    QTest::keyClick(&page, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(forward.size(), 1);
    QTest::keyClick(&page, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(back.size(), 1);
    s.forward->hide(); // the last page
    QTest::keyClick(&page, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(forward.size(), 1);
    nameControls(&page); // the pictures are named by the titles of their SVGs
    QCOMPARE(s.back->accessibleName(), QStringLiteral("Back"));
    QCOMPARE(s.forward->accessibleName(), QStringLiteral("Forward"));
    QCOMPARE(s.menu->accessibleName(), QStringLiteral("Menu"));
}

void TestSharedWidgets::typedValueRule() {
    struct Case {
        const char* typed;
        BarRule rule;
        int position; // -1: refused
        const char* message;
    };
    // The cases bear out the meaning of a rule's numbers. A position is the typed number times the
    // third number, plus the fourth. So for rate, 0.1 to 10 maps to 100 to 10000; for potential, 0
    // to 40 maps to -2 to 2 in tenths; and temperature takes whole numbers.
    const BarRule rate{100, 10000, 1000, 0};
    const BarRule potential{0, 40, 10, 20};
    const BarRule temperature{200, 400, 1, 0};
    const char* rateRange = "Type a number from 0.1 to 10 in steps of 0.001.";
    // Spaces are trimmed and the result is rounded to the nearest step: 0.1234 gives 123.4, so
    // 123, and -0.73 gives -7.3 + 20 = 12.7, so 13. A comma is taken as the decimal point. 10.0004
    // rounds into the range, while 10.01, which gives 10010, is refused. The message states the
    // range and step in typed units.
    const Case cases[] = {
        {"1", rate, 1000, ""},
        {" 0.1234 ", rate, 123, ""}, // to the nearest step
        {"10.0004", rate, 10000, ""},
        {"0,5", rate, 500, ""},
        {"10.01", rate, -1, rateRange},
        {"0.09", rate, -1, rateRange},
        {"fast", rate, -1, rateRange},
        {"", rate, -1, rateRange},
        {"-0.73", potential, 13, ""},
        {"2.5", potential, -1, "Type a number from -2 to 2 in steps of 0.1."},
        {"250", temperature, 250, ""},
        {"500", temperature, -1, "Type a whole number from 200 to 400."},
    };
    for (const Case& c : cases) {
        // The limits are passed separately as well as inside the rule, so the accepted range can
        // be narrower than the rule's.
        const TypedValue v =
            readTypedValue(QString::fromLatin1(c.typed), c.rule.min, c.rule.max, c.rule);
        QVERIFY2(v.accepted == (c.position >= 0), c.typed);
        if (v.accepted) {
            QVERIFY2(v.position == c.position, c.typed);
        } else {
            QCOMPARE(v.message, QString::fromLatin1(c.message));
        }
    }
}

void TestSharedWidgets::typedValueEditor() {
    QWidget window;
    window.resize(400, 200);
    // The bar starts at 100, which the label shows as 0.1, since a position is a thousandth of the
    // typed unit.
    auto* bar = new ScrollBar(100, 10000, 100, &window);
    bar->setGeometry(10, 10, 89, 17);
    auto* label = new QLabel(QStringLiteral("0.1"), &window);
    label->setGeometry(10, 30, 57, 17);
    acceptTypedValues(label, bar, BarRule{100, 10000, 1000, 0});
    connect(bar, &ScrollBar::changed, label,
            [bar, label] { label->setText(QString::number(bar->value() / 1000.0)); });
    bool escapedWindow = false;
    closeOnEscape(&window, &window, [&] { escapedWindow = true; });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(bar, &ScrollBar::changed);
    auto editor = [&] { return window.findChild<QLineEdit*>(QStringLiteral("typedValue")); };
    auto message = [&] { return window.findChild<QLabel*>(QStringLiteral("typedValueMessage")); };

    // A double click opens an editor named typedValue with focus and the label's text. The typed
    // digits replace that text, so the editor must open with it selected. 1.2346 gives 1234.6,
    // which rounds to 1235.
    QTest::mouseDClick(label, Qt::LeftButton);
    QVERIFY(editor() != nullptr && editor()->hasFocus());
    QCOMPARE(editor()->text(), QStringLiteral("0.1"));
    QTest::keyClicks(editor(), QStringLiteral("1.2346"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QCOMPARE(bar->value(), 1235); // quantised like the bar: 1.235 V/s
    QCOMPARE(changed.size(), 1);
    QCOMPARE(label->text(), QStringLiteral("1.235"));
    // The editor goes away after the value is accepted, which may happen later, so the test waits
    // for it.
    QTRY_VERIFY(editor() == nullptr);

    // Out of range: refused with a message, the editor stays; Esc leaves it.
    bar->setFocus();
    // Return on the focused bar opens the same editor.
    QTest::keyClick(bar, Qt::Key_Return);
    QVERIFY(editor() != nullptr);
    QTest::keyClicks(editor(), QStringLiteral("12"));
    // 12 gives 12000, above 10000. The editor stays open, with the message below it, and the bar
    // keeps 1235.
    QTest::keyClick(editor(), Qt::Key_Return);
    QVERIFY(message() != nullptr && message()->isVisible());
    QCOMPARE(message()->text(), QStringLiteral("Type a number from 0.1 to 10 in steps of 0.001."));
    QVERIFY(message()->geometry().top() >= editor()->geometry().bottom());
    QCOMPARE(bar->value(), 1235);
    // Escape closes the editor and its message without reaching the window's own Escape handler,
    // and gives focus back to the bar.
    QTest::keyClick(editor(), Qt::Key_Escape);
    QVERIFY(!escapedWindow); // Esc belonged to the editor
    QTRY_VERIFY(editor() == nullptr && message() == nullptr);
    QVERIFY(bar->hasFocus());
    QCOMPARE(changed.size(), 1);
}

void TestSharedWidgets::comfortableScale() {
    struct Case {
        int available;
        double scale;
    };
    // About two thirds of the height, in half steps; at least 1; the window fits.
    const Case cases[] = {{600, 1},  {768, 1},  {1024, 1.5}, {1080, 1.5},
                          {1440, 2}, {1600, 2}, {2160, 3},   {800, 1}};
    for (const Case& c : cases) {
        QVERIFY2(tarnix::comfortableScale(c.available) == c.scale,
                 qPrintable(QString::number(c.available)));
    }
    // scaleValue accepts 2 and 1.5, and refuses zero, words and 9.
    QCOMPARE(scaleValue(QStringLiteral("2")), std::optional<double>(2));
    QCOMPARE(scaleValue(QStringLiteral("1.5")), std::optional<double>(1.5));
    QVERIFY(!scaleValue(QStringLiteral("0")));
    QVERIFY(!scaleValue(QStringLiteral("big")));
    QVERIFY(!scaleValue(QStringLiteral("9")));
}

// Creates the application and runs each private slot as a test, in the order they are declared.
QTEST_MAIN(TestSharedWidgets)
#include "tst_sharedwidgets.moc"
