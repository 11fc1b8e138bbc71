/*
 * Answers requests for forecast documents and UV lists from a kept copy while it is unexpired, and
 * otherwise from one upstream fetch that the point's requests wait on together. A request is
 * answered at once, joins the point's entry in m_points, or opens an entry and starts a fetch,
 * which goes through the shared claim, the rate limiter and the network. An entry ends in
 * finishPoint(), reached from succeed(), fail() or pollPeer(), and its waiters are answered by
 * serve(). Deadline timers and queued sends hold a key and a fetch number and look the entry up
 * again, since it may be gone by then.
 */
#include "metforecastsource.h"

#include "upstreamratelimiter.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include <cmath>

Q_LOGGING_CATEGORY(lcUpstream, "teesky.server.upstream")

namespace teesky::server {

namespace {

// A `complete` answer is a few hundred kB; anything far beyond is not one.
constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;
// Without an Expires, or with one already past, the copy is still kept this
// long so that a point is not fetched on every request.
constexpr qint64 kFallbackFreshnessSeconds = 30 * 60;
// Lower limit for a readable Expires: one already past, or only 10 s ahead, still keeps the copy
// for 60 s.
constexpr qint64 kMinFreshnessSeconds = 60;
// A claim outlives our own deadline a little, so that a crashed instance's
// claim lapses by itself.
constexpr int kClaimMarginSeconds = 5;
// Points backed off on their own are forgotten once their back-off is over.
constexpr qsizetype kPointBackoffBound = 10'000;
// Converted answers kept in memory, in kB: a busy point is converted once per
// copy, zone and day, not on every request.
constexpr int kConvertedKilobytes = 256 * 1024;
// Unexpired upstream answers kept in memory beside the store, in kB.
constexpr int kFreshKilobytes = 64 * 1024;

const QByteArray kDocumentType = "text/xml; charset=utf-8";
const QByteArray kUvType = "application/json; charset=utf-8";

// Plain-text answer for refusals and outages. It is marked no-store so that a passing failure is
// not replayed from an HTTP cache once forecasts are available again.
ForecastAnswer textAnswer(int status, const QByteArray &body)
{
    ForecastAnswer answer;
    answer.status = status;
    answer.contentType = "text/plain; charset=utf-8";
    answer.body = body;
    answer.headers.emplaceBack("Cache-Control", "no-store");
    return answer;
}

QByteArray rawHeader(QNetworkReply *reply, const QByteArray &name)
{
    return reply->hasRawHeader(name) ? reply->rawHeader(name) : QByteArray();
}

} // namespace

// Checks the settings and the cache before constructing, so the constructor can rely on both.
// `error` may be null; the reason is logged either way.
std::unique_ptr<MetForecastSource> MetForecastSource::create(UpstreamSettings settings, ForecastCache *cache,
                                                             QNetworkAccessManager *network, QString *error,
                                                             QObject *parent)
{
    QString problem = upstreamSettingsProblem(settings);
    if (problem.isEmpty() && !cache)
        problem = QStringLiteral("the forecast upstream needs a cache to keep its answers in");
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        qCWarning(lcUpstream) << "Not making the upstream source:" << problem;
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<MetForecastSource>(new MetForecastSource(std::move(settings), cache, network, parent));
}

// m_settings has to be initialised first, as the user agent and the limiter are built from it; the
// members are declared in that order. A network manager made here is a child of this object and
// goes with it.
MetForecastSource::MetForecastSource(UpstreamSettings settings, ForecastCache *cache,
                                     QNetworkAccessManager *network, QObject *parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_userAgent(upstreamUserAgent(m_settings)),
      m_cache(cache),
      m_network(network ? network : new QNetworkAccessManager(this)),
      m_limiter(new UpstreamRateLimiter(m_settings.requestsPerSecond, m_settings.burst, this)),
      m_converted(kConvertedKilobytes),
      m_fresh(kFreshKilobytes)
{
}

// Ends the entries still open: aborts their replies, gives back the claims held and answers the
// waiters with 503, so that each Done is called even at shutdown.
MetForecastSource::~MetForecastSource()
{
    // The map is emptied before callbacks run, so code they reach finds no entry that is half torn
    // down.
    const QHash<QString, Point> points = std::exchange(m_points, {});
    for (auto it = points.begin(); it != points.end(); ++it) {
        if (it->reply) {
            // Disconnected first, because abort() emits finished() and would otherwise run
            // onFinished() during destruction.
            it->reply->disconnect(this);
            it->reply->abort();
            it->reply->deleteLater();
        }
        // Only a Fetching point holds a claim. A point awaiting a peer must leave that peer's
        // claim alone.
        if (it->state == State::Fetching)
            m_cache->releaseFetch(it.key());
        for (const Waiter &waiter : it->waiters)
            waiter.done(textAnswer(503, "The forecast service is stopping; try again.\n"));
    }
}

void MetForecastSource::document(const ForecastQuery &query, Done done)
{
    request(Product::Document, query, std::move(done));
}

void MetForecastSource::uvList(const ForecastQuery &query, Done done)
{
    request(Product::UvList, query, std::move(done));
}

// The one source of time for expiry and back-off, replaceable through the settings and normalised
// to UTC.
QDateTime MetForecastSource::now() const
{
    return (m_settings.clock ? m_settings.clock() : QDateTime::currentDateTimeUtc()).toUTC();
}

// Tries the cheapest answer first: an entry under way, the copy in memory, the shared store, then
// whatever is kept if a back-off is active. Only when none of these applies is a fetch started.
// `done` may run before this returns.
void MetForecastSource::request(Product product, const ForecastQuery &query, Done done)
{
    const std::optional<UpstreamPoint> where = upstreamPoint(query.lat, query.lon);
    if (!where) {
        qCDebug(lcUpstream) << "Position out of range" << query.lat << query.lon;
        done(textAnswer(400, "Position out of range\n"));
        return;
    }
    const QString &key = where->key;
    const QDateTime at = now();
    Waiter waiter{product, query.zone, std::move(done)};

    auto found = m_points.find(key);
    if (found != m_points.end() && found->state != State::Idle) {
        found->waiters.append(std::move(waiter)); // one fetch per point: wait for it
        return;
    }
    // A copy is replaced only once it expires, so until then the one seen
    // last serves without reading the store again.
    if (const CachedForecast *fresh = m_fresh.object(key); fresh && fresh->expires > at) {
        // The parameter is an optional, so this passes a temporary copy. The answer then does not
        // depend on the m_fresh entry, which could be evicted while serve() runs.
        serve(key, waiter, *fresh, at);
        return;
    }
    const std::optional<CachedForecast> kept = m_cache->find(key);
    if (kept && kept->expires > at) {
        remember(key, *kept);
        serve(key, waiter, kept, at);
        return;
    }
    // During a back-off of the upstream or of this point nothing is fetched: an expired copy goes
    // out marked stale, and with no copy the answer is 503.
    const auto pointBackoff = m_pointBackoff.constFind(key);
    if (m_backoff.active(at) || (pointBackoff != m_pointBackoff.constEnd() && pointBackoff->active(at))) {
        serve(key, waiter, kept, at);
        return;
    }
    Point &point = m_points[key];
    point.where = *where;
    // Rounds to whole metres, halves upwards: 12.5 gives 13 and -2.5 gives -2. The checks before
    // it keep the conversion to int in range; an altitude that fails them is left out of the
    // upstream query.
    if (query.altitude && std::isfinite(*query.altitude) && std::abs(*query.altitude) < 10'000)
        point.altitude = int(std::floor(*query.altitude + 0.5));
    point.waiters.append(std::move(waiter));
    // Lets pollPeer() recognise a new copy by a changed stamp. It is null when nothing is kept, so
    // that a first copy counts as new too.
    point.seenFetched = kept ? kept->fetched : QDateTime();
    startFetch(key);
}

// Takes the shared claim on the point, then arms the deadline and queues for a turn at the
// limiter. If the claim is refused, another instance holds it and this one polls the store for the
// result.
void MetForecastSource::startFetch(const QString &key)
{
    Point &point = m_points[key];
    const QDateTime at = now();
    // The claim has to cover the whole fetch, or a second instance could start one beside it. A
    // deadline of 20,000 ms, for example, claims the point for 25 s.
    const QDateTime until = at.addMSecs(m_settings.deadline.count()).addSecs(kClaimMarginSeconds);
    if (!m_cache->claimFetch(key, at, until)) {
        // Another instance is fetching this point: its answer will be in the cache.
        qCDebug(lcUpstream) << "Waiting for another instance's fetch of" << key;
        point.state = State::AwaitingPeer;
        point.peerWaiting.start();
        QTimer::singleShot(m_settings.peerPoll, this, [this, key] { pollPeer(key); });
        return;
    }
    point.state = State::Fetching;
    // Numbers come from one counter for all points, so a later fetch of the same key differs from
    // this one. State and number are set before the timer and the limiter get their callbacks,
    // which compare against both.
    point.fetch = ++m_fetches;
    point.deadlinePassed = false;
    point.tooLarge = false;
    const quint64 fetch = point.fetch;
    // Started before the limiter is asked, so time spent queueing counts towards the deadline.
    QTimer::singleShot(m_settings.deadline, this, [this, key, fetch] { onDeadline(key, fetch); });
    m_limiter->schedule([this, key, fetch] { send(key, fetch); });
}

// Runs when the limiter grants a turn, and sends the request only if the fetch that queued for it
// is still current.
void MetForecastSource::send(const QString &key, quint64 fetch)
{
    const auto found = m_points.find(key);
    if (found == m_points.end() || found->state != State::Fetching || found->fetch != fetch)
        return; // the deadline came first
    Point &point = *found;

    QUrl url = m_settings.base.resolved(QUrl(QStringLiteral("complete")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lat"), fourDecimals(point.where.lat));
    query.addQueryItem(QStringLiteral("lon"), fourDecimals(point.where.lon));
    if (point.altitude)
        query.addQueryItem(QStringLiteral("altitude"), QString::number(*point.altitude));
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", m_userAgent);
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(int(m_settings.transferTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Revalidate what is kept, whoever kept it.
    if (const std::optional<CachedForecast> kept = m_cache->find(key); kept && !kept->lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", kept->lastModified);

    qCDebug(lcUpstream) << "Fetching" << url.toDisplayString();
    QNetworkReply *reply = m_network->get(request);
    point.reply = reply;
    // Counts bytes as they arrive, so the limit holds without a declared length. The flag is set
    // before abort(), because finished() follows from it and onFinished() reads the flag to tell
    // this from a transport error.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, key, fetch, reply](qint64 received, qint64) {
        const auto it = m_points.find(key);
        if (received > kMaxAnswerBytes && it != m_points.end() && it->fetch == fetch) {
            it->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, key, fetch, reply] { onFinished(key, fetch, reply); });
}

// The timer is not cancelled when a fetch ends early, so it may fire for a fetch that is over;
// state and number sort that out. With no reply yet, the fetch is still queued at the limiter:
// fail() removes the entry, and send() later finds nothing to do.
void MetForecastSource::onDeadline(const QString &key, quint64 fetch)
{
    const auto found = m_points.find(key);
    if (found == m_points.end() || found->state != State::Fetching || found->fetch != fetch)
        return;
    found->deadlinePassed = true;
    if (found->reply)
        found->reply->abort(); // finished() follows and fails the fetch
    else
        fail(key, QStringLiteral("no turn to ask the upstream before the deadline"), std::nullopt, true);
}

// Turns the upstream's expiry into a lifetime counted from our own clock. With Date 12:00:00 and
// Expires 12:31:10 the copy lives 1870 s from `now`, even if our clock is minutes off. Without a
// readable Expires it lives 1800 s.
QDateTime MetForecastSource::expiresFrom(QNetworkReply *reply, const QDateTime &now) const
{
    const QDateTime expires = parseHttpDate(rawHeader(reply, "Expires"));
    const QDateTime date = parseHttpDate(rawHeader(reply, "Date"));
    qint64 seconds = kFallbackFreshnessSeconds;
    if (expires.isValid()) {
        // Counted from the upstream's own Date: our clock may differ (or be set by --now).
        seconds = date.isValid() ? date.secsTo(expires) : now.secsTo(expires);
    } else {
        qCWarning(lcUpstream) << "Upstream answer without a readable Expires; keeping it"
                              << kFallbackFreshnessSeconds << "s";
    }
    return now.addSecs(std::max(seconds, kMinFreshnessSeconds));
}

// Sorts a finished reply into success or failure. Our own aborts are tested first, since they also
// show up as network errors and would be reported as transport trouble. The last argument of
// fail() decides whether the upstream or only this point is left alone.
void MetForecastSource::onFinished(const QString &key, quint64 fetch, QNetworkReply *reply)
{
    // Placed before the checks so that a reply nobody waits for is freed too, and deferred because
    // this runs inside the reply's own signal.
    reply->deleteLater();
    const auto found = m_points.find(key);
    if (found == m_points.end() || found->state != State::Fetching || found->fetch != fetch)
        return;
    found->reply.clear();
    const QDateTime at = now();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::optional<qint64> retryAfter = retryAfterSeconds(rawHeader(reply, "Retry-After"), at);

    if (found->deadlinePassed) {
        fail(key, QStringLiteral("no answer within %1 ms").arg(m_settings.deadline.count()), retryAfter, true);
        return;
    }
    if (found->tooLarge) {
        fail(key, QStringLiteral("answer beyond %1 bytes").arg(kMaxAnswerBytes), std::nullopt, false);
        return;
    }
    if (status == 304) {
        // A 304 has no body, so the stored one is used again with a new expiry and stamp. The new
        // stamp tells waiting peers that the fetch succeeded although the forecast is the same.
        std::optional<CachedForecast> kept = m_cache->find(key);
        if (!kept) {
            fail(key, QStringLiteral("304 Not Modified, but no copy is kept"), std::nullopt, false);
            return;
        }
        kept->expires = expiresFrom(reply, at);
        kept->fetched = at;
        if (const QByteArray modified = rawHeader(reply, "Last-Modified"); !modified.isEmpty())
            kept->lastModified = modified;
        qCDebug(lcUpstream) << "Not modified:" << key << "kept until" << kept->expires;
        succeed(key, *kept);
        return;
    }
    if (reply->error() != QNetworkReply::NoError || (status != 200 && status != 203)) {
        // An HTTP error is reported by its status alone. With status 0 only the transport error is
        // given, and a 200 whose body was cut off gives both, as "HTTP 200, ...".
        QString reason = status > 0 ? QStringLiteral("HTTP %1").arg(status) : QString();
        if (reply->error() != QNetworkReply::NoError && (status == 0 || status == 200 || status == 203)) {
            // Transport trouble, perhaps after a good status line (a body cut off).
            reason = (reason.isEmpty() ? QString() : reason + QStringLiteral(", "))
                     + QStringLiteral("%1 (%2)").arg(reply->errorString()).arg(int(reply->error()));
        }
        fail(key, reason, retryAfter, true);
        return;
    }
    if (status == 203) {
        qCWarning(lcUpstream) << "The upstream says this product is deprecated (203):"
                              << reply->url().adjusted(QUrl::RemoveQuery).toDisplayString();
    }
    CachedForecast fresh;
    fresh.body = reply->readAll();
    fresh.lastModified = rawHeader(reply, "Last-Modified");
    fresh.fetched = at;
    fresh.expires = expiresFrom(reply, at);
    // Kept only once it reads: a garbled answer must not replace a good copy.
    QString error;
    // Checking in the first waiter's zone puts the result in m_converted, where serve() can pick
    // it up for that waiter instead of converting again.
    const QTimeZone zone = found->waiters.isEmpty() ? QTimeZone::utc() : found->waiters.first().zone;
    if (!converted(key, fresh, zone, at, &error)) {
        fail(key, QStringLiteral("answer does not read: %1").arg(error), std::nullopt, false);
        return;
    }
    succeed(key, fresh);
}

void MetForecastSource::remember(const QString &key, const CachedForecast &kept)
{
    // Cost in whole kB plus one, so a small body does not count as free: 250,000 bytes cost 245. A
    // body above the limit is not inserted, as QCache would delete it at once.
    const qsizetype cost = kept.body.size() / 1024 + 1;
    if (cost <= m_fresh.maxCost())
        m_fresh.insert(key, new CachedForecast(kept), cost);
}

// The copy is stored before the claim is released. pollPeer() in another instance takes a free
// claim to mean the fetch is over and looks in the store once more, so the copy has to be there by
// then. If storing fails, our own waiters are still answered from `kept`.
void MetForecastSource::succeed(const QString &key, const CachedForecast &kept)
{
    if (m_cache->keep(key, kept))
        remember(key, kept);
    else
        qCWarning(lcUpstream) << "Could not keep the forecast for" << key << "in the store";
    m_cache->releaseFetch(key);
    // One good answer clears the count of failures, so the next back-off starts again from the
    // shortest.
    m_backoff = {};
    m_pointBackoff.remove(key);
    finishPoint(key, kept);
}

// Doubles the wait with each failure in a row, up to the cap. With a first wait of 60 s and a cap
// of 3600 s, the fourth failure waits 480 s and the seventh 3600 s.
void MetForecastSource::backOff(Backoff *backoff, std::optional<qint64> retryAfter, const QDateTime &now)
{
    ++backoff->failures;
    // Limits the shift, so a long run of failures cannot shift by more than the type allows.
    const int doublings = std::min(backoff->failures - 1, 30);
    qint64 seconds = std::min<qint64>(m_settings.backoffCap.count(),
                                      qint64(m_settings.backoffFirst.count()) << doublings);
    // Retry-After can lengthen the wait but not shorten it, and has a cap of its own so that a
    // huge value does not silence the upstream for good.
    if (retryAfter)
        seconds = std::max(seconds, std::min<qint64>(*retryAfter, m_settings.retryAfterCap.count()));
    backoff->until = now.addSecs(seconds);
}

// Records the back-off before the waiters are answered: unavailable() reads it for Retry-After,
// and a waiter that asks again at once meets it instead of starting another fetch.
void MetForecastSource::fail(const QString &key, const QString &reason, std::optional<qint64> retryAfter,
                             bool wholeUpstream)
{
    const QDateTime at = now();
    // Finished back-offs are swept only when the map has outgrown its bound, which spares the scan
    // on ordinary failures. Dropping one also drops its count of failures.
    if (!wholeUpstream && m_pointBackoff.size() > kPointBackoffBound) {
        for (auto it = m_pointBackoff.begin(); it != m_pointBackoff.end();)
            it = it->active(at) ? std::next(it) : m_pointBackoff.erase(it);
    }
    backOff(wholeUpstream ? &m_backoff : &m_pointBackoff[key], retryAfter, at);
    qCWarning(lcUpstream).noquote() << "Upstream fetch for" << key << "failed:" << reason << "- leaving"
                                    << (wholeUpstream ? "the upstream" : "this point") << "alone until"
                                    << (wholeUpstream ? m_backoff.until : m_pointBackoff[key].until).toString(Qt::ISODate);
    m_cache->releaseFetch(key);
    finishPoint(key, m_cache->find(key));
}

// Takes the entry out before calling anyone. A callback that requests the same point again then
// opens a new entry instead of joining a list already being served.
void MetForecastSource::finishPoint(const QString &key, const std::optional<CachedForecast> &kept)
{
    const QList<Waiter> waiters = m_points.take(key).waiters;
    const QDateTime at = now();
    for (const Waiter &waiter : waiters)
        serve(key, waiter, kept, at);
}

// Looks whether the peer's fetch has ended, and either answers the waiters or sets the next look.
// Each round arms at most one timer, so a point has a single chain of polls.
void MetForecastSource::pollPeer(const QString &key)
{
    const auto found = m_points.find(key);
    if (found == m_points.end() || found->state != State::AwaitingPeer)
        return;
    const QDateTime at = now();
    const std::optional<CachedForecast> kept = m_cache->find(key);
    // A changed stamp is enough, even if the copy has expired by our clock; otherwise the waiters
    // would sit on for a peer that has finished.
    const bool answered = kept && (kept->expires > at || kept->fetched != found->seenFetched);
    if (answered) {
        finishPoint(key, kept);
        return;
    }
    // Used as a probe: it succeeds only if the peer's claim was released or has lapsed. It is
    // given back at once, and the 1 s limit covers a crash in between.
    if (m_cache->claimFetch(key, at, at.addSecs(1))) {
        // The other instance is done. It may have kept its answer just after
        // the look above, so look again before deciding.
        m_cache->releaseFetch(key);
        const std::optional<CachedForecast> after = m_cache->find(key);
        if (after && (after->expires > at || after->fetched != found->seenFetched)) {
            finishPoint(key, after);
            return;
        }
        // Done without a new answer (it failed, or its claim lapsed): serve
        // what there is rather than ask again at once.
        qCDebug(lcUpstream) << "Another instance's fetch of" << key << "brought nothing new";
        finishPoint(key, after ? after : kept);
        return;
    }
    // Bounds the wait when the peer's claim stays taken. The timer is monotonic, so a changed or
    // substituted service clock does not affect it.
    if (found->peerWaiting.hasExpired(m_settings.peerWait.count())) {
        qCWarning(lcUpstream) << "Gave up waiting for another instance's fetch of" << key;
        finishPoint(key, kept);
        return;
    }
    QTimer::singleShot(m_settings.peerPoll, this, [this, key] { pollPeer(key); });
}

// Converts a copy, or finds the earlier conversion for the same point, zone, stamp, size and local
// day. At 22:30 UTC a zone two hours ahead is already in the next day, so it gets an entry of its
// own. The pointer belongs to this object and holds only until a later conversion evicts or
// replaces it, so use it at once. Null means the body does not read.
const MetForecastSource::Converted *MetForecastSource::converted(const QString &key, const CachedForecast &kept,
                                                                  const QTimeZone &zone, const QDateTime &now,
                                                                  QString *error)
{
    // The UV list starts today, so a new local day makes a new conversion.
    const QString memo = key + QLatin1Char('|') + QString::fromLatin1(zone.id()) + QLatin1Char('|')
                         + QString::number(kept.fetched.toMSecsSinceEpoch()) + QLatin1Char('|')
                         + QString::number(kept.body.size()) + QLatin1Char('|')
                         + now.toTimeZone(zone.isValid() ? zone : QTimeZone::utc()).date().toString(Qt::ISODate);
    if (const Converted *done = m_converted.object(memo))
        return done;
    std::optional<ConvertedForecast> made = convertLocationforecast(kept.body, zone, now, error);
    if (!made)
        return nullptr;
    auto *entry = new Converted{*made, entityTag(made->document), entityTag(made->uvList)};
    const qsizetype cost = (made->document.size() + made->uvList.size()) / 1024 + 1;
    if (cost > m_converted.maxCost()) {
        m_oversize.reset(entry); // QCache would delete it at once
        return entry;
    }
    m_converted.insert(memo, entry, cost);
    return entry;
}

// The 503 for a point with nothing to serve. Retry-After names the later of the two back-offs,
// since request() starts no fetch while either is active; with neither active the header is left
// out.
ForecastAnswer MetForecastSource::unavailable(const QString &key, const QDateTime &now) const
{
    ForecastAnswer answer = textAnswer(503, "Forecast not available now; try again later.\n");
    QDateTime until = m_backoff.until;
    if (const auto point = m_pointBackoff.constFind(key); point != m_pointBackoff.constEnd())
        until = std::max(until, point->until);
    if (until.isValid() && until > now)
        answer.headers.emplaceBack("Retry-After", QByteArray::number(now.secsTo(until)));
    return answer;
}

// Builds the answer for one waiter in its own zone and product. The body and tag are copied into
// the answer before `done` runs, so a callback that triggers another conversion cannot pull them
// away.
void MetForecastSource::serve(const QString &key, const Waiter &waiter, const std::optional<CachedForecast> &kept,
                              const QDateTime &now)
{
    if (!kept) {
        waiter.done(unavailable(key, now));
        return;
    }
    QString error;
    const Converted *made = converted(key, *kept, waiter.zone, now, &error);
    if (!made) {
        qCWarning(lcUpstream) << "The kept forecast for" << key << "does not read:" << error;
        waiter.done(unavailable(key, now));
        return;
    }
    ForecastAnswer answer;
    const bool document = waiter.product == Product::Document;
    answer.contentType = document ? kDocumentType : kUvType;
    answer.body = document ? made->forecast.document : made->forecast.uvList;
    if (kept->expires > now) {
        answer.headers.emplaceBack("Cache-Control", "max-age=" + QByteArray::number(now.secsTo(kept->expires)));
    } else {
        answer.headers.emplaceBack("Cache-Control", "max-age=0");
        // Counts from the last fetch or revalidation, and stays at 0 if the clock now reads
        // earlier than that stamp.
        answer.headers.emplaceBack("Age", QByteArray::number(std::max<qint64>(0, kept->fetched.secsTo(now))));
        answer.headers.emplaceBack("Warning", "110 - \"Response is Stale\"");
    }
    answer.headers.emplaceBack("Expires", httpDate(kept->expires));
    // The two products have separate tags, as each body can change without the other.
    answer.headers.emplaceBack("ETag", document ? made->documentTag : made->uvTag);
    waiter.done(std::move(answer));
}

} // namespace teesky::server
