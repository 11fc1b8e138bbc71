#include "forecast/linechart.h"
#include "forecast/linechartgeometry.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <malloc.h>

#include <cmath>
#include <numbers>

using namespace teesky;

class TestLineChart : public QObject
{
    Q_OBJECT
private slots:
    void maxVal_data();
    void maxVal();
    void scales_data();
    void scales();
    void pointHeights();
    void highLabelStaysInside();
    void overlapRule_data();
    void overlapRule();
    void lastLabelRule_data();
    void lastLabelRule();
    void equalNeighboursAlternate();
    void controlPoints();
    void collinearThetaFallback();
    void curveShape();
    void oneValueChart();
    void renderKeepsNoCopyOfTheCurves();
    void longCurveKeepsNoOutline();
    void labelsAndRedirect();
    void splitPathKeepsTheCurve();
    void windChartStepsAwayFromTemperatures();
    void lastLabelEndsAtLastPoint();
};

void TestLineChart::maxVal_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("round");
    QTest::addColumn<double>("expected");
    QTest::newRow("17.2 rounds to 20") << QList<double>{3, 17.2} << true << 20.0;
    QTest::newRow("101 rounds to 112") << QList<double>{101} << true << 112.0;
    QTest::newRow("unrounded") << QList<double>{3, 17.2} << false << 17.2;
    QTest::newRow("already a multiple") << QList<double>{8} << true << 8.0;
    QTest::newRow("all negative") << QList<double>{-7, -3, -5} << false << -3.0;
    // Found by fuzzing: counting up by 1 never reached a multiple here.
    QTest::newRow("too large to step by one") << QList<double>{1e17} << true << 1e17;
    QTest::newRow("1e17 + 2 goes up to a multiple") << QList<double>{1.00000000000002e17} << true << 1.00000000000002e17;
}

void TestLineChart::maxVal()
{
    QFETCH(QList<double>, values);
    QFETCH(bool, round);
    QFETCH(double, expected);
    QCOMPARE(teesky::maxVal(values, round, 4), expected);
}

void TestLineChart::scales_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("markers");
    QTest::newRow("3 to 17") << QList<double>{3, 9, 17} << QList<double>{0, 4, 8, 12, 16, 20};
    QTest::newRow("-3 to 5") << QList<double>{-3, 0, 5} << QList<double>{-3, -1, 1, 3, 5};
    // The step rounds to 0 here; it becomes 1 so the scale stays finite.
    QTest::newRow("Beaufort up to 1") << QList<double>{0, 1, 1} << QList<double>{0, 1, 2, 3, 4};
    QTest::newRow("all zero") << QList<double>{0, 0} << QList<double>{0, 1, 2, 3, 4};
    QTest::newRow("small negative gap") << QList<double>{-0.5, 0.5} << QList<double>{-0.5, 0.5};
    // Garbage numbers from a document: no hang, no overflow, a finite scale.
    QTest::newRow("infinity and NaN") << QList<double>{qInf(), qQNaN(), 4} << QList<double>{0, 1, 2, 3, 4};
    QTest::newRow("huge negative") << QList<double>{-1e300, 2} << QList<double>{-1e6, -749999, -499998, -249997, 4};
}

void TestLineChart::scales()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, markers);
    const ChartGeometry g = chartGeometry(values, 470, 130, 4);
    QCOMPARE(g.markerValues, markers);
    for (const QPointF &p : g.points)
        QVERIFY(std::isfinite(p.y()));
}

void TestLineChart::pointHeights()
{
    const ChartGeometry up = chartGeometry({3, 17, 20}, 470, 130, 4);
    QCOMPARE(up.interval, 210.0);
    QCOMPARE(up.points.last(), QPointF(420, -130)); // 20 at the top of the area
    QCOMPARE(up.markerHeights.last(), 120.0);       // marker 20 sits 10 px lower
    const ChartGeometry down = chartGeometry({-3, 0, 5}, 470, 130, 4);
    QCOMPARE(down.points.first().y(), 0.0); // -3 lies on the baseline
    QCOMPARE(down.points[1].y(), -48.75);
    QCOMPARE(markerLabelY(130, 0), 120.0);
}

void TestLineChart::highLabelStaysInside()
{
    QCOMPARE(valueLabelY(130, 100), 12.0);
    QCOMPARE(valueLabelY(130, 112), 0.0);
    QCOMPARE(valueLabelY(130, 113), 5.0);
}

void TestLineChart::overlapRule_data()
{
    QTest::addColumn<QPointF>("mine");
    QTest::addColumn<QPointF>("other");
    QTest::addColumn<QPointF>("mineAfter");
    QTest::addColumn<QPointF>("otherAfter");
    QTest::newRow("level: step down") << QPointF(100, 50) << QPointF(105, 50) << QPointF(100, 70) << QPointF(105, 50);
    QTest::newRow("other below: step up") << QPointF(100, 50) << QPointF(100, 60) << QPointF(100, 30) << QPointF(100, 60);
    QTest::newRow("far apart in x") << QPointF(100, 50) << QPointF(120, 50) << QPointF(100, 50) << QPointF(120, 50);
    QTest::newRow("far apart in y") << QPointF(100, 50) << QPointF(100, 70) << QPointF(100, 50) << QPointF(100, 70);
    QTest::newRow("would leave the bottom: other goes up") << QPointF(0, 120) << QPointF(0, 115) << QPointF(0, 120)
                                                          << QPointF(0, 95);
    QTest::newRow("would leave the top: other goes down") << QPointF(0, 10) << QPointF(0, 15) << QPointF(0, 10)
                                                         << QPointF(0, 35);
}

void TestLineChart::overlapRule()
{
    QFETCH(QPointF, mine);
    QFETCH(QPointF, other);
    QFETCH(QPointF, mineAfter);
    QFETCH(QPointF, otherAfter);
    avoidLabel(mine, other, 130);
    QCOMPARE(mine, mineAfter);
    QCOMPARE(other, otherAfter);
}

void TestLineChart::lastLabelRule_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("expected");
    QTest::newRow("short of the last point") << 360.0 << 30.0 << 370.0;
    QTest::newRow("4 px beyond") << 366.0 << 38.0 << 362.0;
    QTest::newRow("5 px beyond stays") << 370.0 << 35.0 << 370.0;
    QTest::newRow("at the last point stays") << 400.0 << 30.0 << 400.0;
}

void TestLineChart::lastLabelRule()
{
    QFETCH(double, x);
    QFETCH(double, width);
    QFETCH(double, expected);
    QCOMPARE(lastLabelX(x, width, 400), expected);
}

void TestLineChart::equalNeighboursAlternate()
{
    const QList<QPointF> points{{0, -20}, {10, -20}, {20, -20}, {30, -20}, {30, -20}};
    const CurveControls c = curveControls(points);
    QCOMPARE(c.points, (QList<QPointF>{{0, -20}, {10, -20.5}, {20, -20}, {30, -20.5}, {30, -20}}));
    // An exact repeat of the point before it (as changed) is dropped.
    const CurveControls d = curveControls({{0, 0}, {5, 1}, {5, 1}, {9, 3}});
    QCOMPARE(d.points, (QList<QPointF>{{0, 0}, {5, 1}, {9, 3}}));
}

void TestLineChart::controlPoints()
{
    // A right angle at p1: cos 0, C = pi/2, distance 0.3125 x min(a, b).
    const CurveControls c = curveControls({{0, 0}, {10, 10}, {20, 0}});
    const auto from = [](QPointF q, QPointF p) { return std::hypot(q.x() - p.x(), q.y() - p.y()); };
    const QPointF p1(10, 10), p2(20, 0);
    QVERIFY(std::fabs(from(c.incoming[1], p1) - 0.3125 * std::hypot(10.0, 10.0)) < 1e-9);
    QVERIFY(std::fabs(from(c.outgoing[1], p1) - 0.3125 * std::hypot(10.0, 10.0)) < 1e-9);
    // The incoming control lies away from p2, the outgoing one towards it.
    QVERIFY(from(c.incoming[1], p2) > from(c.outgoing[1], p2));
    // A sharp turn (60 degrees or less) rounds the cosine to 1: C = 0.
    const CurveControls sharp = curveControls({{0, 1}, {10, 0}, {1, 2}});
    QVERIFY(std::fabs(from(sharp.outgoing[1], QPointF(10, 0)) - 0.125 * std::hypot(9.0, 2.0)) < 1e-9);
    // A wide angle (over 120 degrees) gives C = pi: 0.5 x min(a, b).
    const CurveControls wide = curveControls({{0, 0}, {10, -2}, {30, 0}});
    QVERIFY(std::fabs(from(wide.incoming[1], QPointF(10, -2)) - 0.5 * std::hypot(10.0, 2.0)) < 1e-9);
}

void TestLineChart::collinearThetaFallback()
{
    // Evenly spaced on a line: r is 0, so theta falls back to -1.5.
    const CurveControls c = curveControls({{0, 0}, {10, 10}, {20, 20}}, 0.5, 0.75);
    const double d = 0.5 * std::hypot(10.0, 10.0) * 1.0; // C = pi
    const QPointF expectedIn = QPointF(10, 10) + QPointF(std::cos(-1.5 + std::numbers::pi / 2), std::sin(-1.5 + std::numbers::pi / 2)) * d;
    const QPointF expectedOut = QPointF(10, 10) + QPointF(std::cos(-1.5 + 3 * std::numbers::pi / 2), std::sin(-1.5 + 3 * std::numbers::pi / 2)) * d;
    const bool firstFarther = std::hypot(expectedIn.x() - 20, expectedIn.y() - 20)
                              > std::hypot(expectedOut.x() - 20, expectedOut.y() - 20);
    QCOMPARE(c.incoming[1], firstFarther ? expectedIn : expectedOut);
}

void TestLineChart::curveShape()
{
    const QPainterPath path = curveThroughPoints({{0, 0}, {10, -5}, {20, -3}, {30, -8}});
    // move, quad to 1, 100 pieces from 1 to 2, quad to 3 (a quad is 3 elements).
    QCOMPARE(path.elementCount(), 1 + 3 + 100 + 3);
    QCOMPARE(path.currentPosition(), QPointF(30, -8));
    const QPointF end = path.elementAt(1 + 3 + 99);
    QVERIFY(std::fabs(end.x() - 20) < 1e-6 && std::fabs(end.y() + 3) < 1e-6);
    QCOMPARE(curveThroughPoints({{0, 0}, {5, 5}}).elementCount(), 2);
    QVERIFY(curveThroughPoints({{0, 0}}).isEmpty());
}

void TestLineChart::oneValueChart()
{
    lineChart chart;
    QList<double> values{12};
    chart.createChart(values);
    QCOMPARE(values, (QList<double>{12, 12})); // the caller's array grows
    QCOMPARE(chart.geometry().interval, 420.0);
    const CurveControls c = curveControls(chart.geometry().points);
    QCOMPARE(c.points[1].y(), c.points[0].y() - 0.5);
}

// A strip-wide chart drawn into the strip's bitmap holds no converted copy
// of its curves afterwards: its heap use after a render is what it was.
void TestLineChart::renderKeepsNoCopyOfTheCurves()
{
    QList<double> values;
    for (int i = 0; i < 90; ++i)
        values.append(10 + (i * 37 % 23) / 3.0);
    const auto make = [&values](lineChart &chart) {
        chart.setChartWidth(6000);
        chart.setChartHeight(270);
        chart.fullWidth = true;
        chart.fullHeight = true;
        chart.createChart(values);
    };
    const auto render = [](lineChart &chart) {
        QImage target(chart.size(), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter p(&target);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        chart.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    lineChart first; // the glyphs and the painter's own buffers come with it
    make(first);
    render(first);
    lineChart chart;
    make(chart);
    const size_t before = mallinfo2().uordblks;
    render(chart);
    const size_t after = mallinfo2().uordblks;
    // The curves' converted copies took megabytes.
    QVERIFY2(after < before + 256 * 1024, qPrintable(QStringLiteral("%1 kB more").arg((qint64(after) - qint64(before)) / 1024)));
}

// A chart over a long series (a year of periods) keeps its curve, but not
// the curve's stroked outline, some ten times its size.
void TestLineChart::longCurveKeepsNoOutline()
{
    QList<double> values;
    for (int i = 0; i < 5000; ++i)
        values.append(10 + (i * 37 % 23) / 3.0);
    lineChart chart;
    chart.setChartWidth(5000 * 40);
    chart.setChartHeight(270);
    chart.fullWidth = true;
    chart.fullHeight = true;
    const size_t before = mallinfo2().uordblks;
    chart.createChart(values);
    const qint64 grown = qint64(mallinfo2().uordblks) - qint64(before);
    // The curve, its fill and its labels take some 55 MB; the outline took 230 more.
    QVERIFY2(grown < 96 * 1024 * 1024, qPrintable(QStringLiteral("%1 kB held").arg(grown / 1024)));
}

void TestLineChart::labelsAndRedirect()
{
    QWidget column;
    lineChart chart;
    chart.markLabels = false;
    chart.setChartWidth(400.7);
    chart.redirectMarkLabelsTo = &column;
    chart.redirectTempFields = true;
    chart.premarkLabelSymbol = QStringLiteral("~");
    QList<std::pair<QLabel *, double>> handed;
    chart.redirectTempFieldsTo = [&](QLabel *label, double v) { handed.append({label, v}); };
    QList<double> values{3, 9, 17};
    chart.createChart(values);
    QCOMPARE(chart.chartWidth, 430); // fraction cut, margin added
    QCOMPARE(chart.margin(), 0);
    QCOMPARE(handed.size(), 6 + 3);
    QCOMPARE(handed.at(5).second, 20.0);
    QVERIFY(handed.at(0).first->text().isEmpty()); // marker labels wait for the registry
    QCOMPARE(handed.at(0).first->parentWidget()->parentWidget(), &column);
    QCOMPARE(handed.at(6).first->text(), QStringLiteral("~3"));
    QCOMPARE(handed.at(8).second, 17.0);
}

void TestLineChart::windChartStepsAwayFromTemperatures()
{
    QWidget strip;
    auto positions = std::make_shared<ChartLabels>();
    auto *temperatureChart = new lineChart(&strip);
    temperatureChart->markLabels = false;
    temperatureChart->graphlabelPositions = positions;
    QList<double> temps{10, 10, 10};
    temperatureChart->createChart(temps);
    QCOMPARE(positions->size(), 3);

    auto *windChart = new lineChart(&strip);
    windChart->markLabels = false;
    windChart->avoidLabelPosArray = *positions;
    QList<double> wind{4, 4, 4}; // labels land on the temperature labels
    windChart->createChart(wind);
    const QLabel *tempLabel = positions->at(1);
    const QLabel *windLabel = windChart->labelArray().at(1);
    // Temperature 10 of a 12 scale: y = 132 - 108.3 - 20; wind 4 of 4 would
    // start above the chart, so y = 5, then 20 px down, away from it.
    QCOMPARE(tempLabel->y(), 4);
    QCOMPARE(windLabel->x(), tempLabel->x());
    QCOMPARE(windLabel->y(), 25);
}

void TestLineChart::lastLabelEndsAtLastPoint()
{
    lineChart chart;
    chart.skipLabelsEvery = 3;
    QList<double> values{1, 2, 3, 4, 5, 6, 7, 8};
    chart.createChart(values);
    QStringList texts;
    QList<QLabel *> valueLabels;
    for (const auto &label : chart.labelArray()) {
        if (label && label->font().italic()) {
            texts << label->text();
            valueLabels << label;
        }
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("7")}));
    const double lastX = chart.geometry().points.last().x();
    const QLabel *last = valueLabels.last();
    QCOMPARE(last->x() + last->width(), int(std::lround(lastX)));
}

// The stroke is drawn in pieces; together they are the same curve.
void TestLineChart::splitPathKeepsTheCurve()
{
    QPainterPath curve(QPointF(0, 0));
    for (int i = 1; i <= 10; ++i)
        curve.cubicTo(QPointF(i * 10 - 7, -i), QPointF(i * 10 - 3, i), QPointF(i * 10, 0));
    curve.lineTo(110, 5);
    const QList<QPainterPath> pieces = lineChart::splitPath(curve, 4);
    QCOMPARE(pieces.size(), 3); // 4 + 4 + 3 segments
    QPainterPath joined;
    for (const QPainterPath &p : pieces) {
        QCOMPARE(p.elementAt(0).type, QPainterPath::MoveToElement);
        if (!joined.isEmpty())
            QCOMPARE(QPointF(p.elementAt(0)), joined.currentPosition()); // each starts where the last ended
        joined.connectPath(p);
    }
    QCOMPARE(joined.elementCount(), curve.elementCount());
    for (int i = 0; i < curve.elementCount(); ++i)
        QCOMPARE(QPointF(joined.elementAt(i)), QPointF(curve.elementAt(i)));
}

QTEST_MAIN(TestLineChart)
#include "tst_linechart.moc"
