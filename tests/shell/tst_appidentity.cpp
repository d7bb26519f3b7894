// The application's identity on the desktop: the window icon and the desktop
// file name that ties the windows to the menu entry.

#include "app/Identity.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace tarnix;

class AppIdentityTest : public QObject {
    Q_OBJECT
private slots:
    // The icon is drawn at every size a desktop asks for (each rendered at
    // build time): an opaque tile with the light curve on it, transparent
    // outside the rounded corners.
    void iconRendersAtEverySize_data() {
        QTest::addColumn<int>("size");
        for (const int size : ApplicationIconSizes)
            QTest::addRow("%d", size) << size;
    }
    void iconRendersAtEverySize() {
        QFETCH(int, size);
        const QIcon icon = applicationIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        int navy = 0;
        int bright = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 255 && qBlue(p) >= 100 && qRed(p) < 60)
                    ++navy;
                if (qAlpha(p) == 255 && qRed(p) > 150 && qGreen(p) > 150)
                    ++bright;
            }
        }
        QVERIFY2(navy > size * size / 2, "the tile covers most of the icon");
        QVERIFY2(bright >= size / 2, "the curve shows on the tile");
    }

    void identityIsSetForTheApplication() {
        setApplicationIdentity();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("tarnix"));
        QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
    }
};

QTEST_MAIN(AppIdentityTest)
#include "tst_appidentity.moc"
