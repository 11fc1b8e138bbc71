/*
 * Queues work and runs it in order as tokens allow. schedule appends and drains at once; when
 * tokens run out, a single-shot timer calls drain again for the rest.
 */
#include "upstreamratelimiter.h"

#include <cmath>

namespace teesky::server {

UpstreamRateLimiter::UpstreamRateLimiter(double perSecond, int burst, QObject *parent)
    : QObject(parent), m_perSecond(perSecond), m_burst(std::max(1, burst)), m_tokens(m_burst)
{
    m_since.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &UpstreamRateLimiter::drain);
}

void UpstreamRateLimiter::refill()
{
    const qint64 elapsed = m_since.restart();
    m_tokens = std::min(m_burst, m_tokens + m_perSecond * double(elapsed) / 1000.0);
}

void UpstreamRateLimiter::schedule(std::function<void()> go)
{
    m_queue.push_back(std::move(go));
    drain();
}

void UpstreamRateLimiter::drain()
{
    refill();
    while (!m_queue.empty() && m_tokens >= 1) {
        m_tokens -= 1;
        // The work leaves the queue before it runs, because it may call schedule and so re-enter
        // drain.
        auto go = std::move(m_queue.front());
        m_queue.pop_front();
        go();
    }
    // Waits just for the missing part of a token: with 0.25 left at 10 per second, 75 ms.
    if (!m_queue.empty() && !m_timer.isActive())
        m_timer.start(int(std::ceil((1 - m_tokens) * 1000.0 / m_perSecond)));
}

} // namespace teesky::server
