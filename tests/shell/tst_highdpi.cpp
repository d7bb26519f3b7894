// Pictures and plots on a screen of device pixel ratio 2 (the test runs with
// QT_SCALE_FACTOR=2): twice the pixels each way, drawn at that resolution
// rather than stretched from a picture of the screen's size.

#include "display/MenuPictures.h"
#include "shell/Clickable.h"
#include "shell/DrawingPanel.h"
#include "shell/NavStrip.h"
#include "shell/TitlePictures.h"
#include "tutorials/Figures.h"
#include "tutorials/ProfilePictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace tarnix;

namespace {

// Blocks of 2 × 2 device pixels that are not of one colour: a picture
// stretched from half the resolution has none.
int mixedBlocks(const QImage& img) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    int mixed = 0;
    for (int y = 0; y + 1 < rgb.height(); y += 2) {
        for (int x = 0; x + 1 < rgb.width(); x += 2) {
            const QRgb c = rgb.pixel(x, y);
            mixed += (rgb.pixel(x + 1, y) != c || rgb.pixel(x, y + 1) != c ||
                      rgb.pixel(x + 1, y + 1) != c)
                         ? 1
                         : 0;
        }
    }
    return mixed;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void plot();
    void pictures();
    void tutorialFigures();
};

void TestHighDpi::plot() {
    QWidget window;
    window.resize(220, 120);
    auto* panel = new DrawingPanel(&window);
    panel->setGeometry(10, 10, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    panel->clear();
    panel->setScale(-2, 1, 2, -1);
    panel->line(-2, 0, 2, 0, Qt::black); // the axis
    panel->line(-2, -1, 2, 1, Qt::black);
    const QImage& img = panel->image();
    QCOMPARE(img.size(), QSize(400, 200));
    QCOMPARE(img.devicePixelRatio(), 2.0);
    // The axis is one screen pixel wide: two device rows, sharp-edged.
    int dark = 0, grey = 0;
    for (int y = 80; y < 120; ++y) {
        const int g = qGray(img.pixel(20, y));
        dark += g < 64 ? 1 : 0;
        grey += g >= 64 && g < 250 ? 1 : 0;
    }
    QCOMPARE(dark, 2);
    QCOMPARE(grey, 0);
    QVERIFY(mixedBlocks(img) > 50); // the slope is drawn at device resolution
    const QImage shown = panel->grab().toImage();
    QCOMPARE(shown.size(), QSize(400, 200));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), img);
    // A dot covers its whole pixel: a block of two by two device pixels.
    panel->setScale(0, 0, panel->width(), panel->height()); // pixel coordinates
    panel->setPixel(150.5, 20.5, Qt::red);
    const QImage& dotted = panel->image();
    for (const QPoint at : {QPoint(300, 40), QPoint(301, 40), QPoint(300, 41), QPoint(301, 41)}) {
        QCOMPARE(dotted.pixelColor(at), QColor(Qt::red));
    }
    for (const QPoint at : {QPoint(299, 40), QPoint(302, 41), QPoint(300, 39), QPoint(301, 42)}) {
        QVERIFY(dotted.pixelColor(at) != QColor(Qt::red));
    }
}

void TestHighDpi::pictures() {
    const QString resource = QStringLiteral(":/shell/nav_back.svg");
    const QPixmap back = svgPicture(resource);
    QCOMPARE(back.size(), QSize(50, 66));
    QCOMPARE(back.deviceIndependentSize(), QSizeF(25, 33));
    QImage direct(50, 66, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::transparent);
    direct.setDevicePixelRatio(2);
    {
        QPainter p(&direct);
        QSvgRenderer(resource).render(&p, QRectF(0, 0, 25, 33));
    }
    QCOMPARE(back.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), direct);
    QVERIFY(mixedBlocks(direct) > 10);

    ClickPicture button(back, nullptr);
    QCOMPARE(button.size(), QSize(25, 33));
    QCOMPARE(button.grab().size(), QSize(50, 66));
    QVERIFY(mixedBlocks(button.grab().toImage()) > 10);

    // The title's stored picture comes with twice the pixels for this screen,
    // so it is shown without being enlarged.
    const QPixmap stored = lightningPicture(2);
    QCOMPARE(stored.size(), QSize(1054, 768));
    QCOMPARE(stored.devicePixelRatio(), 2.0);
    ClickPicture title(stored, nullptr);
    QCOMPARE(title.size(), QSize(527, 384));
    const QImage shownTitle = title.grab().toImage();
    QCOMPARE(shownTitle.size(), QSize(1054, 768));
    QVERIFY(mixedBlocks(shownTitle) > 1000);

    const QImage menu = overlaidVoltammogramsPicture();
    QCOMPARE(menu.size(), QSize(400, 248));
    QVERIFY(mixedBlocks(menu) > 100);
}

// The computed figures of the tutorials: twice the pixels each way, drawn at
// that resolution.
void TestHighDpi::tutorialFigures() {
    const struct {
        const char* name;
        QImage figure;
        QSize size;
    } figures[] = {
        {"profile thumbnail", profileThumbnail(2), QSize(141, 110)},
        {"profile reaction", reactionPicture(4), QSize()},
        {"reduction", reductionPicture(), QSize(119, 27)},
    };
    for (const auto& f : figures) {
        QCOMPARE(f.figure.devicePixelRatio(), 2.0);
        if (f.size.isValid()) {
            QVERIFY2(f.figure.size() == f.size * 2, f.name);
        }
        QVERIFY2(mixedBlocks(f.figure) > 20, f.name);
    }
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
