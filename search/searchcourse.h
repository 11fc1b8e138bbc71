/*
 * Declares the search screen that the rest of the program drives through SearchScreenBase. Several
 * of the overrides may be called before the first show: course lists and typed text are then
 * stored, favourites and nearby courses are ignored, and the widget getters return null.
 * typeSearch and pickRow need the screen built. The widgets are created in build and owned through
 * Qt's parent links.
 */
#pragma once

#include "app/core/screens.h"
#include "listrow.h"

#include <QPointer>

class QLabel;
class QLineEdit;

namespace teesky {

class AutoComplete;
class Loader;
class SearchFieldArt;
class TouchList;
class courseSuggester;
class Root;

// The search screen: title, search field, results (matches or nearby
// courses), favourites and the suggestion form. Built the first time it is
// shown; kept for the whole run.
class searchCourse : public SearchScreenBase
{
    Q_OBJECT
public:
    searchCourse(const CourseList &courses, Root *root);

    // Has no effect before the build or while the field holds text.
    void procesNearbyCourses(const QList<CourseEntry> &list) override;
    void procesFavList() override;
    void replaceCourses(const CourseList &courses) override;
    QWidget *courseSugg() const override;
    void typeSearch(const QString &text) override;
    QString typedText() const override;
    void restoreTyped(const QString &text) override;
    bool pickRow(int row) override;
    void takeFocus() override;

    bool isBuilt() const { return m_built; }
    // The rows Enter picks from; empty while the list shows the message that nothing matched.
    const QList<ListRow> &resultsArr() const { return m_resultsArr; }
    TouchList *resultsList() const { return m_resultsList; }
    TouchList *favoritesList() const { return m_favoritesList; }
    QLabel *favoritesText() const { return m_favoritesText; }
    QLabel *title() const { return m_title; }
    SearchFieldArt *searchField() const { return m_searchField; }
    QLineEdit *input() const;
    AutoComplete *ac() const { return m_ac; }
    int defaultSearchWidth() const { return m_defaultSearchWidth; }
    double searchScale() const { return m_searchScale; }

    static QString noMatchLabel() { return tr("Sorry, no matching courses.."); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void onMatch();
    void showRows(const QList<ListRow> &rows, const QList<ListRow> &shown);
    void pressedEnter();
    void selectItem(TouchList *list);
    void pick(const QString &id);
    void onSearchButton();
    void orderTabs();

    Root *m_root;
    // The screen's own list, from which build fills the matcher.
    CourseList m_dictionary;
    bool m_built = false;
    QString m_pendingTyped; // typed before a resize, for a screen not laid out yet
    // The field artwork's unscaled width; m_searchScale is the factor from it to pixels.
    int m_defaultSearchWidth = 0;
    double m_searchScale = 1;
    QList<ListRow> m_resultsArr;
    bool m_rowsFromMatch = false; // the results list shows the matcher's rows
    SearchFieldArt *m_searchField = nullptr;
    QLabel *m_title = nullptr;
    TouchList *m_resultsList = nullptr;
    // This, the heading and the compare button are null without favourites and are replaced at
    // each rebuild.
    TouchList *m_favoritesList = nullptr;
    QLabel *m_favoritesText = nullptr;
    AutoComplete *m_ac = nullptr;
    courseSuggester *m_courseSugg = nullptr;
    // The newest course request; answers from others are dropped.
    QPointer<Loader> m_courseRequest;
};

} // namespace teesky
