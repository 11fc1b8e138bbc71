/*
 * Turns a series of values into the numbers a line chart is drawn from. chartGeometry makes the
 * values finite, takes the scale from chartScale and places each point, with y as a negated height
 * so that the baseline is 0. curveThroughPoints then smooths such points with the controls from
 * curveControls. The label functions count in widget rows instead, where the baseline is at height
 * + 2.
 */
#include "linechartgeometry.h"

#include "app/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace teesky {

double maxVal(const QList<double> &values, bool round, int markers)
{
    if (values.isEmpty())
        return 0;
    double m = values.first();
    for (double v : values)
        m = std::max(m, v);
    if (round) {
        // With 4 markers, 103 goes to 110 and then 112, while 21 goes to 24.
        m = m > 100 ? std::ceil(m / 10) * 10 : std::ceil(m);
        // Up to the next multiple of the marker count (counting up one by
        // one never ends for numbers too large to step by 1).
        if (markers > 0 && std::isfinite(m))
            m = std::ceil(m / markers) * markers;
    }
    return m;
}

double minVal(const QList<double> &values)
{
    if (values.isEmpty())
        return 0;
    double m = values.first();
    for (double v : values)
        m = std::min(m, v);
    return m;
}

double gapVal(const QList<double> &values)
{
    return std::fabs(minVal(values)) + std::fabs(maxVal(values, false, 0));
}

namespace {
// Values a chart can draw: no infinities or NaN, no magnitudes that would
// overflow the scale's arithmetic. Real temperatures and winds are far inside.
QList<double> drawable(const QList<double> &values)
{
    constexpr double kLimit = 1e6;
    QList<double> out = values;
    // A value that cannot be drawn becomes 0 instead of being dropped, so indexes still match the
    // caller's list.
    for (double &v : out)
        v = std::isfinite(v) ? std::clamp(v, -kLimit, kLimit) : 0;
    return out;
}
} // namespace

ChartScale chartScale(const QList<double> &input, int markers)
{
    const QList<double> values = drawable(input);
    ChartScale s;
    const int M = std::max(1, markers);
    s.min = minVal(values);
    s.max = maxVal(values, false, M);
    s.maxR = maxVal(values, true, M);
    s.gap = gapVal(values);
    s.negative = s.min < 0;
    if (s.negative) {
        // For -5 to 10 and 4 markers the gap is 15, the step 4 and the count 5. A gap too small
        // for a whole step gets step 1, which also keeps 0 out of the division below.
        s.step = roundHalfUp(s.gap / M);
        if (s.step <= 0)
            s.step = 1;
        s.markerCount = int(roundHalfUp(s.gap / s.step)) + 1;
        s.span = s.gap;
    } else {
        if (s.maxR <= 0)
            s.maxR = M; // all values 0: an empty scale of M steps
        // The step comes from the true maximum, the count from the rounded one: 21 with 4 markers
        // gives step 5 and, over 24, 6 markers.
        s.step = roundHalfUp(s.max / M);
        if (s.step <= 0)
            s.step = 1;
        s.markerCount = int(roundHalfUp(s.maxR / s.step)) + 1;
        s.span = s.maxR;
    }
    return s;
}

ChartGeometry chartGeometry(const QList<double> &input, int width, int height, int markers)
{
    const QList<double> values = drawable(input);
    ChartGeometry g;
    g.scale = chartScale(values, markers);
    const qsizetype n = values.size();
    g.interval = n > 1 ? double(width - 50) / double(n - 1) : 0;
    const ChartScale &s = g.scale;
    for (int m = 0; m < s.markerCount; ++m) {
        g.markerHeights.append(m * s.step * (height - 10) / s.span);
        g.markerValues.append(round2(m * s.step - (s.negative ? std::fabs(s.min) : 0), 1));
    }
    for (qsizetype i = 0; i < n; ++i) {
        // With negatives the lowest value sits on the baseline: for -5 to 10 in 130 px, -5 is at 0
        // and 10 at 130. Otherwise 0 sits there, and 21 on a scale of 24 reaches 113.75.
        const double h = s.negative ? (values[i] + std::fabs(s.min)) * height / s.gap : values[i] * height / s.maxR;
        g.heights.append(h);
        g.points.append(QPointF(round2(g.interval * double(i), 2), round2(-h, 2)));
    }
    return g;
}

double valueLabelY(int height, double pointHeight)
{
    const double y = (height + 2) - pointHeight - 20;
    return y < 0 ? 5 : y;
}

double markerLabelY(int height, double markerHeight)
{
    return (height + 2) - markerHeight - 12;
}

void avoidLabel(QPointF &label, QPointF &other, int height)
{
    if (!(std::fabs(other.x() - label.x()) < 20 && std::fabs(other.y() - label.y()) < 20))
        return;
    // Away from the other label; if that leaves the chart, both shift back by 20. With the label
    // at 10 and the other at 15, the label goes to -10, then they end at 10 and 35.
    label.ry() += other.y() <= label.y() ? 20 : -20;
    if (label.y() < 0) {
        other.ry() += 20;
        label.ry() += 20;
    }
    if (label.y() > height) {
        other.ry() -= 20;
        label.ry() -= 20;
    }
}

double lastLabelX(double labelX, double labelWidth, double lastX)
{
    // With the last point at 420, a 24 px label at 400 ends only 4 px past it and moves to 396; a
    // 40 px one stays.
    return lastX - (labelX + labelWidth) > -5 ? lastX - labelWidth : labelX;
}

namespace {

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF toward(QPointF from, QPointF to, double length)
{
    const double d = distance(from, to);
    return d == 0 ? from : from + (to - from) * (length / d);
}

} // namespace

CurveControls curveControls(const QList<QPointF> &input, double z, double angleFactor)
{
    constexpr double pi = std::numbers::pi;
    CurveControls c;
    QList<QPointF> p = input;
    QList<qsizetype> duplicates;
    for (qsizetype i = 1; i < p.size(); ++i) {
        if (p[i] == p[i - 1])
            duplicates.append(i);
        // Level points 0, 0, 0 become 0, -0.5, 0, which gives the middle one a direction below.
        if (p[i].y() == p[i - 1].y())
            p[i].ry() -= 0.5;
    }
    // From the back, so the remaining indexes stay right. The controls match c.points, which can
    // be shorter than the input.
    for (auto it = duplicates.crbegin(); it != duplicates.crend(); ++it)
        p.removeAt(*it);
    c.points = p;

    if (z <= 0)
        z = 0.5;
    else if (z > 1)
        z = 1;
    angleFactor = std::clamp(angleFactor, 0.0, 1.0);

    const qsizetype n = p.size();
    c.incoming.resize(n);
    c.outgoing.resize(n);
    // The first and last points get no controls; their entries stay at 0,0 and must not be read.
    if (n <= 2)
        return c;
    double theta = -1.5;
    for (qsizetype i = 1; i < n - 1; ++i) {
        const QPointF p0 = p[i - 1], p1 = p[i], p2 = p[i + 1];
        const double a = std::max(distance(p0, p1), 0.001);
        const double b = std::max(distance(p1, p2), 0.001);
        const double cc = std::max(distance(p0, p2), 0.001);
        const double cosine = std::clamp(roundHalfUp((a * a + b * b - cc * cc) / (2 * a * b)), -1.0, 1.0);
        const double C = std::acos(cosine);
        const double leg = std::min(a, b);
        // The longer leg is cut to the shorter, so r lies along the angle's bisector; the controls
        // go at right angles to it, on either side of p1.
        const QPointF A = a > b ? toward(p1, p0, leg) : p0;
        const QPointF B = b > a ? toward(p1, p2, leg) : p2;
        const QPointF r = (p1 - A) + (p1 - B);
        // With equal legs in one line r is zero and 0/0 would spoil the angle, so the previous one
        // is kept.
        if (!(r.x() == 0 && r.y() == 0))
            theta = std::atan(r.y() / r.x());
        // With z 0.5 and angleFactor 0.75, a straight run (C = pi) puts the controls at half the
        // shorter leg, a turn straight back (C = 0) at an eighth.
        const double d = leg * z * (1 - angleFactor + angleFactor * C / pi);
        const QPointF first = p1 + QPointF(std::cos(theta + pi / 2), std::sin(theta + pi / 2)) * d;
        const QPointF second = p1 + QPointF(std::cos(theta + 3 * pi / 2), std::sin(theta + 3 * pi / 2)) * d;
        const double d1 = distance(first, p2), d2 = distance(second, p2);
        // The control nearer the next point leads out, or the curve would double back at p1.
        if (d1 > d2) {
            c.incoming[i] = first;
            c.outgoing[i] = second;
        } else {
            c.incoming[i] = second;
            c.outgoing[i] = first;
        }
    }
    return c;
}

namespace {
constexpr double kPiecesPerPixel = 4; // for points closer than a pixel
}

QPainterPath curveThroughPoints(const QList<QPointF> &points, double z, double angleFactor)
{
    const CurveControls c = curveControls(points, z, angleFactor);
    const QList<QPointF> &p = c.points;
    const qsizetype n = p.size();
    QPainterPath path;
    if (n < 2)
        return path;
    path.moveTo(p[0]);
    if (n == 2) {
        path.lineTo(p[1]);
        return path;
    }
    // End points have no control of their own, so the first and last stretches are quadratic, on
    // the inner neighbour's.
    path.quadTo(c.incoming[1], p[1]);
    for (qsizetype i = 1; i + 2 < n; ++i) {
        const QPointF P0 = p[i], C1 = c.outgoing[i], C2 = c.incoming[i + 1], P1 = p[i + 1];
        const auto at = [&](double t) {
            const double u = 1 - t;
            return P0 * (u * u * u) + C1 * (3 * u * u * t) + C2 * (3 * u * t * t) + P1 * (t * t * t);
        };
        // 100 pieces, unless the points stand less than a pixel apart, where
        // a few do: a series of thousands of points then does not cost
        // millions of path elements.
        const double dx = std::abs(P1.x() - P0.x());
        // A dx of 0.3 gives 1.2, rounded up to 2 pieces.
        const int pieces = dx >= 1 ? 100 : int(std::clamp(std::ceil(dx * kPiecesPerPixel), 1.0, 100.0));
        if (pieces == 100) {
            double t = 0;
            for (int k = 0; k < 100; ++k) {
                t += 0.01;
                path.lineTo(at(t));
            }
        } else {
            for (int k = 1; k <= pieces; ++k)
                path.lineTo(at(double(k) / pieces));
        }
    }
    path.quadTo(c.outgoing[n - 2], p[n - 1]);
    return path;
}

} // namespace teesky
