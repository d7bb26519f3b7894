// Printing the simulator's detailed view on the default printer. Run by
// run_print_test.sh, which gives each case its own CUPS scheduler: one with a
// PDF queue as the default printer, one without any printer.

#include "shell/Fonts.h"
#include "shell/Layout.h"
#include "tests/workbench/SimulatorFixture.h"

#include <QLabel>
#include <QPrinterInfo>
#include <QTest>

#include <memory>

using namespace tarnix;

class PrintTest : public QObject, SimulatorFixture {
    Q_OBJECT

    // A finished run of the default experiment, shown in the detailed view.
    void openDetailedView() {
        screen->CommCalc_Click();
        QVERIFY(screen->screenState().RunDone);
        screen->Plot_Click(0);
        QVERIFY(visible("ZoomVolta"));
    }

    // The print fails: the message shows in the error panel, the window is
    // restored as after a good print, and the view can still be left.
    void expectFailureReport() {
        openDetailedView();
        const int height = screen->height();
        QCOMPARE(find("clientArea")->height(), px(7200));

        screen->PrintForm_Click();

        QVERIFY(visible("errorbox"));
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("errorlabel"))->text(),
                 QStringLiteral("Your printer is offline or is not connected, please try again."));
        // The panel's title names the printer while the message is about it.
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label15"))->text(),
                 QStringLiteral("Printer Problem"));
        QCOMPARE(screen->height(), height);
        QVERIFY(!visible("WinPrintParameters"));
        QVERIFY(!visible("HalfWinMech"));
        screen->Plot_Click(1);
        QVERIFY(!visible("ZoomVolta"));
    }

private slots:
    void initTestCase() { registerFontSubstitutions(); }
    void init() { showNewScreen(); }
    void cleanup() { screen.reset(); }

    void printsToTheDefaultPrinter() {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        QVERIFY2(!printer.isNull(), "no default printer reached through CUPS");
        qInfo("default printer: %s", qPrintable(printer.printerName()));
        openDetailedView();

        screen->PrintForm_Click();

        QVERIFY(!visible("errorbox"));
        QVERIFY(visible("ZoomVolta"));
    }

    // Without a default printer "Print Scan" offers the print dialog or a PDF
    // and leaves the window as it was.
    void offersThePrintDialogOrAPdfWithoutAPrinter() {
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(),
                 "a default printer is reachable; this case needs a scheduler without one");
        openDetailedView();
        const int height = screen->height();
        screen->PrintForm_Click();
        QTRY_VERIFY(screen->findChild<QWidget*>(QStringLiteral("PrintScanOffer")) != nullptr);
        QVERIFY(!visible("errorbox"));
        QCOMPARE(screen->height(), height);
        QVERIFY(visible("ZoomVolta"));
    }

    void reportsARefusedJob() {
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(),
                 "this case needs a default printer that refuses jobs");
        expectFailureReport();
    }
};

QTEST_MAIN(PrintTest)
#include "tst_print.moc"
