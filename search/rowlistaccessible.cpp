/*
 * Presents the rows of a TouchList's QListView to screen readers as list items that can be focused
 * and pressed. rowListFactory() makes a RowListAccessible for the view, which in turn makes a
 * RowAccessible when a row is first asked for and remembers its registration ID. A row object
 * holds its number and reads text, place and state from the view at the time of the call. A model
 * reset destroys the row objects, so a pointer to one must not be kept across it.
 */
#include "rowlistaccessible.h"

#include "touchlist.h"

#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <QHash>
#include <QListView>
#include <QPointer>

namespace teesky {

namespace {

// No QObject stands behind a row, so QAccessible knows it by the ID it gets on registration.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    RowAccessible(QListView *view, TouchList *list, int row) : m_view(view), m_list(list), m_row(row) {}

    // Checked before the model is touched, as the widgets may be gone or the model shorter than
    // when the row was made: row 5 is invalid once rowCount() is 5.
    bool isValid() const override { return m_view && m_list && m_row < m_view->model()->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QModelIndex index = m_view->model()->index(m_row, 0);
        if (t == QAccessible::Name)
            return index.data(Qt::AccessibleTextRole).toString();
        if (t == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() answers in viewport coordinates, while accessibility rectangles are in
        // screen coordinates.
        const QRect cell = m_view->visualRect(m_view->model()->index(m_row, 0));
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        const QRect cell = m_view->visualRect(m_view->model()->index(m_row, 0));
        // A row scrolled partly out still intersects the viewport and counts as visible.
        s.invisible = !m_view->isVisible() || !m_view->viewport()->rect().intersects(cell);
        s.offscreen = s.invisible;
        // Keyboard focus belongs to the view, so a row counts as focused when it is the current
        // one of a focused view.
        s.focused = m_view->hasFocus() && m_view->currentIndex().row() == m_row;
        s.active = s.focused;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes the action part has its own address, so the cast must happen
        // before the pointer becomes a void *.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // Press first: the default action of a screen reader.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QString localizedActionDescription(const QString &name) const override
    {
        // A press is explained by the row's own description; other actions keep Qt's wording.
        return name == pressAction() ? text(QAccessible::Description) : QAccessibleActionInterface::localizedActionDescription(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        // A press moves the focus and the current row as well, so the view agrees with what was
        // pressed.
        if (name == setFocusAction() || name == pressAction()) {
            m_view->setFocus(Qt::OtherFocusReason);
            m_view->setCurrentIndex(m_view->model()->index(m_row, 0));
        }
        // Kept last: if the press resets the model, drop() deletes this object and no member may
        // be used afterwards.
        if (name == pressAction())
            m_list->pressRow(m_row);
    }

private:
    // These become null when the widgets are destroyed, which isValid() then reports.
    QPointer<QListView> m_view;
    QPointer<TouchList> m_list;
    int m_row;
};

class RowListAccessible : public QAccessibleWidget
{
public:
    RowListAccessible(QListView *view, TouchList *list) : QAccessibleWidget(view, QAccessible::List), m_list(list) {}
    // QAccessible's registry owns the row objects, so they would outlive this one without drop().
    ~RowListAccessible() override { drop(); }

    int childCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A row keeps the same object until the next drop(); indexOfChild() needs this, as it
        // compares pointers.
        if (const auto it = m_rows.constFind(index); it != m_rows.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *row = new RowAccessible(view(), m_list, index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    // Finds rows that child() has already made; anything else gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(*it) == child)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The reverse of the mapping in rect(). A point that meets no row gives an invalid index
        // and so no child.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }
    // Rows are made anew when the list's rows change.
    void drop() const
    {
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
        // The IDs now name deleted objects, so they must go before child() looks one up again.
        m_rows.clear();
    }

private:
    QListView *view() const { return static_cast<QListView *>(widget()); }
    QPointer<TouchList> m_list;
    // Row number to registration ID; mutable because child() is const and fills it on demand.
    mutable QHash<int, QAccessible::Id> m_rows;
};

} // namespace

// Returning null tells Qt that this factory does not serve the object, so plain list views
// elsewhere get their usual interface.
QAccessibleInterface *rowListFactory(const QString &, QObject *object)
{
    auto *view = qobject_cast<QListView *>(object);
    auto *list = view ? qobject_cast<TouchList *>(view->parentWidget()) : nullptr;
    if (!list)
        return nullptr;
    auto *iface = new RowListAccessible(view, list);
    // The view must have its model by now, as the connection is to that very model. The interface
    // is looked up at each reset instead of captured, since it may be deleted before the view;
    // with the view as context, the connection ends when the view does.
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, [view] {
        if (auto *i = static_cast<RowListAccessible *>(QAccessible::queryAccessibleInterface(view)))
            i->drop();
    });
    return iface;
}

} // namespace teesky
