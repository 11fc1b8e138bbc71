#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace teesky::server {

// One upstream answer for one point, kept with what HTTP says about it.
struct CachedForecast
{
    QByteArray body;          // the upstream's answer as it came
    QByteArray lastModified;  // the upstream's Last-Modified, as sent
    QDateTime fetched;        // when it came (UTC)
    QDateTime expires;        // the upstream's Expires (UTC)
};

// Where forecast answers are kept, shared by every service instance on one
// store. Keys are points rounded to 4 decimals ("59.9139,10.7522").
class ForecastCache
{
public:
    virtual ~ForecastCache() = default;

    virtual std::optional<CachedForecast> find(const QString &key) = 0;
    // Keeps (or replaces) the answer for key; the oldest entries go beyond
    // the cache's bound. False when the store could not write.
    virtual bool keep(const QString &key, const CachedForecast &forecast) = 0;
    // Claims the right to fetch key from upstream until `until` (UTC), so that
    // of several instances only one fetches a point per expiry. True when the
    // claim is ours: no other unexpired claim stood.
    virtual bool claimFetch(const QString &key, const QDateTime &now, const QDateTime &until) = 0;
    virtual void releaseFetch(const QString &key) = 0;
};

} // namespace teesky::server
