/*
 * Shows rows of text that can be tapped, flicked or reached with the keys. A QListView does the
 * scrolling, RowModel holds the rows and the marked one, and RowDelegate paints them with the font
 * and text from shownLabel. Taps and keys are caught in eventFilter and meet in selectRow, which
 * marks the row and emits selectionChanged; the owner then asks selectedRow. Setting new rows
 * clears the mark.
 */
#include "touchlist.h"

#include "app/core/displaytext.h"
#include "app/core/focusring.h"
#include "rowlistaccessible.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QStyledItemDelegate>

namespace teesky {

namespace {
constexpr int kMargin = TouchList::kMargin;
constexpr int kGap = TouchList::kGap;
const QColor kBacking(255, 255, 255, 128);
// Dark enough under white text for 4.5:1 over the brightest background.
const QColor kRow(0x33, 0x33, 0x33, 190);
const QColor kSelected(0x00, 0x66, 0x00, 210);
// Used both for the clip in paint and for the width in shownLabel; the two must agree or shortened
// labels would be cut.
constexpr int kTextInset = 3;
} // namespace

// Keeps the marked row itself, since the view's own selection is turned off.
class RowModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    QList<ListRow> rows;
    int selected = -1;
    QString rowDescription;
    QString emptyDescription;

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        if (role == Qt::DisplayRole)
            return rows[index.row()].label;
        if (role == Qt::AccessibleTextRole)
            return DisplayText::spoken(rows[index.row()].label);
        // A row with empty data stands for nothing that can be opened, so it gets the other
        // description.
        if (role == Qt::AccessibleDescriptionRole)
            return rows[index.row()].data.isEmpty() ? emptyDescription : rowDescription;
        if (role == Qt::UserRole)
            return rows[index.row()].data;
        return {};
    }
    // The mark goes back to -1 together with the rows, so it cannot point into the old list and
    // the same row number can be picked again.
    void reset(const QList<ListRow> &next)
    {
        beginResetModel();
        rows = next;
        selected = -1;
        endResetModel();
    }
};

namespace {

class RowDelegate : public QStyledItemDelegate
{
public:
    RowDelegate(const RowModel *model, int rowHeight, QObject *parent)
        : QStyledItemDelegate(parent), m_model(model), m_rowHeight(rowHeight)
    {
    }

    // The gap belongs to the cell, which is why indexAt finds a row for a tap in the gap below it.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), m_rowHeight + kGap);
    }

    // Fills only the row's height and leaves the gap to show the backing.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect row(option.rect.left(), option.rect.top(), option.rect.width(), m_rowHeight);
        p->fillRect(row, index.row() == m_model->selected ? kSelected : kRow);
        QFont font;
        const QString text = index.row() < m_model->rows.size()
            ? TouchList::shownLabel(m_model->rows[index.row()], m_rowHeight, row.width(), &font)
            : QString();
        p->setFont(font);
        p->setPen(Qt::white);
        // In a row 48 high the font is 24 unless a message was shrunk, so the baseline is 24 + 8 =
        // 32 below the row's top.
        const int size = font.pixelSize();
        // Half the row's height, the baseline 0.35 of the size below its middle.
        const int baseline = row.top() + m_rowHeight / 2 + int(0.35 * size);
        // Saved and restored so that the clip does not carry over to the next row.
        p->save();
        p->setClipRect(row.adjusted(kTextInset, 0, -kTextInset, 0));
        p->drawText(QPoint(row.left() + kTextInset, baseline), text);
        p->restore();
    }

private:
    const RowModel *m_model;
    int m_rowHeight;
};

} // namespace

TouchList::TouchList(int rowHeight, QWidget *parent)
    : QWidget(parent), m_rowHeight(std::max(8, rowHeight)), m_view(new QListView(this)), m_model(new RowModel(this))
{
    // A static, so the accessibility factory is installed once however many lists are made.
    static const bool factory = [] {
        QAccessible::installFactory(rowListFactory);
        return true;
    }();
    Q_UNUSED(factory);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new RowDelegate(m_model, m_rowHeight, m_view));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Holds because sizeHint gives each row the same height; rows of different heights would need
    // this off.
    m_view->setUniformItemSizes(true);
    // Reached with Tab, not by a tap: up and down move among the rows, Enter
    // picks one as a tap does.
    m_view->setFocusPolicy(Qt::TabFocus);
    // Keys arrive at the view and mouse events at its viewport, so the filter is installed on
    // both.
    m_view->installEventFilter(this);
    // Scrolling moves the current row on screen without changing it, so the focus ring has to be
    // placed again.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &TouchList::showCurrent);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &TouchList::showCurrent);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_view->viewport()->setAutoFillBackground(false);
    m_view->viewport()->installEventFilter(this);
    QScroller::grabGesture(m_view->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties props = QScroller::scroller(m_view->viewport())->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::DragStartDistance, 0.004);
    // Presses reach the list at once, so a quick tap is never half seen.
    props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    QScroller::scroller(m_view->viewport())->setScrollerProperties(props);
}

// Does not emit selectionChanged. The ring is updated by hand because a model reset clears the
// current row without a signal.
void TouchList::setRows(const QList<ListRow> &rows)
{
    m_model->reset(rows);
    m_view->scrollToTop();
    showCurrent();
}

void TouchList::setAccessibleTexts(const QString &name, const QString &description, const QString &rowDescription,
                                   const QString &emptyDescription)
{
    m_view->setAccessibleName(name);
    m_view->setAccessibleDescription(description);
    m_model->rowDescription = rowDescription;
    m_model->emptyDescription = emptyDescription;
}

// Rows outside the list are ignored, including the -1 of an invalid index. So is the row already
// marked: tapping it again emits nothing until setRows clears the mark.
void TouchList::selectRow(int row)
{
    if (row < 0 || row >= m_model->rows.size() || row == m_model->selected)
        return;
    m_model->selected = row;
    m_view->viewport()->update();
    // Comes last, as the owner may replace the rows while handling it.
    emit selectionChanged();
}

void TouchList::showCurrent()
{
    // The ring marks the row the keys are on, or the whole list before one.
    const QModelIndex current = m_view->currentIndex();
    QRect row;
    // visualRect is in the viewport's coordinates and includes the gap, so it is mapped to the
    // view and cut to the row's height. Without a current row the rectangle stays null.
    if (current.isValid()) {
        const QRect cell = m_view->visualRect(current);
        row = QRect(m_view->viewport()->mapTo(m_view, cell.topLeft()), QSize(cell.width(), m_rowHeight));
    }
    FocusRing::setItem(m_view, row, row.isNull() ? 0 : 4);
}

const QList<ListRow> &TouchList::rows() const
{
    return m_model->rows;
}

std::optional<ListRow> TouchList::selectedRow() const
{
    if (m_model->selected < 0 || m_model->selected >= m_model->rows.size())
        return std::nullopt;
    return m_model->rows[m_model->selected];
}

// Gaps lie only between rows: three rows need three heights, two gaps and both margins. No rows
// give 0, without margins.
int TouchList::heightForRows(int rows, int rowHeight)
{
    return rows <= 0 ? 0 : rows * rowHeight + (rows - 1) * kGap + 2 * kMargin;
}

// The font is half the row's height, at least 8 pixels. A row with empty data is a message, so its
// font may shrink to three quarters before the text is cut: in a row 40 high, from 20 down to 15.
// Rows with data keep the size and are only shortened. The font is handed back if the caller gave
// a place for it.
QString TouchList::shownLabel(const ListRow &row, int rowHeight, int rowWidth, QFont *font)
{
    QFont f;
    f.setFamilies({QStringLiteral("Roboto Light"), QStringLiteral("Helvetica light"), QStringLiteral("sans-serif")});
    f.setPixelSize(std::max(8, rowHeight / 2));
    const int available = rowWidth - 2 * kTextInset;
    if (row.data.isEmpty()) {
        const int smallest = std::max(8, f.pixelSize() * 3 / 4);
        while (f.pixelSize() > smallest && QFontMetrics(f).horizontalAdvance(row.label) > available)
            f.setPixelSize(f.pixelSize() - 1);
    }
    if (font)
        *font = f;
    return elide(row.label, f, available);
}

QString TouchList::elide(const QString &label, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(label) <= width)
        return label;
    // The longest start that fits with the dots, found by halving: a few
    // measurements whatever the length.
    const QString dots = QStringLiteral("...");
    // A start of fits characters is taken to fit, one of tooLong not to, and the loop ends when
    // they are neighbours. If 6 of 10 fit, it tries 5, 7 and 6 and stops at 6 and 7. If nothing
    // fits, only the dots remain.
    qsizetype fits = 0;
    qsizetype tooLong = label.size();
    while (tooLong - fits > 1) {
        const qsizetype mid = fits + (tooLong - fits) / 2;
        if (metrics.horizontalAdvance(QStringView(label).left(mid).toString() + dots) <= width)
            fits = mid;
        else
            tooLong = mid;
    }
    // A cut between the two halves of a surrogate pair would leave half a character, so the first
    // half goes too.
    if (fits > 0 && label.at(fits - 1).isHighSurrogate())
        --fits;
    // Close the isolates the cut leaves open, so the dots stand outside them.
    QString kept = label.left(fits);
    // Counts the isolates opened and not closed in the part kept; a closing mark without an
    // opening one is not counted.
    qsizetype open = 0;
    for (const QChar c : std::as_const(kept)) {
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068)
            ++open;
        else if (c.unicode() == 0x2069 && open > 0)
            --open;
    }
    return kept + QString(open, QChar(0x2069)) + dots;
}

bool TouchList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // With no current row this passes -1, which selectRow ignores; the key is still
            // consumed.
            selectRow(m_view->currentIndex().row());
            return true;
        }
        // Other keys go on to the view, which moves the current row with the arrows.
        return false;
    }
    if (watched != m_view->viewport())
        return QWidget::eventFilter(watched, event);
    // The press is only noted and then passed on, so view and scroller still get it.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressAt = mouse->position().toPoint();
        m_pressTime.start();
        m_pressed = true;
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
        m_pressed = false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        // Straight-line distance, in whole pixels squared to stay exact.
        const QPoint moved = at - m_pressAt;
        // A move of 3 across and 4 down gives 25, to be compared with the square of the tap
        // distance.
        const qint64 squared = qint64(moved.x()) * moved.x() + qint64(moved.y()) * moved.y();
        const bool tap = squared < qint64(kTapDistance) * kTapDistance && m_pressTime.elapsed() < kTapMs;
        if (tap) {
            // The row is looked up where the finger was lifted, not where it came down.
            const QModelIndex index = m_view->indexAt(at);
            // A tap in the gap under a row belongs to that row.
            if (index.isValid())
                selectRow(index.row());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TouchList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBacking);
}

// Leaves the margin free on all four sides, where the backing from paintEvent shows.
void TouchList::resizeEvent(QResizeEvent *)
{
    m_view->setGeometry(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

} // namespace teesky
