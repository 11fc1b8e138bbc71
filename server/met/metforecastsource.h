#pragma once

#include "server/met/metconversion.h"
#include "server/met/upstreamhttp.h"
#include "server/met/upstreamsettings.h"
#include "server/sources/forecastsource.h"
#include "server/store/forecastcache.h"

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace teesky::server {

class UpstreamRateLimiter;

// Forecasts from Locationforecast 2.0 (`complete`), one upstream answer per
// point for both the document and the UV list, kept in a ForecastCache that
// service instances share. Fresh copies are served until the upstream's
// expiry, then revalidated (If-Modified-Since); one fetch per point is under
// way at a time, across instances too (claimFetch). When the upstream fails,
// the kept copy is served however old, marked stale, and the upstream is left
// alone for a while.
class MetForecastSource : public QObject, public ForecastSource
{
    Q_OBJECT
public:
    // Nothing, with the reason in `error`, when the settings cannot make a
    // source (no contact, say). `cache` and `network` must outlive the source;
    // without `network` the source makes its own.
    static std::unique_ptr<MetForecastSource> create(UpstreamSettings settings, ForecastCache *cache,
                                                     QNetworkAccessManager *network, QString *error,
                                                     QObject *parent = nullptr);
    ~MetForecastSource() override;

    void document(const ForecastQuery &query, Done done) override;
    void uvList(const ForecastQuery &query, Done done) override;
    QString credit() const override { return QStringLiteral("Weather data: MET Norway"); }

    // Until when the upstream is left alone (invalid when it is not).
    QDateTime backoffUntil() const { return m_backoff.until; }

private:
    enum class Product { Document, UvList };
    struct Waiter
    {
        Product product;
        QTimeZone zone;
        Done done;
    };
    enum class State { Idle, Fetching, AwaitingPeer };
    struct Point
    {
        UpstreamPoint where;
        std::optional<int> altitude;
        QList<Waiter> waiters;
        State state = State::Idle;
        quint64 fetch = 0;          // which fetch is ours, so late timers and tokens know theirs is over
        bool deadlinePassed = false;
        bool tooLarge = false;
        QPointer<QNetworkReply> reply;
        QDateTime seenFetched;      // the kept copy's stamp when we began waiting for a peer
        QElapsedTimer peerWaiting;
    };
    struct Backoff
    {
        int failures = 0;
        QDateTime until;
        bool active(const QDateTime &now) const { return until.isValid() && now < until; }
    };
    struct Converted
    {
        ConvertedForecast forecast;
        QByteArray documentTag;
        QByteArray uvTag;
    };

    MetForecastSource(UpstreamSettings settings, ForecastCache *cache, QNetworkAccessManager *network,
                      QObject *parent);

    void request(Product product, const ForecastQuery &query, Done done);
    QDateTime now() const;
    void startFetch(const QString &key);
    void send(const QString &key, quint64 fetch);
    void onDeadline(const QString &key, quint64 fetch);
    void onFinished(const QString &key, quint64 fetch, QNetworkReply *reply);
    void pollPeer(const QString &key);
    void succeed(const QString &key, const CachedForecast &kept);
    void remember(const QString &key, const CachedForecast &kept);
    // `wholeUpstream`: the upstream is backed off, else only this point.
    void fail(const QString &key, const QString &reason, std::optional<qint64> retryAfter, bool wholeUpstream);
    void backOff(Backoff *backoff, std::optional<qint64> retryAfter, const QDateTime &now);
    void finishPoint(const QString &key, const std::optional<CachedForecast> &kept);
    QDateTime expiresFrom(QNetworkReply *reply, const QDateTime &now) const;

    void serve(const QString &key, const Waiter &waiter, const std::optional<CachedForecast> &kept,
               const QDateTime &now);
    const Converted *converted(const QString &key, const CachedForecast &kept, const QTimeZone &zone,
                               const QDateTime &now, QString *error);
    ForecastAnswer unavailable(const QString &key, const QDateTime &now) const;

    UpstreamSettings m_settings;
    QByteArray m_userAgent;
    ForecastCache *m_cache;
    QNetworkAccessManager *m_network;
    UpstreamRateLimiter *m_limiter;
    QHash<QString, Point> m_points; // only points with a fetch or a wait under way
    Backoff m_backoff;                       // the whole upstream: 429, 5xx, timeouts, refusals
    QHash<QString, Backoff> m_pointBackoff;  // one point: answers that do not read
    QCache<QString, Converted> m_converted;  // by point, copy, zone and local day; cost in kB
    std::unique_ptr<Converted> m_oversize;   // the last one too large for m_converted
    QCache<QString, CachedForecast> m_fresh; // unexpired copies as last read or kept; cost in kB
    quint64 m_fetches = 0;
};

} // namespace teesky::server
