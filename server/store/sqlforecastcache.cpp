/*
 * Stores fetched answers in forecast_cache and fetch claims in forecast_claims, with times as
 * milliseconds since the epoch. The two tables are independent here: find and keep do not look at
 * claims, so the caller has to claim, fetch, keep and release in that order. A failure leaves its
 * text in m_error, and a later success does not clear it.
 */
#include "sqlforecastcache.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

namespace teesky::server {

Q_DECLARE_LOGGING_CATEGORY(lcStore)

namespace {

// An invalid time becomes 0 and fromMs turns 0 back into an invalid time, so a missing time
// survives the round trip.
qint64 ms(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QDateTime fromMs(qint64 value)
{
    return value == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(value, QTimeZone::utc());
}

} // namespace

// Gives nullopt for a miss and for a failed query; only the failure sets m_error. A row past its
// expires is still returned, since the caller judges its age.
std::optional<CachedForecast> SqlForecastCache::find(const QString &key)
{
    QSqlQuery q(m_database.connection());
    q.prepare(QStringLiteral("SELECT body, last_modified, fetched, expires FROM forecast_cache WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec()) {
        m_error = sqlError(q.lastError());
        qCWarning(lcStore) << "forecast cache:" << m_error;
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return CachedForecast{q.value(0).toByteArray(), q.value(1).toString().toLatin1(), fromMs(q.value(2).toLongLong()),
                          fromMs(q.value(3).toLongLong())};
}

bool SqlForecastCache::keep(const QString &key, const CachedForecast &forecast)
{
    QSqlDatabase db = m_database.connection();
    auto fail = [&](const QSqlQuery &q) {
        m_error = sqlError(q.lastError());
        qCWarning(lcStore) << "forecast cache:" << m_error;
        db.rollback();
        return false;
    };
    // Upsert and trim share one transaction, so an answer is not kept without the trim that makes
    // room for it.
    if (!db.transaction()) {
        m_error = sqlError(db.lastError());
        return false;
    }
    QSqlQuery upsert(db);
    upsert.prepare(QStringLiteral(
        "INSERT INTO forecast_cache (key, body, last_modified, fetched, expires, kept) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (key) DO UPDATE SET body = excluded.body, last_modified = excluded.last_modified, "
        "fetched = excluded.fetched, expires = excluded.expires, kept = excluded.kept"));
    upsert.addBindValue(key);
    // A null QByteArray would be bound as SQL NULL; this one is an empty value.
    upsert.addBindValue(forecast.body.isNull() ? QByteArray("") : forecast.body);
    upsert.addBindValue(QString::fromLatin1(forecast.lastModified));
    upsert.addBindValue(ms(forecast.fetched));
    upsert.addBindValue(ms(forecast.expires));
    upsert.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!upsert.exec())
        return fail(upsert);
    QSqlQuery count(db);
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM forecast_cache")) || !count.next())
        return fail(count);
    // With a limit of 20000 and 20003 rows, over is 3 and the three rows with the smallest kept
    // go. The row just written is excluded, so it stays even if the clock was set back.
    const qint64 over = count.value(0).toLongLong() - m_maxEntries;
    if (over > 0) {
        QSqlQuery trim(db);
        trim.prepare(QStringLiteral("DELETE FROM forecast_cache WHERE key IN "
                                    "(SELECT key FROM forecast_cache WHERE key <> ? ORDER BY kept, key LIMIT ?)"));
        trim.addBindValue(key);
        trim.addBindValue(over);
        if (!trim.exec())
            return fail(trim);
    }
    if (!db.commit()) {
        m_error = sqlError(db.lastError());
        db.rollback();
        return false;
    }
    return true;
}

bool SqlForecastCache::claimFetch(const QString &key, const QDateTime &now, const QDateTime &until)
{
    // One statement: a new claim, or taking over one that has run out. Of
    // two instances racing, the database lets one row change, for one of them.
    QSqlQuery q(m_database.connection());
    q.prepare(QStringLiteral("INSERT INTO forecast_claims (key, until) VALUES (?, ?) "
                             "ON CONFLICT (key) DO UPDATE SET until = excluded.until "
                             "WHERE forecast_claims.until <= ?"));
    q.addBindValue(key);
    q.addBindValue(ms(until));
    q.addBindValue(ms(now));
    if (!q.exec()) {
        m_error = sqlError(q.lastError());
        qCWarning(lcStore) << "forecast claim:" << m_error;
        return false;
    }
    // One row changed means the claim is won. A claim still running changes none; one whose until
    // equals now counts as run out.
    return q.numRowsAffected() == 1;
}

void SqlForecastCache::releaseFetch(const QString &key)
{
    // Deletes by key alone, so the call belongs to the instance whose claimFetch returned true. If
    // it fails, the claim lasts until its until.
    QSqlQuery q(m_database.connection());
    q.prepare(QStringLiteral("DELETE FROM forecast_claims WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec()) {
        m_error = sqlError(q.lastError());
        qCWarning(lcStore) << "forecast release:" << m_error;
    }
}

} // namespace teesky::server
