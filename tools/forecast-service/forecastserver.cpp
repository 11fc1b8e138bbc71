/*
 * Answers a golf app's HTTP requests for course lists, forecasts, UV values, symbol images and
 * course suggestions, from course data, pinned files or generated weather. A request enters at
 * handleRequest, which lets answer() pick an endpoint by path and build an Answer value; a
 * configured fault may then alter it, gzip may replace its body, and writeAnswer sends it.
 * Endpoint functions never touch the socket, so delays, drops and damage are decided in one place
 * after the real answer exists. The course list with its validators is prepared once in the
 * constructor, while icons, suggestions and counters build up in members between requests.
 */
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
#include <QCryptographicHash>
#include <QLocale>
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

#include <zlib.h>

namespace forecastservice {

namespace {

// The total size a padded answer reaches, 67,108,864 bytes, not an amount added to it.
constexpr qsizetype kHugeAnswerBytes = 64 * 1024 * 1024;
constexpr int kUvDays = 9;
// All four must be present for a suggestion to be kept, and together they decide whether two
// suggestions are the same. Adding a key here changes both rules, and entries already stored
// without it would no longer match new ones.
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
    // QSaveFile writes to a temporary file beside the target. Each early return destroys it
    // uncommitted, so the previous file keeps its content.
    QSaveFile file(path);
    // Cleared so that a leftover code from an earlier call is not reported as the reason for this
    // failure; if it is still 0 afterwards, Qt's own message is used.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // EINVAL means the descriptor's file does not support syncing at all, which is no write error,
    // so the save goes on.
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

// A header of the request by its name, in any case.
QByteArray headerValue(const QHttpServerRequest &request, const QByteArray &name)
{
    // The first header that matches wins. An absent header and an empty one both give an empty
    // array, so callers test isEmpty() for "not sent".
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.trimmed();
    }
    return {};
}

// If-None-Match holds this entity tag (or "*"); weak tags compare too.
bool etagListHolds(const QByteArray &list, const QByteArray &etag)
{
    // The quotes are part of the compared text. With the tag "ab" in hand, the list W/"ab", "cd"
    // holds it: the first item loses its W/ and the rest is equal. Splitting at commas works
    // because the server's own tag is only hex digits in quotes.
    for (QByteArray tag : list.split(',')) {
        tag = tag.trimmed();
        if (tag == "*")
            return true;
        if (tag.startsWith("W/"))
            tag = tag.mid(2);
        if (tag == etag)
            return true;
    }
    return false;
}

// Generated course sets are the same bytes at every start.
const QDateTime kBuiltInCoursesModified(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);

// The phrase is for the status line only. A code without a case still gives a well-formed line,
// such as "HTTP/1.1 418 Status".
const char *reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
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
    // Ten bytes of the hash, as 20 hex digits, identify the list. The surrounding quotes belong to
    // the ETag syntax and are stored with it, so the same value serves for sending and for
    // comparing. Body and tag are computed together here and must stay in step.
    m_courseListEtag = '"' + QCryptographicHash::hash(m_courseListJson, QCryptographicHash::Sha1).toHex().left(20) + '"';
    // HTTP dates have whole seconds.
    const QDateTime modified = m_options.coursesModified.isValid() ? m_options.coursesModified : kBuiltInCoursesModified;
    // A kept fraction would defeat If-Modified-Since: a list modified at 12:00:00.500 is sent as
    // 12:00:00, and when the client returns that date, 12:00:00.500 <= 12:00:00 is false, so a 304
    // would never come.
    m_courseListModified = QDateTime::fromSecsSinceEpoch(modified.toSecsSinceEpoch(), Qt::UTC);
    loadSuggestions();
}

// Loads certificate and key, and hands them to the server only when both were read. On failure
// *error says why and the server's TLS setup is left as it was. The server's own certificate must
// come first in the file, since that is the one passed on.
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
    // QSslKey has to be told the algorithm, and a mismatch yields a null key, so the same bytes
    // are tried as RSA first and then as EC.
    if (key.isNull())
        key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
    if (key.isNull()) {
        *error = QStringLiteral("no RSA or EC private key in %1").arg(keyFile);
        return false;
    }
    sslSetup(chain.first(), key);
    return true;
}

// A fixed time in the options makes forecasts and UV days repeatable. Stamps on stored suggestions
// and the headers of a stale answer use the real clock instead.
QDateTime ForecastServer::now() const
{
    return m_options.now.isValid() ? m_options.now : QDateTime::currentDateTimeUtc();
}

// Fills m_suggestions from the file at start. With no file configured, or none there yet, the list
// starts empty, which is not an error.
void ForecastServer::loadSuggestions()
{
    if (m_options.suggestionsFile.isEmpty())
        return;
    QFile file(m_options.suggestionsFile);
    if (!file.exists())
        return;
    QJsonParseError error{};
    // A file that cannot be opened gives a null document and so takes the same path as one with
    // broken JSON. Valid JSON whose top level is not an array does too.
    const QJsonDocument doc = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error)
                                                             : QJsonDocument();
    // Closed before the rename below, which some platforms refuse for an open file.
    file.close();
    if (doc.isArray()) {
        m_suggestions = doc.array();
        return;
    }
    // Kept for whoever can mend it; the service starts a new file.
    const QString aside = m_options.suggestionsFile + QStringLiteral(".damaged-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // QFile::rename does not replace an existing file, and the milliseconds in the new name keep
    // two damaged files apart.
    if (QFile::rename(m_options.suggestionsFile, aside)) {
        std::fprintf(stderr, "suggestions file %s did not read (%s); moved to %s\n",
                     qPrintable(m_options.suggestionsFile), qPrintable(error.errorString()), qPrintable(aside));
    } else {
        // Never overwrite what could not be moved: keep nothing from here on.
        std::fprintf(stderr, "suggestions file %s did not read and could not be moved; not keeping suggestions\n",
                     qPrintable(m_options.suggestionsFile));
        m_options.suggestionsFile.clear();
        // With the path cleared, suggest() would otherwise skip saving and still report success.
        // This flag makes it answer 500 instead.
        m_suggestionsRefused = true;
    }
}

// Maps a path to its endpoint function. *endpoint is written only when a path matches, so the
// caller must give it a starting value. Icons match by prefix here and are checked in full by
// icon(); the other paths must be exactly equal.
Answer ForecastServer::answer(const QUrl &url, Endpoint *endpoint, const Conditions &conditions)
{
    const QString path = url.path();
    const QUrlQuery query(url);
    if (path == QLatin1String("/golf/getCourseList.php")) {
        *endpoint = Endpoint::CourseList;
        return courseList(conditions);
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

Answer ForecastServer::courseList(const Conditions &conditions)
{
    // The validators go with every answer, 304 included, and the client
    // may keep the list but must ask again before using it as fresh.
    const QList<QPair<QByteArray, QByteArray>> validators{{"ETag", m_courseListEtag},
                                                          {"Last-Modified", httpDate(m_courseListModified)},
                                                          {"Cache-Control", "no-cache"},
                                                          {"Vary", "Accept-Encoding"}};
    // If-None-Match decides when it is there; If-Modified-Since only without it.
    bool unchanged = false;
    if (!conditions.ifNoneMatch.isEmpty()) {
        unchanged = etagListHolds(conditions.ifNoneMatch, m_courseListEtag);
    } else if (!conditions.ifModifiedSince.isEmpty()) {
        // A date that does not parse is ignored and the full list is sent. Equal dates count as
        // unchanged, because the client normally sends back the Last-Modified value it was given.
        const QDateTime since = fromHttpDate(conditions.ifModifiedSince);
        unchanged = since.isValid() && m_courseListModified <= since;
    }
    if (unchanged)
        return {304, kJson, {}, validators};
    // The final true marks the body as compressible. This is the only answer that sets it, which
    // is why Vary names Accept-Encoding here.
    return {200, kJson, m_courseListJson, validators, true};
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

// Finds a file that replaces generated data. For stem "forecast", lat "47.5" and lon "8.25" it
// tries forecast-47.5,8.25.xml, then forecast.xml for every position. The match is on text, so a
// request for "47.50" misses the first name. An empty result means that the caller generates the
// answer.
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
        // The first file that opens decides, even when it is empty. An empty file for one position
        // therefore leads to generated data, not to the general file.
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
    // Pinned bytes are sent as they are, without being parsed, so a test can pin a malformed
    // document as well.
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
    // Taken once, so the cloud values and the first date come from the same moment even when
    // midnight passes during the request.
    const QDateTime t = now();
    const QList<double> clouds = WeatherGenerator(lat, lon, zone).daytimeCloudFraction(t, kUvDays);
    // Days are counted in the position's zone: at 23:30 UTC in a zone two hours ahead, the first
    // entry already carries the next date.
    const QDate first = t.toTimeZone(zone).date();
    QJsonArray days;
    for (int d = 0; d < kUvDays; ++d) {
        const QDate date = first.addDays(d);
        // value(d) gives 0, a clear sky, if the generator returned fewer days than asked for,
        // where at(d) would be out of range.
        days.append(QJsonObject{{QStringLiteral("date"), date.toString(Qt::ISODate)},
                                {QStringLiteral("UV index"), uvIndex(lat, date, clouds.value(d))}});
    }
    return {200, kJson, QJsonDocument(days).toJson(QJsonDocument::Compact)};
}

Answer ForecastServer::icon(const QString &path)
{
    // Three digits at most keep toInt() from overflowing. Leading zeros are allowed, and "007" and
    // "7" share one cache entry because the number is the key.
    static const QRegularExpression pattern(QStringLiteral("^/img/states/([0-9]{1,3})\\.png$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return text(404, "Not found\n");
    const int number = match.captured(1).toInt();
    if (!isKnownSymbol(number))
        return text(404, "No such symbol\n");
    // Each symbol is drawn on its first request and kept for the life of the server. Unknown
    // numbers were turned away above, so they cannot make the cache grow.
    auto it = m_icons.find(number);
    if (it == m_icons.end())
        it = m_icons.insert(number, symbolPng(number));
    return {200, kPng, *it};
}

// Answers "1" when a suggestion was kept and "0" when a field is missing or blank; both have
// status 200, so the client has to read the body. Status 500 is left for storage that failed.
// Without a suggestions file the list lives in memory only and still answers "1".
Answer ForecastServer::suggest(const QUrlQuery &query)
{
    QJsonObject suggestion;
    for (const char *key : kSuggestionKeys) {
        const QString value = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        // Trimming serves only this test. The value is stored with its spaces, so "Links" and
        // "Links " count as different suggestions.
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
        // A missing, non-integer or non-positive count is taken as 1, so this repeat makes it 2,
        // while a stored 4 becomes 5.
        kept.insert(QStringLiteral("requests"), std::max(1, kept.value(QLatin1String("requests")).toInt(1)) + 1);
        *same = kept;
    } else {
        suggestion.insert(QStringLiteral("received"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        suggestion.insert(QStringLiteral("requests"), 1);
        m_suggestions.append(suggestion);
    }
    QString error;
    // The whole array is written again for each accepted suggestion, repeats included, as the
    // count changed too.
    if (!m_options.suggestionsFile.isEmpty()
        && !saveWhole(m_options.suggestionsFile, QJsonDocument(m_suggestions).toJson(), &error)) {
        // Memory goes back to what the file still holds. Otherwise a retry after the 500 would
        // count as a second request, and the next successful save would store a suggestion the
        // client was told had failed.
        m_suggestions = before;
        std::fprintf(stderr, "could not store a suggestion in %s: %s\n", qPrintable(m_options.suggestionsFile),
                     qPrintable(error));
        return text(500, "could not store the suggestion\n");
    }
    return text(200, "1");
}

// Turns a good answer into the configured kind of bad one. None, Delay and Drop pass through
// unchanged, because the last two concern timing and the connection, which handleRequest controls.
// The other modes change headers or body, and only Status500 replaces the whole answer along with
// its headers.
Answer applyFault(const Fault &fault, Endpoint endpoint, Answer answer)
{
    // True for the course list, nearby, course and UV endpoints, whose empty form is "[]".
    const bool json = endpoint != Endpoint::Forecast && endpoint != Endpoint::Icon && endpoint != Endpoint::Suggest;
    switch (fault.mode) {
    case Fault::None:
    case Fault::Delay:
    case Fault::Drop:
        return answer;
    case Fault::Stale: {
        // As a cache in front answers from a copy past its lifetime of an hour.
        constexpr int kLifetime = 3600;
        // With staleSeconds at 7200 the copy expired 3600 - 7200 = -3600 seconds from now, an hour
        // ago, which agrees with the Age of 7200 and the max-age of 3600 sent beside it.
        const QDateTime expired = QDateTime::currentDateTimeUtc().addSecs(kLifetime - fault.staleSeconds);
        answer.headers.append(qMakePair(QByteArray("Age"), QByteArray::number(fault.staleSeconds)));
        answer.headers.append(qMakePair(QByteArray("Warning"), QByteArray("110 - \"Response is Stale\"")));
        answer.headers.append(qMakePair(QByteArray("Cache-Control"), "max-age=" + QByteArray::number(kLifetime)));
        answer.headers.append(qMakePair(
            QByteArray("Expires"), QLocale::c().toString(expired, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1()));
        return answer;
    }
    case Fault::Status500:
        return text(500, "Internal Server Error\n");
    case Fault::Truncate:
        // A body of 1001 bytes keeps 500. writeAnswer takes Content-Length from the shortened
        // body, so the client receives a complete HTTP response with half a document, not a broken
        // transfer.
        answer.body.truncate(answer.body.size() / 2);
        return answer;
    case Fault::Invalid:
        // Each text fails in the format its endpoint promises, while status and content type still
        // claim a good answer, so only the client's parser can notice.
        answer.body = endpoint == Endpoint::Icon       ? QByteArray("not a png image")
                      : endpoint == Endpoint::Forecast ? QByteArray("this is not <xml")
                      : endpoint == Endpoint::Suggest  ? QByteArray("<html>error</html>")
                                                       : QByteArray("{not json");
        return answer;
    case Fault::Empty:
        // Well-formed but without content where the format allows it. Icons and suggestions have
        // no such form and get zero bytes.
        answer.body = json ? QByteArray("[]")
                      : endpoint == Endpoint::Forecast
                          ? QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<weatherdata/>\n")
                          : QByteArray();
        return answer;
    case Fault::Huge: {
        // Still a valid answer, only far too big: padded after its end.
        const char pad = endpoint == Endpoint::Icon ? '\0' : ' ';
        // JSON and XML allow trailing spaces, and PNG readers stop at the end chunk, so zero bytes
        // do for images. The lower bound of 0 covers a body already past the target size, which is
        // left as it is.
        answer.body.append(QByteArray(std::max<qsizetype>(0, kHugeAnswerBytes - answer.body.size()), pad));
        return answer;
    }
    }
    return answer;
}

// Serialises an answer to the socket. The length is taken from the body as it stands, so
// compression and faults must be finished before this call.
void writeAnswer(QTcpSocket *socket, const Answer &answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    bool cacheControl = false;
    for (const auto &[name, value] : answer.headers) {
        head += name + ": " + value + "\r\n";
        cacheControl = cacheControl || name.compare("Cache-Control", Qt::CaseInsensitive) == 0;
    }
    // Answers that set no caching rule must not be stored by the client. The course list brings
    // its own no-cache, and a second rule of no-store would cancel the revalidation it is meant
    // for.
    if (!cacheControl)
        head += "Cache-Control: no-store\r\n";
    head += "\r\n";
    socket->write(head);
    socket->write(answer.body);
}

// Compresses in a single step and returns an empty array if zlib reports a problem.
QByteArray gzipCompress(const QByteArray &bytes)
{
    z_stream stream{};
    // 15 window bits plus 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound() needs the initialised stream, as the bound depends on its settings and
    // includes the gzip wrapper. With that much room one deflate() call with Z_FINISH can take in
    // all the input, so no loop is needed.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    // zlib declares the input pointer non-const, but deflate() only reads from it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // The buffer had the worst-case size; this cuts it to the bytes really produced.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// Tells whether an Accept-Encoding value permits gzip. "br, gzip;q=0.5" does, "gzip;q=0" does not,
// and an empty or absent header does not either. The size of q is not weighed against other
// codings, only whether it is above zero.
bool acceptsGzip(const QByteArray &acceptEncoding)
{
    for (const QByteArray &item : acceptEncoding.split(',')) {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray coding = parts.first().trimmed().toLower();
        if (coding != "gzip" && coding != "x-gzip" && coding != "*")
            continue;
        bool refused = false;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray parameter = parts[i].trimmed().toLower();
            if (parameter.startsWith("q=")) {
                bool ok = false;
                // A q that is not a number counts as a refusal, so the client gets the plain body,
                // which it can read in any case.
                refused = parameter.mid(2).toDouble(&ok) <= 0 || !ok;
            }
        }
        if (!refused)
            return true;
    }
    return false;
}

// The C locale keeps day and month names English whatever the system language, giving for example
// "Thu, 01 Jan 2026 00:00:00 GMT".
QByteArray httpDate(const QDateTime &time)
{
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

// Reads the form that httpDate writes. Other date forms give an invalid QDateTime, which
// courseList treats as no condition.
QDateTime fromHttpDate(const QByteArray &text)
{
    QDateTime time = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()),
                                              QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    if (!time.isValid())
        return {};
    // GMT is only literal text in the pattern, so the parsed value counts as local time.
    // setTimeZone keeps the clock reading and changes its zone; toUTC() would shift it by the
    // local offset.
    time.setTimeZone(QTimeZone::utc());
    return time;
}

// Returns true once it has answered or taken charge of the socket. False hands the request to
// missingHandler, so nothing may have been written before that return.
bool ForecastServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Tested first, so other methods, HEAD among them, reach no endpoint and appear in no counter.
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
    if (request.url().path() == QLatin1String("/stats/answers")) {
        QJsonObject counts;
        for (auto it = m_answerCounts.cbegin(); it != m_answerCounts.cend(); ++it) {
            QJsonObject byKind;
            for (auto kind = it->cbegin(); kind != it->cend(); ++kind)
                byKind.insert(kind.key(), kind.value());
            counts.insert(it.key(), byKind);
        }
        writeAnswer(socket, {200, kJson, QJsonDocument(counts).toJson(QJsonDocument::Compact)});
        return true;
    }
    const QString path = request.url().path();
    // Counted before the path is known to exist, so unknown paths show up too. The two stats paths
    // returned earlier and do not count themselves.
    ++m_requestCounts[path];
    Endpoint endpoint = Endpoint::CourseList;
    const Conditions conditions{headerValue(request, "If-None-Match"), headerValue(request, "If-Modified-Since")};
    // The endpoint does its full work before any fault applies: a suggestion is stored even if its
    // answer is then dropped or replaced by a 500.
    Answer result = answer(request.url(), &endpoint, conditions);
    const Fault fault = m_options.faults.at(endpoint);
    // Covers unknown paths and unknown symbols. Faults never apply to them, and they are missing
    // from the answer counts.
    if (result.status == 404)
        return false;
    if (fault.mode == Fault::Drop) {
        // Queued so that the abort runs from the event loop after this handler has returned, not
        // while the HTTP server is still working with the socket. With the socket as context, the
        // call is discarded if the socket is deleted first.
        QMetaObject::invokeMethod(socket, [socket] { socket->abort(); }, Qt::QueuedConnection);
        return true;
    }
    // A fault that damages the body damages the list, never a 304.
    if (result.status == 304 && fault.mode != Fault::None && fault.mode != Fault::Delay)
        result = courseList({});
    result = applyFault(fault, endpoint, std::move(result));
    // Only a whole answer is compressed: a fault shows the bytes it made.
    if (result.compressible && (fault.mode == Fault::None || fault.mode == Fault::Delay)
        && acceptsGzip(headerValue(request, "Accept-Encoding"))) {
        // The list does not change after construction, so its compressed form is made on the first
        // request that accepts gzip and reused from then on.
        if (endpoint == Endpoint::CourseList && result.body == m_courseListJson) {
            if (m_courseListGzip.isEmpty())
                m_courseListGzip = gzipCompress(m_courseListJson);
            result.body = m_courseListGzip;
        } else {
            result.body = gzipCompress(result.body);
        }
        result.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        ++m_answerCounts[path][QStringLiteral("gzip")];
    }
    // Counted beside the gzip entry, not instead of it: one compressed list adds 1 to "gzip" and 1
    // to "200". A delayed answer is counted now, even if the client leaves before it is sent.
    ++m_answerCounts[path][QString::number(result.status)];
    if (fault.mode == Fault::Delay) {
        // The lambda holds its own copy of the answer, since the local one is gone when the timer
        // fires. The socket as context cancels the timer if it is deleted, and the state check
        // covers a client that disconnected while the object still exists.
        QTimer::singleShot(fault.delayMs, socket, [socket, result] {
            if (socket->state() == QAbstractSocket::ConnectedState)
                writeAnswer(socket, result);
        });
        return true;
    }
    writeAnswer(socket, result);
    return true;
}

// Called by QAbstractHttpServer when handleRequest returns false, so every 404 leaves with the
// same text, whatever body the endpoint had put in its own.
void ForecastServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    writeAnswer(socket, text(404, "Not found\n"));
}

} // namespace forecastservice
