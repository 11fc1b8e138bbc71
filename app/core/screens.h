#pragma once

#include "service/courserecords.h"

#include <QDateTime>
#include <QWidget>

namespace teesky {

// What the controller drives on the search screen.
class SearchScreenBase : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void procesNearbyCourses(const QList<CourseEntry> &list) = 0;
    virtual void procesFavList() = 0;
    // A newer course list in place of the one the screen was made with: the
    // typed text stays, and results shown for it are matched again.
    virtual void replaceCourses(const CourseList &courses) = 0;
    // The suggestion form, whose visibility the back key reads and clears.
    virtual QWidget *courseSugg() const = 0;

    // For the scripted screenshot mode: type a text, pick a row (1-based).
    virtual void typeSearch(const QString &) {}
    virtual bool pickRow(int) { return false; }
    // The text in the search field, and putting it back (with its results)
    // into a screen made again for a new window size; no focus moves.
    virtual QString typedText() const { return {}; }
    virtual void restoreTyped(const QString &) {}
    // Gives the keyboard focus to the screen's first control.
    virtual void takeFocus() {}
};

// Where a forecast that is not fresh from the service comes from, and from
// when.
struct ForecastAge
{
    enum class Origin {
        Fresh,         // just answered
        KeptOffline,   // the app's kept copy: no connection
        KeptNoService, // the app's kept copy: the service answered with an error
        StaleCopy,     // the service's own old copy (Warning: 110, Age)
    };
    Origin origin = Origin::Fresh;
    QDateTime since;
    bool fresh() const { return origin == Origin::Fresh; }
    bool kept() const { return origin == Origin::KeptOffline || origin == Origin::KeptNoService; }
};

// What the controller drives on a forecast screen.
class ForecastScreenBase : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Renders the strip again and signals allDone at its end.
    virtual void splitBitmap() = 0;
    // The forecast shown is not fresh: said under the header, with "Try
    // again" for a kept one.
    virtual void setAge(const ForecastAge &) {}
    // Gives the keyboard focus to the screen's first control.
    virtual void takeFocus() {}

signals:
    void allDone();
    // The document could not be shown; the text says why, for the user.
    void failed(const QString &message);
    // The golfer asks for the forecast again (from a kept one's note).
    void retryRequested();
};

} // namespace teesky
