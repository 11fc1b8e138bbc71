/*
 * Runs a MetForecastSource against a local fake upstream and an in-memory cache, on a clock the
 * tests move by hand. Before each test init() builds a new upstream and cache, settings() ties the
 * source to both, and ask() turns the callback interface into a blocking call. A test then
 * typically moves m_now past an expiry or the end of a back-off, asks again, and reads the
 * upstream's request count to tell a kept answer from a fetched one. Deadlines, delays and the
 * rate limit run in real time, so moving m_now does not shorten them.
 */
#include "server/met/metforecastsource.h"
#include "server/met/upstreammemorycache.h"
#include "tests/server/met/fakeupstream.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace teesky::server;
using Mode = FakeUpstream::Mode;

namespace {

// Header names are compared without regard to case, and the first match wins. A missing header
// gives an empty array, so the tests use isEmpty() to check that a header was not sent.
QByteArray headerOf(const ForecastAnswer &answer, const QByteArray &name)
{
    for (const auto &[key, value] : answer.headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// A file that cannot be opened gives an empty array, which init() turns into a test failure.
QByteArray fixture()
{
    QFile file(QStringLiteral(TEESKY_UPSTREAM_FIXTURES "/default.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The update stamp the stand-in converter copies into both answers.
QByteArray updatedIn(const QByteArray &answer)
{
    // The two or three free characters let one pattern read both answers: =" after an XML
    // attribute name, ":" after a JSON key. Without a match the capture, and so the result, is
    // empty.
    static const QRegularExpression stamp(QStringLiteral("updated.{2,3}(20[0-9T:Z-]+)"));
    return stamp.match(QString::fromLatin1(answer)).captured(1).toLatin1();
}

// Another instance as the shared cache shows it: it holds the claim from the
// start, and keeps its answer and lets the claim go just after the waiting
// source's look into the cache, before that source's next claim.
class PeerFinishesBetweenLooks : public ForecastCache
{
public:
    // Keeps only a reference to the inner cache, which must outlive this object.
    PeerFinishesBetweenLooks(ForecastCache &inner, CachedForecast answer)
        : m_inner(inner), m_answer(std::move(answer)) {}
    std::optional<CachedForecast> find(const QString &key) override
    {
        // Arms the hand-over only once a claim has been refused, so the source is known to be
        // waiting. This look still returns what the inner cache held before the peer's answer. In
        // sequence: look, claim refused, look finds nothing and arms, next claim triggers the
        // keep.
        m_finishNext = m_refused > 0 && !m_finished;
        return m_inner.find(key);
    }
    bool keep(const QString &key, const CachedForecast &forecast) override { return m_inner.keep(key, forecast); }
    bool claimFetch(const QString &key, const QDateTime &now, const QDateTime &until) override
    {
        // The answer goes in before the claim is granted, so the caller wins a claim on a point
        // that already has a fresh answer. It can only notice that by looking into the cache again
        // after winning.
        if (m_finishNext) {
            m_inner.keep(key, m_answer);
            m_finished = true;
            m_finishNext = false;
        }
        // Until the peer is finished its claim blocks every other one. Afterwards claims go to the
        // inner cache, which decides as usual.
        if (!m_finished) {
            ++m_refused;
            return false;
        }
        return m_inner.claimFetch(key, now, until);
    }
    void releaseFetch(const QString &key) override { m_inner.releaseFetch(key); }

private:
    ForecastCache &m_inner;
    CachedForecast m_answer;
    int m_refused = 0;
    bool m_finishNext = false;
    bool m_finished = false;
};

} // namespace

class tst_MetForecastSource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void upstreamRequestsCarryAgentAndFourDecimals_data();
    void upstreamRequestsCarryAgentAndFourDecimals();
    void servesKeptCopyUntilItExpires();
    void acceptsDeprecatedAnswer();
    void revalidatesAfterExpiry_data();
    void revalidatesAfterExpiry();
    void oneFetchForManyConcurrentRequests();
    void failureServesKeptCopyThenBacksOff_data();
    void failureServesKeptCopyThenBacksOff();
    void neverFetchedPointFails_data();
    void neverFetchedPointFails();
    void twoInstancesOnOneCacheFetchOnce();
    void peerAnswerKeptJustAfterALookIsServed();
    void refusesUnusableSettings_data();
    void refusesUnusableSettings();
    void spacesRequestsByTheRateLimit();
    void answersWhenTheStoreRefusesWrites();
    void answersWaitersWhenDestroyedMidFetch();
    void refusesPositionsOutOfRange_data();
    void refusesPositionsOutOfRange();

private:
    UpstreamSettings settings() const;
    std::unique_ptr<MetForecastSource> makeSource(ForecastCache *cache = nullptr);
    ForecastAnswer ask(MetForecastSource &source, bool uv, double lat = 59.9139, double lon = 10.7522,
                       std::optional<double> altitude = {});
    void fail(Mode mode, int retryAfter, int delay, bool refuse);

    // The fixed start of each test's clock. Expected times are written as offsets from it, while
    // m_now is what moves.
    const QDateTime m_start{QDate(2026, 6, 21), QTime(10, 0), QTimeZone::utc()};
    // Read through lambdas by both the upstream and the source, so a change takes effect at once
    // in objects already made.
    QDateTime m_now;
    // Roomy for slow runs (sanitizers, emulated arm64); short where a test waits for it.
    std::chrono::milliseconds m_deadline{3000};
    // Each test's source is a local variable, so it is gone before cleanup() destroys the upstream
    // and the cache it points to.
    std::unique_ptr<FakeUpstream> m_upstream;
    std::unique_ptr<MemoryForecastCache> m_cache;
};

// Runs before every test function and every data row, so no kept copy, claim or request count
// carries over.
void tst_MetForecastSource::init()
{
    m_now = m_start;
    // Set back here because the tests with a slow upstream shorten it.
    m_deadline = std::chrono::milliseconds(3000);
    m_upstream = std::make_unique<FakeUpstream>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs against an
    // upstream that is not listening.
    QVERIFY(m_upstream->listen());
    m_upstream->setClock([this] { return m_now; });
    m_upstream->setFixture(fixture());
    QVERIFY(!fixture().isEmpty());
    m_cache = std::make_unique<MemoryForecastCache>();
}

void tst_MetForecastSource::cleanup()
{
    m_upstream.reset();
    m_cache.reset();
}

// The deadline is copied when this is called, so a test that changes m_deadline must do so before
// makeSource(). The clock is a lambda and follows m_now afterwards.
UpstreamSettings tst_MetForecastSource::settings() const
{
    UpstreamSettings s;
    s.base = m_upstream->base();
    s.contact = QStringLiteral("you@example.org");
    // High enough that the limiter does not hold up the other tests. The rate limit test puts its
    // own values in.
    s.requestsPerSecond = 1000;
    s.burst = 1000;
    s.clock = [this] { return m_now; };
    // This limit, the deadline and the peer wait are each below the 5 s that ask() allows, so the
    // source can give its own failure answer before the test gives up.
    s.transferTimeout = std::chrono::milliseconds(3000);
    s.deadline = m_deadline;
    // The first failure blocks a point for 10 s and a second in a row for 20 s, which are the
    // figures the failure rows expect.
    s.backoffFirst = std::chrono::seconds(10);
    s.backoffCap = std::chrono::seconds(80);
    s.peerPoll = std::chrono::milliseconds(10);
    s.peerWait = std::chrono::milliseconds(3000);
    return s;
}

// Without an argument the source uses the test's own cache, so two calls give two instances
// sharing one cache. The result is null when the settings are refused, so callers check it before
// use.
std::unique_ptr<MetForecastSource> tst_MetForecastSource::makeSource(ForecastCache *cache)
{
    QString error;
    auto source = MetForecastSource::create(settings(), cache ? cache : m_cache.get(), nullptr, &error);
    if (!source)
        qWarning() << "no source:" << error;
    return source;
}

ForecastAnswer tst_MetForecastSource::ask(MetForecastSource &source, bool uv, double lat, double lon,
                                          std::optional<double> altitude)
{
    // Shared with the callback, so a call that comes after this function has given up still writes
    // to live memory.
    auto got = std::make_shared<std::optional<ForecastAnswer>>();
    const ForecastQuery query{lat, lon, altitude, QTimeZone("Europe/Oslo")};
    auto done = [got](ForecastAnswer answer) {
        // A second call would silently replace the first answer, so it ends the whole run instead.
        if (got->has_value())
            qFatal("done called twice");
        *got = std::move(answer);
    };
    uv ? source.uvList(query, done) : source.document(query, done);
    // Waiting this way keeps the event loop running, which the network traffic needs to make
    // progress.
    if (!QTest::qWaitFor([got] { return got->has_value(); }, 5000)) {
        // QVERIFY cannot be used in a function that returns a value. The failure is recorded and
        // the caller goes on with an empty answer.
        QTest::qFail("no answer within 5 s", __FILE__, __LINE__);
        return {};
    }
    return **got;
}

// Makes the upstream fail in one of the ways a real one does.
void tst_MetForecastSource::fail(Mode mode, int retryAfter, int delay, bool refuse)
{
    // Affects requests from here on, so a test can first fetch a good copy and then call this.
    // Closing is one way: a later call with refuse false does not listen again.
    m_upstream->setMode(mode, retryAfter);
    m_upstream->setDelay(delay);
    if (refuse)
        m_upstream->close();
}

void tst_MetForecastSource::upstreamRequestsCarryAgentAndFourDecimals_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("altitude"); // NaN: not known
    QTest::addColumn<QString>("sentLat");
    QTest::addColumn<QString>("sentLon");
    QTest::addColumn<QString>("sentAltitude"); // empty: not sent
    QTest::addColumn<QString>("key");

    // The column is a plain double, so NaN marks an unknown altitude and the test turns it into an
    // empty optional.
    const double none = std::nan("");
    // Both values are rounded to four decimals: 59.913868 becomes 59.9139 and 10.752245 becomes
    // 10.7522. The cache key is built from the same rounded text, so nearby positions share one
    // entry.
    QTest::newRow("six decimals") << 59.913868 << 10.752245 << none << "59.9139" << "10.7522" << "" << "59.9139,10.7522";
    // Rounding 5.50001 gives 5.5000, and the zeros are then dropped to leave 5.5.
    QTest::newRow("no trailing zeros") << 60.0 << 5.50001 << none << "60" << "5.5" << "" << "60,5.5";
    QTest::newRow("south and west") << -33.856159 << -70.123456 << none << "-33.8562" << "-70.1235" << ""
                                    << "-33.8562,-70.1235";
    // Rounding -0.00004 gives a negative zero, which would print as -0 and make a second key for
    // the same point.
    QTest::newRow("no negative zero") << -0.00004 << 0.00004 << none << "0" << "0" << "" << "0,0";
    // 1234.6 is rounded to 1235, not cut to 1234. The altitude is sent upstream but is no part of
    // the key.
    QTest::newRow("altitude in whole metres") << 46.5 << 7.25 << 1234.6 << "46.5" << "7.25" << "1235" << "46.5,7.25";
    QTest::newRow("altitude below the sea") << 31.5 << 35.5 << -402.3 << "31.5" << "35.5" << "-402" << "31.5,35.5";
}

void tst_MetForecastSource::upstreamRequestsCarryAgentAndFourDecimals()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, altitude);
    QFETCH(QString, sentLat);
    QFETCH(QString, sentLon);
    QFETCH(QString, sentAltitude);
    QFETCH(QString, key);

    auto source = makeSource();
    QVERIFY(source);
    const ForecastAnswer answer =
        ask(*source, false, lat, lon, std::isnan(altitude) ? std::nullopt : std::optional<double>(altitude));
    QCOMPARE(answer.status, 200);
    QCOMPARE(m_upstream->requestCount(), 1);
    const FakeUpstream::Request &sent = m_upstream->requests().first();
    QCOMPARE(sent.path, QByteArray("/weatherapi/locationforecast/2.0/complete"));
    QCOMPARE(sent.header("User-Agent"), QByteArray("TeeSky-service/0.1 you@example.org"));
    // The comparison is by order as well as content: lat, lon, then altitude, which must be absent
    // altogether when it is not known.
    QList<QPair<QString, QString>> expected{{"lat", sentLat}, {"lon", sentLon}};
    if (!sentAltitude.isEmpty())
        expected.append({"altitude", sentAltitude});
    QCOMPARE(sent.query.queryItems(), expected);
    // Together with the size of 1 this shows that the answer was kept under this key and under no
    // other.
    QVERIFY(m_cache->find(key).has_value());
    QCOMPARE(m_cache->size(), 1);
}

void tst_MetForecastSource::servesKeptCopyUntilItExpires()
{
    auto source = makeSource();
    QVERIFY(source);
    const ForecastAnswer first = ask(*source, false);
    QCOMPARE(first.status, 200);
    QCOMPARE(first.contentType, QByteArray("text/xml; charset=utf-8"));
    // The fixture's answer lives 1800 s from the moment it was fetched. Later answers from the
    // kept copy give only what is left of that.
    QCOMPARE(headerOf(first, "Cache-Control"), QByteArray("max-age=1800"));
    QCOMPARE(headerOf(first, "Expires"), httpDate(m_start.addSecs(1800)));
    QCOMPARE(headerOf(first, "ETag"), entityTag(first.body));
    QVERIFY(headerOf(first, "Warning").isEmpty());

    // 600 s into the lifetime, 1800 - 600 = 1200 s remain. The UV list is made from the copy the
    // document request brought in, without a request of its own.
    m_now = m_start.addSecs(600);
    const ForecastAnswer uv = ask(*source, true);
    QCOMPARE(uv.status, 200);
    QCOMPARE(uv.contentType, QByteArray("application/json; charset=utf-8"));
    QCOMPARE(headerOf(uv, "Cache-Control"), QByteArray("max-age=1200"));
    QCOMPARE(headerOf(uv, "ETag"), entityTag(uv.body));
    // Both come from the one upstream answer.
    QCOMPARE(updatedIn(uv.body), QByteArray("2026-06-21T09:31:14Z"));
    QCOMPARE(updatedIn(first.body), updatedIn(uv.body));

    // The last second of the lifetime: max-age is 1 and the upstream has still seen a single
    // request.
    m_now = m_start.addSecs(1799);
    const ForecastAnswer last = ask(*source, false);
    QCOMPARE(headerOf(last, "Cache-Control"), QByteArray("max-age=1"));
    QCOMPARE(headerOf(last, "ETag"), headerOf(first, "ETag"));
    QCOMPARE(m_upstream->requestCount(), 1);
}

void tst_MetForecastSource::acceptsDeprecatedAnswer()
{
    m_upstream->setMode(Mode::Deprecated);
    auto source = makeSource();
    QVERIFY(source);
    // Has to be announced before the request. The test also fails if the warning does not come, so
    // the message is checked as well as silenced.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("deprecated \\(203\\)")));
    const ForecastAnswer answer = ask(*source, false);
    // The upstream's 203 is not passed on: the client gets a plain 200, and the answer is kept
    // like any other.
    QCOMPARE(answer.status, 200);
    QCOMPARE(headerOf(answer, "Cache-Control"), QByteArray("max-age=1800"));
    QVERIFY(m_cache->find(QStringLiteral("59.9139,10.7522")).has_value());
}

void tst_MetForecastSource::revalidatesAfterExpiry_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("unchanged: 304 renews the kept copy") << false;
    QTest::newRow("changed: the new answer replaces it") << true;
}

void tst_MetForecastSource::revalidatesAfterExpiry()
{
    QFETCH(bool, changed);
    auto source = makeSource();
    QVERIFY(source);
    const ForecastAnswer first = ask(*source, false);
    QCOMPARE(first.status, 200);
    const QByteArray lastModified = httpDate(m_start.addSecs(-300));

    // One second past the 1800 s lifetime, so the kept copy may no longer be served without
    // asking.
    m_now = m_start.addSecs(1801);
    if (changed) {
        // 1000 s after 10:00:00 is 10:16:40, the stamp put into the new fixture. It is later than
        // the date the source sends back, so the upstream answers in full instead of with 304.
        m_upstream->setLastModified(m_start.addSecs(1000));
        m_upstream->setFixture(fixture().replace("2026-06-21T09:31:14Z", "2026-06-21T10:16:40Z"));
    }
    const ForecastAnswer second = ask(*source, false);
    QCOMPARE(m_upstream->requestCount(), 2);
    const FakeUpstream::Request &revalidation = m_upstream->requests().at(1);
    // The date must be the one that came with the first answer, five minutes before the start, not
    // the time of the fetch.
    QCOMPARE(revalidation.header("If-Modified-Since"), lastModified);
    QCOMPARE(revalidation.header("User-Agent"), QByteArray("TeeSky-service/0.1 you@example.org"));
    QCOMPARE(second.status, 200);
    QCOMPARE(headerOf(second, "Cache-Control"), QByteArray("max-age=1800"));
    QCOMPARE(headerOf(second, "Expires"), httpDate(m_now.addSecs(1800)));
    QVERIFY(headerOf(second, "Warning").isEmpty());
    QCOMPARE(updatedIn(second.body), changed ? QByteArray("2026-06-21T10:16:40Z") : QByteArray("2026-06-21T09:31:14Z"));
    // The tag follows the body, so it stays the same after a 304 and changes with new content.
    QCOMPARE(headerOf(second, "ETag") == headerOf(first, "ETag"), !changed);
    const std::optional<CachedForecast> kept = m_cache->find(QStringLiteral("59.9139,10.7522"));
    QVERIFY(kept);
    QCOMPARE(kept->expires, m_now.addSecs(1800));

    // Renewed: fresh again for its whole new lifetime.
    m_now = m_now.addSecs(1799);
    QCOMPARE(ask(*source, true).status, 200);
    QCOMPARE(m_upstream->requestCount(), 2);
}

void tst_MetForecastSource::oneFetchForManyConcurrentRequests()
{
    // The delay keeps the fetch open while the loop below adds its requests. The loop never
    // returns to the event loop, so all 100 are waiting before the first can be answered.
    m_upstream->setDelay(100);
    auto source = makeSource();
    QVERIFY(source);
    QList<ForecastAnswer> answers;
    // Rounds to 59.9139,10.7522. Documents and UV lists alternate, and both kinds must wait on the
    // same fetch.
    const ForecastQuery query{59.91391, 10.75218, std::nullopt, QTimeZone("Europe/Oslo")};
    for (int i = 0; i < 100; ++i) {
        auto done = [&answers](ForecastAnswer answer) { answers.append(std::move(answer)); };
        i % 2 ? source->uvList(query, done) : source->document(query, done);
    }
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 100, 5000);
    QCOMPARE(m_upstream->requestCount(), 1);
    for (const ForecastAnswer &answer : std::as_const(answers)) {
        QCOMPARE(answer.status, 200);
        QCOMPARE(updatedIn(answer.body), QByteArray("2026-06-21T09:31:14Z"));
    }
}

void tst_MetForecastSource::failureServesKeptCopyThenBacksOff_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("retryAfter");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("firstBackoff");
    QTest::addColumn<int>("secondBackoff");

    // The longer of Retry-After and the back-off holds. 120 s exceeds both 10 s and 20 s, so it
    // applies each time.
    QTest::newRow("429 with a long Retry-After") << Mode::TooManyRequests << 120 << 0 << false << 120 << 120;
    // 3 s is shorter than the back-off, so the usual 10 s and then 20 s apply.
    QTest::newRow("429 with a short Retry-After") << Mode::TooManyRequests << 3 << 0 << false << 10 << 20;
    QTest::newRow("500") << Mode::ServerError << 0 << 0 << false << 10 << 20;
    QTest::newRow("cut off mid-body") << Mode::CutOff << 0 << 0 << false << 10 << 20;
    QTest::newRow("garbage") << Mode::Garbage << 0 << 0 << false << 10 << 20;
    // 2500 ms is over the 500 ms deadline the test sets but under the 3000 ms transfer timeout, so
    // it is the deadline that ends the fetch.
    QTest::newRow("slower than the deadline") << Mode::Replay << 0 << 2500 << false << 10 << 20;
    // The connection fails before a request is seen, so the upstream's count does not rise in this
    // row.
    QTest::newRow("connection refused") << Mode::Replay << 0 << 0 << true << 10 << 20;
}

void tst_MetForecastSource::failureServesKeptCopyThenBacksOff()
{
    QFETCH(Mode, mode);
    QFETCH(int, retryAfter);
    QFETCH(int, delay);
    QFETCH(bool, refuse);
    QFETCH(int, firstBackoff);
    QFETCH(int, secondBackoff);

    // Must come before makeSource(), which copies the deadline. The first fetch is not delayed yet
    // and fits into the 500 ms.
    if (delay > 0)
        m_deadline = std::chrono::milliseconds(500);
    auto source = makeSource();
    QVERIFY(source);
    const ForecastAnswer fresh = ask(*source, false);
    QCOMPARE(fresh.status, 200);
    fail(mode, retryAfter, delay, refuse);

    // An hour after the copy came, half an hour after it expired.
    m_now = m_start.addSecs(3600);
    const ForecastAnswer stale = ask(*source, false);
    QCOMPARE(m_upstream->requestCount(), refuse ? 1 : 2);
    QCOMPARE(stale.status, 200);
    // The stale answer is the same body with the same tag. Only Age, Warning and a max-age of 0
    // tell the client that it is old.
    QCOMPARE(stale.body, fresh.body);
    QCOMPARE(headerOf(stale, "Age"), QByteArray("3600"));
    QCOMPARE(headerOf(stale, "Warning"), QByteArray("110 - \"Response is Stale\""));
    QCOMPARE(headerOf(stale, "Cache-Control"), QByteArray("max-age=0"));
    QCOMPARE(headerOf(stale, "ETag"), headerOf(fresh, "ETag"));
    const int asked = m_upstream->requestCount();

    // Left alone until the back-off ends, the UV list served stale too.
    m_now = m_now.addSecs(firstBackoff - 1);
    const ForecastAnswer during = ask(*source, true);
    QCOMPARE(during.status, 200);
    QCOMPARE(headerOf(during, "Age"), QByteArray::number(3600 + firstBackoff - 1));
    QCOMPARE(m_upstream->requestCount(), asked);

    // Tried once more, failing again: the back-off doubles (or Retry-After holds).
    m_now = m_now.addSecs(1);
    QCOMPARE(ask(*source, false).status, 200);
    const int askedAgain = m_upstream->requestCount();
    QCOMPARE(askedAgain, refuse ? asked : asked + 1);
    // The second back-off counts from the second failure. With 10 s and 20 s, the tries fall at
    // 3600 and 3610, and at 3629 the upstream is still left alone.
    m_now = m_now.addSecs(secondBackoff - 1);
    QCOMPARE(ask(*source, false).status, 200);
    QCOMPARE(m_upstream->requestCount(), askedAgain);

    // A closed upstream cannot be brought back by fail(), so that row ends here.
    if (!refuse) {
        // Mended: the next try after the back-off brings a fresh copy.
        fail(Mode::Replay, 0, 0, false);
        m_now = m_now.addSecs(1);
        const ForecastAnswer mended = ask(*source, false);
        QCOMPARE(m_upstream->requestCount(), askedAgain + 1);
        QCOMPARE(headerOf(mended, "Cache-Control"), QByteArray("max-age=1800"));
        QVERIFY(headerOf(mended, "Warning").isEmpty());
    }
}

void tst_MetForecastSource::neverFetchedPointFails_data()
{
    // The same failures and first back-offs, but met with no kept copy to fall back on.
    failureServesKeptCopyThenBacksOff_data();
}

void tst_MetForecastSource::neverFetchedPointFails()
{
    QFETCH(Mode, mode);
    QFETCH(int, retryAfter);
    QFETCH(int, delay);
    QFETCH(bool, refuse);
    QFETCH(int, firstBackoff);

    if (delay > 0)
        m_deadline = std::chrono::milliseconds(500);
    auto source = makeSource();
    QVERIFY(source);
    // Called before the first request, unlike in the test above, so the cache stays empty.
    fail(mode, retryAfter, delay, refuse);
    const ForecastAnswer answer = ask(*source, false);
    QCOMPARE(answer.status, 503);
    QCOMPARE(answer.contentType, QByteArray("text/plain; charset=utf-8"));
    QVERIFY(!answer.body.isEmpty() && answer.body.size() < 80);
    // The client is told to wait just as long as the source itself will leave the upstream alone.
    QCOMPARE(headerOf(answer, "Retry-After"), QByteArray::number(firstBackoff));
    QVERIFY(!m_cache->find(QStringLiteral("59.9139,10.7522")));
    const int asked = m_upstream->requestCount();
    QCOMPARE(asked, refuse ? 0 : 1);

    // Still within the back-off. The UV list fails without a new request, so the back-off belongs
    // to the point and not to the kind of answer.
    m_now = m_now.addSecs(1);
    QCOMPARE(ask(*source, true).status, 503);
    QCOMPARE(m_upstream->requestCount(), asked);
}

void tst_MetForecastSource::twoInstancesOnOneCacheFetchOnce()
{
    // Keeps the first fetch open long enough for the second instance to meet its claim. The shared
    // cache is all that links the two.
    m_upstream->setDelay(100);
    auto first = makeSource();
    auto second = makeSource();
    QVERIFY(first && second);
    QList<ForecastAnswer> answers;
    // Either instance may answer first, so the checks on the answers do not depend on their order.
    const auto both = [&] {
        answers.clear();
        const ForecastQuery query{59.9139, 10.7522, std::nullopt, QTimeZone("Europe/Oslo")};
        first->document(query, [&answers](ForecastAnswer a) { answers.append(std::move(a)); });
        second->uvList(query, [&answers](ForecastAnswer a) { answers.append(std::move(a)); });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 5000);
    };
    both();
    QCOMPARE(m_upstream->requestCount(), 1);
    QCOMPARE(answers.at(0).status, 200);
    QCOMPARE(answers.at(1).status, 200);
    QCOMPARE(updatedIn(answers.at(0).body), updatedIn(answers.at(1).body));

    // After the expiry one of them revalidates, for both.
    m_now = m_start.addSecs(1801);
    // Now an expired copy is there for both to see. The instance without the claim must wait for
    // the renewed one, so both answers carry the full 1800 s.
    both();
    QCOMPARE(m_upstream->requestCount(), 2);
    QVERIFY(!m_upstream->requests().at(1).header("If-Modified-Since").isEmpty());
    for (const ForecastAnswer &answer : std::as_const(answers)) {
        QCOMPARE(answer.status, 200);
        QCOMPARE(headerOf(answer, "Cache-Control"), QByteArray("max-age=1800"));
    }
}

// The other instance keeps its answer between the waiting source's look and
// its claim: that answer is served, not a "not available" for want of one.
void tst_MetForecastSource::peerAnswerKeptJustAfterALookIsServed()
{
    // Declared before the source, which keeps using it until it is destroyed. The answer is good
    // for 1800 s from m_now, so it is fresh when found.
    PeerFinishesBetweenLooks peer(*m_cache, CachedForecast{fixture(), QByteArray(), m_now, m_now.addSecs(1800)});
    auto source = makeSource(&peer);
    QVERIFY(source);
    const ForecastAnswer answer = ask(*source, false);
    QCOMPARE(answer.status, 200);
    // With no request sent, the answer can only have come from the peer.
    QCOMPARE(m_upstream->requestCount(), 0);
}

void tst_MetForecastSource::refusesUnusableSettings_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("reason"); // empty: the settings make a source

    const QUrl met(QStringLiteral("https://api.met.no/weatherapi/locationforecast/2.0/"));
    QTest::newRow("usable") << "you@example.org" << met << 20.0 << "";
    QTest::newRow("no contact") << "" << met << 20.0 << "needs a contact";
    QTest::newRow("blank contact") << "  \t" << met << 20.0 << "needs a contact";
    // The contact goes into the User-Agent header, where a line break would start a header of its
    // own.
    QTest::newRow("contact that adds a header") << "you@example.org\r\nX-Other: 1" << met << 20.0 << "printable";
    QTest::newRow("not http") << "you@example.org" << QUrl(QStringLiteral("file:///etc/")) << 20.0 << "http or https";
    QTest::newRow("no rate") << "you@example.org" << met << 0.0 << "rate";
}

void tst_MetForecastSource::refusesUnusableSettings()
{
    QFETCH(QString, contact);
    QFETCH(QUrl, base);
    QFETCH(double, rate);
    QFETCH(QString, reason);

    UpstreamSettings s;
    s.contact = contact;
    s.base = base;
    s.requestsPerSecond = rate;
    QString error;
    // Expected only in the rows that are refused, since a warning that is announced but does not
    // come fails the test.
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not making the upstream source")));
    const auto source = MetForecastSource::create(s, m_cache.get(), nullptr, &error);
    QCOMPARE(source != nullptr, reason.isEmpty());
    QVERIFY2(error.contains(reason), qPrintable(error));
    // A missing or blank contact is something the operator can mend, so the error must name the
    // option as well.
    if (reason.contains(QLatin1String("contact")))
        QVERIFY(error.contains(QLatin1String("--contact")));
}

void tst_MetForecastSource::spacesRequestsByTheRateLimit()
{
    UpstreamSettings s = settings();
    // 20 requests a second is one token each 1000 / 20 = 50 ms. A burst of 1 leaves no stock, so
    // four requests arrive at about 0, 50, 100 and 150 ms.
    s.requestsPerSecond = 20;
    s.burst = 1;
    const auto source = MetForecastSource::create(s, m_cache.get(), nullptr, nullptr);
    QVERIFY(source);
    QElapsedTimer since;
    since.start();
    QList<qint64> arrivals;
    connect(m_upstream.get(), &FakeUpstream::requested, this, [&] { arrivals.append(since.elapsed()); });
    QList<int> statuses;
    for (int i = 0; i < 4; ++i) {
        // Each request has its own latitude, because requests for one point would share a fetch
        // and leave nothing to space out.
        source->document({50.0 + i, 10.0, std::nullopt, QTimeZone::utc()},
                         [&statuses](ForecastAnswer a) { statuses.append(a.status); });
    }
    QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 4, 5000);
    QCOMPARE(statuses, QList<int>({200, 200, 200, 200}));
    QCOMPARE(arrivals.size(), 4);
    // One token each 50 ms: the requests come no closer than that (less timer slack).
    for (qsizetype i = 1; i < arrivals.size(); ++i)
        QVERIFY2(arrivals[i] - arrivals[i - 1] >= 40, qPrintable(QString::number(arrivals[i] - arrivals[i - 1])));
}

void tst_MetForecastSource::answersWhenTheStoreRefusesWrites()
{
    // The cache now refuses to keep answers. The client must still get the one just fetched, with
    // only a warning in the log.
    m_cache->setWritable(false);
    auto source = makeSource();
    QVERIFY(source);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not keep the forecast")));
    const ForecastAnswer answer = ask(*source, false);
    QCOMPARE(answer.status, 200);
    QCOMPARE(updatedIn(answer.body), QByteArray("2026-06-21T09:31:14Z"));
    QCOMPARE(m_cache->size(), 0);
    // Nothing kept, so nothing claimed either: the next request may fetch.
    QVERIFY(m_cache->claimFetch(QStringLiteral("59.9139,10.7522"), m_now, m_now.addSecs(1)));
}

void tst_MetForecastSource::answersWaitersWhenDestroyedMidFetch()
{
    m_upstream->setDelay(2000);
    auto source = makeSource();
    QVERIFY(source);
    QList<int> statuses;
    const ForecastQuery query{59.9139, 10.7522, std::nullopt, QTimeZone("Europe/Oslo")};
    source->document(query, [&statuses](ForecastAnswer a) { statuses.append(a.status); });
    source->uvList(query, [&statuses](ForecastAnswer a) { statuses.append(a.status); });
    // Waits until the request has reached the upstream, so the source is destroyed with a fetch
    // under way and 2 s of delay still running.
    QTRY_COMPARE(m_upstream->requestCount(), 1);
    source.reset();
    // Checked with no event loop in between, so the destructor itself must call both waiters.
    QCOMPARE(statuses, QList<int>({503, 503}));
    // Its claim went with it.
    QVERIFY(m_cache->claimFetch(QStringLiteral("59.9139,10.7522"), m_now, m_now.addSecs(1)));
    QTest::qWait(50); // the aborted reply is cleaned up without calling anyone again
    QCOMPARE(statuses.size(), 2);
}

void tst_MetForecastSource::refusesPositionsOutOfRange_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // Just one step of the fourth decimal beyond the limit of 90.
    QTest::newRow("beyond the pole") << 90.0001 << 10.0;
    QTest::newRow("beyond the date line") << 10.0 << -180.01;
    // NaN compares false with everything, so a test for "too small or too large" alone would let
    // it through.
    QTest::newRow("not a number") << std::nan("") << 10.0;
    QTest::newRow("infinite") << 10.0 << std::numeric_limits<double>::infinity();
}

void tst_MetForecastSource::refusesPositionsOutOfRange()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    auto source = makeSource();
    QVERIFY(source);
    const ForecastAnswer answer = ask(*source, false, lat, lon);
    // The refusal arrives through the same callback as any answer. The request count and cache
    // size show that it comes before any fetch or keep.
    QCOMPARE(answer.status, 400);
    QCOMPARE(m_upstream->requestCount(), 0);
    QCOMPARE(m_cache->size(), 0);
}

// Runs the tests on a QCoreApplication, which gives the event loop that sockets and timers need
// without a display. The moc output is included afterwards because the Q_OBJECT class is declared
// in this source file.
QTEST_GUILESS_MAIN(tst_MetForecastSource)
#include "tst_metforecastsource.moc"
