#pragma once

#include "coursesource.h"

#include "server/store/sqlcoursestore.h"

#include <QElapsedTimer>
#include <QHash>

namespace teesky::server {

// The course endpoints' answers from the store. The list's bytes are made
// once per change of the list (the store is asked at most once a
// kRecheckMs whether it changed, so several instances on one store follow
// each other's imports); details, nearby answers and zones by position are
// kept once made until any course changes.
class StoreCourseSource : public CourseSource
{
public:
    static constexpr qint64 kRecheckMs = 1000;
    static constexpr int kKeptDetails = 100000;
    static constexpr int kKeptAnswers = 100000; // nearby answers and zones, each

    explicit StoreCourseSource(SqlCourseStore &store, ZoneFinder zoneFinder = {})
        : m_store(store), m_zoneFinder(std::move(zoneFinder)) {}

    std::shared_ptr<const PreparedList> list() override;
    std::optional<QByteArray> nearby(double lat, double lon) override;
    std::optional<QByteArray> course(const QString &id) override;
    QTimeZone zoneFor(double lat, double lon) override;
    void setForecastCredit(const QString &credit) override;

private:
    bool refresh();
    // Forgets what was made from the courses once they changed; false when
    // the store cannot be read.
    bool followChanges();
    QString zoneOf(const StoredCourse &course) const;
    QTimeZone findZone(double lat, double lon) const;

    SqlCourseStore &m_store;
    ZoneFinder m_zoneFinder;
    QString m_forecastCredit;
    std::shared_ptr<const PreparedList> m_list;
    qint64 m_version = -1;      // the list's version that m_list was made from
    qint64 m_storeVersion = -1; // the list's version the store last reported
    qint64 m_changes = -1;
    QElapsedTimer m_checked;
    QHash<qint64, QByteArray> m_details;
    // Answers by the exact position asked (a course's own, as the app sends it back).
    QHash<QPair<double, double>, QByteArray> m_nearby;
    QHash<QPair<double, double>, QTimeZone> m_zones;
};

} // namespace teesky::server
