/*
 * Runs the requests behind the search and forecast screens and falls back on copies kept on disk.
 * At start, startFromKeptList() may supply the courses; requestCourseList() then loads the list or
 * only asks whether the kept one changed, so it has to run second. For a picked course,
 * loadCourseForecast() queues the forecast and UV requests, initForecast() judges both answers
 * once the queue completes, and showKeptForecast() or else showForecastFailure() steps in when the
 * document cannot be used. m_courseObj and m_lastCourseData carry the picked course through these
 * steps.
 */
#include "courseflow.h"

#include "app/core/deeptrace.h"
#include "app/core/displaytext.h"
#include "app/core/numbers.h"
#include "forecast/daysummary.h"
#include "forecast/daylight.h"
#include "forecast/forecastreader.h"
#include "forecast/keptforecast.h"
#include "forecastanswer.h"
#include "forecastcache.h"
#include "keptcourselist.h"
#include "main.h"
#include "service/loaderkit.h"

#include <QDir>
#include <QScrollArea>

namespace teesky {

CourseFlow::CourseFlow(main &root, const QString &storageFolder)
    : QObject(&root), m_root(root),
      m_forecastCache(std::make_unique<ForecastCache>(QDir(storageFolder).filePath(QStringLiteral("forecasts")))),
      m_keptList(std::make_unique<KeptCourseList>(storageFolder)),
      m_queue(new LoaderQueue(root.network(), 10, this)), m_courseQueue(new LoaderQueue(root.network(), 10, this))
{
    connect(m_courseQueue, &LoaderQueue::complete, this, &CourseFlow::initForecast);
    // Only the file and the parser: nothing here touches this object.
    m_keptStart = std::async(std::launch::async, [kept = m_keptList.get()] {
        KeptStart start;
        auto list = kept->load();
        if (!list)
            return start;
        auto parsed = parseCourseList(list->bytes);
        if (!parsed.ok() || parsed.value.isEmpty()) {
            kept->moveAside(parsed.ok() ? QStringLiteral("no courses") : parsed.error);
            return start;
        }
        return KeptStart{std::move(parsed.value), list->etag, list->lastModified};
    });
}

CourseFlow::~CourseFlow()
{
    // valid() is false once startFromKeptList() has taken the result, and by then the worker has
    // finished with the kept list.
    if (m_keptStart.valid())
        m_keptStart.wait(); // it reads through m_keptList
}

bool CourseFlow::startFromKeptList()
{
    if (!m_keptStart.valid())
        return false; // asked once, at start
    // get() blocks until the worker is done and leaves the future invalid, which is why a second
    // call ends at the check above.
    KeptStart kept = m_keptStart.get();
    if (kept.courses.isEmpty())
        return false;
    m_courses = std::move(kept.courses);
    m_coursesParsed = true;
    // From here on requestCourseList() sends the validators below, and its answer goes to
    // revalidated() instead of building the search screen.
    m_fromKeptList = true;
    m_keptEtag = kept.etag;
    m_keptLastModified = kept.lastModified;
    qCDebug(lcApp) << "Search from the kept course list:" << m_courses.size() << "courses";
    return true;
}

void CourseFlow::requestCourseList()
{
    m_queue->empty();
    Loader *courseList = m_queue->append(QStringLiteral("courseList"), m_root.endpoints().courseList(), AnswerLimit::kText);
    if (m_fromKeptList) {
        // Either validator may be empty when the service did not send it with the kept list; that
        // header is then left out.
        if (!m_keptEtag.isEmpty())
            courseList->setRequestHeader("If-None-Match", m_keptEtag);
        if (!m_keptLastModified.isEmpty())
            courseList->setRequestHeader("If-Modified-Since", m_keptLastModified);
    }
    connect(courseList, &Loader::finished, this, [this, courseList] {
        // With a kept list in use, a failed request must not put a failure over a search that
        // already works, so revalidated() handles every outcome quietly.
        if (m_fromKeptList) {
            revalidated(courseList);
            return;
        }
        if (!courseList->succeeded()) {
            courseListFailure(serviceFailed(courseList)
                                  ? tr("The service is not answering right now: the course list could not be loaded. Try again in a "
                                       "moment.")
                                  : tr("The course list could not be loaded. Check your connection and try again."));
            return;
        }
        // The answer is not parsed here: takeCourseList() looks it up in m_queue by name, so the
        // item has to stay there until then.
        m_root.initSearchScreen();
    });
    m_queue->start();
}

void CourseFlow::courseListFailure(const QString &message)
{
    // The retry runs the whole request again, and a second failure comes back here with a new
    // retry.
    m_root.showFailure(message, [this] {
        m_root.showLoadbar();
        requestCourseList();
    });
}

bool CourseFlow::takeCourseList()
{
    Loader *courseList = m_queue->item(QStringLiteral("courseList"));
    const auto parsed = parseCourseList(courseList ? courseList->data() : QByteArray());
    if (!parsed.ok()) {
        qCDebug(lcApp) << "Course list unusable:" << parsed.error;
        courseListFailure(tr("The course list could not be read. Try again in a moment."));
        return false;
    }
    if (parsed.value.isEmpty()) {
        // An empty list is no list: nothing could ever be found in it.
        qCDebug(lcApp) << "Course list without courses";
        courseListFailure(tr("The course list is not available right now. Try again in a moment."));
        return false;
    }
    // Reached only after both checks, so an unusable answer neither marks the courses as parsed
    // nor overwrites the list kept on disk.
    m_courses = parsed.value;
    m_coursesParsed = true;
    keepCourseList(courseList);
    return true;
}

void CourseFlow::revalidated(Loader *courseList)
{
    if (!courseList->succeeded()) {
        // Offline: the kept list serves, and the kept forecasts with it.
        qCDebug(lcApp) << "Course list not revalidated, searching the kept one:" << courseList->error().message;
        return;
    }
    // A "not modified" answer carries no body, so it has to be caught before the parse, which
    // would find no courses in it. The courses and validators in use stay as they are.
    if (courseList->notModified()) {
        qCDebug(lcApp) << "Kept course list is current";
        return;
    }
    const auto parsed = parseCourseList(courseList->data());
    if (!parsed.ok() || parsed.value.isEmpty()) {
        qCDebug(lcApp) << "New course list unusable, searching the kept one:"
                       << (parsed.ok() ? QStringLiteral("no courses") : parsed.error);
        return;
    }
    // Until this point the courses in use are untouched, so each early return above leaves the
    // search working with the kept list.
    m_courses = parsed.value;
    keepCourseList(courseList);
    qCDebug(lcApp) << "Course list replaced:" << m_courses.size() << "courses";
    if (SearchScreenBase *search = m_root.searchScreen())
        search->replaceCourses(m_courses);
}

void CourseFlow::keepCourseList(const Loader *courseList)
{
    // The validators must belong to the very bytes saved with them. With those of another list,
    // the service could answer "not modified" about a list the app does not hold.
    m_keptEtag = courseList->answerHeader("ETag");
    m_keptLastModified = courseList->answerHeader("Last-Modified");
    m_keptList->save({courseList->data(), m_keptEtag, m_keptLastModified});
}

void CourseFlow::requestNearby(double latitude, double longitude)
{
    // While a loader exists, finished or not, further calls do nothing, so a new position does not
    // start a second request.
    if (m_nearbyCoursesLoader)
        return;
    m_nearbyCoursesLoader = new Loader(m_root.network(), QStringLiteral("nearbyCourses"),
                                       m_root.endpoints().nearbyCourses(ServiceEndpoints::decimalText(latitude),
                                                                        ServiceEndpoints::decimalText(longitude)),
                                       AnswerLimit::kText, this);
    connect(m_nearbyCoursesLoader, &Loader::finished, this, &CourseFlow::processNearby);
    m_nearbyCoursesLoader->start();
}

void CourseFlow::processNearby()
{
    // The answer and the search screen can come in either order, and the later one causes the
    // handover. If the answer comes first, the flag set at the end makes searchPanelReady() call
    // this again. If the screen is there but the loader is not done, nothing is noted, because the
    // loader's finished signal leads back here. A screen that is not a child of the container does
    // not count as up.
    SearchScreenBase *search = m_root.searchScreen();
    if (search && search->parentWidget() == m_root.container()) {
        if (m_nearbyCoursesLoader && m_nearbyCoursesLoader->isDone()) {
            m_waitingForSearchPanel = false;
            const auto parsed = parseNearbyCourses(m_nearbyCoursesLoader->data());
            if (parsed.ok() && parsed.value.isEmpty())
                qCDebug(lcApp) << "No courses nearby: no nearby list"; // not an empty box
            else if (parsed.ok())
                search->procesNearbyCourses(parsed.value);
            else
                qCDebug(lcApp).noquote() << QStringLiteral("Error: ") + parsed.error;
        }
        return;
    }
    m_waitingForSearchPanel = true;
}

void CourseFlow::searchPanelReady()
{
    // The flag is set only when processNearby() ran and found no screen in place, so an ordinary
    // screen start does no work here.
    if (m_waitingForSearchPanel)
        processNearby();
}

void CourseFlow::loadCourseForecast(const QString &courseData)
{
    m_courseQueue->empty();
    const auto parsed = parseCourseDetail(courseData.toUtf8());
    if (!parsed.ok()) {
        qCDebug(lcApp) << "Course answer unusable:" << parsed.error;
        m_root.showFailure(tr("This course could not be opened. Please pick it again."), [this] { m_root.hideLoadbar(); });
        return;
    }
    // Stored only once the text has parsed, so the retry in showForecastFailure() repeats a course
    // that could be read. A course that fails above leaves the previous one in both members.
    m_lastCourseData = courseData;
    m_courseObj = parsed.value;
    m_root.showCourseLoading();
    // initForecast() finds the two answers by these names, so a name changed here has to change
    // there too.
    m_courseQueue->append(QStringLiteral("loadedCourseForecast"),
                          m_root.endpoints().forecast(m_courseObj.lat, m_courseObj.lon), AnswerLimit::kDocument);
    m_courseQueue->append(QStringLiteral("loadedCourseUV"), m_root.endpoints().uvIndex(m_courseObj.lon, m_courseObj.lat),
                          AnswerLimit::kText);
    m_courseQueue->start();
}

void CourseFlow::initForecast()
{
    Loader *document = m_courseQueue->item(QStringLiteral("loadedCourseForecast"));
    Loader *uvAnswer = m_courseQueue->item(QStringLiteral("loadedCourseUV"));
    // Only the forecast document is required. Its failure ends here, before the UV answer is
    // looked at.
    if (!document || !document->succeeded()) {
        qCDebug(lcApp) << "Forecast unusable:" << (document ? document->error().message : QString());
        const bool service = serviceFailed(document);
        if (!showKeptForecast(true, service ? ForecastAge::Origin::KeptNoService : ForecastAge::Origin::KeptOffline))
            showForecastFailure(
                service ? tr("The service is not answering right now: the forecast for %1 could not be loaded. Try "
                             "again in a moment.")
                              .arg(messageName(m_courseObj.coursename))
                        : tr("The forecast for %1 could not be loaded. Check your connection and try again.")
                              .arg(messageName(m_courseObj.coursename)));
        return;
    }
    // The UV list only adds to the panels: without it the forecast shows
    // with no UV number ("N/A"), and is kept so.
    auto uv = parseUvList(uvAnswer && uvAnswer->succeeded() ? uvAnswer->data() : QByteArray());
    QByteArray uvText = uvAnswer ? uvAnswer->data() : QByteArray();
    if (!uvAnswer || !uvAnswer->succeeded() || !uv.ok()) {
        qCDebug(lcApp) << "UV list unusable, the forecast shows without it:"
                       << (uvAnswer ? uvAnswer->error().message : QString()) << uv.error;
        // The text is replaced along with the list because showKeptForecast() parses the kept UV
        // text again and refuses the copy if that fails. Keeping a broken answer would make a good
        // forecast useless offline.
        uv.value.clear();
        uvText = QByteArrayLiteral("[]");
    }
    // Only a document that gives a forecast to look at replaces a kept one.
    const Showable showable = forecastShowable(document->data());
    if (showable != Showable::Yes) {
        if (!showKeptForecast())
            showForecastFailure(showable == Showable::Unreadable
                                    ? tr("The forecast for %1 could not be read. Try again in a moment.")
                                          .arg(messageName(m_courseObj.coursename))
                                    : tr("The forecast for %1 has no weather to show yet. Try again in a moment.")
                                          .arg(messageName(m_courseObj.coursename)));
        return;
    }
    const QDateTime stale = staleSince(document);
    if (stale.isValid())
        qCDebug(lcApp) << "Forecast from the service's old copy of" << stale.toString(Qt::ISODate);
    m_root.showForecast(document->data(), uv.value, uvText,
                        stale.isValid() ? ForecastAge{ForecastAge::Origin::StaleCopy, stale} : ForecastAge{});
}

CourseFlow::Showable CourseFlow::forecastShowable(const QByteArray &document)
{
    // This parse serves only the verdict, and the reader is thrown away. Unreadable and Empty are
    // told apart so that initForecast() can choose its message; showKeptForecast() treats both as
    // no forecast.
    ForecastReader reader;
    if (!reader.processForecast(document)) {
        qCDebug(lcApp) << "Forecast document unreadable:" << reader.error();
        return Showable::Unreadable;
    }
    if (!hasAnythingToShow(reader.data())) {
        qCDebug(lcApp) << "Forecast document with nothing to show:" << reader.data().temperature.size() << "entries";
        return Showable::Empty;
    }
    return Showable::Yes;
}

bool CourseFlow::showKeptForecast(bool announce, ForecastAge::Origin why)
{
    const auto kept = m_forecastCache->load(m_courseObj.id);
    if (!kept)
        return false;
    const auto uv = parseUvList(kept->uv);
    // Checked before the past is cut off, so a damaged copy returns without setting m_keptTooOld,
    // and the user is not told that it was too old.
    if (!uv.ok() || forecastShowable(kept->document) != Showable::Yes)
        return false;
    // Only what is still to come: the days from today, the strip from the
    // current hour. A kept forecast wholly in the past is none.
    const QByteArray now = forecastFromNow(kept->document, courseClockNow(courseClock(m_courseObj.timezone, textToNumber(m_courseObj.lon)).zone));
    // The cut document is judged again, because one that had weather to show as a whole may have
    // none left from the current hour on.
    if (now.isEmpty() || forecastShowable(now) != Showable::Yes) {
        qCDebug(lcApp) << "The forecast kept at" << kept->savedAt.toString(Qt::ISODate) << "has no day left";
        // Left for showForecastFailure(), which then says that the kept forecast is too old
        // instead of giving its caller's message.
        m_keptTooOld = true;
        return false;
    }
    // The UV list's entries are the document's days from its first: those
    // that passed go with them.
    QList<UvEntry> uvFromNow = uv.value;
    {
        ForecastReader before, after;
        // Both documents need a first date to count the days between them; otherwise the UV list
        // stays whole.
        if (before.processForecast(kept->document) && after.processForecast(now) && !before.data().dates.isEmpty()
            && !after.data().dates.isEmpty()) {
            // Counts calendar days, not hours. A document that began on 3 June and now begins on 5
            // June gives passed = 2, so the first two UV entries go and the third lines up with
            // the new first day. The bounds keep the offset between 0 and the list's size: with 4
            // entries and 6 days passed it is 4, which leaves an empty list.
            const qint64 passed = before.data().dates.first().date().daysTo(after.data().dates.first().date());
            uvFromNow = uvFromNow.mid(std::min<qsizetype>(uvFromNow.size(), std::max<qint64>(0, passed)));
        }
    }
    qCDebug(lcApp) << "Showing the forecast kept at" << kept->savedAt.toString(Qt::ISODate);
    m_root.showForecast(now, uvFromNow, kept->uv, ForecastAge{why, kept->savedAt}, announce);
    return true;
}

void CourseFlow::showForecastFailure(const QString &message)
{
    m_root.viewport()->show();
    // Read and cleared in one step, so a later failure, perhaps for another course, does not
    // repeat this message unless its own kept copy is too old.
    if (std::exchange(m_keptTooOld, false)) {
        m_root.showFailure(tr("The forecast kept for %1 is too old to show, and no new one could be loaded. Try again "
                              "in a moment.")
                               .arg(messageName(m_courseObj.coursename)),
                           [this, data = m_lastCourseData] { m_root.loadCourseForecast(data); });
        return;
    }
    // The retry holds its own copy of the course data, so it loads the course this message names
    // even if m_lastCourseData has changed since.
    m_root.showFailure(message, [this, data = m_lastCourseData] { m_root.loadCourseForecast(data); });
}

void CourseFlow::keepForecast(const QString &courseId, const QByteArray &document, const QByteArray &uvText,
                              const QString &courseData, const QDateTime &from)
{
    // The detail answer is stored beside the forecast so that keptCourseDetail() can return it as
    // the text loadCourseForecast() takes, and the course opens again without asking the service
    // for its details.
    m_forecastCache->save(courseId, document, uvText, from, courseData.toUtf8());
}

QString CourseFlow::keptCourseDetail(const QString &courseId) const
{
    const auto kept = m_forecastCache->load(courseId);
    // The forecast's age is not looked at here: showKeptForecast() decides whether any of it can
    // still be shown.
    return kept ? QString::fromUtf8(kept->course) : QString();
}

} // namespace teesky
