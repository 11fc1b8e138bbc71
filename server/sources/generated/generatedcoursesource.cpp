/*
 * Serves the course endpoints from a CourseData. The constructor prepares the list with its
 * validators once, and list() hands out that same object; nearby and detail answers are made for
 * each call. A forecast credit, once set, is added to the details.
 */
#include "generatedcoursesource.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace teesky::server {

namespace {
const QDateTime kBuiltInCoursesModified(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
}

// The courses are held by reference, so the caller must keep them alive as long as this source.
GeneratedCourseSource::GeneratedCourseSource(const CourseData &courses, const QDateTime &modified,
                                             ZoneFinder zoneFinder)
    : m_courses(courses), m_list(std::make_shared<PreparedList>()), m_zoneFinder(std::move(zoneFinder))
{
    m_list->json = courses.courseListJson();
    m_list->etag = '"' + QCryptographicHash::hash(m_list->json, QCryptographicHash::Sha1).toHex().left(20) + '"';
    // HTTP dates have whole seconds.
    const QDateTime at = modified.isValid() ? modified : kBuiltInCoursesModified;
    // Drops the milliseconds: a time of 10:00:00.750 would otherwise look newer than the 10:00:00
    // a client sends back.
    m_list->modified = QDateTime::fromSecsSinceEpoch(at.toSecsSinceEpoch(), QTimeZone::utc());
}

std::optional<QByteArray> GeneratedCourseSource::nearby(double lat, double lon)
{
    return m_courses.nearbyJson(lat, lon, kNearbyCount);
}

std::optional<QByteArray> GeneratedCourseSource::course(const QString &id)
{
    std::optional<QByteArray> bytes = m_courses.courseJson(id);
    if (!bytes || m_forecastCredit.isEmpty())
        return bytes;
    QJsonArray detail = QJsonDocument::fromJson(*bytes).array();
    // An unknown course stays "[]"; adding the credit would turn it into a record.
    if (detail.isEmpty())
        return bytes;
    QJsonObject course = detail.first().toObject();
    course.insert(QStringLiteral("attribution"), m_forecastCredit);
    detail.replace(0, course);
    return QJsonDocument(detail).toJson(QJsonDocument::Compact);
}

QTimeZone GeneratedCourseSource::zoneFor(double lat, double lon)
{
    if (const Course *known = m_courses.courseAt(lat, lon))
        return known->zone();
    if (m_zoneFinder) {
        if (const QTimeZone zone = m_zoneFinder(lat, lon); zone.isValid())
            return zone;
    }
    // A course with only a longitude has no zone name, so zone() takes its longitude path.
    Course somewhere;
    somewhere.lon = lon;
    return somewhere.zone();
}

} // namespace teesky::server
