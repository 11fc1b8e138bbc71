// The upstream source against the fake upstream on loopback: the time from a
// cold request to its answer when the upstream takes 300 ms, and how often a
// point is fetched under a mixed load on a settable clock.
#include "benchutil.h"

#include "server/met/metforecastsource.h"
#include "server/met/upstreammemorycache.h"
#include "tests/server/met/fakeupstream.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>
#include <vector>

using namespace teesky::server;

namespace {

constexpr int kUpstreamDelayMs = 300;
constexpr int kColdPoints = 15;
constexpr int kPoints = 1000;
constexpr int kHotPoints = 100;
// Over 180 simulated minutes this makes 180,000 requests.
constexpr int kRequestsPerMinute = 1000;
constexpr int kMinutes = 180;
constexpr int kExpirySeconds = 1800;

// Runs the event loop until the condition holds, since network replies and timers need it to make
// progress. A condition that already holds returns without handling an event. There is no time
// limit, so one that never comes true keeps the program here.
void waitFor(const std::function<bool()> &condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

UpstreamSettings settingsFor(const FakeUpstream &upstream, QDateTime *now)
{
    UpstreamSettings s;
    s.base = upstream.base();
    s.contact = QStringLiteral("bench@example.org");
    s.requestsPerSecond = 2000;
    s.burst = 200;
    // The clock reads through the pointer at each call, so moving the caller's now also moves the
    // source's time. The pointed-to value must outlive the source.
    s.clock = [now] { return *now; };
    return s;
}

// Takes a copy because it sorts. The list must not be empty; 15 values give index 7, the middle
// one, and an even count gives the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A real-shaped answer (48 hours, then six-hourly), converted by the real converter.
    QFile fixture(QStringLiteral(TEESKY_BENCH_UPSTREAM_ANSWER));
    if (!fixture.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray body = fixture.readAll();
    // Shared by the fake upstream and the source, so both see the same time. It stands still in
    // the first part and moves by whole minutes in the second.
    QDateTime now(QDate(2026, 1, 15), QTime(9, 0), QTimeZone::utc());
    const QTimeZone oslo("Europe/Oslo");

    {
        FakeUpstream upstream;
        upstream.setFixture(body);
        upstream.setClock([&now] { return now; });
        upstream.setDelay(kUpstreamDelayMs);
        if (!upstream.listen())
            return 1;
        // Declared before the source, which is given its address and is therefore destroyed first.
        MemoryForecastCache cache;
        auto source = MetForecastSource::create(settingsFor(upstream, &now), &cache, nullptr, nullptr);
        // The upstream alone: a plain GET of the same answer.
        QNetworkAccessManager network;
        std::vector<double> alone, cold;
        for (int i = 0; i < kColdPoints; ++i) {
            QElapsedTimer timer;
            timer.start();
            // The relative address is resolved against the upstream's base, and each round asks
            // with another longitude.
            QNetworkReply *reply = network.get(QNetworkRequest(
                upstream.base().resolved(QUrl(QStringLiteral("complete?lat=1&lon=%1").arg(i)))));
            waitFor([reply] { return reply->isFinished(); });
            reply->deleteLater();
            alone.push_back(double(timer.nsecsElapsed()) / 1e6);

            bool done = false;
            timer.restart();
            // Latitudes 10 to 24 are each asked once against a cache that starts empty, so no
            // round can profit from an earlier one. The callback writes to a local variable;
            // waiting for it below keeps that variable alive until the answer is in.
            source->document({10.0 + i, 20.0, std::nullopt, oslo}, [&done](ForecastAnswer answer) {
                done = true;
                if (answer.status != 200)
                    std::fprintf(stderr, "cold request answered %d\n", answer.status);
            });
            waitFor([&done] { return done; });
            cold.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        teesky::bench::report("cold forecast request to answer, upstream answering in 300 ms (goal: under 350 ms)",
                              median(cold), "the upstream alone", median(alone));
    }

    {
        FakeUpstream upstream;
        upstream.setFixture(body);
        upstream.setClock([&now] { return now; });
        upstream.setExpiresIn(kExpirySeconds);
        if (!upstream.listen())
            return 1;
        MemoryForecastCache cache;
        auto source = MetForecastSource::create(settingsFor(upstream, &now), &cache, nullptr, nullptr);
        QRandomGenerator random(2026);
        int answered = 0, failed = 0, asked = 0;
        for (int minute = 0; minute < kMinutes; ++minute) {
            for (int i = 0; i < kRequestsPerMinute; ++i) {
                // Most requests go to a few popular courses, the rest anywhere.
                const int point = random.bounded(10) < 7 ? random.bounded(kHotPoints) : random.bounded(kPoints);
                // The point number alone fixes the place, so a repeated number asks for the same
                // coordinates: point 100 is 46.0, 9.3.
                const ForecastQuery query{45.0 + point * 0.01, 8.0 + point * 0.013, std::nullopt, oslo};
                // Counts answers whether they come during the call or later from the event loop.
                auto done = [&answered, &failed](ForecastAnswer answer) {
                    ++answered;
                    failed += answer.status != 200;
                };
                ++asked;
                // Odd requests ask for the UV list and even ones for the document, 500 of each a
                // minute.
                i % 2 ? source->uvList(query, done) : source->document(query, done);
            }
            // All answers must be in before the clock moves, or a request would begin in one
            // minute and end in another.
            waitFor([&] { return answered == asked; });
            now = now.addSecs(60);
        }
        // Points are told apart by their query string, so each different query counts as one
        // point.
        QHash<QString, int> perPoint;
        for (const FakeUpstream::Request &request : upstream.requests())
            ++perPoint[request.query.toString()];
        const double hours = kMinutes / 60.0;
        // The mean is taken over the points that were fetched at least once: 6000 requests for
        // 1000 points in three hours give 2.0.
        const double mean = double(upstream.requestCount()) / double(perPoint.size()) / hours;
        int most = 0;
        for (int count : std::as_const(perPoint))
            most = std::max(most, count);
        // An answer that holds for 1800 seconds needs 3600 / 1800 = 2 fetches an hour to stay
        // fresh.
        const double once = 3600.0 / kExpirySeconds;
        teesky::bench::report("upstream requests per point per hour, 1000 points, mixed load", mean,
                              "one per expiry", once, "requests");
        teesky::bench::report("upstream requests per hour for the busiest point", most / hours, "one per expiry", once,
                              "requests");
        if (failed)
            std::fprintf(stderr, "%d of %d answers were not 200\n", failed, asked);
    }
    return 0;
}
