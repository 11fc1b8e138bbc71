#pragma once

#include "database.h"
#include "forecastcache.h"

namespace teesky::server {

// The forecast cache on the service's database: shared by every instance
// on one store, at most maxEntries answers, the longest kept going first.
class SqlForecastCache : public ForecastCache
{
public:
    static constexpr int kDefaultEntries = 20000;

    explicit SqlForecastCache(Database &database, int maxEntries = kDefaultEntries)
        : m_database(database), m_maxEntries(maxEntries) {}

    std::optional<CachedForecast> find(const QString &key) override;
    bool keep(const QString &key, const CachedForecast &forecast) override;
    bool claimFetch(const QString &key, const QDateTime &now, const QDateTime &until) override;
    void releaseFetch(const QString &key) override;

    QString lastError() const { return m_error; }

private:
    Database &m_database;
    int m_maxEntries;
    QString m_error;
};

} // namespace teesky::server
