// Number patterns and the text of a number, with every example the screens use.

#include "shell/NumberText.h"

#include <QTest>

using namespace tarnix;

// The rows pin down three formatters: patternText with an explicit pattern, numberText with no
// pattern, and axisText, which tests only with "####.#". Each data function builds one row per
// case, and its test method fetches the row and compares the output with the expected text.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void pattern_data();
    void pattern();
    void general_data();
    void general();
    void axis_data();
    void axis();
};

void TestNumberText::pattern_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // Each row gives a tag, the value, the pattern and the expected text. The strings are plain
    // ASCII, so reading them as Latin-1 is exact.
    const auto row = [](const char* tag, double v, const char* p, const char* e) {
        QTest::newRow(tag) << v << QString::fromLatin1(p) << QString::fromLatin1(e);
    };
    // "#" before the point writes no leading zero; the point is always written.
    row("half ####.#", 0.5, "####.#", ".5");
    row("half #.##", 0.5, "#.##", ".5");
    row("two #.##", 2, "#.##", "2.");
    row("negative rounds #.##", -1.234, "#.##", "-1.23");
    row("##.#", 12.34, "##.#", "12.3");
    // "#" after the point drops trailing zeros, so with every digit blank zero leaves only the
    // point, while "0" before it keeps one digit ("0.").
    row("zero #.##", 0, "#.##", ".");
    row("zero 0.##", 0, "0.##", "0.");
    row("zero 0.#", 0, "0.#", "0.");
    row("0.## keeps leading zero", 0.058, "0.##", "0.06");
    row("0.## negative", -0.47, "0.##", "-0.47");
    row("0.# small current", 0.44, "0.#", "0.4");
    row("no trailing zeros", 1.5, "#.##", "1.5");
    row("1.05", 1.05, "#.##", "1.05");
    // As a double, 1.005 lies just under 1.005, so this row requires rounding of the decimal
    // value, not of the stored binary one.
    row("half away from zero", 1.005, "#.##", "1.01");
    row("half away negative", -0.25, "0.#", "-0.3");
    // 9.96 rounds to 10.0. The carry adds an integer digit, and the trailing zero is dropped,
    // leaving "10.".
    row("carry into integer", 9.96, "#.#", "10.");
    row("carry 0.##", 0.999, "0.##", "1.");
    // Placeholders before the point do not limit the width: all five integer digits of 12345.67
    // are kept.
    row("more digits than placeholders", 12345.67, "##.#", "12345.7");
    row("###.# current", 123.456, "###.#", "123.5");
    row("####.# current", 4.0, "####.#", "4.");
    // -0.004 rounds to 0.00, and a result of zero carries no minus sign.
    row("rounds to zero, no sign", -0.004, "0.##", "0.");
    row("rounds to zero #.##", -0.004, "#.##", ".");
    row("tiny", 1e-20, "#.##", ".");
}

void TestNumberText::pattern() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(patternText(value, pattern.toStdString()), expected);
}

void TestNumberText::general_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* tag, double v, const char* e) {
        QTest::newRow(tag) << v << QString::fromLatin1(e);
    };
    row("0.4", 0.4, "0.4");
    // Computed as -7 / 10.0 so the row checks the formatting of a divided value, not just a
    // literal.
    row("-0.7", (13 - 20) / 10.0, "-0.7");
    row("0.0005", 0.0005, "0.0005");
    row("298", 298, "298");
    row("1000", 1000, "1000");
    // From 0.0001 down, the text switches to exponent form with a signed, at least two-digit
    // exponent.
    row("1E-05", 0.00001, "1E-05");
    row("5E-06", 0.000005, "5E-06");
    row("zero", 0, "0");
    // Negative zero prints as plain "0", without a sign.
    row("negative zero", -0.0, "0");
    row("0.1 scan rate", 100 / 1000.0, "0.1");
    row("0.001 step", 1 / 1000.0, "0.001");
    row("lowest plain", 0.0001, "0.0001");
    // 0.1 + 0.2 is 0.30000000000000004 as a double. At 15 significant digits, as the next row
    // allows, it prints as "0.3".
    row("binary noise hidden", 0.1 + 0.2, "0.3");
    row("15 digits", 123456789012345.0, "123456789012345");
    // 15 digits stay plain, but 1e15 has 16, so it goes to exponent form.
    row("1E+15", 1e15, "1E+15");
    row("mantissa", -2.5e-7, "-2.5E-07");
    row("large exponent", 1.5e300, "1.5E+300");
    row("2.15", 2.15, "2.15");
}

void TestNumberText::general() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numberText(value), expected);
}

void TestNumberText::axis_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* tag, double v, const char* e) {
        QTest::newRow(tag) << v << QString::fromLatin1(e);
    };
    // Axis values under "####.#": the pattern where it shows a digit, two
    // significant digits where it would show none.
    row("pattern", 16.7, "16.7");
    row("half", 0.5, ".5");
    // -0.05 rounds half away from zero to -0.1, which the pattern can show, giving "-.1".
    row("rounds up to a digit", -0.05, "-.1");
    // Under "####.#", 0.0042 would round to a bare ".", so two significant digits are written
    // instead.
    row("would read as a point", 0.0042, "0.0042");
    row("negative", -0.0042, "-0.0042");
    row("two digits, rounded", 0.04267, "0.043");
    // When even two significant digits fall below the plain range, the text takes the exponent
    // form of numberText.
    row("below the plain range", 0.0000631, "6.3E-05");
    // Zero is the one value allowed to read as a bare point.
    row("zero stays the pattern", 0, ".");
}

void TestNumberText::axis() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Every axis row uses the same pattern.
    QCOMPARE(axisText(value, "####.#"), expected);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
