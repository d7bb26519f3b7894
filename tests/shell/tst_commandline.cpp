// The command line of tarnix, run as a separate process with no display:
// help, version and refusals come back at once, never an abort in the
// windowing system.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Outcome of one run: status is -1 when the run timed out and was killed, -2 when the process
// ended abnormally (for example by a signal), otherwise its exit code; out and err hold what it
// wrote to standard output and standard error.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Runs the executable with the given arguments and without any display variables, then adds each
// "NAME=value" from env. When stdoutFile is set, standard output goes to that file instead of
// being captured, so out stays empty.
Result runTarnix(const QStringList& args, const QStringList& env = {},
                 const QString& stdoutFile = {}) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Removing these makes the "no display" and scale-factor rows independent of the environment
    // the tests run in; QT_SCALE_FACTOR comes back only when a row passes it in env.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"}) {
        e.remove(QString::fromLatin1(name));
    }
    for (const QString& kv : env) {
        // Splits at the first '=' only: "QT_SCALE_FACTOR=1e9" gives the name QT_SCALE_FACTOR and
        // the value 1e9, and a value that itself contains '=' keeps it.
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    }
    QProcess p;
    p.setProcessEnvironment(e);
    if (!stdoutFile.isEmpty()) {
        p.setStandardOutputFile(stdoutFile);
    }
    p.start(QStringLiteral(TARNIX_EXE), args);
    Result r;
    // A run longer than 20 seconds counts as a hang: it is killed and returned with status -1,
    // which matches no expected status.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // An abnormal end maps to -2, so it can never equal the exit codes 0, 1 or 2 that the rows
    // expect.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void failedOutputIsAnError();
};

// Exit status 0 is an answer, 2 a refused command line, and 1 a failure to start; the two patterns
// are searched in the captured streams.
void TestCommandLine::answersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern standard output must match
    QTest::addColumn<QString>("err"); // a pattern standard error must match

    // Matches only the empty string, for a stream that must stay silent.
    const QString none = QStringLiteral("^$");
    const QString usage =
        QStringLiteral("^Usage: tarnix \\[OPTION\\]\\.\\.\\.\\n[\\s\\S]*--scale FACTOR");
    const QString tryHelp = QStringLiteral("\\nTry 'tarnix --help' for the options\\.\\n$");
    const QString scaleRange = QStringLiteral("^tarnix: --scale takes a number from 0\\.5 to 5, ");
    auto row = [](const char* name, QStringList args, QStringList env, int status, QString out,
                  QString err) { QTest::newRow(name) << args << env << status << out << err; };
    const QStringList noEnv;

    row("help", {"--help"}, noEnv, 0, usage, none);
    row("short help", {"-h"}, noEnv, 0, usage, none);
    row("help after a good scale", {"--scale", "2", "--help"}, noEnv, 0, usage, none);
    row("version", {"--version"}, noEnv, 0, "^tarnix \\d+\\.\\d+\\n$", none);
    // Qt's own option and its value are passed over, and -v still answers with the version.
    row("version beside a Qt option", {"-platform", "offscreen", "-v"}, noEnv, 0,
        "^tarnix \\d+\\.\\d+\\n$", none);
    row("unknown option", {"--bogus"}, noEnv, 2, none,
        "^tarnix: unknown option '--bogus'" + tryHelp);
    // Patterns are searched, not anchored at both ends unless they say so; here only the start of
    // the message is pinned.
    row("unknown option beside help", {"--help", "--bogus"}, noEnv, 2, none,
        "^tarnix: unknown option '--bogus'");
    row("argument", {"lesson.txt"}, noEnv, 2, none, "^tarnix: unexpected argument 'lesson\\.txt'");
    row("scale without value", {"--scale"}, noEnv, 2, none,
        "^tarnix: missing value after '--scale'\\n");
    row("scale too small", {"--scale", "0.1"}, noEnv, 2, none, scaleRange + "not \"0\\.1\"");
    row("scale too large", {"--scale=6"}, noEnv, 2, none, scaleRange + "not \"6\"");
    row("scale not a number", {"--scale=nan"}, noEnv, 2, none, scaleRange);
    // The bad scale is refused even though help is also asked for: exit status 2 and nothing on
    // standard output.
    row("scale refused beside help", {"--scale", "-1", "--help"}, noEnv, 2, none, scaleRange);
    row("control character escaped", {"--scale", "2\x01"}, noEnv, 2, none,
        scaleRange + "not \"2\\\\u0001\"");
    row("no display", {}, noEnv, 1, none,
        "^tarnix: no display to open a window on \\(neither DISPLAY nor WAYLAND_DISPLAY is "
        "set\\)\\n$");
    // Each out-of-range or non-numeric value must be reported as ignored, and the run then fails
    // for lack of a display; the value is regex-escaped because it becomes part of the pattern.
    for (const char* bad : {"100", "0", "-1", "nan", "1e9", "big"}) {
        QTest::newRow(qPrintable(QStringLiteral("QT_SCALE_FACTOR=%1").arg(QLatin1String(bad))))
            << QStringList{}
            << QStringList{QStringLiteral("QT_SCALE_FACTOR=%1").arg(QLatin1String(bad))} << 1
            << none
            << QStringLiteral("^tarnix: QT_SCALE_FACTOR=\"%1\" ignored: the scale is a number from "
                              "0\\.5 to 5\\ntarnix: no display")
                   .arg(QRegularExpression::escape(QLatin1String(bad)));
    }
    // A value inside 0.5 to 5 gives no warning: the display message is the only line on standard
    // error.
    row("sane QT_SCALE_FACTOR taken silently", {}, {"QT_SCALE_FACTOR=2"}, 1, none,
        "^tarnix: no display[^\\n]*\\n$");
}

// Status is compared first, so a timeout (-1) or crash (-2) shows as a status mismatch; each
// stream is printed when its pattern fails.
void TestCommandLine::answersWithoutDisplay() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Result r = runTarnix(args, env);
    QCOMPARE(r.status, status);
    QVERIFY2(QRegularExpression(out).match(r.out).hasMatch(), qPrintable(r.out));
    QVERIFY2(QRegularExpression(err).match(r.err).hasMatch(), qPrintable(r.err));
}

// Standard output is /dev/full, where every write fails for lack of space; help and version must
// then exit with status 1 and this one line instead of reporting success.
void TestCommandLine::failedOutputIsAnError() {
    for (const char* option : {"--help", "--version"}) {
        const Result r = runTarnix({QLatin1String(option)}, {}, QStringLiteral("/dev/full"));
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("tarnix: could not write to standard output\n"));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
