/*
 * Finds each chart label a free spot by testing shifted copies of its rectangle against those
 * already taken, so earlier labels win over later ones.
 */
#include "labelplacer.h"

#include <QLabel>

#include <algorithm>

namespace teesky {

namespace {
constexpr int kSteps = 5; // half heights tried on each side
} // namespace

LabelPlacer::LabelPlacer(QWidget *drawing, int top, int bottom) : m_drawing(drawing), m_top(top), m_bottom(bottom) {}

void LabelPlacer::addObstacle(const QRect &rect)
{
    if (!rect.isEmpty())
        m_taken.append(rect);
}

QRect LabelPlacer::inDrawing(const QWidget *widget, const QRect &local) const
{
    // mapTo needs the widget to be a descendant of the drawing.
    return local.translated(widget->mapTo(m_drawing, QPoint(0, 0)));
}

bool LabelPlacer::isFree(const QRect &rect) const
{
    if (rect.top() < m_top || rect.bottom() > m_bottom)
        return false;
    return std::none_of(m_taken.cbegin(), m_taken.cend(), [&rect](const QRect &t) { return t.intersects(rect); });
}

bool LabelPlacer::place(QLabel *label, int extraWidth)
{
    const QRect at = inDrawing(label, QRect(QPoint(0, 0), label->size())).adjusted(0, 0, extraWidth, 0);
    const int step = std::max(1, label->height() / 2);
    // Eleven tries: a label 20 high has a step of 10, giving 0, -10, +10 and on to -50, +50.
    for (int k = 0; k <= 2 * kSteps; ++k) {
        // 0, -1, +1, -2, +2 ... half heights: up first, the labels stand above their points.
        const int dy = (k % 2 == 1 ? -1 : 1) * ((k + 1) / 2) * step;
        const QRect tried = at.translated(0, dy);
        if (isFree(tried)) {
            label->move(label->x(), label->y() + dy);
            // Kept with its extra width, so later labels leave that room too.
            m_taken.append(tried);
            return true;
        }
    }
    label->hide();
    return false;
}

} // namespace teesky
