#pragma once

#include <QColor>
#include <QGraphicsEffect>

class QLabel;
class QWidget;

namespace teesky {

// A soft halo in a colour that stands out from the text, drawn under the
// text, so that a heading stays readable over any part of any background.
class HaloEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    HaloEffect(QColor textColour, int radius, QObject *parent = nullptr);

    QColor haloColour() const { return m_halo; }
    int radius() const { return m_radius; }
    // Dark behind light text, light behind dark text.
    static QColor contrasting(QColor textColour);

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QColor m_halo;
    int m_radius;
    bool m_dense; // a mid-tone text stands out from its halo only when the halo is dense
};

// The search screen's headings (title and "Favorites"): word-wrapped, centred,
// plain text, not selectable, with a halo; width wide and 100 px tall.
QLabel *makeHeading(QWidget *parent, const QString &text, const QFont &font, QRgb colour, int width);

} // namespace teesky
