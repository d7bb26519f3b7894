// The shared widgets and helpers of the screens: layout units, unit labels,
// the hand cursor, the drawing panel, the scroll bar, clickable labels and
// the navigation strip.

#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/HandCursor.h"
#include "shell/Layout.h"
#include "shell/NavStrip.h"
#include "shell/ScrollBar.h"
#include "shell/UnitLabel.h"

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
    void drawingPanelPersistsWhileHidden();
    void drawingPanelEventsInUserCoordinates();
    void scrollBarFromCode();
    void scrollBarArrowAndTrough();
    void scrollBarDrag();
    void clickLabel();
    void navStrip();
};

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
    setValueText(value, QStringLiteral("100"), unit);
    QVERIFY(unit->x() > narrow);
    QCOMPARE(unit->x(), value->x() + value->width() + px(UnitGap));
}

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
    for (int y = 0; y < HandHotSpotY; ++y) {
        QCOMPARE(qAlpha(img.pixel(HandHotSpotX, y)), 0); // nothing above the fingertip
    }
    QWidget w;
    setHandCursor(&w);
    QCOMPARE(w.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w.cursor().hotSpot(), QPoint(HandHotSpotX, HandHotSpotY));
}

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
    p.lineTo(0, 1, Qt::blue); // continues from (0, 0) up to the top edge
    const QImage& img = p.image();
    QCOMPARE(img.pixelColor(10, 25), QColor(Qt::red));
    QCOMPARE(img.pixelColor(50, 10), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(80, 40), QColor(Qt::white));
    p.setPixel(0.5, -0.5, Qt::green);
    QCOMPARE(img.pixelColor(75, 38), QColor(Qt::green));
    p.setDrawWidth(3);
    p.line(0.5, 0.9, 0.9, 0.9);
    QCOMPARE(img.pixelColor(85, 3), QColor(Qt::red));
    QCOMPARE(img.pixelColor(85, 1), QColor(Qt::red)); // three pixels thick

    // Clearing restores the background colour and picture and the origin.
    QPixmap picture(10, 10);
    picture.fill(Qt::yellow);
    p.setPicture(picture);
    QCOMPARE(p.image().pixelColor(5, 5), QColor(Qt::yellow));
    QCOMPARE(p.image().pixelColor(10, 25), QColor(Qt::white));
    QCOMPARE(p.lastPoint(), QPointF(0, 0));
}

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
    ScrollBar bar(100, 10000, 100);
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    QCOMPARE(bar.singleStep(), 1);
    QCOMPARE(bar.pageStep(), 1);
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
    QSignalSpy changed(&bar, &ScrollBar::changed);
    bar.setValue(100); // the value it already has
    QCOMPARE(changed.size(), 0);
    bar.setValue(250);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().at(0).toInt(), 250);
    QCOMPARE(scrolled.size(), 0);
}

namespace {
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
        ScrollBar bar(0, 40, 20);
        bar.setSteps(2, 7);
        bar.resize(px(1335), px(255));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
        QSignalSpy changed(&bar, &ScrollBar::changed);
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
    const QPoint thumb = partCentre(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(&bar, thumb + QPoint(20, 0));
    QTest::mouseMove(&bar, thumb + QPoint(40, 0));
    QTRY_VERIFY(scrolled.size() >= 2);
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
    QCOMPARE(label->cursor().hotSpot(), QPoint(HandHotSpotX, HandHotSpotY));
    QSignalSpy clicked(label, &ClickLabel::clicked);
    QSignalSpy moved(label, &ClickLabel::mouseMoved);
    QTest::mouseMove(label, QPoint(5, 5));
    QTRY_COMPARE(moved.size(), 1);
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
    for (int x = 0; x < menu.width(); ++x) {
        whites += menu.pixelColor(x, 16).lightness() > 200 ? 1 : 0;
    }
    QVERIFY(whites > 5); // the word is drawn
    QCOMPARE(s.menu->cursor().hotSpot(), QPoint(HandHotSpotX, HandHotSpotY));
}

QTEST_MAIN(TestSharedWidgets)
#include "tst_sharedwidgets.moc"
