#pragma once

#include "coursedata.h"
#include "faults.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>

class QHttpServerRequest;
class QTcpSocket;
class QUrlQuery;

namespace forecastservice {

struct ServerOptions
{
    CourseData courses;
    QString forecastDir;     // pinned documents: forecast[-LAT,LON].xml, uv[-LAT,LON].json
    QString suggestionsFile; // where accepted suggestions are kept, one per identical request
    FaultPlan faults;
    QDateTime now;           // invalid: the real clock
    QDateTime coursesModified; // Last-Modified of the course list; invalid: a fixed time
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
    };
    Answer answer(const QUrl &url, Endpoint *endpoint, const Conditions &conditions = {});
    const ServerOptions &options() const { return m_options; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    // Conditions that hold give a 304.
    Answer courseList(const Conditions &conditions);
    Answer nearby(const QUrlQuery &query);
    Answer course(const QUrlQuery &query);
    Answer forecast(const QUrlQuery &query);
    Answer uv(const QUrlQuery &query);
    Answer icon(const QString &path);
    Answer suggest(const QUrlQuery &query);

    QByteArray pinnedFile(const QString &stem, const QString &lat, const QString &lon,
                          const char *suffix) const;
    QDateTime now() const;
    void loadSuggestions();

    ServerOptions m_options;
    QByteArray m_courseListJson;
    QByteArray m_courseListGzip; // made at the first request that asks
    QByteArray m_courseListEtag;
    QDateTime m_courseListModified;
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
QByteArray httpDate(const QDateTime &time);
QDateTime fromHttpDate(const QByteArray &text);

Answer applyFault(const Fault &fault, Endpoint endpoint, Answer answer);
void writeAnswer(QTcpSocket *socket, const Answer &answer);

} // namespace forecastservice
