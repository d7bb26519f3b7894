// The analysis charts' shared look: ticks at round numbers with the decimals
// they need, kept round after a zoom; the voltammogram's potential axis
// reversed; curves past the palette dashed.

#include "display/ChartStyle.h"

#include <QChart>
#include <QTest>
#include <QValueAxis>

#include <memory>

namespace tarnix {

class ChartStyleTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a data range and the axis it should produce: -0.5 to 0.5 widens to -0.6 to
    // 0.6 with a 0.2 step, and a single value of 2 gets 1.8 to 2.2, so the axis keeps a width.
    void axesTickAtRoundNumbers_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("format");
        QTest::newRow("potential window") << -0.5 << 0.5 << -0.6 << 0.6 << 0.2 << "%.1f";
        QTest::newRow("peak currents") << 0.0 << 133.0 << 0.0 << 150.0 << 50.0 << "%.0f";
        QTest::newRow("peak potentials") << 0.52 << 0.54 << 0.52 << 0.54 << 0.005 << "%.3f";
        QTest::newRow("one value") << 2.0 << 2.0 << 1.8 << 2.2 << 0.1 << "%.1f";
        QTest::newRow("small currents") << -0.0123 << 0.0311 << -0.02 << 0.04 << 0.01 << "%.2f";
    }
    void axesTickAtRoundNumbers() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        QFETCH(QString, format);
        std::unique_ptr<QChart> chart(newChart());
        const ChartAxes axes =
            addAxes(chart.get(), QStringLiteral("x"), low, high, QStringLiteral("y"), 0, 1);
        // The bounds are compared within 1e-12 because rounding them to a step is floating-point
        // work.
        QVERIFY(qAbs(axes.x->min() - min) < 1e-12);
        QVERIFY(qAbs(axes.x->max() - max) < 1e-12);
        QCOMPARE(axes.x->tickType(), QValueAxis::TicksDynamic);
        // With the anchor at 0 and dynamic ticks, every tick falls on a multiple of the interval.
        QCOMPARE(axes.x->tickAnchor(), 0.0);
        QVERIFY(qAbs(axes.x->tickInterval() - step) < 1e-15);
        QCOMPARE(axes.x->labelFormat(), format);
    }

    void aZoomKeepsTheTicksRound() {
        std::unique_ptr<QChart> chart(newChart());
        const ChartAxes axes = addVoltammogramAxes(chart.get(), -1, 1, -20, 20);
        QVERIFY(axes.x->isReverse());
        QCOMPARE(axes.x->titleText(), QStringLiteral("Potential (V)"));
        QCOMPARE(axes.y->titleText(), QStringLiteral("Current (µA)"));
        // Changing the range alone must derive new ticks: a 0.05 V window gets a 0.01 step and two
        // decimals.
        axes.x->setRange(0.1, 0.15);
        QVERIFY(qAbs(axes.x->tickInterval() - 0.01) < 1e-15);
        QCOMPARE(axes.x->labelFormat(), QStringLiteral("%.2f"));
    }

    // Pens 0 to 7 are solid; index 8 reuses colour 0, dashed, so curves past the palette stay
    // distinct.
    void curvesPastThePaletteAreDashed() {
        QCOMPARE(curvePen(0).style(), Qt::SolidLine);
        QCOMPARE(curvePen(7).style(), Qt::SolidLine);
        QCOMPARE(curvePen(8).style(), Qt::DashLine);
        QCOMPARE(curvePen(8).color(), curvePen(0).color());
        QVERIFY(curvePen(1).color() != curvePen(0).color());
    }
};

} // namespace tarnix

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(tarnix::ChartStyleTest)
#include "tst_chartstyle.moc"
