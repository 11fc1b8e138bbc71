#pragma once

#include "app/core/screens.h"
#include "service/courserecords.h"

#include <QObject>
#include <QPointer>

#include <future>
#include <memory>

namespace teesky {

class ForecastCache;
class KeptCourseList;
class Loader;
class LoaderQueue;
class main;

// The requests behind the screens and what their answers lead to: the
// course list at start, the nearby list handed to the search screen once it
// is up, a course's forecast and UV list, and the kept forecast shown when
// the network fails or the new document has nothing to show.
class CourseFlow : public QObject
{
    Q_OBJECT
public:
    CourseFlow(main &root, const QString &storageFolder);
    ~CourseFlow() override;

    // The kept course list, parsed: true when it gives courses, and the
    // search screen can be built from it at once. A kept list that does not
    // parse is moved aside. It is read and parsed on a worker thread from
    // construction on, while the window comes up; this waits for it.
    bool startFromKeptList();
    // The course list request; with a kept list it only asks whether the
    // list changed (If-None-Match, If-Modified-Since).
    void requestCourseList();
    // The course list answer parsed, once; false, with the failure shown, when
    // it gives no courses.
    bool takeCourseList();
    bool coursesParsed() const { return m_coursesParsed; }
    const CourseList &courses() const { return m_courses; }

    void requestNearby(double latitude, double longitude);
    void processNearby();
    // The search screen is up: a nearby list that waited for it is handed over.
    void searchPanelReady();

    void loadCourseForecast(const QString &courseData);
    const CourseDetail &courseObj() const { return m_courseObj; }
    // announce: send the page view and the course event (not again when a
    // kept forecast stands in for a screen that failed).
    // why: the kept forecast's origin, KeptOffline or KeptNoService.
    bool showKeptForecast(bool announce = true, ForecastAge::Origin why = ForecastAge::Origin::KeptOffline);
    void showForecastFailure(const QString &message);
    // A forecast that could be shown is kept for a later offline view.
    void keepForecast(const QString &courseId, const QByteArray &document, const QByteArray &uvText,
                      const QString &courseData, const QDateTime &from);
    // The detail answer of a course whose forecast is kept; empty otherwise.
    QString keptCourseDetail(const QString &courseId) const;
    const QString &lastCourseData() const { return m_lastCourseData; }
    KeptCourseList &keptCourseList() { return *m_keptList; }

private:
    void initForecast();
    void courseListFailure(const QString &message);
    // The answer to the request that asked whether the kept list changed.
    void revalidated(Loader *courseList);
    void keepCourseList(const Loader *courseList);
    // Whether a forecast document gives the forecast screen anything to show.
    enum class Showable { Yes, Unreadable, Empty };
    static Showable forecastShowable(const QByteArray &document);

    main &m_root;
    std::unique_ptr<ForecastCache> m_forecastCache;
    std::unique_ptr<KeptCourseList> m_keptList;
    QByteArray m_keptEtag; // the validators of the list in use
    QByteArray m_keptLastModified;
    bool m_fromKeptList = false;
    struct KeptStart
    {
        CourseList courses; // empty: no kept list that reads
        QByteArray etag;
        QByteArray lastModified;
    };
    std::future<KeptStart> m_keptStart;
    LoaderQueue *m_queue;
    LoaderQueue *m_courseQueue;
    QPointer<Loader> m_nearbyCoursesLoader;
    bool m_waitingForSearchPanel = false;

    CourseList m_courses;
    bool m_coursesParsed = false;
    CourseDetail m_courseObj;
    QString m_lastCourseData;
    bool m_keptTooOld = false; // the last kept forecast looked for had no day left
};

} // namespace teesky
