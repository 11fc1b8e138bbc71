#pragma once

#include "coursesource.h"

#include "server/store/sqlcoursestore.h"

#include <QElapsedTimer>
#include <QHash>

namespace teesky::server {

// The course endpoints' answers from the store. The list's bytes are made
// once per change of the list (the store is asked at most once a
// kRecheckMs whether it changed, so several instances on one store follow
// each other's imports); details are kept once made until any course changes.
class StoreCourseSource : public CourseSource
{
public:
    static constexpr qint64 kRecheckMs = 1000;
    static constexpr int kKeptDetails = 100000;
    static constexpr int kKeptNearby = 20000;

    explicit StoreCourseSource(SqlCourseStore &store, ZoneFinder zoneFinder = {})
        : m_store(store), m_zoneFinder(std::move(zoneFinder)) {}

    std::shared_ptr<const PreparedList> list() override;
    std::optional<QByteArray> nearby(double lat, double lon) override;
    std::optional<QByteArray> course(const QString &id) override;
    QTimeZone zoneFor(double lat, double lon) override;
    void setForecastCredit(const QString &credit) override;

private:
    bool refresh();
    QString zoneOf(const StoredCourse &course) const;

    SqlCourseStore &m_store;
    ZoneFinder m_zoneFinder;
    QString m_forecastCredit;
    std::shared_ptr<const PreparedList> m_list;
    qint64 m_version = -1;
    qint64 m_changes = -1;
    QElapsedTimer m_checked;
    QHash<qint64, QByteArray> m_details;
    // Answers by the exact position asked (a course's own, as the app sends it back).
    QHash<QPair<double, double>, QByteArray> m_nearby;
};

} // namespace teesky::server
