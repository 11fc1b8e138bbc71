/*
 * Gives screen readers names, states and positions for the forecast's panels, its strip of period
 * blocks and the texts of the sliding details. A factory registered with Qt looks at a widget's
 * type and picks the interface for it. The blocks have no QObject of their own, so the strip's
 * interface makes and registers an interface for a block when it is first asked for, and deletes
 * those it made when it goes itself. A block holds just the strip and an index, and looks up its
 * values at each query.
 */
#include "forecastaccessible.h"

#include "app/core/root.h"
#include "courseforecast.h"
#include "dayart.h"
#include "dayforecast.h"
#include "kineticviewport.h"
#include "spokentext.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWindow>

namespace teesky {

namespace {

// Falls back to Celsius while there is no screen or the screen has no root.
TemperatureScale scaleOf(const courseForecast *screen)
{
    return screen && screen->root() ? screen->root()->temperatureScale() : TemperatureScale::Celsius;
}

class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(dayForecast *panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    dayForecast *panel() const { return static_cast<dayForecast *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // Until the panel is built its summary is not read, and the widget's own texts stand in.
        if (!panel()->isBuilt())
            return QAccessibleWidget::text(t);
        switch (t) {
        case QAccessible::Name: return SpokenText::panelName(panel()->summary(), scaleOf(panel()->screen()));
        case QAccessible::Description: return SpokenText::panelDescription(panel()->summary(), scaleOf(panel()->screen()));
        default: return QAccessibleWidget::text(t);
        }
    }

    // This replaces the base class's list, so press is the one action on offer; doAction ignores
    // other names.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            panel()->pressDetails();
    }
};

// One block of the strip: it is part of a bitmap, not a widget.
class BlockAccessible : public QAccessibleInterface
{
public:
    BlockAccessible(KineticViewport *strip, int index) : m_strip(strip), m_index(index) {}

    courseForecast *screen() const
    {
        // The strip must be a direct child of the courseForecast: with another parent this is null
        // and the block counts as invalid.
        return m_strip ? qobject_cast<courseForecast *>(m_strip->parentWidget()) : nullptr;
    }

    // The number of blocks can shrink while an interface for a higher index is still registered.
    // With 5 blocks left, index 5 is invalid and its text is empty.
    bool isValid() const override { return m_strip && screen() && m_index < screen()->blockCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_strip ? m_strip->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_strip.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return SpokenText::blockName(screen()->blocks().at(m_index), screen()->data(), scaleOf(screen()));
        // The index counts from 0 but is spoken from 1: index 0 of 8 gives "Period 1 of 8".
        if (t == QAccessible::Description)
            return QCoreApplication::translate("teesky::SpokenText", "Period %1 of %2").arg(m_index + 1).arg(screen()->blockCount());
        return {};
    }

    QRect rect() const override
    {
        if (!m_strip)
            return {};
        // itemRect is in the strip's coordinates, while accessibility wants screen coordinates;
        // the size carries over unchanged.
        const QRect local = m_strip->itemRect(m_index);
        return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_strip)
            return s;
        s.focusable = true;
        s.selectable = true;
        // The strip holds the keyboard focus for its blocks, so a block is focused only when it is
        // current and the strip has focus. It stays selected when focus moves elsewhere.
        const bool current = m_strip->currentItem() == m_index;
        s.focused = current && m_strip->hasFocus();
        s.selected = current;
        // Both rectangles are in the strip's coordinates. A block that shows even in part leaves a
        // non-empty intersection and is not offscreen.
        const QRect shown = m_strip->itemRect(m_index) & m_strip->viewport()->geometry();
        s.offscreen = shown.isEmpty();
        s.invisible = !m_strip->isVisible();
        return s;
    }

private:
    // An interface can outlive the strip, so the pointer clears itself and the methods that use it
    // check for null.
    QPointer<KineticViewport> m_strip;
    int m_index;
};

class StripAccessible : public QAccessibleWidget
{
public:
    explicit StripAccessible(KineticViewport *strip) : QAccessibleWidget(strip, QAccessible::List) {}
    ~StripAccessible() override
    {
        // Qt's registry owns the registered blocks, and with no QObject behind them no object's
        // destruction would remove them.
        for (QAccessible::Id id : std::as_const(m_blocks))
            QAccessible::deleteAccessibleInterface(id);
    }

    KineticViewport *strip() const { return static_cast<KineticViewport *>(widget()); }

    int childCount() const override { return strip()->itemCount(); }
    QAccessibleInterface *child(int index) const override
    {
        // This also covers callers that pass on an unchecked index, such as focusChild with a
        // current item of -1.
        if (index < 0 || index >= childCount())
            return nullptr;
        // The same index gives the same interface each time, so a screen reader can keep hold of a
        // block and indexOfChild can find it by pointer.
        if (!m_blocks.contains(index)) {
            auto *block = new BlockAccessible(strip(), index);
            m_blocks.insert(index, QAccessible::registerAccessibleInterface(block));
        }
        return QAccessible::accessibleInterface(m_blocks.value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only blocks already handed out by child() are known here; any other interface gives -1.
        for (auto it = m_blocks.cbegin(); it != m_blocks.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates and is moved into the strip's, where itemRect is
        // measured. Only the block that is hit gets an interface made.
        const QPoint at = strip()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            if (strip()->itemRect(i).contains(at))
                return child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return strip()->hasFocus() ? child(strip()->currentItem()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        // A description set on the widget itself wins over the generated one.
        if (t == QAccessible::Description && strip()->accessibleDescription().isEmpty())
            return SpokenText::stripDescription(strip()->itemCount());
        return QAccessibleWidget::text(t);
    }

private:
    // Maps a block's index to its registered id. Mutable because the const child() fills it on
    // demand.
    mutable QHash<int, QAccessible::Id> m_blocks;
};

// A text of a panel's sliding details: only the page in the panel's window
// is showing; the pages slid out of it are hidden from a screen reader too.
class DetailsTextAccessible : public QAccessibleWidget
{
public:
    explicit DetailsTextAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The label's parent is the strip that slides, and the strip's parent is the window it
        // slides behind.
        const QWidget *strip = widget()->parentWidget();
        const QWidget *window = strip ? strip->parentWidget() : nullptr;
        if (window) {
            const QRect inWindow(widget()->mapTo(window, QPoint(0, 0)), widget()->size());
            // In a window 200 wide, a text starting at x = 200 is hidden and one at x = 199 is
            // not, so during a slide the texts of both pages can count as showing.
            if (!window->rect().intersects(inWindow)) {
                s.invisible = true;
                s.offscreen = true;
            }
        }
        return s;
    }
};

// Qt passes a class name as the key, but the choice rests on the object's type alone. Labels are
// taken only directly inside a DetailsStrip; null leaves other objects to Qt's remaining
// factories.
QAccessibleInterface *forecastFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object); label && qobject_cast<DetailsStrip *>(label->parentWidget()))
        return new DetailsTextAccessible(label);
    if (auto *panel = qobject_cast<dayForecast *>(object))
        return new PanelAccessible(panel);
    if (auto *strip = qobject_cast<KineticViewport *>(object))
        return new StripAccessible(strip);
    return nullptr;
}

} // namespace

void installForecastAccessibility()
{
    // A static local is initialised once, so repeated calls install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(forecastFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace teesky
