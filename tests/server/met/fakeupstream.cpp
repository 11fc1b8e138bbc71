/*
 * Answers HTTP requests on loopback from bodies held in memory. Each accepted socket feeds
 * readFrom(), which gathers bytes up to the blank line, parses and records the request, and after
 * the set delay hands a copy to answer(). That picks the body by the point in the query and shapes
 * status, headers and body by the mode set at that moment. Half-read bytes and the
 * one-answer-at-a-time flag live on the socket as the dynamic properties "buffer" and "busy", so
 * connections do not mix. Everything is driven by signals and timers, so nothing is served until
 * the event loop runs.
 */
#include "fakeupstream.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTcpSocket>
#include <QTimeZone>
#include <QTimer>

namespace teesky::server {

namespace {

constexpr qsizetype kMaxRequestBytes = 64 * 1024;

QByteArray httpDateOf(const QDateTime &time)
{
    // The GMT in the format is literal text, so the time must be in UTC first; the C locale keeps
    // day and month names English on any system.
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
}

QDateTime readHttpDate(const QByteArray &text)
{
    QDateTime time = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()),
                                             QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    // Parsing takes GMT as plain letters and yields local time. This relabels the same clock
    // reading as UTC without shifting it: 10:00:00 stays 10:00:00.
    time.setTimeZone(QTimeZone::utc());
    return time;
}

const char *reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 203: return "Non-Authoritative Information";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    default: return "Internal Server Error";
    }
}

} // namespace

QByteArray FakeUpstream::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

FakeUpstream::FakeUpstream(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool FakeUpstream::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void FakeUpstream::close()
{
    m_server.close();
    // Kept-alive connections go too, so the next request is refused.
    const QList<QTcpSocket *> sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets)
        socket->abort();
}

QUrl FakeUpstream::base() const
{
    // The trailing slash matters: resolving "complete" against this URL appends to the path
    // instead of replacing "2.0".
    return QUrl(QStringLiteral("http://127.0.0.1:%1/weatherapi/locationforecast/2.0/").arg(port()));
}

QDateTime FakeUpstream::now() const
{
    return (m_clock ? m_clock() : QDateTime::currentDateTimeUtc()).toUTC();
}

bool FakeUpstream::loadFixtures(const QString &folder, QString *error)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
    if (names.isEmpty()) {
        *error = QStringLiteral("no .json fixtures in %1").arg(folder);
        return false;
    }
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return false;
        }
        // Drops the five characters of ".json": "59.9139,10.7522.json" gives the key
        // "59.9139,10.7522".
        const QString stem = name.chopped(5);
        if (stem == QLatin1String("default"))
            setFixture(file.readAll());
        else
            setFixture(stem, file.readAll());
    }
    return true;
}

void FakeUpstream::readFrom(QTcpSocket *socket)
{
    if (socket->property("busy").toBool())
        return; // one answer at a time per connection; the rest stays buffered
    QByteArray buffered = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffered.indexOf("\r\n\r\n");
    if (end < 0) {
        // A head still without its blank line is kept for the next readyRead; beyond 65536 bytes
        // the connection is dropped.
        if (buffered.size() > kMaxRequestBytes)
            socket->abort();
        else
            socket->setProperty("buffer", buffered);
        return;
    }
    socket->setProperty("buffer", buffered.mid(end + 4));
    const QList<QByteArray> lines = buffered.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = first.value(0);
    const QUrl target(QString::fromLatin1(first.value(1)));
    request.path = target.path().toLatin1();
    request.query = QUrlQuery(target);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    m_requests.append(request);
    // A slot may clear the list here; the timer below holds its own copy of the request.
    emit requested();

    socket->setProperty("busy", true);
    // The client may leave during the delay and the socket be deleted, which turns the guarded
    // pointer null.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(m_delay, this, [this, guarded, request] {
        if (!guarded)
            return;
        answer(guarded, request);
        if (guarded && guarded->state() == QAbstractSocket::ConnectedState) {
            guarded->setProperty("busy", false);
            // Calls of readFrom() made while busy returned early, so a request that is already
            // waiting must be picked up here; no further readyRead need come for it.
            if (!guarded->property("buffer").toByteArray().isEmpty() || guarded->bytesAvailable() > 0)
                readFrom(guarded);
        }
    });
}

void FakeUpstream::answer(QTcpSocket *socket, const Request &request)
{
    const QDateTime at = now();
    // Set once, five minutes before the first answer, and then kept, so later conditional requests
    // meet an unchanged stamp.
    if (!m_lastModified.isValid())
        m_lastModified = at.addSecs(-300);
    // The point is matched as text: 59.9139 and 10.7522 give "59.9139,10.7522", while 59.91390
    // misses that entry and gets the default.
    const QString key = request.query.queryItemValue(QStringLiteral("lat")) + QLatin1Char(',')
                        + request.query.queryItemValue(QStringLiteral("lon"));
    const QByteArray fixture = m_fixtures.value(key, m_default);

    int status = 200;
    QByteArray body = fixture;
    QByteArray type = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers{{"Date", httpDateOf(at)}};
    const auto cacheHeaders = [&] {
        headers.append({"Expires", httpDateOf(at.addSecs(m_expiresIn))});
        headers.append({"Last-Modified", httpDateOf(m_lastModified)});
    };
    if (request.method != "GET" || !request.path.endsWith("/complete") || fixture.isEmpty()) {
        status = request.method != "GET" ? 400 : 404;
        body = "{\"error\":\"no such product or point\"}";
    } else {
        switch (m_mode) {
        case Mode::Replay:
        case Mode::Deprecated: {
            const QDateTime since = readHttpDate(request.header("If-Modified-Since"));
            // Compared in whole seconds, as HTTP dates carry no fraction: a stamp of 12:00:00.700
            // goes out as 12:00:00 and must still count as unchanged when it comes back.
            const bool unchanged =
                since.isValid() && m_lastModified.toSecsSinceEpoch() <= since.toSecsSinceEpoch();
            status = unchanged ? 304 : (m_mode == Mode::Deprecated ? 203 : 200);
            if (unchanged)
                body.clear();
            cacheHeaders();
            break;
        }
        case Mode::TooManyRequests:
            status = 429;
            body = "Too many requests\n";
            type = "text/plain";
            headers.append({"Retry-After", QByteArray::number(m_retryAfter)});
            break;
        case Mode::ServerError:
            status = 500;
            body = "Internal error\n";
            type = "text/plain";
            break;
        case Mode::CutOff:
        case Mode::Garbage:
            cacheHeaders();
            if (m_mode == Mode::Garbage)
                body = "<html><body>Proxy error: upstream said \x01\x02</body></html>";
            break;
        }
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    for (const auto &[name, value] : std::as_const(headers))
        head += name + ": " + value + "\r\n";
    if (status != 304)
        head += "Content-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";
    socket->write(head);
    // Content-Length above announced the whole body, so 500 of 1000 bytes and then a close show
    // the client a truncated answer. disconnectFromHost() still sends what is pending. The status
    // test keeps 400 and 404 answers whole.
    if (m_mode == Mode::CutOff && status == 200) {
        socket->write(body.left(body.size() / 2));
        socket->disconnectFromHost();
        return;
    }
    socket->write(body);
}

} // namespace teesky::server
