/*
 * Answers course and time zone requests from a database store, keeping finished answers in memory.
 * Most public calls first go through followChanges(), which asks the store for its state at most
 * once per kRecheckMs and empties the kept answers when the change counter has moved. The full
 * list has its own version and is rebuilt by refresh() when that differs. When the store cannot be
 * read, answers already held stay in use.
 */
#include "storecoursesource.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace teesky::server {

Q_LOGGING_CATEGORY(lcCourses, "teesky.server.courses")

bool StoreCourseSource::followChanges()
{
    if (m_checked.isValid() && m_checked.elapsed() < kRecheckMs)
        return true;
    QString error;
    const auto state = m_store.listState(&error);
    if (!state) {
        qCWarning(lcCourses) << "cannot read the store:" << error;
        return false;
    }
    // The timer restarts after a successful read alone, so a failed one is tried again on the next
    // call.
    m_checked.start();
    if (state->changes != m_changes) {
        m_details.clear();
        m_nearby.clear();
        m_zones.clear();
        m_changes = state->changes;
    }
    m_storeVersion = state->version;
    return true;
}

bool StoreCourseSource::refresh()
{
    if (!followChanges())
        return bool(m_list); // the bytes last made stay good
    if (m_list && m_storeVersion == m_version)
        return true;
    QString error;
    const auto made = m_store.listJson(&error);
    if (!made) {
        qCWarning(lcCourses) << "cannot read the course list:" << error;
        return bool(m_list);
    }
    // A new object is built each time instead of altering the old one, so a caller still holding
    // the earlier list keeps matching bytes, tag and date.
    auto list = std::make_shared<PreparedList>();
    list->json = made->first;
    // The tag is derived from the bytes, so equal content gets an equal tag. The quotes belong to
    // it, as HTTP requires.
    list->etag = '"' + QCryptographicHash::hash(list->json, QCryptographicHash::Sha256).toHex().left(32) + '"';
    // A store that never had a list still answers with a fixed date.
    list->modified = made->second.modified.toSecsSinceEpoch() > 0
                         ? made->second.modified
                         : QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    m_list = std::move(list);
    // Takes the version delivered with the bytes, not the one seen in followChanges(), as the
    // store may have changed between the two reads.
    m_version = made->second.version;
    return true;
}

// Null until a list has been read successfully at least once.
std::shared_ptr<const PreparedList> StoreCourseSource::list()
{
    refresh();
    return m_list;
}

// The course's own zone name wins over the one found from its position; the result is empty when
// neither is available.
QString StoreCourseSource::zoneOf(const StoredCourse &course) const
{
    if (!course.timezone.isEmpty())
        return course.timezone;
    if (m_zoneFinder) {
        const QTimeZone zone = m_zoneFinder(course.lat, course.lon);
        if (zone.isValid())
            return QString::fromLatin1(zone.id());
    }
    return {};
}

// Returns nothing on a store error, which is not kept, so the next request asks again. Kept
// answers are found by the exact coordinate pair.
std::optional<QByteArray> StoreCourseSource::nearby(double lat, double lon)
{
    followChanges();
    const QPair<double, double> at{lat, lon};
    if (const auto kept = m_nearby.constFind(at); kept != m_nearby.cend())
        return *kept;
    QString error;
    const auto courses = m_store.nearest(lat, lon, kNearbyCount, kNearbyMaxKm, &error);
    if (!courses) {
        qCWarning(lcCourses) << "nearby:" << error;
        return std::nullopt;
    }
    QJsonArray array;
    for (const StoredCourse &c : *courses) {
        array.append(QJsonObject{{QStringLiteral("ID"), c.id},
                                 {QStringLiteral("coursename"), c.coursename},
                                 {QStringLiteral("town"), c.town}});
    }
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Compact);
    // A full cache is emptied as a whole, which bounds its size without tracking which entries are
    // old.
    if (m_nearby.size() >= kKeptAnswers)
        m_nearby.clear();
    m_nearby.insert(at, bytes);
    return bytes;
}

std::optional<QByteArray> StoreCourseSource::course(const QString &id)
{
    // Fifteen digits always fit into a qint64, so the conversion below cannot overflow. Other ids
    // get an empty array without touching the store.
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,15}$"));
    if (!whole.match(id).hasMatch())
        return QByteArrayLiteral("[]");
    followChanges();
    const qint64 key = id.toLongLong();
    if (const auto kept = m_details.constFind(key); kept != m_details.cend())
        return *kept;
    QString error;
    const auto found = m_store.course(key, &error);
    if (!found) {
        // No course and no error text means the id does not exist, answered with an empty array;
        // with an error text the result is nothing, so the caller can tell the two apart.
        if (!error.isEmpty()) {
            qCWarning(lcCourses) << "course" << key << ":" << error;
            return std::nullopt;
        }
        return QByteArrayLiteral("[]");
    }
    QStringList credits;
    if (!m_forecastCredit.isEmpty())
        credits.append(m_forecastCredit);
    if (const QString own = SqlCourseStore::courseCredit(*found); !own.isEmpty())
        credits.append(own);
    const QByteArray bytes = SqlCourseStore::detailBytes(*found, zoneOf(*found), credits);
    if (m_details.size() >= kKeptDetails)
        m_details.clear();
    m_details.insert(key, bytes);
    return bytes;
}

void StoreCourseSource::setForecastCredit(const QString &credit)
{
    m_forecastCredit = credit;
    // The credit is written into the kept details, so they have to be made again.
    m_details.clear();
}

QTimeZone StoreCourseSource::zoneFor(double lat, double lon)
{
    followChanges();
    const QPair<double, double> at{lat, lon};
    if (const auto kept = m_zones.constFind(at); kept != m_zones.cend())
        return *kept;
    const QTimeZone zone = findZone(lat, lon);
    if (m_zones.size() >= kKeptAnswers)
        m_zones.clear();
    m_zones.insert(at, zone);
    return zone;
}

// Tries the course at the position, then the zone finder, and falls back to UTC, so the caller
// receives a valid zone in every case.
QTimeZone StoreCourseSource::findZone(double lat, double lon) const
{
    QString error;
    if (const auto course = m_store.courseAt(lat, lon, &error)) {
        const QTimeZone zone(zoneOf(*course).toLatin1());
        if (zone.isValid())
            return zone;
    }
    // Where the zone finder is wired, it answers for any position.
    if (m_zoneFinder) {
        const QTimeZone zone = m_zoneFinder(lat, lon);
        if (zone.isValid())
            return zone;
    }
    return QTimeZone::utc();
}

} // namespace teesky::server
