#include "gradeband.h"

#include <QPainter>
#include <QPainterPath>

namespace teesky {

GradeBand::GradeBand(const QList<HourGrade> &hours, double blockWidth, int width, int height, QWidget *parent)
    : QWidget(parent), m_hours(hours), m_blockWidth(blockWidth)
{
    setObjectName(QStringLiteral("gradeBand"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(width, height);
}

void GradeBand::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double r = height() / 2.0;
    // Each hour under its block, inset like the bars, so that hours read
    // one by one and a run of good hours still reads as one stretch.
    for (const HourGrade &h : m_hours) {
        QColor c = ratingColor(h.grade.rating);
        c.setAlphaF(0.9);
        const QRectF cell(h.block * m_blockWidth + 2, 0, m_blockWidth - 3, height());
        QPainterPath path;
        path.addRoundedRect(cell, r, r);
        p.fillPath(path, c);
    }
}

} // namespace teesky
