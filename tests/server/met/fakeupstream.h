#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

namespace teesky::server {

// A stand-in for Locationforecast 2.0 on 127.0.0.1: replays fixture answers
// with the headers the real one sends (Date, Expires, Last-Modified,
// Content-Type), answers If-Modified-Since with 304, records every request
// and fails on demand.
class FakeUpstream : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        Replay,          // 200, or 304 to a conditional request for an unchanged answer
        Deprecated,      // as Replay, but 203
        TooManyRequests, // 429 with Retry-After
        ServerError,     // 500
        CutOff,          // 200 whose body stops half-way and the connection closes
        Garbage,         // 200 whose body is not JSON
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray header(const QByteArray &name) const; // empty when absent
    };

    explicit FakeUpstream(QObject *parent = nullptr);

    bool listen(quint16 port = 0);
    void close(); // later requests are refused
    quint16 port() const { return m_server.serverPort(); }
    // Where the product paths ("complete") are resolved.
    QUrl base() const;

    // The clock that stamps Date and Expires; empty: the system clock.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The answer for every point without one of its own.
    void setFixture(const QByteArray &body) { m_default = body; }
    // The answer for one point, keyed as asked ("59.9139,10.7522").
    void setFixture(const QString &key, const QByteArray &body) { m_fixtures.insert(key, body); }
    // default.json and LAT,LON.json from a folder.
    bool loadFixtures(const QString &folder, QString *error);
    // Last-Modified of every answer; unset, the time of the first answer.
    void setLastModified(const QDateTime &time) { m_lastModified = time; }
    void setExpiresIn(int seconds) { m_expiresIn = seconds; }
    void setMode(Mode mode, int retryAfterSeconds = 60)
    {
        m_mode = mode;
        m_retryAfter = retryAfterSeconds;
    }
    // Every answer waits this long before its first byte.
    void setDelay(int milliseconds) { m_delay = milliseconds; }

    int requestCount() const { return int(m_requests.size()); }
    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

signals:
    void requested();

private:
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    QDateTime now() const;

    QTcpServer m_server;
    std::function<QDateTime()> m_clock;
    QByteArray m_default;
    QHash<QString, QByteArray> m_fixtures;
    QDateTime m_lastModified;
    int m_expiresIn = 1800;
    Mode m_mode = Mode::Replay;
    int m_retryAfter = 60;
    int m_delay = 0;
    QList<Request> m_requests;
};

} // namespace teesky::server
