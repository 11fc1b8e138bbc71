#pragma once

#include "server/sources/httpdate.h"

#include "connectionguard.h"
#include "faults.h"
#include "server/sources/coursesource.h"
#include "server/sources/forecastsource.h"
#include "server/sources/generated/coursedata.h"
#include "server/store/sqlcoursestore.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QPointer>

#include <functional>
#include <memory>

class QHttpServerRequest;
class QTcpSocket;
class QUrlQuery;

namespace teesky::server {

struct ServerOptions
{
    CourseData courses;
    QString forecastDir;     // pinned documents: forecast[-LAT,LON].xml, uv[-LAT,LON].json
    QString suggestionsFile; // where accepted suggestions are kept, one per identical request
    FaultPlan faults;
    QDateTime now;           // invalid: the real clock
    QDateTime coursesModified; // Last-Modified of the course list; invalid: a fixed time
    // The store's courses instead of `courses`; nothing: the generated ones.
    std::shared_ptr<CourseSource> courseSource;
    // For the generated courses: the zone of a forecast asked where no course
    // stands; empty: the zone of the position's longitude.
    ZoneFinder zoneFinder;
    // Nothing: generated forecasts (and the pinned documents of forecastDir).
    std::shared_ptr<ForecastSource> forecastSource;
    // Suggestions go to this store (with their sender's hashed address) instead of suggestionsFile.
    SqlCourseStore *suggestionStore = nullptr;
    static constexpr int kSuggestionsPerHour = 10; // per sender, from the store
    int suggestionsPerHour = kSuggestionsPerHour;
};

struct Answer
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // beyond Content-Type and Content-Length
    bool compressible = false; // may go gzip-compressed when the request asks
};

class ForecastServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit ForecastServer(ServerOptions options, QObject *parent = nullptr);

    // Serves HTTPS from here on with a PEM certificate and its RSA or EC
    // key; call before listen(). False with the reason otherwise.
    bool setUpTls(const QString &certificateFile, const QString &keyFile, QString *error);

    // Answers one GET of path and query, before any fault is applied.
    // The request's conditions on the course list (If-None-Match, If-Modified-Since).
    struct Conditions
    {
        QByteArray ifNoneMatch;
        QByteArray ifModifiedSince;
        QByteArray peer; // the sender's address, for suggestions
    };
    Answer answer(const QUrl &url, Endpoint *endpoint, const Conditions &conditions = {});
    const ServerOptions &options() const { return m_options; }
    // Why the service cannot start (say, a suggestions path that is no file of ours); empty when it can.
    QString startError() const { return m_startError; }
    // Listens with the request limits of GuardedTcpServer; the port, or 0.
    // `shared`: with SO_REUSEPORT, so that several servers (one per serving
    // thread) listen on one port and the kernel spreads connections over them.
    quint16 listen(const QHostAddress &address, quint16 port, bool shared = false);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    // Conditions that hold give a 304.
    Answer courseList(const Conditions &conditions);
    Answer nearby(const QUrlQuery &query);
    Answer course(const QUrlQuery &query);
    // Forecasts come through the forecast source, perhaps later: done gets the answer.
    void forecast(const QUrlQuery &query, bool document, const std::function<void(Answer)> &done);
    // A forecast answer whose ETag the request's If-None-Match holds becomes a 304.
    Answer notModified(Answer answer, Endpoint endpoint, const QByteArray &ifNoneMatch) const;
    Answer suggestToStore(const QJsonObject &suggestion, const QByteArray &peer);
    // Faults, compression and the counts, then the answer goes out (if the socket is still there).
    void finish(QPointer<QTcpSocket> socket, const QString &path, Endpoint endpoint, Answer result,
                bool gzip, bool close);
    Answer icon(const QString &path);
    Answer suggest(const QUrlQuery &query);

    QDateTime now() const;
    void loadSuggestions();

    ServerOptions m_options;
    QString m_startError;
    std::shared_ptr<const PreparedList> m_lastList; // the list the last answer sent
    QSslConfiguration m_tls;
    bool m_useTls = false;
    QHash<int, QByteArray> m_icons;
    QJsonArray m_suggestions;
    bool m_suggestionsRefused = false; // a damaged file that could not be moved aside
    QHash<QString, int> m_requestCounts; // by path, answered at /stats/requests
    // By path: how often each status was answered and how many answers went
    // gzip-compressed, answered at /stats/answers.
    QHash<QString, QHash<QString, int>> m_answerCounts;
};

// gzip framing (RFC 1952), as HTTP's Content-Encoding: gzip wants it.
QByteArray gzipCompress(const QByteArray &bytes);
// Whether an Accept-Encoding value takes gzip (q=0 refuses it).
bool acceptsGzip(const QByteArray &acceptEncoding);

Answer applyFault(const Fault &fault, Endpoint endpoint, Answer answer);
void writeAnswer(QTcpSocket *socket, const Answer &answer);

} // namespace teesky::server
