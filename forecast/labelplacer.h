#pragma once

#include <QList>
#include <QRect>

class QLabel;
class QWidget;

namespace teesky {

// Keeps the charts' value labels off every other text and symbol of the
// strip: each label stays at its point if that is free, else steps up or
// down by half its height, up to a few steps, and is hidden when no place
// near its point is free. Placed labels become obstacles for the next.
class LabelPlacer
{
public:
    // Labels live between these drawing rows.
    LabelPlacer(QWidget *drawing, int top, int bottom);

    void addObstacle(const QRect &rect);
    // Rectangles in the drawing's coordinates of a widget inside it.
    QRect inDrawing(const QWidget *widget, const QRect &local) const;
    // extraWidth: room kept for a longer text written later (the other unit).
    // False when the label had to be hidden.
    bool place(QLabel *label, int extraWidth = 0);

    const QList<QRect> &taken() const { return m_taken; }

private:
    bool isFree(const QRect &rect) const;

    QWidget *m_drawing;
    int m_top;
    int m_bottom;
    QList<QRect> m_taken;
};

} // namespace teesky
