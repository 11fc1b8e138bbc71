#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

namespace teesky::server {

// How the service reads Locationforecast 2.0 and how politely.
struct UpstreamSettings
{
    // The product path ("complete") is resolved against this.
    QUrl base = QUrl(QStringLiteral("https://api.met.no/weatherapi/locationforecast/2.0/"));
    // Who to write to about this service's traffic: an e-mail address or a
    // web page. Required by the upstream's terms; goes in the User-Agent.
    QString contact;
    // Token bucket: at most this many requests per second on average, in
    // bursts of up to `burst`.
    double requestsPerSecond = 10;
    int burst = 10;
    // The service clock (UTC); --now sets it. Empty: the system clock.
    std::function<QDateTime()> clock;
    // No byte for this long fails a transfer; the whole request (waiting for
    // a token included) fails at the deadline.
    std::chrono::milliseconds transferTimeout{10'000};
    std::chrono::milliseconds deadline{20'000};
    // After a failure the upstream is left alone for `backoffFirst`, doubling
    // with each further failure up to `backoffCap`; a Retry-After counts when
    // longer (up to `retryAfterCap`).
    std::chrono::seconds backoffFirst{10};
    std::chrono::seconds backoffCap{15 * 60};
    std::chrono::seconds retryAfterCap{6 * 3600};
    // Another instance fetching a point is waited for this long, its answer
    // looked for in the shared cache every `peerPoll`.
    std::chrono::milliseconds peerWait{25'000};
    std::chrono::milliseconds peerPoll{100};
};

// Why these settings cannot make a source, or the empty text when they can.
QString upstreamSettingsProblem(const UpstreamSettings &settings);

// "TeeSky-service/0.1 you@example.org"
QByteArray upstreamUserAgent(const UpstreamSettings &settings);

} // namespace teesky::server
