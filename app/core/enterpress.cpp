/*
 * Turns Enter and Return on a watched button into a click: press hangs a filter on the button, and
 * eventFilter consumes those key presses.
 */
#include "enterpress.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace teesky {

void EnterPress::press(QAbstractButton *button)
{
    button->installEventFilter(new EnterPress(button));
}

bool EnterPress::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button)
        return false;
    if (!key->isAutoRepeat()) // a key held down presses once
        button->click();
    // Repeats are consumed too, so they never reach the button.
    return true;
}

} // namespace teesky
