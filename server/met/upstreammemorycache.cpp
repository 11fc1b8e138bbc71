/*
 * Keeps forecasts in a hash, with a list of keys that decides which entry goes first when the
 * bound is exceeded. Fetch claims live in a separate hash, so a key can be claimed before it has a
 * forecast.
 */
#include "upstreammemorycache.h"

namespace teesky::server {

std::optional<CachedForecast> MemoryForecastCache::find(const QString &key)
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return std::nullopt;
    return *it;
}

bool MemoryForecastCache::keep(const QString &key, const CachedForecast &forecast)
{
    if (!m_writable)
        return false;
    // A key kept again moves to the end. Left in twice, its older place would evict the fresh
    // entry.
    if (m_entries.contains(key))
        m_order.removeOne(key);
    m_entries.insert(key, forecast);
    m_order.append(key);
    while (m_order.size() > m_bound)
        m_entries.remove(m_order.takeFirst());
    return true;
}

bool MemoryForecastCache::claimFetch(const QString &key, const QDateTime &now, const QDateTime &until)
{
    const auto it = m_claims.constFind(key);
    // A claim ending exactly now has lapsed and can be taken over.
    if (it != m_claims.constEnd() && *it > now)
        return false;
    m_claims.insert(key, until);
    return true;
}

void MemoryForecastCache::releaseFetch(const QString &key)
{
    m_claims.remove(key);
}

} // namespace teesky::server
