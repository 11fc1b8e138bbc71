#pragma once

#include "listrow.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

#include <optional>

class QListView;

namespace teesky {

class RowModel;

// The touch list of the search screen: rows on a white 50 % backing that
// scroll with a flick. A tap (press and release under 12 px apart and 500 ms) selects the
// row under it and reports only a change; a drag scrolls.
class TouchList : public QWidget
{
    Q_OBJECT
public:
    TouchList(int rowHeight, QWidget *parent = nullptr);

    void setRows(const QList<ListRow> &rows); // clears the selection without a report
    const QList<ListRow> &rows() const;
    std::optional<ListRow> selectedRow() const;
    int rowHeight() const { return m_rowHeight; }
    QListView *view() const { return m_view; }
    // The list's name and description for a screen reader; each row is named
    // by its label and described by rowDescription, or emptyDescription for
    // a row that picks nothing.
    void setAccessibleTexts(const QString &name, const QString &description, const QString &rowDescription,
                            const QString &emptyDescription = QString());

    // Elides a label with "..." to fit width pixels in font.
    static QString elide(const QString &label, const QFont &font, int width);
    // A row's text as drawn in a row rowWidth pixels wide, and its face:
    // course rows are elided; a row that picks nothing (a message such as
    // "no match") first takes a smaller face, down to 3/4 of the rows' size.
    static QString shownLabel(const ListRow &row, int rowHeight, int rowWidth, QFont *font = nullptr);

    // The height that shows rows rows of rowHeight whole, with the list's
    // margins and the gaps between rows.
    static int heightForRows(int rows, int rowHeight);

    // Picks a row as a tap does (the screen reader's "Press").
    void pressRow(int row) { selectRow(row); }

    static constexpr int kMargin = 2;
    static constexpr int kGap = 2;
    static constexpr int kTapDistance = 12;
    static constexpr int kTapMs = 500;

signals:
    void selectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void selectRow(int row);
    void showCurrent();

    int m_rowHeight;
    QListView *m_view;
    RowModel *m_model;
    QPoint m_pressAt;
    QElapsedTimer m_pressTime;
    bool m_pressed = false;
};

} // namespace teesky
