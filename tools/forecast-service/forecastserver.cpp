#include "forecastserver.h"

#include "symbolicons.h"
#include "uvmodel.h"
#include "weathergenerator.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace forecastservice {

namespace {

constexpr qsizetype kHugeAnswerBytes = 64 * 1024 * 1024;
constexpr int kUvDays = 9;
constexpr const char *kSuggestionKeys[] = {"CourseName", "cc", "nm", "em"};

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
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]+)?$"));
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

// Replaces a file only once the new bytes are all written, flushed and
// synced: QSaveFile's commit() alone renames even when the flush inside it
// failed (a full disk left an empty file).
bool saveWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#endif
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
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

bool ForecastServer::setUpTls(const QString &certificateFile, const QString &keyFile, QString *error)
{
    if (!QSslSocket::supportsSsl()) {
        *error = QStringLiteral("no TLS backend (Qt's OpenSSL plugin and libssl3)");
        return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    if (chain.isEmpty()) {
        *error = QStringLiteral("no PEM certificate in %1").arg(certificateFile);
        return false;
    }
    QFile keyIn(keyFile);
    if (!keyIn.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(keyFile);
        return false;
    }
    const QByteArray pem = keyIn.readAll();
    QSslKey key(pem, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
    if (key.isNull()) {
        *error = QStringLiteral("no RSA or EC private key in %1").arg(keyFile);
        return false;
    }
    sslSetup(chain.first(), key);
    return true;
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
    if (!file.exists())
        return;
    QJsonParseError error{};
    const QJsonDocument doc = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error)
                                                             : QJsonDocument();
    file.close();
    if (doc.isArray()) {
        m_suggestions = doc.array();
        return;
    }
    // Kept for whoever can mend it; the service starts a new file.
    const QString aside = m_options.suggestionsFile + QStringLiteral(".damaged-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (QFile::rename(m_options.suggestionsFile, aside)) {
        std::fprintf(stderr, "suggestions file %s did not read (%s); moved to %s\n",
                     qPrintable(m_options.suggestionsFile), qPrintable(error.errorString()), qPrintable(aside));
    } else {
        // Never overwrite what could not be moved: keep nothing from here on.
        std::fprintf(stderr, "suggestions file %s did not read and could not be moved; not keeping suggestions\n",
                     qPrintable(m_options.suggestionsFile));
        m_options.suggestionsFile.clear();
        m_suggestionsRefused = true;
    }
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
    for (const char *key : kSuggestionKeys) {
        const QString value = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        if (value.trimmed().isEmpty())
            return text(200, "0");
        suggestion.insert(QLatin1String(key), value);
    }
    if (m_suggestionsRefused)
        return text(500, "could not store the suggestion\n");
    // One copy per identical request; "requests" counts how often it came.
    const QJsonArray before = m_suggestions;
    const auto same = std::find_if(m_suggestions.begin(), m_suggestions.end(), [&](const QJsonValueRef &kept) {
        const QJsonObject k = kept.toObject();
        return std::all_of(std::begin(kSuggestionKeys), std::end(kSuggestionKeys), [&](const char *key) {
            return k.value(QLatin1String(key)) == suggestion.value(QLatin1String(key));
        });
    });
    if (same != m_suggestions.end()) {
        QJsonObject kept = same->toObject();
        kept.insert(QStringLiteral("requests"), std::max(1, kept.value(QLatin1String("requests")).toInt(1)) + 1);
        *same = kept;
    } else {
        suggestion.insert(QStringLiteral("received"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        suggestion.insert(QStringLiteral("requests"), 1);
        m_suggestions.append(suggestion);
    }
    QString error;
    if (!m_options.suggestionsFile.isEmpty()
        && !saveWhole(m_options.suggestionsFile, QJsonDocument(m_suggestions).toJson(), &error)) {
        m_suggestions = before;
        std::fprintf(stderr, "could not store a suggestion in %s: %s\n", qPrintable(m_options.suggestionsFile),
                     qPrintable(error));
        return text(500, "could not store the suggestion\n");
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
