#include "forecastserver.h"

#include "symbolicons.h"
#include "uvmodel.h"
#include "weathergenerator.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace forecastservice {

namespace {

constexpr qsizetype kHugeAnswerBytes = 64 * 1024 * 1024;
constexpr int kUvDays = 9;

const QByteArray kJson = "application/json; charset=utf-8";
const QByteArray kXml = "text/xml; charset=utf-8";
const QByteArray kPng = "image/png";

Answer text(int status, const QByteArray &body)
{
    return {status, "text/plain; charset=utf-8", body};
}

// A coordinate as the app sends it: a plain decimal number in range.
bool coordinate(const QUrlQuery &query, const char *key, double limit, double *value, QString *raw)
{
    *raw = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{1,10})?$"));
    if (!plain.match(*raw).hasMatch())
        return false;
    *value = raw->toDouble();
    return std::abs(*value) <= limit;
}

// Stamps are written on the course's own clock; an unknown position gets
// the zone of its longitude.
QTimeZone zoneAt(const CourseData &courses, double lat, double lon)
{
    if (const Course *known = courses.courseAt(lat, lon))
        return known->zone();
    Course somewhere;
    somewhere.lon = lon;
    return somewhere.zone();
}

const char *reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

ForecastServer::ForecastServer(ServerOptions options, QObject *parent)
    : QAbstractHttpServer(parent), m_options(std::move(options))
{
    m_courseListJson = m_options.courses.courseListJson();
    loadSuggestions();
}

QDateTime ForecastServer::now() const
{
    return m_options.now.isValid() ? m_options.now : QDateTime::currentDateTimeUtc();
}

void ForecastServer::loadSuggestions()
{
    if (m_options.suggestionsFile.isEmpty())
        return;
    QFile file(m_options.suggestionsFile);
    if (file.open(QIODevice::ReadOnly))
        m_suggestions = QJsonDocument::fromJson(file.readAll()).array();
}

Answer ForecastServer::answer(const QUrl &url, Endpoint *endpoint)
{
    const QString path = url.path();
    const QUrlQuery query(url);
    if (path == QLatin1String("/golf/getCourseList.php")) {
        *endpoint = Endpoint::CourseList;
        return courseList();
    }
    if (path == QLatin1String("/golf/getNearbyCourses.php")) {
        *endpoint = Endpoint::Nearby;
        return nearby(query);
    }
    if (path == QLatin1String("/golf/getCourse.php")) {
        *endpoint = Endpoint::Course;
        return course(query);
    }
    if (path == QLatin1String("/golf/cacheForecast.php")) {
        *endpoint = Endpoint::Forecast;
        return forecast(query);
    }
    if (path == QLatin1String("/golf/getUVi.php")) {
        *endpoint = Endpoint::Uv;
        return uv(query);
    }
    if (path == QLatin1String("/golf/suggestCourse.php")) {
        *endpoint = Endpoint::Suggest;
        return suggest(query);
    }
    if (path.startsWith(QLatin1String("/img/states/"))) {
        *endpoint = Endpoint::Icon;
        return icon(path);
    }
    return text(404, "Not found\n");
}

Answer ForecastServer::courseList()
{
    return {200, kJson, m_courseListJson};
}

Answer ForecastServer::nearby(const QUrlQuery &query)
{
    double lat = 0, lon = 0;
    QString rawLat, rawLon;
    if (!coordinate(query, "lat", 90, &lat, &rawLat) || !coordinate(query, "lon", 180, &lon, &rawLon))
        return text(400, "lat and lon must be decimal degrees\n");
    return {200, kJson, m_options.courses.nearbyJson(lat, lon)};
}

Answer ForecastServer::course(const QUrlQuery &query)
{
    const QString id = query.queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded);
    return {200, kJson, m_options.courses.courseJson(id)};
}

QByteArray ForecastServer::pinnedFile(const QString &stem, const QString &lat, const QString &lon,
                                      const char *suffix) const
{
    if (m_options.forecastDir.isEmpty())
        return {};
    const QDir dir(m_options.forecastDir);
    // lat and lon have been checked to be plain numbers, so the name stays in dir.
    const QStringList names = {stem + QLatin1Char('-') + lat + QLatin1Char(',') + lon + QLatin1String(suffix),
                               stem + QLatin1String(suffix)};
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

Answer ForecastServer::forecast(const QUrlQuery &query)
{
    double lat = 0, lon = 0;
    QString rawLat, rawLon;
    if (!coordinate(query, "lat", 90, &lat, &rawLat) || !coordinate(query, "lon", 180, &lon, &rawLon))
        return text(400, "lat and lon must be decimal degrees\n");
    const QByteArray pinned = pinnedFile(QStringLiteral("forecast"), rawLat, rawLon, ".xml");
    if (!pinned.isEmpty())
        return {200, kXml, pinned};
    const QTimeZone zone = zoneAt(m_options.courses, lat, lon);
    return {200, kXml, WeatherGenerator(lat, lon, zone).forecastDocument(now())};
}

Answer ForecastServer::uv(const QUrlQuery &query)
{
    double lat = 0, lon = 0;
    QString rawLat, rawLon;
    if (!coordinate(query, "lat", 90, &lat, &rawLat) || !coordinate(query, "lon", 180, &lon, &rawLon))
        return text(400, "lat and lon must be decimal degrees\n");
    const QByteArray pinned = pinnedFile(QStringLiteral("uv"), rawLat, rawLon, ".json");
    if (!pinned.isEmpty())
        return {200, kJson, pinned};
    const QTimeZone zone = zoneAt(m_options.courses, lat, lon);
    const QDateTime t = now();
    const QList<double> clouds = WeatherGenerator(lat, lon, zone).daytimeCloudFraction(t, kUvDays);
    const QDate first = t.toTimeZone(zone).date();
    QJsonArray days;
    for (int d = 0; d < kUvDays; ++d) {
        const QDate date = first.addDays(d);
        days.append(QJsonObject{{QStringLiteral("date"), date.toString(Qt::ISODate)},
                                {QStringLiteral("UV index"), uvIndex(lat, date, clouds.value(d))}});
    }
    return {200, kJson, QJsonDocument(days).toJson(QJsonDocument::Compact)};
}

Answer ForecastServer::icon(const QString &path)
{
    static const QRegularExpression pattern(QStringLiteral("^/img/states/([0-9]{1,3})\\.png$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return text(404, "Not found\n");
    const int number = match.captured(1).toInt();
    if (!isKnownSymbol(number))
        return text(404, "No such symbol\n");
    auto it = m_icons.find(number);
    if (it == m_icons.end())
        it = m_icons.insert(number, symbolPng(number));
    return {200, kPng, *it};
}

Answer ForecastServer::suggest(const QUrlQuery &query)
{
    QJsonObject suggestion;
    for (const char *key : {"CourseName", "cc", "nm", "em"}) {
        const QString value = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        if (value.trimmed().isEmpty())
            return text(200, "0");
        suggestion.insert(QLatin1String(key), value);
    }
    suggestion.insert(QStringLiteral("received"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    m_suggestions.append(suggestion);
    if (!m_options.suggestionsFile.isEmpty()) {
        QSaveFile file(m_options.suggestionsFile);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(QJsonDocument(m_suggestions).toJson()) < 0 || !file.commit()) {
            m_suggestions.removeLast();
            return text(500, "could not store the suggestion\n");
        }
    }
    return text(200, "1");
}

Answer applyFault(const Fault &fault, Endpoint endpoint, Answer answer)
{
    const bool json = endpoint != Endpoint::Forecast && endpoint != Endpoint::Icon && endpoint != Endpoint::Suggest;
    switch (fault.mode) {
    case Fault::None:
    case Fault::Delay:
    case Fault::Drop:
        return answer;
    case Fault::Status500:
        return text(500, "Internal Server Error\n");
    case Fault::Truncate:
        answer.body.truncate(answer.body.size() / 2);
        return answer;
    case Fault::Invalid:
        answer.body = endpoint == Endpoint::Icon       ? QByteArray("not a png image")
                      : endpoint == Endpoint::Forecast ? QByteArray("this is not <xml")
                      : endpoint == Endpoint::Suggest  ? QByteArray("<html>error</html>")
                                                       : QByteArray("{not json");
        return answer;
    case Fault::Empty:
        answer.body = json ? QByteArray("[]")
                      : endpoint == Endpoint::Forecast
                          ? QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<weatherdata/>\n")
                          : QByteArray();
        return answer;
    case Fault::Huge: {
        // Still a valid answer, only far too big: padded after its end.
        const char pad = endpoint == Endpoint::Icon ? '\0' : ' ';
        answer.body.append(QByteArray(std::max<qsizetype>(0, kHugeAnswerBytes - answer.body.size()), pad));
        return answer;
    }
    }
    return answer;
}

void writeAnswer(QTcpSocket *socket, const Answer &answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n\r\n";
    socket->write(head);
    socket->write(answer.body);
}

bool ForecastServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (request.method() != QHttpServerRequest::Method::Get) {
        writeAnswer(socket, text(405, "Only GET\n"));
        return true;
    }
    // For tests: how often each path was asked for, since the start.
    if (request.url().path() == QLatin1String("/stats/requests")) {
        QJsonObject counts;
        for (auto it = m_requestCounts.cbegin(); it != m_requestCounts.cend(); ++it)
            counts.insert(it.key(), it.value());
        writeAnswer(socket, {200, kJson, QJsonDocument(counts).toJson(QJsonDocument::Compact)});
        return true;
    }
    ++m_requestCounts[request.url().path()];
    Endpoint endpoint = Endpoint::CourseList;
    Answer result = answer(request.url(), &endpoint);
    const Fault fault = m_options.faults.at(endpoint);
    if (result.status == 404)
        return false;
    if (fault.mode == Fault::Drop) {
        QMetaObject::invokeMethod(socket, [socket] { socket->abort(); }, Qt::QueuedConnection);
        return true;
    }
    result = applyFault(fault, endpoint, std::move(result));
    if (fault.mode == Fault::Delay) {
        QTimer::singleShot(fault.delayMs, socket, [socket, result] {
            if (socket->state() == QAbstractSocket::ConnectedState)
                writeAnswer(socket, result);
        });
        return true;
    }
    writeAnswer(socket, result);
    return true;
}

void ForecastServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    writeAnswer(socket, text(404, "Not found\n"));
}

} // namespace forecastservice
