#include "kineticviewport.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

namespace teesky {

KineticViewport::KineticViewport(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("horizontalViewport"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties props = QScroller::scroller(viewport())->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootWhenScrollable);
    QScroller::scroller(viewport())->setScrollerProperties(props);
}

void KineticViewport::setContent(QWidget *content)
{
    setWidget(content); // the previous content is deleted
    content->setAutoFillBackground(false);
}

void KineticViewport::refresh()
{
    QScroller::scroller(viewport())->stop();
    if (QWidget *w = widget())
        w->resize(w->sizeHint().isValid() ? w->sizeHint().expandedTo(w->size()) : w->size());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

int KineticViewport::scrollPosition() const
{
    return horizontalScrollBar()->value();
}

TileContainer::TileContainer(QList<Tile> tiles, QWidget *parent) : QWidget(parent), m_tiles(std::move(tiles))
{
    setObjectName(QStringLiteral("tiles"));
    QRect bounds;
    for (const Tile &t : m_tiles)
        bounds |= QRect(t.at, t.image.size());
    resize(bounds.united(QRect(0, 0, 1, 1)).size());
}

void TileContainer::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    for (const Tile &t : m_tiles) {
        if (event->rect().intersects(QRect(t.at, t.image.size())))
            p.drawImage(t.at, t.image);
    }
}

} // namespace teesky
