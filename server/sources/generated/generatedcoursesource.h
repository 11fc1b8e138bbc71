#pragma once

#include "coursedata.h"
#include "server/sources/coursesource.h"

namespace teesky::server {

// The course endpoints' answers from generated or file courses, made once.
class GeneratedCourseSource : public CourseSource
{
public:
    // modified: the list's Last-Modified; invalid: a fixed time (the same bytes at every start).
    // zoneFinder: the zone of a position without a course; empty: the zone of its longitude.
    GeneratedCourseSource(const CourseData &courses, const QDateTime &modified, ZoneFinder zoneFinder = {});

    std::shared_ptr<const PreparedList> list() override { return m_list; }
    std::optional<QByteArray> nearby(double lat, double lon) override;
    std::optional<QByteArray> course(const QString &id) override;
    // The course's zone; an unknown position gets the zone finder's, else the zone of its longitude.
    QTimeZone zoneFor(double lat, double lon) override;
    void setForecastCredit(const QString &credit) override { m_forecastCredit = credit; }

private:
    const CourseData &m_courses;
    std::shared_ptr<PreparedList> m_list;
    ZoneFinder m_zoneFinder;
    QString m_forecastCredit; // the generated courses have none of their own
};

} // namespace teesky::server
