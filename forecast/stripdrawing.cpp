#include "stripdrawing.h"

#include <QPainter>

namespace teesky {

StripDrawing::StripDrawing(const QList<StripBlock> &blocks, double blockWidth, int gaugeHeight, QWidget *parent)
    : QWidget(parent), m_blocks(blocks), m_blockWidth(blockWidth), m_gaugeHeight(gaugeHeight)
{
    setObjectName(QStringLiteral("raingaugeContainer"));
    resize(int(std::ceil(blockWidth * double(blocks.size()))) + 1, gaugeHeight + 1);
}

void StripDrawing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const StripBlock &b : m_blocks) {
        const double bar = StripLayout::barHeight(b.amount, m_gaugeHeight);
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
