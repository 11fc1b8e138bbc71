/*
 * Shows a wide content through a window that is dragged or stepped through item by item. Items are
 * not widgets: they are equal slices worked out from the numbers given to setItems. Keys and focus
 * go through setCurrentItem, which moves the scroll bar, and the bar's signal has showCurrent give
 * the focus ring its new place. TileContainer is a plain strip of images.
 */
#include "kineticviewport.h"

#include "app/core/focusring.h"

#include <QAccessible>
#include <cmath>
#include <QKeyEvent>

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
    // A stop for Tab only: a finger on the strip leaves the focus alone.
    setFocusPolicy(Qt::TabFocus);
    // A drag changes only the bar's value; without this the ring would stay where the item was.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &KineticViewport::showCurrent);
}

void KineticViewport::setItems(double itemWidth, int count, int itemHeight)
{
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_itemCount = std::max(0, count);
    // The old index may lie past the new row's end. The scroll position is left alone.
    m_current = 0;
    showCurrent();
}

QRect KineticViewport::itemRect(int item) const
{
    if (item < 0 || item >= m_itemCount)
        return {};
    // Both edges are rounded from the exact product, so neighbours meet without gap or overlap: at
    // a width of 33.4, item 0 spans 0 to 33 and item 1 spans 33 to 67.
    const int left = int(std::lround(item * m_itemWidth)) - horizontalScrollBar()->value();
    const int right = int(std::lround((item + 1) * m_itemWidth)) - horizontalScrollBar()->value();
    const int height = m_itemHeight > 0 ? std::min(viewport()->height(), m_itemHeight) : viewport()->height();
    return QRect(viewport()->x() + left, viewport()->y(), right - left, height);
}

void KineticViewport::setCurrentItem(int item)
{
    if (m_itemCount == 0)
        return;
    m_current = std::clamp(item, 0, m_itemCount - 1);
    // Into view: the item's left edge when it lies left, its right edge when right.
    QScrollBar *bar = horizontalScrollBar();
    const int left = int(std::lround(m_current * m_itemWidth));
    const int right = int(std::lround((m_current + 1) * m_itemWidth));
    if (left < bar->value())
        bar->setValue(left);
    else if (right > bar->value() + viewport()->width())
        bar->setValue(right - viewport()->width());
    // Needed besides the bar's signal: an item already in view moves no bar.
    showCurrent();
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(m_current);
        QAccessible::updateAccessibility(&event);
    }
}

void KineticViewport::keyPressEvent(QKeyEvent *event)
{
    // Whole items that fit, at least one: 350 px at 60 px an item gives 5.
    const int page = m_itemWidth > 0 ? std::max(1, int(viewport()->width() / m_itemWidth)) : 1;
    switch (event->key()) {
    case Qt::Key_Left: setCurrentItem(m_current - 1); break;
    case Qt::Key_Right: setCurrentItem(m_current + 1); break;
    case Qt::Key_PageUp: setCurrentItem(m_current - page); break;
    case Qt::Key_PageDown: setCurrentItem(m_current + page); break;
    case Qt::Key_Home: setCurrentItem(0); break;
    case Qt::Key_End: setCurrentItem(m_itemCount - 1); break;
    default: QScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void KineticViewport::focusInEvent(QFocusEvent *event)
{
    QScrollArea::focusInEvent(event);
    // Back on the strip after a finger moved it: the first item in view.
    const QRect current = itemRect(m_current);
    // Only an item wholly out of view is given up. Rounding up finds the first left edge in view:
    // scrolled to 130 with items 60 wide, 2.17 becomes item 3. The inner max keeps clamp's bounds
    // in order for an empty row.
    if (m_itemWidth > 0 && (current.right() < viewport()->x() || current.left() > viewport()->geometry().right()))
        m_current = std::clamp(int(std::ceil(horizontalScrollBar()->value() / m_itemWidth)), 0, std::max(0, m_itemCount - 1));
    setCurrentItem(m_current);
}

void KineticViewport::showCurrent()
{
    const QRect item = itemRect(m_current) & QRect(viewport()->geometry());
    FocusRing::setItem(this, item, 6);
}

void KineticViewport::setContent(QWidget *content)
{
    setWidget(content); // the previous content is deleted
    // Must follow setWidget, which turns the content's background filling on.
    content->setAutoFillBackground(false);
}

void KineticViewport::refresh()
{
    // A fling still running would move the bar again after the reset below.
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
    // Joined with the origin, the size reaches from 0,0 to the far edges: one tile 50 wide at x
    // 100 gives 150, not 50. An empty list gives 1 by 1.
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
