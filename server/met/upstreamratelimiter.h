#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

namespace teesky::server {

// A token bucket on the real (monotonic) clock: the service clock may stand
// still under --now, the upstream's patience does not. Work waits its turn
// in order.
class UpstreamRateLimiter : public QObject
{
    Q_OBJECT
public:
    UpstreamRateLimiter(double perSecond, int burst, QObject *parent = nullptr);

    // Runs `go` once a token is free, perhaps at once.
    void schedule(std::function<void()> go);
    qsizetype waiting() const { return qsizetype(m_queue.size()); }

private:
    void refill();
    void drain();

    double m_perSecond;
    double m_burst;
    double m_tokens;
    QElapsedTimer m_since;
    QTimer m_timer;
    std::deque<std::function<void()>> m_queue;
};

} // namespace teesky::server
