#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace teesky::server {

// The course list's bytes with their validators, made once per change of the list.
struct PreparedList
{
    QByteArray json;
    QByteArray etag;       // quoted entity tag
    QDateTime modified;    // whole seconds, UTC
    mutable QByteArray gzip; // made by the first answer that asks
};

// Finds the IANA zone of a position (from zone boundaries); invalid when it cannot.
using ZoneFinder = std::function<QTimeZone(double lat, double lon)>;

// Where the course endpoints' answers come from: the store, or generated
// courses for tests, benchmarks and the demo. Nothing means the source failed
// (the endpoint answers 503); an unknown course is "[]".
class CourseSource
{
public:
    static constexpr int kNearbyCount = 50;
    static constexpr double kNearbyMaxKm = 300;

    virtual ~CourseSource() = default;
    virtual std::shared_ptr<const PreparedList> list() = 0;
    virtual std::optional<QByteArray> nearby(double lat, double lon) = 0;
    virtual std::optional<QByteArray> course(const QString &id) = 0;
    // The zone of a forecast asked for at this position: the course there, else the source's fallback.
    virtual QTimeZone zoneFor(double lat, double lon) = 0;
    // The forecast source's credit, given in every detail record's
    // attribution from here on (before any detail is asked for).
    virtual void setForecastCredit(const QString &credit) = 0;
};

} // namespace teesky::server
