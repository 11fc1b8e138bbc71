#include "linechart.h"

#include "app/core/displaylocale.h"
#include "app/core/numbers.h"
#include "forecastlog.h"
#include "textformat.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace teesky {

namespace {

QColor orChart(QRgb colour, QRgb chart)
{
    return QColor(colour == 0 ? chart : colour);
}

// Marker labels redirected out of the chart, with their optional start line.
class MarkLabelColumn : public QWidget
{
public:
    MarkLabelColumn(QWidget *parent, bool startLine, QColor colour, int height)
        : QWidget(parent), m_startLine(startLine), m_colour(colour), m_height(height)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_startLine)
            return;
        QPainter p(this);
        p.setPen(QPen(m_colour, 2));
        p.drawLine(QPointF(25, m_height), QPointF(25, 0));
    }

private:
    bool m_startLine;
    QColor m_colour;
    int m_height;
};

// The outline of the curve's pen: 2 px, round caps and joins.
QPainterPathStroker lineStroker()
{
    return QPainterPathStroker(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Curves of up to this many elements keep their stroked outline.
constexpr int kKeptOutlineElements = 20000;

// Qt keeps a converted copy of every path it has drawn for as long as the
// path lives: for a strip's curves several megabytes per chart. Drawn from
// a detached copy, the converted one goes when the statement is over.
QPainterPath throwaway(const QPainterPath &path)
{
    QPainterPath copy = path;
    if (copy.elementCount() > 0) {
        const QPainterPath::Element e = copy.elementAt(0);
        copy.setElementPositionAt(0, e.x, e.y); // only to detach
    }
    return copy;
}

} // namespace

QList<QPainterPath> lineChart::splitPath(const QPainterPath &path, int segmentsPerPiece)
{
    QList<QPainterPath> pieces;
    QPainterPath piece;
    int segments = 0;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!piece.isEmpty())
                pieces.append(piece);
            piece = QPainterPath(e);
            segments = 0;
        } else if (e.isLineTo()) {
            piece.lineTo(e);
            ++segments;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            piece.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
            ++segments;
        }
        last = path.elementAt(i);
        if (segments >= segmentsPerPiece) {
            pieces.append(piece);
            piece = QPainterPath(last);
            segments = 0;
        }
    }
    if (segments > 0)
        pieces.append(piece);
    return pieces;
}

lineChart::lineChart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QLabel *lineChart::makeLabel(QWidget *parent, bool value)
{
    // Drawn with a soft halo: the labels near the top stand over white icons.
    auto *label = new TextLabel(QString(), parent);
    QFont f(lightFontFamily);
    f.setPixelSize(std::max(1, value ? chartLabelSize : chartLabelSize - 2));
    f.setItalic(value);
    label->setFont(f);
    const QColor colour = value ? orChart(chartLabelColor, chartColor) : orChart(vertLabelColor, chartColor);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setMargin(2);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->show();
    return label;
}

void lineChart::createChart(QList<double> &values)
{
    if (values.isEmpty()) {
        qCDebug(lcForecast) << "lineChart: no values to draw";
        return;
    }
    const int H = chartHeight;
    // 1. Without inner marker labels the margin goes to the width.
    if (!markLabels && m_margin != 0) {
        chartWidth += m_margin;
        m_margin = 0;
    }
    // 2. A single value is drawn as a level line.
    if (values.size() == 1)
        values.append(values.first());
    m_chartData = values;

    // 3.-4.
    m_geometry = chartGeometry(values, chartWidth, H, numberOfMarkers);
    const ChartGeometry &g = m_geometry;
    const qsizetype n = values.size();
    const double lastX = g.points.last().x();

    // 5. A new drawing; labels of an earlier call go.
    for (const QPointer<QLabel> &label : std::as_const(m_labelArray)) {
        if (label)
            label->deleteLater();
    }
    m_labelArray.clear();
    delete m_markContainer;
    m_axes = m_markLines = m_line = m_outline = m_fill = QPainterPath();
    m_lineOutlines.clear();
    m_linePieces.clear();
    m_layerX = fullWidth ? 0 : m_margin + 10;
    if (fullHeight)
        move(x(), y() - (H + 2));

    // 6. Axes.
    if (borderLines) {
        m_axes.moveTo(0, 0);
        m_axes.lineTo(0, -H);
        m_axes.moveTo(0, 0);
        m_axes.lineTo(double(n - 1) * g.interval, 0);
    }

    // 7. Markers.
    QWidget *markParent = this;
    if (redirectMarkLabelsTo) {
        m_markContainer = new MarkLabelColumn(redirectMarkLabelsTo, markLabelStartLine, QColor(chartColor), H);
        markParent = m_markContainer;
    }
    for (int m = 0; m < g.scale.markerCount; ++m) {
        const double h = g.markerHeights[m];
        if (markLines) {
            m_markLines.moveTo(0, -h);
            m_markLines.lineTo(double(n - 1) * g.interval, -h);
        }
        if (!markLabels && !redirectMarkLabelsTo)
            continue;
        QLabel *label = makeLabel(markParent, false);
        const double value = g.markerValues[m];
        if (redirectTempFields && redirectTempFieldsTo)
            redirectTempFieldsTo(label, value);
        else
            label->setText(premarkLabelSymbol + DisplayLocale::number(value) + markLabelSymbol);
        label->adjustSize();
        // In a redirected column the container's 5 px offset and the label's
        // -5 cancel out; a widget cannot draw left of its parent.
        label->move(m_markContainer ? 0 : -5, int(std::lround(markerLabelY(H, h))));
        m_labelArray.append(label);
    }
    if (m_markContainer) {
        // Wide enough for any temperature the registry may write later.
        const QFont f = m_labelArray.isEmpty() ? QWidget::font() : m_labelArray.first()->font();
        const int widest = QFontMetrics(f).horizontalAdvance(premarkLabelSymbol + QStringLiteral("-00.0°F") + markLabelSymbol) + 6;
        m_markContainer->setGeometry(0, 0, std::max(65, widest), H + 4 + QFontMetrics(f).height());
        m_markContainer->show();
    }

    // 9.-11. Points and value labels.
    double nextLabelX = -std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF point = g.points[i];
        if (i == 0)
            m_line.moveTo(point);
        if (!graphlabels || skipLabelsEvery <= 0 || i % skipLabelsEvery != 0)
            continue;
        // Where points stand closer than a label is wide (a long series in a
        // capped strip), a label that would run into the one before is not made.
        if (point.x() < nextLabelX)
            continue;
        QLabel *label = makeLabel(this, true);
        label->setText(premarkLabelSymbol + DisplayLocale::number(m_chartData[i]) + markLabelSymbol);
        label->adjustSize();
        nextLabelX = point.x() + label->width();
        if (redirectTempFields && redirectTempFieldsTo)
            redirectTempFieldsTo(label, m_chartData[i]);
        QPointF place(point.x(), valueLabelY(H, g.heights[i]));
        if (!avoidLabelPosArray.isEmpty() && i < avoidLabelPosArray.size() && avoidLabelPosArray[i]) {
            QLabel *other = avoidLabelPosArray[i];
            QPointF otherPlace = other->pos();
            avoidLabel(place, otherPlace, H);
            other->move(otherPlace.toPoint());
        }
        label->move(place.toPoint());
        m_labelArray.append(label);
        if (graphlabelPositions) {
            if (graphlabelPositions->size() <= i)
                graphlabelPositions->resize(i + 1);
            (*graphlabelPositions)[i] = label;
        }
    }

    // 12. The last label ends at the last point unless it reaches well past it.
    QLabel *last = nullptr;
    for (qsizetype k = m_labelArray.size() - 1, tries = 0; k >= 0 && tries < 3; --k, ++tries) {
        QLabel *candidate = m_labelArray[k];
        if (candidate && (tries == 2 || !candidate->text().isEmpty())) {
            last = candidate;
            break;
        }
    }
    if (last && last->parent() == this)
        last->move(int(std::lround(lastLabelX(last->x(), last->width(), lastX))), last->y());

    // 13. The line and the closed fill below it.
    m_line = curveThroughPoints(g.points, 0.5, 0.75);
    // The stroke's outline is worked out once, so that renders only fill
    // it; a long curve's outline (some ten elements for each of the curve's,
    // hundreds of MB for a year of periods) is worked out piece by piece as
    // it is drawn instead.
    m_lineOutlines.clear();
    m_linePieces = splitPath(m_line, 4);
    if (m_line.elementCount() <= kKeptOutlineElements) {
        for (const QPainterPath &piece : std::as_const(m_linePieces))
            m_lineOutlines.append(lineStroker().createStroke(piece));
        m_linePieces.clear();
    }
    if (m_line.isEmpty())
        qCDebug(lcForecast) << "lineChart: no line through" << g.points.size() << "points";
    m_outlineVisible = borderLines;
    m_outline.moveTo(g.points.last());
    m_outline.lineTo(lastX, -H);
    m_outline.lineTo(lastX, 0);
    m_outline.lineTo(0, 0);
    m_fill = m_line;
    m_fill.lineTo(lastX, -H);
    m_fill.lineTo(lastX, 0);
    m_fill.lineTo(0, 0);
    m_fill.lineTo(0, -110);
    m_fill.closeSubpath();
    // A series denser than the pixels wiggles across every row of the fill
    // hundreds of times, and the rasteriser's work per row grows with the
    // square of that: such a fill is drawn as pieces side by side, each
    // closed down to the baseline, which cover the same area.
    m_fillPieces.clear();
    if (g.interval < 1) {
        for (QPainterPath piece : splitPath(m_line, 64)) {
            const QPointF start = piece.elementAt(0);
            piece.lineTo(piece.currentPosition().x(), 0);
            piece.lineTo(start.x(), 0);
            piece.closeSubpath();
            m_fillPieces.append(piece);
        }
    }

    resize(int(std::ceil(m_layerX + chartWidth)), H + 2 + chartLabelSize + 8);
    update();
}

void lineChart::paintEvent(QPaintEvent *)
{
    if (m_line.isEmpty() && m_axes.isEmpty())
        return;
    const int H = chartHeight;
    const QColor colour(chartColor);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(m_layerX, H + 2);

    if (!m_axes.isEmpty()) {
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(throwaway(m_axes));
    }
    if (!m_markLines.isEmpty()) {
        p.setPen(QPen(QColor(0x666666), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(throwaway(m_markLines));
    }
    // The fill is 0.3 opaque down to 75/255 of the height, then fades out.
    QLinearGradient gradient(0, -H, 0, 0);
    QColor top = colour;
    top.setAlphaF(0.3);
    QColor clear = colour;
    clear.setAlphaF(0);
    gradient.setColorAt(75.0 / 255.0, top);
    gradient.setColorAt(1.0, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // The curve is stroked over the fill's only slanted edge, so the fill
    // needs no antialiasing, which makes it several times cheaper.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (m_fillPieces.isEmpty()) {
        p.drawPath(throwaway(m_fill));
    } else {
        for (const QPainterPath &piece : std::as_const(m_fillPieces))
            p.drawPath(throwaway(piece));
    }
    p.setRenderHint(QPainter::Antialiasing, true);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Filled in short pieces: the antialiasing rasteriser's work grows with
    // a path's bounding box, and one piece spanning the whole strip costs
    // tens of milliseconds where the pieces together cost a few.
    p.setPen(Qt::NoPen);
    for (const QPainterPath &outline : m_lineOutlines)
        p.fillPath(throwaway(outline), colour);
    for (const QPainterPath &piece : std::as_const(m_linePieces))
        p.fillPath(lineStroker().createStroke(piece), colour);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (m_outlineVisible)
        p.drawPath(throwaway(m_outline));
}

} // namespace teesky
