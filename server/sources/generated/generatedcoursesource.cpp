#include "generatedcoursesource.h"

#include <QCryptographicHash>

namespace teesky::server {

namespace {
const QDateTime kBuiltInCoursesModified(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
}

GeneratedCourseSource::GeneratedCourseSource(const CourseData &courses, const QDateTime &modified)
    : m_courses(courses), m_list(std::make_shared<PreparedList>())
{
    m_list->json = courses.courseListJson();
    m_list->etag = '"' + QCryptographicHash::hash(m_list->json, QCryptographicHash::Sha1).toHex().left(20) + '"';
    // HTTP dates have whole seconds.
    const QDateTime at = modified.isValid() ? modified : kBuiltInCoursesModified;
    m_list->modified = QDateTime::fromSecsSinceEpoch(at.toSecsSinceEpoch(), QTimeZone::utc());
}

std::optional<QByteArray> GeneratedCourseSource::nearby(double lat, double lon)
{
    return m_courses.nearbyJson(lat, lon, kNearbyCount);
}

std::optional<QByteArray> GeneratedCourseSource::course(const QString &id)
{
    return m_courses.courseJson(id);
}

QTimeZone GeneratedCourseSource::zoneFor(double lat, double lon)
{
    if (const Course *known = m_courses.courseAt(lat, lon))
        return known->zone();
    Course somewhere;
    somewhere.lon = lon;
    return somewhere.zone();
}

} // namespace teesky::server
