/*
 * Watches key and focus events across the application and drops keys whose target the user cannot
 * see. Events of other windows are left alone. Focus events are let through and corrected
 * afterwards, while a key event is either passed on or accepted and swallowed. What counts as
 * covered depends on coveringPage(), which is asked afresh for each event, so no state has to be
 * kept in step with the page.
 */
#include "keyguard.h"

#include "app/core/deeptrace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace teesky {

namespace {

bool passes(int key)
{
    return key == Qt::Key_Back || key == Qt::Key_Escape || key == Qt::Key_Menu;
}

bool isKeyEvent(QEvent::Type type)
{
    // ShortcutOverride comes ahead of the key press, so it is filtered by the same rules as the
    // press.
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

} // namespace

KeyGuard::KeyGuard(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

QWidget *KeyGuard::coveringPage() const
{
    if (!m_window)
        return nullptr;
    QWidget *page = m_window->findChild<QWidget *>(QStringLiteral("adInterstitial"), Qt::FindDirectChildrenOnly);
    return page && page->isVisible() ? page : nullptr;
}

QWidget *KeyGuard::firstControlOf(QWidget *page)
{
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    // The page itself stands in when it has no usable control, so callers get a valid widget for
    // any page they pass.
    return page;
}

bool KeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!m_window || !watched->isWidgetType() || (!isKeyEvent(type) && type != QEvent::FocusIn))
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window->window())
        return false;
    QWidget *page = coveringPage();
    if (type == QEvent::FocusIn) {
        // Nothing under the page takes the focus while it shows.
        if (page && widget != page && !page->isAncestorOf(widget)) {
            QWidget *control = firstControlOf(page);
            // Focus is still changing while this event is delivered, so the move waits for the
            // event loop. With the control as context, the call is dropped if the control is
            // deleted first.
            QMetaObject::invokeMethod(control, [control] { control->setFocus(Qt::OtherFocusReason); },
                                      Qt::QueuedConnection);
        }
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (passes(key->key()))
        return false;
    if (page) {
        const bool inside = widget == page || page->isAncestorOf(widget);
        // One control in the page: Tab has nowhere else to go.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (inside && !tab)
            return false;
        // Focus moves on the press alone; the matching release and ShortcutOverride are just
        // swallowed.
        if (!inside && type == QEvent::KeyPress)
            firstControlOf(page)->setFocus(Qt::OtherFocusReason);
        event->accept();
        return true;
    }
    // The window is exempt because it is where the focus is sent from a hidden control.
    if (widget != m_window && !widget->isVisible()) {
        if (type == QEvent::KeyPress) {
            qCDebug(lcApp) << "Key for the hidden" << widget->objectName() << "dropped";
            m_window->setFocus(Qt::OtherFocusReason);
        }
        event->accept();
        return true;
    }
    return false;
}

} // namespace teesky
