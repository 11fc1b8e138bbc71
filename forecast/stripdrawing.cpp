/*
 * Paints the forecast strip from blocks laid out beforehand: the night first, then for each block
 * its bar, its outline and, where a day begins, a line. As the night is painted first, it never
 * darkens the bars. Blocks, block width and gauge height are fixed at construction; only the night
 * spans can be replaced, which asks for a repaint. A second widget stretches one icon over its
 * whole area.
 */
#include "stripdrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace teesky {

StripDrawing::StripDrawing(const QList<StripBlock> &blocks, double blockWidth, int gaugeHeight, QWidget *parent)
    : QWidget(parent), m_blocks(blocks), m_blockWidth(blockWidth), m_gaugeHeight(gaugeHeight)
{
    setObjectName(QStringLiteral("raingaugeContainer"));
    // The outlines lie exactly on the blocks' far edges, so without the extra pixel the last right
    // edge and the bottom edge would be clipped. Three blocks of 105.8 take 317.4, which gives a
    // width of 319.
    resize(int(std::ceil(blockWidth * double(blocks.size()))) + 1, gaugeHeight + 1);
}

void StripDrawing::setNight(const QList<NightSpan> &spans)
{
    m_night = spans;
    update();
}

void StripDrawing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Night: a deep blue, darker toward the top like the sky, that fades
    // out over a short twilight on either side. It darkens what lies behind
    // the white texts, so they read as well as by day.
    const QColor nightTop(10, 18, 52, 150);
    const QColor nightBottom(10, 18, 52, 95);
    QLinearGradient sky(0, 0, 0, m_gaugeHeight);
    sky.setColorAt(0, nightTop);
    sky.setColorAt(1, nightBottom);
    const double twilight = std::max(2.0, m_blockWidth * 0.3);
    for (const NightSpan &n : std::as_const(m_night)) {
        p.fillRect(QRectF(n.from, 0, n.to - n.from, m_gaugeHeight), sky);
        for (const bool dusk : {true, false}) {
            const double edge = dusk ? n.from : n.to;
            // Twilight lies outside the span. With blocks 100 wide and a night from 300 to 700 it
            // takes 30 pixels: 270 to 300 at dusk, 700 to 730 at dawn.
            const QRectF band(dusk ? edge - twilight : edge, 0, twilight, m_gaugeHeight);
            QLinearGradient fade(band.left(), 0, band.right(), 0);
            QColor clear = nightBottom;
            clear.setAlpha(0);
            QColor half = nightBottom;
            half.setAlpha(nightBottom.alpha() / 2);
            fade.setColorAt(dusk ? 0 : 1, clear);
            fade.setColorAt(dusk ? 1 : 0, half);
            p.fillRect(band, fade);
        }
    }
    for (const StripBlock &b : m_blocks) {
        const double bar = StripLayout::barHeight(b.amount, m_gaugeHeight);
        // Bars stand on the bottom edge: one of 50 in a gauge of 200 starts at y 150.
        if (bar > 0)
            p.fillRect(QRectF(b.x + 2, m_gaugeHeight - bar, m_blockWidth - 3, bar), QColor(StripLayout::barColor(b.amount)));
        p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.05), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(b.x, 0, m_blockWidth, m_gaugeHeight));
        if (b.newDay) {
            p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.25), 2));
            p.drawLine(QPointF(b.x, 0), QPointF(b.x, m_gaugeHeight));
        }
    }
}

StripIcon::StripIcon(const QImage &image, QWidget *holder) : QWidget(holder), m_image(image)
{
    setObjectName(QStringLiteral("icon"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StripIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_image);
}

} // namespace teesky
