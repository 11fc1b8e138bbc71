#pragma once

#include "linechartgeometry.h"

#include <QColor>
#include <QLabel>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace teesky {

using ChartLabels = QList<QPointer<QLabel>>;

// A smoothed line over a gradient-filled area, with value labels, a marker
// scale and axes. Set the options, call createChart once, then place it.
// Labels are real text fields, so a temperature registry can rewrite them.
class lineChart : public QWidget
{
    Q_OBJECT
public:
    explicit lineChart(QWidget *parent = nullptr);

    // Options; the whole-number ones drop any fraction when set.
    void setChartWidth(double w) { chartWidth = int(w); }
    void setChartHeight(double h) { chartHeight = int(h); }
    void setChartLabelSize(double s) { chartLabelSize = int(s); }

    int chartWidth = 470;
    int chartHeight = 130;
    int numberOfMarkers = 4;
    QRgb chartColor = 0x0099FF;
    QRgb vertLabelColor = 0;
    QRgb chartLabelColor = 0;
    int chartLabelSize = 16;
    bool graphlabels = true;
    int skipLabelsEvery = 1;
    bool markLabels = true;
    bool markLines = true;
    bool borderLines = true;
    bool fullWidth = false;
    bool fullHeight = false;
    QPointer<QWidget> redirectMarkLabelsTo;
    bool markLabelStartLine = true;
    QString premarkLabelSymbol;
    QString markLabelSymbol;
    bool redirectTempFields = false;
    std::function<void(QLabel *, double)> redirectTempFieldsTo;
    std::shared_ptr<ChartLabels> graphlabelPositions;
    ChartLabels avoidLabelPosArray;
    QString font; // recorded only; labels use the app's light face
    QString lightFontFamily = QStringLiteral("Roboto Light");

    // Draws the chart. A one-element series gets a second, equal value.
    void createChart(QList<double> &values);

    const QList<double> &chartData() const { return m_chartData; }
    const QList<QPointer<QLabel>> &labelArray() const { return m_labelArray; }
    const ChartGeometry &geometry() const { return m_geometry; }
    int margin() const { return m_margin; }
    double layerX() const { return m_layerX; }
    const QPainterPath &linePath() const { return m_line; }
    const QPainterPath &fillPath() const { return m_fill; }
    // The path cut into pieces of so many segments, each starting where the
    // last one ended.
    static QList<QPainterPath> splitPath(const QPainterPath &path, int segmentsPerPiece);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *makeLabel(QWidget *parent, bool value);

    int m_margin = 30;
    double m_layerX = 40;
    QList<double> m_chartData;
    QList<QPointer<QLabel>> m_labelArray;
    ChartGeometry m_geometry;
    QPainterPath m_axes, m_markLines, m_line, m_outline, m_fill;
    QList<QPainterPath> m_lineOutlines; // the stroked curve, in pieces
    QList<QPainterPath> m_linePieces;   // the curve in pieces, stroked when drawn (long curves)
    QList<QPainterPath> m_fillPieces;   // the fill in side-by-side pieces, for dense series
    bool m_outlineVisible = true;
    QPointer<QWidget> m_markContainer;
};

} // namespace teesky
