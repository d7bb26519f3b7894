// The print module is loaded on the first print and only then: the program
// itself maps neither Qt Print Support nor CUPS, finds the module where the
// build and the package put it, and without a usable module every way of
// printing says so in the error panel or a message, never crashes.

#include "display/Printing.h"
#include "shell/Fonts.h"
#include "tests/workbench/SimulatorFixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnix;

class PrintModuleTest : public QObject, SimulatorFixture {
    Q_OBJECT

    QTemporaryDir empty_;
    QTemporaryDir broken_;

    static void useModuleDirectory(const QString& dir) {
        qputenv("TARNIX_PRINT_MODULE_DIR", dir.toLocal8Bit());
    }

private slots:
    void initTestCase() {
        registerFontSubstitutions();
        QVERIFY(empty_.isValid() && broken_.isValid());
        QFile junk(broken_.filePath(QStringLiteral(TARNIX_PRINT_MODULE_FILE)));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a shared object\n");
    }
    void cleanup() { screen.reset(); }

    // Neither the program nor anything it links pulls in the printers' libraries.
    void theProgramDoesNotLinkPrinting() {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(TARNIX_APP_DIR "/tarnix")});
        QVERIFY(ldd.waitForFinished(30000));
        QCOMPARE(ldd.exitCode(), 0);
        const QString libs = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY(libs.contains(QStringLiteral("libQt6Widgets")));
        const QRegularExpression printing(QStringLiteral("PrintSupport|libcups"));
        QVERIFY2(!printing.match(libs).hasMatch(), qPrintable(libs));
    }

    void theModuleIsFoundBesideTheProgramAndInstalled() {
        qunsetenv("TARNIX_PRINT_MODULE_DIR");
        const QStringList dirs = printModuleDirectories();
        QCOMPARE(dirs.size(), 2);
        QCOMPARE(dirs[0], QCoreApplication::applicationDirPath());
        QVERIFY2(dirs[1].endsWith(QStringLiteral("/lib/tarnix/modules")), qPrintable(dirs[1]));
        QCOMPARE(QDir(dirs[1]).absolutePath(), QDir(QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/../lib/tarnix/modules"))
                                                   .absolutePath());
    }

    void withoutTheModuleEveryPrintSaysSo_data() {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("words");
        QTest::newRow("missing") << empty_.path()
                                 << QStringLiteral("Printing is not installed with this copy of "
                                                   "Tarnix (" TARNIX_PRINT_MODULE_FILE
                                                   " is missing).");
        QTest::newRow("broken") << broken_.path()
                                << QStringLiteral(
                                       "Printing could not be started (" TARNIX_PRINT_MODULE_FILE
                                       " does not load).");
    }
    void withoutTheModuleEveryPrintSaysSo() {
        QFETCH(QString, dir);
        QFETCH(QString, words);
        useModuleDirectory(dir);
        // A module that is there but does not load is named on the terminal.
        const bool broken = dir == broken_.path();
        const QRegularExpression warning(QStringLiteral("cannot use the print module"));
        const int warnings = 3;
        for (int i = 0; broken && i < warnings; ++i) {
            QTest::ignoreMessage(QtWarningMsg, warning);
        }

        QString problem;
        QVERIFY(!printingAvailable(&problem));
        QCOMPARE(problem, words);
        QVERIFY(!hasDefaultPrinter());
        bool drawn = false;
        problem.clear();
        QCOMPARE(printWithDialog(
                     nullptr, QStringLiteral("Print"), QStringLiteral("Tarnix"),
                     [&](QPainter&, const QRectF&) { drawn = true; }, &problem),
                 PrintResult::Failed);
        QCOMPARE(problem, words);
        QVERIFY(!drawn);

        // "Print Scan" in the detailed view: the message in the error panel,
        // whole, and the window as it was.
        showNewScreen();
        screen->CommCalc_Click();
        screen->Plot_Click(0);
        const int height = screen->height();
        if (broken) {
            QTest::ignoreMessage(QtWarningMsg, warning);
        }
        screen->PrintForm_Click();
        QVERIFY(visible("errorbox"));
        auto* label = find<QLabel>("errorlabel");
        QCOMPARE(label->text(), words);
        QCOMPARE(text("Label15"), QStringLiteral("Printer Problem"));
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(label->contentsRect(),
                                               Qt::TextWordWrap | int(label->alignment()), words);
        QVERIFY2(label->contentsRect().contains(needed),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
        QCOMPARE(screen->height(), height);
        QVERIFY(visible("ZoomVolta"));
    }

    // The module built with the program loads, and stays loaded when another
    // folder without it is tried in between.
    void theBuiltModuleLoads() {
        useModuleDirectory(QStringLiteral(TARNIX_APP_DIR));
        QString problem;
        QVERIFY2(printingAvailable(&problem), qPrintable(problem));
        useModuleDirectory(empty_.path());
        QVERIFY(!printingAvailable());
        useModuleDirectory(QStringLiteral(TARNIX_APP_DIR));
        QVERIFY(printingAvailable());
    }
};

QTEST_MAIN(PrintModuleTest)
#include "tst_printmodule.moc"
