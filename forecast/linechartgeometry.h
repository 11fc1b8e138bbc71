#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace teesky {

// The numbers behind a line chart, computed without painting.

// Largest value; with round, ceil (to tens above 100), then raised to a
// multiple of markers.
double maxVal(const QList<double> &values, bool round, int markers);
double minVal(const QList<double> &values);
double gapVal(const QList<double> &values); // |min| + |max|

struct ChartScale
{
    double min = 0;
    double max = 0;
    double maxR = 0;
    double gap = 0;
    double step = 1;
    double span = 1;
    int markerCount = 0;
    bool negative = false;
};

// The scale of a series of at least one value, with markers scale divisions.
// A step that rounds to 0 becomes 1 and a zero span becomes one step per
// division, so the chart always has finite markers and heights.
ChartScale chartScale(const QList<double> &values, int markers);

struct ChartGeometry
{
    ChartScale scale;
    double interval = 0;
    QList<double> heights;       // of the points, upward
    QList<QPointF> points;       // in the drawing layer (baseline at y = 0)
    QList<double> markerHeights; // upward, full height H - 10
    QList<double> markerValues;
};

// values must hold at least two numbers; width is the chart width W.
ChartGeometry chartGeometry(const QList<double> &values, int width, int height, int markers);

// Label places within the chart, y downward from its top.
double valueLabelY(int height, double pointHeight);
double markerLabelY(int height, double markerHeight);

// Steps a new label away from another chart's label at the same point index.
void avoidLabel(QPointF &label, QPointF &other, int height);

// Where a last label of this x and width is moved so that it ends at lastX,
// if it ends less than 5 px beyond lastX or short of it; else its own x.
double lastLabelX(double labelX, double labelWidth, double lastX);

struct CurveControls
{
    QList<QPointF> points;   // after duplicate removal and the 0.5 px shifts
    QList<QPointF> incoming; // by point index; only inner points have them
    QList<QPointF> outgoing;
};

CurveControls curveControls(const QList<QPointF> &points, double z = 0.5, double angleFactor = 0.75);
// The smooth line: quadratic ends, cubic pieces between inner points drawn
// as 100 straight segments each; two points give a straight line.
QPainterPath curveThroughPoints(const QList<QPointF> &points, double z = 0.5, double angleFactor = 0.75);

} // namespace teesky
