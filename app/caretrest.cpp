#include "caretrest.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

namespace teesky {

CaretRest::CaretRest(int restMs, QObject *parent)
    : QObject(parent), m_timer(new QTimer(this)), m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(restMs);
    connect(m_timer, &QTimer::timeout, this, &CaretRest::rest);
    qApp->installEventFilter(this);
    m_timer->start();
}

CaretRest::~CaretRest()
{
    if (m_resting)
        QApplication::setCursorFlashTime(m_flashTime);
}

void CaretRest::rest()
{
    if (m_resting || m_flashTime == 0)
        return;
    m_resting = true;
    // A period of 0 stops every caret's timer, with the caret left shown.
    QApplication::setCursorFlashTime(0);
}

void CaretRest::wake()
{
    // Only a shown text field has a caret; anything else rests at once, with
    // no timer left to fire.
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible() || !focus->testAttribute(Qt::WA_InputMethodEnabled)) {
        m_timer->stop();
        rest();
        return;
    }
    if (m_resting) {
        m_resting = false;
        QApplication::setCursorFlashTime(m_flashTime);
    }
    m_timer->start();
}

bool CaretRest::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::FocusIn:
        // Seen once per widget on its way down the tree: one restart is enough.
        if (watched->isWidgetType())
            wake();
        break;
    case QEvent::Hide:
        // A field under a forecast keeps the focus but is not seen.
        if (QWidget *focus = QApplication::focusWidget(); focus && !focus->isVisible())
            rest();
        break;
    case QEvent::Show:
        if (QWidget *focus = QApplication::focusWidget(); m_resting && focus == watched)
            wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace teesky
