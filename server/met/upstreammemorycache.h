#pragma once

#include "server/store/forecastcache.h"

#include <QHash>
#include <QList>

namespace teesky::server {

// A ForecastCache in memory, for tests and benchmarks: several sources on one
// instance behave as service instances on one store.
class MemoryForecastCache : public ForecastCache
{
public:
    explicit MemoryForecastCache(qsizetype bound = 100'000) : m_bound(bound) {}

    std::optional<CachedForecast> find(const QString &key) override;
    bool keep(const QString &key, const CachedForecast &forecast) override;
    bool claimFetch(const QString &key, const QDateTime &now, const QDateTime &until) override;
    void releaseFetch(const QString &key) override;

    qsizetype size() const { return m_entries.size(); }
    // Tests make the store refuse writes.
    void setWritable(bool writable) { m_writable = writable; }

private:
    qsizetype m_bound;
    bool m_writable = true;
    QHash<QString, CachedForecast> m_entries;
    QList<QString> m_order; // oldest kept first
    QHash<QString, QDateTime> m_claims;
};

} // namespace teesky::server
