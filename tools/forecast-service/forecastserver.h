#pragma once

#include "coursedata.h"
#include "faults.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>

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
};

struct Answer
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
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
    Answer answer(const QUrl &url, Endpoint *endpoint);
    const ServerOptions &options() const { return m_options; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Answer courseList();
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
    QHash<int, QByteArray> m_icons;
    QJsonArray m_suggestions;
    bool m_suggestionsRefused = false; // a damaged file that could not be moved aside
    QHash<QString, int> m_requestCounts; // by path, answered at /stats/requests
};

Answer applyFault(const Fault &fault, Endpoint endpoint, Answer answer);
void writeAnswer(QTcpSocket *socket, const Answer &answer);

} // namespace forecastservice
