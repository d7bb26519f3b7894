// The profile tutorial with data files at the edges: values at the ends of
// the files' range drawn and printed inside their boxes, values beyond it and
// things that are not files refused with a message that names the file and
// the reason and stays inside its panel, and one wild value that cannot blank
// a line. Controls are found by their names and driven by pointer events.

#include "shell/DataFiles.h"
#include "shell/DrawingPanel.h"
#include "tutorials/ProfileTutorial.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace tarnix;

namespace {

// Ends the test run with a failure if a step has not come back in time, so a
// read that blocks fails instead of hanging.
class Watchdog {
public:
    // The thread polls done_ every 100 ms, at most 300 times, which is 30 s. If the step is still
    // running, the thread prints and calls _Exit(3). This ends the process without running
    // destructors, so even a blocked main thread cannot hold the run.
    explicit Watchdog(const char* what) : what_(what) {
        thread_ = std::thread([this] {
            for (int i = 0; i < 300 && !done_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (!done_) {
                std::fprintf(stderr, "FAIL: %s did not come back within 30 s\n", what_);
                std::_Exit(3);
            }
        });
    }
    // Setting done_ lets the thread leave its loop within one 100 ms sleep. The join means the
    // watchdog never outlives the scope it guards.
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    // Callers pass string literals, which outlive the thread that prints them.
    const char* what_;
    // Atomic because the destructor writes it on the test thread while the watchdog thread reads
    // it.
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// WriteOnly truncates an existing file, so rewriting a name inside a loop replaces its old
// contents. The bytes are written as given, with no newline translation, and the file is closed
// when f leaves scope.
void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Like the screen test's lookup: a missing name ends the run through qFatal rather than returning
// null.
template <typename T = QWidget> T* named(const QWidget& screen, const char* name) {
    auto* w = screen.findChild<T*>(QString::fromLatin1(name));
    if (!w) {
        qFatal("no control named %s", name);
    }
    return w;
}

// Builds the event with both the local point and its global mapping. A move carries no button,
// while a press or release carries the left button as both the button and the button state.
void send(QWidget* w, QEvent::Type type, QPointF at) {
    QMouseEvent e(type, at, w->mapToGlobal(at),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// For example, n = 3 presses and releases at the centre of "Profile3".
void choose(const QWidget& screen, int n) {
    QWidget* picture = named(screen, QByteArray("Profile" + QByteArray::number(n)).constData());
    const QPoint centre = picture->rect().center();
    send(picture, QEvent::MouseButtonPress, centre);
    send(picture, QEvent::MouseButtonRelease, centre);
}

// Moves the pointer over the voltammogram to a point in its coordinates
// (potential in V, current in mA) and presses there.
void clickCurve(const QWidget& screen, double potential, double current) {
    // The potential is passed to toPixel negated. For example, clickCurve(screen, 0.5, 0.0) aims
    // at toPixel(-0.5, 0.0).
    auto* plot = named<DrawingPanel>(screen, "Plot1");
    const QPointF at = plot->toPixel(-potential, current);
    // The move comes first, so the plot has a pointer position before the press.
    send(plot, QEvent::MouseMove, at);
    send(plot, QEvent::MouseButtonPress, at);
    send(plot, QEvent::MouseButtonRelease, at);
}

bool fitsWidth(const QLabel* l) {
    // Measures the text as a single line, so it only applies to labels that do not wrap.
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width();
}

// Every line of a wrapping label within its width, all lines within its height.
bool paragraphFits(const QLabel* l) {
    const QFontMetrics m(l->font());
    for (const QString& line : l->text().split(QLatin1Char('\n'))) {
        // Lines are checked one by one only when the text contains explicit line breaks. Otherwise
        // only the height check below applies.
        if (l->text().contains(QLatin1Char('\n')) && m.horizontalAdvance(line) > l->width()) {
            return false;
        }
    }
    return l->heightForWidth(l->width()) <= l->height();
}

bool shown(const QWidget* w) {
    return !w->isHidden();
}

QString message(const QWidget& screen) {
    // Line breaks are replaced by spaces so that expected phrases still match when the label wraps
    // them across lines.
    return named<QLabel>(screen, "FileMessage")
        ->text()
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

class TestProfileDataFiles : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Each test gets a new empty directory, and the tutorial reads its data files from there.
        // The previous directory is removed when the unique_ptr replaces it.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        setDataDirectory(dir_->path());
    }
    // An empty path is set so that no test leaves the tutorial pointing at a directory about to be
    // deleted.
    void cleanup() { setDataDirectory(QString()); }

    void valuesAtTheEdgesFitTheirBoxes();
    void valuesBeyondTheRangeAreNamed();
    void specialFilesAreRefusedAtOnce();
    void longMessagesStayInTheirPanel();
    void aRepeatedProfileIsRefused();
    void oneWildValueKeepsItsLine();

private:
    QString path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
    std::unique_ptr<QTemporaryDir> dir_; // afresh for each test
};

void TestProfileDataFiles::valuesAtTheEdgesFitTheirBoxes() {
    struct Case {
        const char* name;
        double largest; // mA, the current of largest magnitude, with its sign
    };
    // Each case writes a curve whose current of largest magnitude is c.largest, covering both
    // signs, a value near a digit boundary, an extremely small value and zero.
    for (const Case c : {Case{"the largest current", 1}, Case{"the largest, cathodic", -1},
                         Case{"just below 1000 uA", 0.99995}, Case{"a speck", 1e-300},
                         Case{"a flat curve", 0}, Case{"a small current", 0.0000123}}) {
        // Seventeen significant digits write each value so it reads back as the same double, for
        // example 1e-300 stays 1e-300.
        const QByteArray curve =
            "2,0\n0," + QByteArray::number(c.largest, 'g', 17) + "\n-2,0\n0,0\n2,0\n";
        writeFile(path("currfile1.txt"), curve);
        writeFile(path("concfile1.txt"), "1,1,1,0\n1,1,1,0\n");
        // The screen is built after the files are written and anew for each case, so it reads that
        // case's data.
        ProfileTutorial screen;
        screen.show();
        choose(screen, 1);
        QVERIFY2(!shown(named(screen, "FileMessage")), c.name);
        for (const char* name : {"CapMaxCurr", "CapMinCurr"}) {
            const auto* label = named<QLabel>(screen, name);
            QVERIFY2(!label->text().isEmpty(), name);
            // An ellipsis would mean the label had shortened its value.
            QVERIFY2(!label->text().contains(QChar(0x2026)),
                     qPrintable(label->text())); // never cut
            QVERIFY2(fitsWidth(label), qPrintable(QStringLiteral("%1, %2: '%3' in %4 px")
                                                      .arg(QString::fromLatin1(c.name))
                                                      .arg(QString::fromLatin1(name))
                                                      .arg(label->text())
                                                      .arg(label->width())));
        }
        // The readout at the top, the bottom and both ends of the plot ends
        // before the hints beside it.
        auto* plot = named<DrawingPanel>(screen, "Plot1");
        // The unit labels must end left of Label3's left edge.
        const int hints = named(screen, "Label3")->geometry().left();
        // The pointer is placed at the top-left corner, the bottom-right corner and the centre of
        // the plot.
        for (const QPointF at : {QPointF(0, 0), QPointF(plot->width() - 1, plot->height() - 1),
                                 QPointF(plot->width() / 2.0, plot->height() / 2.0)}) {
            send(plot, QEvent::MouseMove, at);
            for (const char* name : {"CurrentCap", "PotentialCap"}) {
                const auto* value = named<QLabel>(screen, name);
                QVERIFY2(!value->text().contains(QLatin1String("inf"), Qt::CaseInsensitive) &&
                             !value->text().contains(QLatin1String("nan"), Qt::CaseInsensitive),
                         qPrintable(value->text()));
                QVERIFY(fitsWidth(value));
            }
            for (const char* unit : {"UnitCurr", "UnitPot"}) {
                QVERIFY2(named(screen, unit)->geometry().right() < hints,
                         qPrintable(named<QLabel>(screen, "CurrentCap")->text()));
            }
        }
    }
}

void TestProfileDataFiles::valuesBeyondTheRangeAreNamed() {
    struct Case {
        const char* file;
        QByteArray text;
        const char* shows;
    };
    const QList<Case> cases{
        {"currfile1.txt", "2,0\n0,1e300\n-2,0\n", "line 2: the current 1e+300 mA is outside"},
        {"currfile1.txt", "2,0\n0,1e36\n-2,0\n", "line 2: the current 1e+36 mA is outside"},
        {"currfile1.txt", "2,0\n0,0.01\n1e36,0\n0,0\n", "line 3: the potential 1e+36 V"},
        {"currfile1.txt", "2,0\n0,inf\n-2,0\n", "line 2: \"inf\" is not a number"},
        {"concfile1.txt", "2,1,1,0\n2,1,2,1e30\n2,1,3,0\n",
         "line 2: the concentration 1e+30 mol/L is outside"},
    };
    for (const Case& c : cases) {
        // Both files are first rewritten with valid data and then the case's file is overwritten,
        // so exactly one file is faulty in each case.
        writeFile(path("currfile1.txt"), "2,0\n0,0.01\n-2,0\n0,0\n");
        writeFile(path("concfile1.txt"), "2,1,1,0\n2,1,1,0\n");
        writeFile(path(c.file), c.text);
        ProfileTutorial screen;
        screen.show();
        choose(screen, 1);
        // Each case also clicks the curve at (0 V, 0.01 mA), so a fault in the profile file is
        // reached as well as one in the current file.
        clickCurve(screen, 0, 0.01);
        QVERIFY2(message(screen).contains(QStringLiteral("The data file %1 cannot be used: %2")
                                              .arg(QString::fromLatin1(c.file))
                                              .arg(QString::fromLatin1(c.shows))),
                 qPrintable(message(screen)));
        QVERIFY(paragraphFits(named<QLabel>(screen, "FileMessage")));
    }
}

void TestProfileDataFiles::specialFilesAreRefusedAtOnce() {
    writeFile(path("currfile1.txt"), "2,0\n0,0.01\n-2,0\n0,0\n");
    // Under POSIX, opening a FIFO for reading blocks until a writer appears. That is why the steps
    // that meet one run under a watchdog.
    QVERIFY(::mkfifo(QFile::encodeName(path("concfile1.txt")).constData(), 0600) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(path("currfile2.txt")).constData(), 0600) == 0);
    // A directory stands in for currfile3.txt.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("currfile3.txt")));
    // The link's relative target is its own name, so resolving it loops.
    QVERIFY(QFile::link(QStringLiteral("currfile4.txt"), path("currfile4.txt")));
    ProfileTutorial screen;
    screen.show();
    {
        // The enclosing braces destroy the watchdog right after these two steps, so its limit
        // covers only them.
        const Watchdog watchdog("a click with a FIFO for the profile file");
        choose(screen, 1);
        clickCurve(screen, 0, 0.01);
    }
    QVERIFY2(message(screen).contains(
                 QStringLiteral("concfile1.txt cannot be used: it is a FIFO (named pipe)")),
             qPrintable(message(screen)));
    struct Case {
        int n;
        const char* shows;
    };
    for (const Case c : {Case{2, "currfile2.txt cannot be used: it is a FIFO (named pipe)"},
                         Case{3, "currfile3.txt cannot be used: it is a directory"},
                         Case{4, "currfile4.txt cannot be used: it cannot be opened: too many "
                                 "levels of symbolic links"}}) {
        const Watchdog watchdog("choosing a voltammogram that is not a file");
        // ButtonProf is clicked before each further choice of a voltammogram.
        QTest::mouseClick(named(screen, "ButtonProf"), Qt::LeftButton);
        choose(screen, c.n);
        QVERIFY2(message(screen).contains(QString::fromLatin1(c.shows)),
                 qPrintable(message(screen)));
    }
}

void TestProfileDataFiles::longMessagesStayInTheirPanel() {
    // A binary file: its first word is long and full of bytes that do not print.
    QByteArray garbage = "2,0\n";
    for (int i = 0; i < 4000; ++i) {
        garbage += static_cast<char>(i % 7 == 0 ? 0x01 : 0xe9);
    }
    writeFile(path("currfile1.txt"), garbage);
    // Too large, whatever it holds (a sparse file: nothing is written).
    QFile large(path("currfile2.txt"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // Resizing without writing creates a sparse file of 100,000,000 bytes. The message must report
    // it as 100 MB, over the 8 MB limit.
    QVERIFY(large.resize(100'000'000));
    large.close();
    ProfileTutorial screen;
    screen.show();
    choose(screen, 1);
    auto* label = named<QLabel>(screen, "FileMessage");
    QVERIFY(message(screen).contains(QStringLiteral("line 2: \"\\x01\\u00e9")) ||
            message(screen).contains(QStringLiteral("line 2: \"\\x01\\xe9")));
    QVERIFY2(paragraphFits(label), qPrintable(label->text()));
    QTest::mouseClick(named(screen, "ButtonProf"), Qt::LeftButton);
    choose(screen, 2);
    QVERIFY2(message(screen).contains(QStringLiteral("currfile2.txt cannot be used: it is 100 MB, "
                                                     "more than the 8 MB such a file may hold")),
             qPrintable(message(screen)));
    QVERIFY(paragraphFits(label));
    // A folder name too long for the box: the message is cut, never clipped.
    setDataDirectory(QStringLiteral("/") + QString(250, QLatin1Char('d')) + QStringLiteral("/") +
                     QString(250, QLatin1Char('e')));
    QTest::mouseClick(named(screen, "ButtonProf"), Qt::LeftButton);
    choose(screen, 3);
    QVERIFY(message(screen).contains(QStringLiteral("currfile3.txt is missing")));
    QVERIFY2(paragraphFits(label), qPrintable(label->text()));
    // The shortened message must end in an ellipsis rather than run past the label.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
}

void TestProfileDataFiles::aRepeatedProfileIsRefused() {
    // The shipped pair, the profile file pasted over and over.
    const QString shipped = QStringLiteral(TARNIX_DATA_DIR);
    QFile::copy(shipped + QStringLiteral("/currfile1.txt"), path("currfile1.txt"));
    QFile conc(shipped + QStringLiteral("/concfile1.txt"));
    QVERIFY(conc.open(QIODevice::ReadOnly));
    const QByteArray once = conc.readAll();
    // Three copies of the shipped profile are placed one after another.
    writeFile(path("concfile1.txt"), once.repeated(3));
    ProfileTutorial screen;
    screen.show();
    choose(screen, 1);
    clickCurve(screen, 0.5, 0.0);
    QVERIFY2(message(screen).contains(QStringLiteral("is given a second time")),
             qPrintable(message(screen)));
    // A refused profile must leave the concentration plot entirely white, with nothing drawn from
    // the part read before the repeat.
    const QImage drawn = named(screen, "ConcPlot")->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            QCOMPARE(drawn.pixelColor(x, y), QColor(Qt::white));
        }
    }
}

void TestProfileDataFiles::oneWildValueKeepsItsLine() {
    // Species 1 at 0.0005 over 50 steps but for step 25, far off the scale.
    QByteArray profile;
    for (int x = 1; x <= 50; ++x) {
        // Step 25 holds 9.5 for species 1 and -9.5 for species 2. Every other step holds 0.0005
        // and 0.0001.
        profile += "2,1," + QByteArray::number(x) + "," + (x == 25 ? "9.5" : "0.0005") + "\n";
        profile += "2,2," + QByteArray::number(x) + "," + (x == 25 ? "-9.5" : "0.0001") + "\n";
    }
    writeFile(path("currfile1.txt"), "2,0\n0,0.01\n-2,0\n0,0\n");
    writeFile(path("concfile1.txt"), profile + "9,9,9,9\n");
    ProfileTutorial screen;
    screen.show();
    choose(screen, 1);
    clickCurve(screen, 0, 0.01);
    QVERIFY(!shown(named(screen, "FileMessage")));
    auto* plot = named<DrawingPanel>(screen, "ConcPlot");
    const QImage drawn = plot->grab().toImage();
    // Both lines stand at their level left and right of the wild step.
    for (const double level : {0.0005, 0.0001}) {
        // The pixel row of each level comes from the plot's own mapping. A band two pixels above
        // and below it is searched, clamped to the image.
        const int row = static_cast<int>(std::lround(plot->toPixel(1, level).y()));
        // The columns are near the left edge, one eighth in from the left and one eighth in from
        // the right. For a 400-pixel image that is 2, 50 and 350.
        for (const int column : {2, drawn.width() / 8, drawn.width() - drawn.width() / 8}) {
            bool ink = false;
            for (int y = std::max(0, row - 2); y <= std::min(drawn.height() - 1, row + 2); ++y) {
                // Any pixel that is not white in the band counts as the line being drawn there.
                ink = ink || drawn.pixelColor(column, y) != QColor(Qt::white);
            }
            QVERIFY2(ink, qPrintable(QStringLiteral("level %1, column %2").arg(level).arg(column)));
        }
    }
}

QTEST_MAIN(TestProfileDataFiles)
#include "tst_profiledatafiles.moc"
