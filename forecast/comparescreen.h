#pragma once

#include "app/core/layoutonce.h"
#include "app/core/temperatureregistry.h"
#include "comparerow.h"

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;

namespace teesky {

class CompareScreen;
class Root;

// One favourite's line in the comparison: name and town, the day's rating
// badge and its figures, drawn in code; or why there are none.
class CompareRowItem : public QWidget
{
    Q_OBJECT
public:
    // A text as drawn: what, where (in the row) and in which font.
    struct Piece
    {
        QString text;
        QRect rect;
        QFont font;
        bool pill = false; // on a small dark backing ("Offline")
    };

    CompareRowItem(CompareScreen *screen, const CompareRow &row);

    const CompareRow &row() const { return m_row; }
    void setRow(const CompareRow &row) { m_row = row; }
    // Lays the row out width pixels wide for the screen's day; the height follows.
    void layOut(int width);
    const QList<Piece> &pieces() const { return m_pieces; }
    // The rating badge, empty for a row without figures.
    QRect badge() const { return m_badge; }
    // The rating as the badge shows it, and its face.
    QString badgeText() const { return m_badgeText; }
    QFont badgeFont() const { return m_badgeFont; }
    QPushButton *retryButton() const { return m_retry; }
    CompareScreen *screen() const { return m_screen; }
    // What a tap or Enter does: the course opens.
    void press();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    CompareScreen *m_screen;
    CompareRow m_row;
    QList<Piece> m_pieces;
    QRect m_badge;
    QString m_badgeText;
    QFont m_badgeFont;
    QColor m_badgeColour;
    QPushButton *m_retry = nullptr;
};

// The favourites side by side for one day (today, tomorrow, the day after):
// a header with the way back, the day tabs and one row per favourite, the
// best rated first. Lays itself out once, when added to the tree.
class CompareScreen : public QWidget
{
    Q_OBJECT
public:
    CompareScreen(Root *root, const QList<CompareRow> &rows, QWidget *parent = nullptr);
    ~CompareScreen() override;

    // A row's new state (matched by courseId; a new course is added).
    void updateRow(const CompareRow &row);
    int day() const { return m_day; }
    void setDay(int day);
    // For a screen made again at a new window size: where the list was.
    int scrollPosition() const;
    void setScrollPosition(int position);
    // Gives the keyboard focus to the tab of the day shown.
    void takeFocus();

    const QList<CompareRow> &rows() const { return m_rows; }
    bool isBuilt() const { return m_built.done(); }
    Root *root() const { return m_root; }

    // The rows in the order shown for a day: rated first, best rating, then
    // earliest tee time (none last), then name; rows without figures for
    // the day (loading, failed, no such day) after them, by name.
    static QList<CompareRow> ordered(const QList<CompareRow> &rows, int day);
    // A row's figures for a day; null when it has none.
    static const CompareDay *dayOf(const CompareRow &row, int day);
    // The screen reader's one sentence for a row on a day.
    static QString spoken(const CompareRow &row, int day, TemperatureScale scale);
    // The row's figures as the rows show them, one text each.
    static QStringList figureTexts(const CompareDay &day, TemperatureScale scale);
    // "Today", "Tomorrow", the day after's name.
    QString dayName(int day) const;

    // The parts, for the tests and the lead's wiring.
    QAbstractButton *backButton() const { return m_back; }
    QAbstractButton *dayTab(int day) const { return day >= 0 && day < m_tabs.size() ? m_tabs[day] : nullptr; }
    QLabel *title() const { return m_title; }
    QScrollArea *list() const { return m_list; }
    // The row widgets, in the order shown.
    QList<CompareRowItem *> rowItems() const { return m_shown; }
    CompareRowItem *rowItem(const QString &courseId) const { return m_items.value(courseId); }

    // The fonts and sizes the rows use.
    QFont nameFont() const { return m_nameFont; }
    QFont textFont() const { return m_textFont; }
    int padding() const { return m_padding; }

signals:
    void openCourse(const QString &courseData);
    void retry(const QString &courseId);
    void back();
    void dayChanged(int day);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void build();
    void arrange();
    void moveFocus(CompareRowItem *from, int step);
    bool handleKey(QKeyEvent *event);
    void nameChanged();

    QPointer<Root> m_root;
    LayOutOnce m_built;
    QList<CompareRow> m_rows;
    int m_day = 0;
    int m_pendingScroll = 0;
    int m_barHeight = 0;

    QAbstractButton *m_back = nullptr;
    QLabel *m_title = nullptr;
    QList<QAbstractButton *> m_tabs;
    QScrollArea *m_list = nullptr;
    QWidget *m_content = nullptr;
    QHash<QString, CompareRowItem *> m_items;
    QList<CompareRowItem *> m_shown;
    QFont m_nameFont;
    QFont m_textFont;
    int m_padding = 8;
    int m_rowGap = 6;

    // A press on the screen, for taps on rows and swipes between days.
    QPoint m_pressAt;
    QElapsedTimer m_pressTime;
    QPointer<QWidget> m_pressedOn;
    quint64 m_pressStamp = 0;
    bool m_pressed = false;
};

} // namespace teesky
