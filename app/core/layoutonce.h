#pragma once

#include <QEvent>
#include <QWidget>

namespace teesky {

// A widget that lays itself out once, when it is first added to the tree:
// its event() asks first() and builds when it answers true.
class LayOutOnce
{
public:
    // True for the first parent change that leaves the widget with a parent,
    // and never again.
    bool first(const QWidget *widget, const QEvent *event)
    {
        if (m_done || event->type() != QEvent::ParentChange || !widget->parentWidget())
            return false;
        m_done = true;
        return true;
    }
    bool done() const { return m_done; }

private:
    bool m_done = false;
};

} // namespace teesky
