/*
 * Loads the forecasts of several courses side by side and reports each row as it settles. start
 * and retry set a row to Loading and queue its document, then its UV list. answered waits for both
 * and turns them into days, falls back on the copy in the cache, or marks the row Failed. Each
 * outcome goes through settle, and allSettled follows once no row is Loading. A receiver may start
 * a new comparison from inside a signal, so rows are found by course id and looked up again after
 * an emit.
 */
#include "compareflow.h"

#include "app/core/deeptrace.h"
#include "app/core/numbers.h"
#include "forecast/compareday.h"
#include "forecast/daylight.h"
#include "forecast/daysummary.h"
#include "forecast/forecastreader.h"
#include "forecast/keptforecast.h"
#include "forecastanswer.h"
#include "forecastcache.h"
#include "service/courserecords.h"
#include "service/loaderkit.h"

#include <QCoreApplication>
#include <QDir>

namespace teesky {

namespace {

// The forecast screen's own words, and its translations with them.
QString flowText(const char *text)
{
    // Looked up under another class's context: a text without an entry there is shown as written
    // here.
    return QCoreApplication::translate("teesky::CourseFlow", text);
}

// Keeps a document that cannot be read apart from one that reads well but has nothing to show, as
// the two lead to different messages.
enum class Showable { Yes, Unreadable, Empty };

Showable showable(const QByteArray &document)
{
    ForecastReader reader;
    if (!reader.processForecast(document))
        return Showable::Unreadable;
    return hasAnythingToShow(reader.data()) ? Showable::Yes : Showable::Empty;
}

} // namespace

CompareFlow::CompareFlow(QNetworkAccessManager *network, const ServiceEndpoints &endpoints,
                         const QString &storageFolder, QObject *parent, int maxConnections)
    : QObject(parent), m_network(network), m_endpoints(endpoints),
      m_cache(std::make_unique<ForecastCache>(QDir(storageFolder).filePath(QStringLiteral("forecasts")))),
      m_queue(new LoaderQueue(network, maxConnections, this))
{
}

// Defaulted here, where ForecastCache is a complete type, which unique_ptr needs to delete it.
CompareFlow::~CompareFlow() = default;

int CompareFlow::maxConnections() const
{
    return m_queue->maxConnections();
}

void CompareFlow::start(const QList<CompareRow> &rows)
{
    m_queue->empty();
    m_pending.clear();
    m_rows.clear();
    m_settled = false;
    for (CompareRow row : rows) {
        // Searches the rows taken so far. Ids have to be unique, since pending requests and rowOf
        // go by them.
        if (rowOf(row.courseId)) {
            qCDebug(lcApp) << "Compare: course" << row.courseId << "listed twice, compared once";
            continue;
        }
        row.state = CompareRow::State::Loading;
        row.failure.clear();
        row.kept = false;
        row.days.clear();
        m_rows.append(row);
    }
    m_queue->start();
    // A receiver of rowChanged may start again: the rows asked then are the new ones.
    const quint64 round = ++m_round;
    // The service answers a point's UV list from the fetch of its document:
    // asked beside it, the UV list only holds one of Qt's six connections to
    // the host while waiting on that fetch. So six documents go first, then
    // their UV lists (answered at once), then the next six documents.
    QList<QString> batch;
    for (qsizetype i = 0; i < m_rows.size() && round == m_round; ++i) {
        if (requestDocument(m_rows[i]))
            batch.append(m_rows[i].courseId);
        // A failed row has emitted by now. If its receiver started again, m_rows is the new list
        // and this batch belongs to the old one, so it is dropped.
        if (round != m_round)
            break;
        // The last row sends a short batch as well, even if that row itself failed. With six to a
        // batch, eight usable rows go as six documents, their UV lists, two documents, their UV
        // lists.
        if (batch.size() == kBatch || i == m_rows.size() - 1) {
            for (const QString &id : std::as_const(batch))
                requestUv(id);
            batch.clear();
        }
    }
    // An empty list settles here, having no row to do it. If the last row's failure has already
    // sent allSettled, m_settled stops a second one.
    if (round == m_round)
        checkSettled();
}

void CompareFlow::retry(const QString &courseId)
{
    CompareRow *row = rowOf(courseId);
    // A row still loading keeps the requests it has; a second pair would take over its pending
    // entry.
    if (!row || row->state == CompareRow::State::Loading)
        return;
    row->state = CompareRow::State::Loading;
    row->failure.clear();
    row->kept = false;
    row->days.clear();
    m_settled = false;
    emit rowChanged(*row);
    // Looked up again: a receiver may have started another comparison.
    row = rowOf(courseId);
    // A receiver that started a comparison with this same course leaves it Loading with requests
    // under way. m_pending shows that, and asking again would double them.
    if (!row || row->state != CompareRow::State::Loading || m_pending.contains(courseId))
        return;
    if (!m_queue->isStarted())
        m_queue->start();
    if (requestDocument(*row))
        requestUv(courseId);
}

// Returns false when the course data does not parse, with the row already settled as Failed.
// Settling emits, so the row may be gone by then and callers must not touch it after a false.
bool CompareFlow::requestDocument(CompareRow &row)
{
    const auto course = parseCourseDetail(row.courseData.toUtf8());
    if (!course.ok()) {
        qCDebug(lcApp) << "Compare: course answer of" << row.courseId << "unusable:" << course.error;
        row.state = CompareRow::State::Failed;
        row.failure = flowText("This course could not be opened. Please pick it again.");
        settle(row);
        return false;
    }
    // The entry is half filled until requestUv runs; answered returns while uv is still null.
    Pending &p = m_pending[row.courseId];
    p.document = m_queue->append(QStringLiteral("loadedCourseForecast"),
                                 m_endpoints.forecast(course.value.lat, course.value.lon), AnswerLimit::kDocument);
    // The id is captured instead of the row, because m_rows can be rebuilt before the answer
    // comes.
    const QString id = row.courseId;
    connect(p.document, &Loader::finished, this, [this, id] { answered(id); });
    return true;
}

void CompareFlow::requestUv(const QString &courseId)
{
    const CompareRow *row = rowOf(courseId);
    const auto found = m_pending.find(courseId);
    if (!row || found == m_pending.end())
        return;
    // Taken without asking ok(): the pending entry exists only if requestDocument could parse this
    // same text.
    const CourseDetail course = parseCourseDetail(row->courseData.toUtf8()).value;
    // Longitude goes first here, while the forecast address takes latitude first.
    found->uv = m_queue->append(QStringLiteral("loadedCourseUV"), m_endpoints.uvIndex(course.lon, course.lat),
                                AnswerLimit::kText);
    connect(found->uv, &Loader::finished, this, [this, courseId] { answered(courseId); });
}

void CompareFlow::answered(const QString &courseId)
{
    // Both requests report here, in either order. The first call finds the other request not done
    // and returns; the second goes on with the pair.
    const auto found = m_pending.constFind(courseId);
    CompareRow *row = rowOf(courseId);
    if (found == m_pending.cend() || !row || !found->document || !found->uv || !found->document->isDone()
        || !found->uv->isDone())
        return;
    const Loader *document = found->document;
    const Loader *uvAnswer = found->uv;
    // Has to go before settle emits: a receiver that calls retry for this course would be turned
    // away while the entry is there. found cannot be used after this, so both loaders are taken
    // out first.
    m_pending.erase(found);
    const CourseDetail course = parseCourseDetail(row->courseData.toUtf8()).value;
    const QString name = messageName(course.coursename);
    bool tooOld = false;
    // Tries the kept copy first. The message serves only if that fails, and gives way to the "too
    // old" text when a copy was there but had no day left. Settling the row is left to the caller.
    const auto fail = [&](const QString &message) {
        if (fromKept(*row, course, &tooOld))
            return;
        row->state = CompareRow::State::Failed;
        row->failure = tooOld ? flowText("The forecast kept for %1 is too old to show, and no new one could be "
                                         "loaded. Try again in a moment.")
                                    .arg(name)
                              : message;
    };

    if (!document->succeeded()) {
        qCDebug(lcApp) << "Compare: forecast of" << courseId << "unusable:" << document->error().message;
        fail(serviceFailed(document) ? flowText("The service is not answering right now: the forecast for %1 could "
                                                "not be loaded. Try again in a moment.")
                                           .arg(name)
                                     : flowText("The forecast for %1 could not be loaded. Check your connection "
                                                "and try again.")
                                           .arg(name));
        settle(*row);
        return;
    }
    // The UV list only adds to the panels: without it the forecast is kept
    // with an empty one, as the forecast screen keeps it.
    auto uv = parseUvList(uvAnswer->succeeded() ? uvAnswer->data() : QByteArray());
    QByteArray uvText = uvAnswer->data();
    // An unreadable list counts as a missing one. The value and the text are reset together, so
    // the cache holds the same empty list the days are made from.
    if (!uvAnswer->succeeded() || !uv.ok()) {
        uv.value.clear();
        uvText = QByteArrayLiteral("[]");
    }
    // Read once when it gives days; a second time only to say why it gives none.
    const QList<CompareDay> days = compareDays(document->data(), uv.value, course, ForecastReader::deviceClock());
    if (days.isEmpty()) {
        const Showable shown = showable(document->data());
        qCDebug(lcApp) << "Compare: forecast of" << courseId
                       << (shown == Showable::Unreadable ? "unreadable" : "without days to compare");
        fail(shown == Showable::Unreadable
                 ? flowText("The forecast for %1 could not be read. Try again in a moment.").arg(name)
                 : flowText("The forecast for %1 has no weather to show yet. Try again in a moment.").arg(name));
        settle(*row);
        return;
    }
    // A valid time here means the service sent an old copy. The cache is given that time instead
    // of the present one, so the copy is not kept as a fresh one.
    const QDateTime stale = staleSince(document);
    // Saved only after the document has given days, so one without them does not replace the copy
    // that fromKept may need.
    m_cache->save(courseId, document->data(), uvText, stale.isValid() ? stale : QDateTime::currentDateTime(),
                  row->courseData.toUtf8());
    qCDebug(lcApp) << "Compare: forecast of" << courseId << "gives" << days.size() << "days"
                   << (stale.isValid() ? "from the service's old copy" : "");
    row->state = CompareRow::State::Ready;
    row->kept = false;
    row->days = days;
    // Comes last, as a receiver can start again and leave row pointing at a list that is gone.
    settle(*row);
}

// Fills the row and returns true, or returns false with the row untouched. tooOld is set only when
// a readable copy has no day left, not when the copy is missing or unreadable. Nothing is emitted
// here.
bool CompareFlow::fromKept(CompareRow &row, const CourseDetail &course, bool *tooOld) const
{
    const auto kept = m_cache->load(row.courseId);
    if (!kept)
        return false;
    const auto uv = parseUvList(kept->uv);
    // Stricter than for a fresh answer: an unreadable UV list rejects the whole copy. answered
    // stores "[]" in place of a bad list, so its own copies pass this test.
    if (!uv.ok() || showable(kept->document) != Showable::Yes)
        return false;
    // Only what is still to come, as the forecast screen shows a kept copy.
    const QDateTime now = ForecastReader::deviceClock();
    // The cut is made at the course's time, using a zone worked out from its timezone and
    // longitude.
    const KeptNow fromNow = keptFromNow(
        kept->document, uv.value, courseClockNow(courseClock(course.timezone, textToNumber(course.lon)).zone, now));
    const QList<CompareDay> days = compareDays(fromNow.document, fromNow.uv, course, now);
    if (days.isEmpty()) {
        qCDebug(lcApp) << "Compare: the forecast of" << row.courseId << "kept at"
                       << kept->savedAt.toString(Qt::ISODate) << "has no day left";
        *tooOld = true;
        return false;
    }
    qCDebug(lcApp) << "Compare: the forecast of" << row.courseId << "kept at" << kept->savedAt.toString(Qt::ISODate);
    row.state = CompareRow::State::Ready;
    row.kept = true;
    row.days = days;
    return true;
}

void CompareFlow::settle(const CompareRow &row)
{
    // The row's change is heard before allSettled. The row must not be used after this line, and
    // checkSettled goes by m_rows as the receivers left it.
    emit rowChanged(row);
    checkSettled();
}

void CompareFlow::checkSettled()
{
    if (m_settled)
        return;
    for (const CompareRow &r : std::as_const(m_rows)) {
        if (r.state == CompareRow::State::Loading)
            return;
    }
    // Set before the signal: a receiver that calls start or retry clears it again, and setting it
    // afterwards would undo that and hold back the next allSettled.
    m_settled = true;
    emit allSettled();
}

// The pointer leads into m_rows and holds only until that list changes. Null means the course is
// not in the present comparison.
CompareRow *CompareFlow::rowOf(const QString &courseId)
{
    for (CompareRow &row : m_rows) {
        if (row.courseId == courseId)
            return &row;
    }
    return nullptr;
}

} // namespace teesky
