/*
 * Watches the whole application's events to draw one ring around the widget or item with keyboard
 * focus. eventFilter notes whether the keyboard or a pointer was used last and, when that, the
 * focus or the geometry changes, calls later, which queues a single follow. follow then works out
 * the place afresh from the focus widget and its properties, and moves, shows or hides the frame.
 * Controls set the properties and announce a change through setItem or itemChanged.
 */
#include "focusring.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace teesky {

namespace {

const QEvent::Type kItemChangedEvent = QEvent::Type(QEvent::registerEventType());

bool movesAbout(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// A focus frame, so that the accessible tree leaves it out.
class RingFrame : public QFocusFrame
{
public:
    RingFrame(int thickness) : m_thickness(thickness) { setObjectName(QStringLiteral("focusRing")); }
    double radius = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double line = m_thickness;
        const double halo = line * 2;
        // The halo's middle lies halo/2 inside the edge; the white line on it.
        const QRectF box = QRectF(rect()).adjusted(halo / 2, halo / 2, -halo / 2, -halo / 2);
        // With a thickness of 3 the halo is 6 wide and the path lies 3 inside the edge, so a
        // corner of 8 becomes 5; a radius below 3 gives square corners.
        const double r = std::max(0.0, radius - halo / 2);
        QPainterPath path;
        path.addRoundedRect(box, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 170), halo));
        p.drawPath(path);
        p.setPen(QPen(QColor(255, 255, 255, 245), line));
        p.drawPath(path);
    }

private:
    int m_thickness;
};

} // namespace

FocusRing::FocusRing(int thickness, QObject *parent) : QObject(parent), m_thickness(std::max(3, thickness))
{
    qApp->installEventFilter(this);
}

FocusRing::~FocusRing()
{
    qApp->removeEventFilter(this);
    // The frame is a child of the widget it stands on, not of this object, so it must be deleted
    // here; the pointer is null if that widget took it along.
    delete m_frame.data();
}

void FocusRing::itemChanged(QWidget *control)
{
    // Sent at once through the application's event filter, where a FocusRing sees it without the
    // control holding a pointer to it.
    QEvent event(kItemChangedEvent);
    QCoreApplication::sendEvent(control, &event);
}

void FocusRing::setItem(QWidget *control, const QRect &item, double radius)
{
    control->setProperty(kItemRect, item);
    control->setProperty(kRadius, radius);
    itemChanged(control);
}

QWidget *FocusRing::frame() const
{
    return m_frame.data();
}

QWidget *FocusRing::target() const
{
    return m_frame && m_frame->isVisible() ? m_target.data() : nullptr;
}

void FocusRing::later()
{
    // After the focus has settled: a focus-out comes before the next focus-in.
    if (std::exchange(m_followQueued, true))
        return;
    QMetaObject::invokeMethod(this, &FocusRing::follow, Qt::QueuedConnection);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Only keys that move about: a phone's back key, or Enter and letters
        // from its on-screen keyboard, come with touch.
        if (!m_keyboard && movesAbout(static_cast<QKeyEvent *>(event)->key())) {
            m_keyboard = true;
            later();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (m_keyboard) {
            m_keyboard = false;
            later();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        later();
        break;
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == m_target || watched == QApplication::focusWidget())
            later();
        break;
    default:
        if (event->type() == kItemChangedEvent)
            later();
        break;
    }
    // The ring only looks on; true would keep the event from its receiver.
    return false;
}

void FocusRing::follow()
{
    // Cleared first, so that events raised while the ring is placed can queue another run.
    m_followQueued = false;
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus;
    if (focus) {
        if (auto *other = focus->property(kTarget).value<QWidget *>())
            target = other;
    }
    QRect item;
    if (m_keyboard && target && target->isVisible()) {
        item = focus->property(kItemRect).toRect();
        if (item.isNull())
            item = target->rect();
        // An item that lies wholly outside the target leaves an empty rect, which hides the ring.
        item &= target->rect();
    }
    if (item.isEmpty()) {
        if (m_frame)
            m_frame->hide();
        return;
    }
    auto *frame = static_cast<RingFrame *>(m_frame.data());
    if (!frame) {
        frame = new RingFrame(m_thickness);
        m_frame = frame;
    }
    const QVariant radius = focus->property(kRadius);
    // Without a set radius, an item of 100 by 12 gets corners of 6, one of 100 by 40 gets 8.
    frame->radius = radius.isValid() ? radius.toDouble() : std::min(8.0, std::min(item.width(), item.height()) / 2.0);
    // setParent hides a widget, so show has to come after it.
    if (frame->parentWidget() != target)
        frame->setParent(target);
    m_target = target;
    frame->setGeometry(item);
    frame->raise();
    frame->show();
    frame->update();
}

} // namespace teesky
