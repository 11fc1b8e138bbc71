/*
 * Answers the service's HTTP requests for courses, forecasts, UV lists, icons and suggestions.
 * handleRequest() sends forecast and UV requests through forecast(), whose callback may run later,
 * and gets the rest at once from answer(). Both ways meet in finish(), which applies a configured
 * fault, compresses, counts and hands the result to writeAnswer(). A 404 from answer() skips
 * finish() and leaves the request to missingHandler(). The constructor makes sure that both
 * sources exist, and setUpTls() has to come before listen(), which gives each new server its TLS
 * settings.
 */
#include "forecastserver.h"

#include "server/sources/generated/generatedcoursesource.h"
#include "server/sources/generated/generatedforecastsource.h"
#include "server/sources/generated/symbolicons.h"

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
#include <sys/stat.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <zlib.h>

namespace teesky::server {

namespace {

// The size a Huge fault pads an answer to, 67108864 bytes.
constexpr qsizetype kHugeAnswerBytes = 64 * 1024 * 1024;
// Each of these keys must have a value in a suggestion. suggest() also compares exactly these to
// find a repeat, so a new key changes what counts as the same suggestion.
constexpr const char *kSuggestionKeys[] = {"CourseName", "cc", "nm", "em"};

const QByteArray kJson = "application/json; charset=utf-8";
const QByteArray kXml = "text/xml; charset=utf-8";
const QByteArray kPng = "image/png";

// Builds the short answers: messages, and the bare "0" and "1" with which a suggestion is
// answered.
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
    // The limit itself is in range: with 90, both "90" and "-90" pass, while "90.5" fits the
    // pattern and is refused here.
    return std::abs(*value) <= limit;
}

// Replaces a file only once the new bytes are all written, flushed and
// synced: QSaveFile's commit() alone renames even when the flush inside it
// failed (a full disk left an empty file).
bool saveWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    // The bytes go to a temporary file first. Each early return below destroys this object without
    // a commit, which discards the temporary file and keeps the old contents of path.
    QSaveFile file(path);
    // Cleared so that an older error is not reported as the reason; if it is still 0 after a
    // failure, the text of QSaveFile is used instead.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // EINVAL says that this kind of file cannot be synced, which is no failed write. Any other
    // error stops here, before the rename.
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
    // The first header of that name wins. A missing header gives an empty array, the same as one
    // with an empty value.
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.trimmed();
    }
    return {};
}

// If-None-Match holds this entity tag (or "*"); weak tags compare too.
bool etagListHolds(const QByteArray &list, const QByteArray &etag)
{
    // With the list W/"a1", "b2" the first tag is cut to "a1", its quotes included, and so equals
    // an etag of "a1".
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

// The phrase for the status line. Forecast sources choose their own status, so one without a case
// here still gets a word.
const char *reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 429: return "Too Many Requests";
    case 503: return "Service Unavailable";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// Sources given in the options are kept and missing ones are replaced by generated ones. The order
// counts: the credit is read from the forecast source and passed to the course source, so both
// must exist by then.
ForecastServer::ForecastServer(ServerOptions options, QObject *parent)
    : QAbstractHttpServer(parent), m_options(std::move(options))
{
    if (!m_options.courseSource)
        m_options.courseSource = std::make_shared<GeneratedCourseSource>(m_options.courses, m_options.coursesModified,
                                                                        m_options.zoneFinder);
    // The generated source asks this server for the time, so it follows a time fixed in the
    // options. The lambda holds a plain this and must not be called once the server is gone.
    if (!m_options.forecastSource)
        m_options.forecastSource =
            std::make_shared<GeneratedForecastSource>(m_options.forecastDir, [this] { return now(); });
    m_options.courseSource->setForecastCredit(m_options.forecastSource->credit());
    // With a store, suggestions go there, and the suggestions file is neither read nor checked.
    if (!m_options.suggestionStore)
        loadSuggestions();
}

namespace {

// A listening socket that others of this process may bind as well; -1 on failure.
int sharedListeningSocket(const QHostAddress &address, quint16 port)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    // Everything that is not plain IPv4 takes the IPv6 branch, AnyIPProtocol included; that one is
    // opened to IPv4 peers further down.
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    if (v4) {
        auto *in = reinterpret_cast<sockaddr_in *>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        // toIPv4Address() gives a number in host order, which must be turned into network order.
        // The IPv6 address comes as bytes already in order and is copied as it is.
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address(); // all zero for Any
        std::memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
        length = sizeof(sockaddr_in6);
    }
    // Close-on-exec keeps the descriptor out of programs this process starts, and non-blocking
    // suits the event loop that will accept on it.
    const int fd = ::socket(v4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    const int one = 1;
    const int zero = 0;
    // The options have to be set before bind(). SO_REUSEPORT must be on every socket that shares
    // the port, and clearing IPV6_V6ONLY lets a socket for any address take IPv4 peers too. The
    // chain stops at the first call that fails, so one close() covers all of them.
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0
        || ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one) != 0
        || (address.protocol() == QAbstractSocket::AnyIPProtocol
            && ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero) != 0)
        || ::bind(fd, reinterpret_cast<sockaddr *>(&storage), length) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Returns the port really bound, or 0 on failure. With port 0 the system picks a free one, so the
// caller learns it only from the result.
quint16 ForecastServer::listen(const QHostAddress &address, quint16 port, bool shared)
{
    auto *server = new GuardedTcpServer(this);
    // The settings are copied into this server now; a later setUpTls() does not reach it.
    if (m_useTls)
        server->setTls(m_tls);
    bool listening = false;
    if (shared) {
        const int fd = sharedListeningSocket(address, port);
        // Once setSocketDescriptor() succeeds the server owns fd. If it fails, fd is still ours
        // and is closed below.
        listening = fd >= 0 && server->setSocketDescriptor(fd);
        if (fd >= 0 && !listening)
            ::close(fd);
    } else {
        listening = server->listen(address, port);
    }
    if (!listening) {
        // The server is a child of this object, so without the delete a failed attempt would stay
        // until the end.
        delete server;
        return 0;
    }
    // Comes last because QAbstractHttpServer takes only a server that is already listening.
    bind(server);
    return server->serverPort();
}

// Reads the certificate and the key, and touches m_tls and m_useTls only after both were accepted.
// A failure therefore leaves the earlier settings in place and puts the reason in error.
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
    // QSslKey must be told the algorithm and gives a null key when the text does not decode as
    // that kind, so RSA is tried first and EC second.
    QSslKey key(pem, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
    if (key.isNull()) {
        *error = QStringLiteral("no RSA or EC private key in %1").arg(keyFile);
        return false;
    }
    m_tls = QSslConfiguration::defaultConfiguration();
    m_tls.setLocalCertificate(chain.first());
    m_tls.setPrivateKey(key);
    // On the server's side this means that clients are not asked for a certificate.
    m_tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_useTls = true;
    return true;
}

// A valid time in the options stands still for as long as the server runs. It reaches the
// generated forecasts and the received stamp in suggestToStore().
QDateTime ForecastServer::now() const
{
    return m_options.now.isValid() ? m_options.now : QDateTime::currentDateTimeUtc();
}

// Fills m_suggestions at the start. A file not there yet leaves the array empty and the path set,
// so the first suggestion makes it. A refusal clears the path and sets m_suggestionsRefused.
void ForecastServer::loadSuggestions()
{
    if (m_options.suggestionsFile.isEmpty())
        return;
    // Only a regular file of ours is read, and moved aside when it does not
    // read: never a folder, a device or a link to somewhere else.
    const QFileInfo info(m_options.suggestionsFile);
    // exists() follows links, so it is false for a link whose target is missing. The second test
    // keeps such a link from passing as a file yet to be made.
    if (!info.exists() && !info.isSymLink())
        return;
#ifdef Q_OS_UNIX
    struct stat st{};
    // lstat() looks at the link and not at its target, so a symbolic link fails S_ISREG even when
    // it leads to a regular file of the same user.
    const bool ours = ::lstat(QFile::encodeName(m_options.suggestionsFile).constData(), &st) == 0
                      && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
#else
    const bool ours = info.isFile() && !info.isSymLink();
#endif
    if (!ours) {
        // The link is asked about first because isDir() and isFile() look at its target, and a
        // link to a folder would otherwise be reported as a folder.
        m_startError = QStringLiteral("--suggestions %1 is not a suggestions file of this service (%2); "
                                      "give the path of a file, or of one to be made")
                           .arg(m_options.suggestionsFile,
                                info.isSymLink() ? QStringLiteral("a symbolic link")
                                : info.isDir()   ? QStringLiteral("a folder")
                                : info.isFile()  ? QStringLiteral("owned by another user")
                                                 : QStringLiteral("not a regular file"));
        // The empty path and the flag go together: an empty path alone means that suggestions are
        // kept in memory, while the flag makes suggest() answer 500.
        m_options.suggestionsFile.clear();
        m_suggestionsRefused = true;
        return;
    }
    QFile file(m_options.suggestionsFile);
    QJsonParseError error{};
    const QJsonDocument doc = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error)
                                                             : QJsonDocument();
    file.close();
    // A file that does not open, broken JSON and valid JSON with an object at the top all miss
    // this test and are moved aside.
    if (doc.isArray()) {
        m_suggestions = doc.array();
        return;
    }
    // Kept for whoever can mend it; the service starts a new file.
    const QString aside = m_options.suggestionsFile + QStringLiteral(".damaged-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // QFile::rename() does not replace an existing file, so a copy set aside earlier cannot be
    // lost here.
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

// Chooses the handler by path and sets endpoint before the handler runs. For an unknown path
// endpoint keeps the caller's value, and the 404 tells handleRequest() that nothing here took the
// request.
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
    // handleRequest() takes these two paths itself before it calls answer(), so this branch serves
    // code that calls answer() directly.
    if (path == QLatin1String("/golf/cacheForecast.php") || path == QLatin1String("/golf/getUVi.php")) {
        const bool document = path == QLatin1String("/golf/cacheForecast.php");
        *endpoint = document ? Endpoint::Forecast : Endpoint::Uv;
        // Here for a source that answers at once; the HTTP path waits for any.
        std::optional<Answer> result;
        forecast(query, document, [&result](Answer a) { result = std::move(a); });
        return result ? *result : text(503, "the forecast is not ready\n");
    }
    if (path == QLatin1String("/golf/suggestCourse.php")) {
        *endpoint = Endpoint::Suggest;
        // The store goes before the file. The fields are checked as in suggest(), but the peer's
        // address is needed as well, since the store limits suggestions by sender.
        if (m_options.suggestionStore) {
            QJsonObject suggestion;
            for (const char *key : kSuggestionKeys) {
                const QString value = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
                // A missing key and a value of blanks count alike. The status is still 200, so the
                // client has to read the body to see that nothing was kept.
                if (value.trimmed().isEmpty())
                    return text(200, "0");
                suggestion.insert(QLatin1String(key), value);
            }
            return suggestToStore(suggestion, conditions.peer);
        }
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
    // The shared pointer keeps this list alive while it is used, even if the source lets go of it
    // meanwhile.
    const std::shared_ptr<const PreparedList> list = m_options.courseSource->list();
    if (!list)
        return text(503, "the course list cannot be read now\n");
    // finish() compares an answer's body with this list to decide whether the list's stored gzip
    // bytes can be sent.
    m_lastList = list;
    // The validators go with every answer, 304 included, and the client
    // may keep the list but must ask again before using it as fresh.
    const QList<QPair<QByteArray, QByteArray>> validators{{"ETag", list->etag},
                                                          {"Last-Modified", httpDate(list->modified)},
                                                          {"Cache-Control", "no-cache"},
                                                          {"Vary", "Accept-Encoding"}};
    // If-None-Match decides when it is there; If-Modified-Since only without it.
    bool unchanged = false;
    // A tag that does not match gives the full list even when If-Modified-Since alone would have
    // given a 304.
    if (!conditions.ifNoneMatch.isEmpty()) {
        unchanged = etagListHolds(conditions.ifNoneMatch, list->etag);
    } else if (!conditions.ifModifiedSince.isEmpty()) {
        const QDateTime since = parseHttpDate(conditions.ifModifiedSince);
        // A date that does not parse is treated as if it were missing, and equal times count as
        // unchanged.
        unchanged = since.isValid() && list->modified <= since;
    }
    if (unchanged)
        return {304, kJson, {}, validators};
    // The final true marks the list as compressible. The compression is left to finish(), which
    // knows what the client accepts and whether a fault is set.
    return {200, kJson, list->json, validators, true};
}

Answer ForecastServer::nearby(const QUrlQuery &query)
{
    double lat = 0, lon = 0;
    QString rawLat, rawLon;
    // The raw texts are filled because coordinate() needs a place for them; only forecast() passes
    // them on.
    if (!coordinate(query, "lat", 90, &lat, &rawLat) || !coordinate(query, "lon", 180, &lon, &rawLon))
        return text(400, "lat and lon must be decimal degrees\n");
    const std::optional<QByteArray> bytes = m_options.courseSource->nearby(lat, lon);
    if (!bytes)
        return text(503, "the courses cannot be read now\n");
    return {200, kJson, *bytes};
}

Answer ForecastServer::course(const QUrlQuery &query)
{
    const QString id = query.queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded);
    // The id is passed on unchecked, and is empty when n is missing. What an unknown id gets is up
    // to the source; only a missing result becomes a 503.
    const std::optional<QByteArray> bytes = m_options.courseSource->course(id);
    if (!bytes)
        return text(503, "the course cannot be read now\n");
    return {200, kJson, *bytes};
}

// The answer comes through done and not as a return value. done may run before this function
// returns, as it does for bad coordinates, or later when the source is ready, so callers must not
// rely on either.
void ForecastServer::forecast(const QUrlQuery &query, bool document, const std::function<void(Answer)> &done)
{
    ForecastQuery asked;
    if (!coordinate(query, "lat", 90, &asked.lat, &asked.latText)
        || !coordinate(query, "lon", 180, &asked.lon, &asked.lonText)) {
        done(text(400, "lat and lon must be decimal degrees\n"));
        return;
    }
    // Stamps are written on the course's own clock.
    asked.zone = m_options.courseSource->zoneFor(asked.lat, asked.lon);
    // Captures a copy of done, because the reference parameter may be gone by the time the source
    // calls back.
    auto convert = [done](ForecastAnswer a) {
        // A source may leave the content type empty, which is then sent as plain text so that the
        // header is never blank.
        Answer answer{a.status, a.contentType, std::move(a.body), std::move(a.headers)};
        if (answer.contentType.isEmpty())
            answer.contentType = "text/plain; charset=utf-8";
        done(std::move(answer));
    };
    if (document)
        m_options.forecastSource->document(asked, convert);
    else
        m_options.forecastSource->uvList(asked, convert);
}

Answer ForecastServer::icon(const QString &path)
{
    // One to three digits and nothing else may stand for the number, so toInt() cannot overflow
    // and no other path gets through. "007.png" is read as 7 and shares its picture with "7.png".
    static const QRegularExpression pattern(QStringLiteral("^/img/states/([0-9]{1,3})\\.png$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return text(404, "Not found\n");
    const int number = match.captured(1).toInt();
    if (!isKnownSymbol(number))
        return text(404, "No such symbol\n");
    // A picture is made at its first request and then kept. Three digits at most hold the map to
    // 1000 entries.
    auto it = m_icons.find(number);
    if (it == m_icons.end())
        it = m_icons.insert(number, symbolPng(number));
    return {200, kPng, *it};
}

// Keeps suggestions in m_suggestions and, when a path is set, writes the whole array to the file
// each time. The array is changed first and put back if the write fails, so that memory and file
// stay the same.
Answer ForecastServer::suggest(const QUrlQuery &query)
{
    QJsonObject suggestion;
    for (const char *key : kSuggestionKeys) {
        const QString value = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        if (value.trimmed().isEmpty())
            return text(200, "0");
        suggestion.insert(QLatin1String(key), value);
    }
    // Tested after the fields, so an incomplete request gets its "0" even when nothing can be
    // stored.
    if (m_suggestionsRefused)
        return text(500, "could not store the suggestion\n");
    // One copy per identical request; "requests" counts how often it came.
    const QJsonArray before = m_suggestions;
    // Only the request's own fields are compared. The received and requests entries differ between
    // copies and would hide a repeat.
    const auto same = std::find_if(m_suggestions.begin(), m_suggestions.end(), [&](const QJsonValueRef &kept) {
        const QJsonObject k = kept.toObject();
        return std::all_of(std::begin(kSuggestionKeys), std::end(kSuggestionKeys), [&](const char *key) {
            return k.value(QLatin1String(key)) == suggestion.value(QLatin1String(key));
        });
    });
    if (same != m_suggestions.end()) {
        QJsonObject kept = same->toObject();
        // A counter that is missing, not a number or below 1 is taken as 1, so the next repeat
        // makes it 2; a stored 5 becomes 6.
        kept.insert(QStringLiteral("requests"), std::max(1, kept.value(QLatin1String("requests")).toInt(1)) + 1);
        *same = kept;
    } else {
        // Set for a new entry only, so a repeat keeps the time of the first request.
        suggestion.insert(QStringLiteral("received"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        suggestion.insert(QStringLiteral("requests"), 1);
        m_suggestions.append(suggestion);
    }
    QString error;
    // Without a path the suggestion lives in memory only and is still answered with "1".
    if (!m_options.suggestionsFile.isEmpty()
        && !saveWhole(m_options.suggestionsFile, QJsonDocument(m_suggestions).toJson(), &error)) {
        m_suggestions = before;
        std::fprintf(stderr, "could not store a suggestion in %s: %s\n", qPrintable(m_options.suggestionsFile),
                     qPrintable(error));
        return text(500, "could not store the suggestion\n");
    }
    return text(200, "1");
}

// Expects the fields to have been checked by answer(); a key that is missing here would be stored
// as an empty text.
Answer ForecastServer::suggestToStore(const QJsonObject &suggestion, const QByteArray &peer)
{
    QString error;
    Suggestion kept;
    kept.received = now();
    kept.sender = m_options.suggestionStore->senderHash(peer, &error);
    kept.coursename = suggestion.value(QLatin1String("CourseName")).toString();
    kept.country = suggestion.value(QLatin1String("cc")).toString();
    kept.name = suggestion.value(QLatin1String("nm")).toString();
    kept.email = suggestion.value(QLatin1String("em")).toString();
    // An empty hash is a failure, with its reason in error. Without a hash the hourly limit has no
    // sender to count by, so the suggestion is not stored.
    if (kept.sender.isEmpty()) {
        std::fprintf(stderr, "could not store a suggestion: %s\n", qPrintable(error));
        return text(500, "could not store the suggestion\n");
    }
    // Kept and Limited return from inside the switch; only Failed goes on to the message below it.
    switch (m_options.suggestionStore->keepSuggestion(kept, m_options.suggestionsPerHour, &error)) {
    case SqlCourseStore::Kept::Kept:
        return text(200, "1");
    case SqlCourseStore::Kept::Limited:
        return text(429, "too many suggestions from this address; try again in an hour\n");
    case SqlCourseStore::Kept::Failed:
        break;
    }
    std::fprintf(stderr, "could not store a suggestion: %s\n", qPrintable(error));
    return text(500, "could not store the suggestion\n");
}

// Changes a finished answer as the fault asks. Delay and Drop pass through untouched because they
// concern the time and the connection, which finish() handles.
Answer applyFault(const Fault &fault, Endpoint endpoint, Answer answer)
{
    // Needed for the Empty fault: forecasts are XML, icons are PNG and suggestions get plain text,
    // while the other endpoints answer in JSON.
    const bool json = endpoint != Endpoint::Forecast && endpoint != Endpoint::Icon && endpoint != Endpoint::Suggest;
    switch (fault.mode) {
    case Fault::None:
    case Fault::Delay:
    case Fault::Drop:
        return answer;
    case Fault::Stale: {
        // As a cache in front answers from a copy past its lifetime of an hour.
        constexpr int kLifetime = 3600;
        // The copy counts as made staleSeconds ago and good for an hour: with 7200 this is 3600 -
        // 7200 = -3600, so it expired an hour ago.
        const QDateTime expired = QDateTime::currentDateTimeUtc().addSecs(kLifetime - fault.staleSeconds);
        answer.headers.append(qMakePair(QByteArray("Age"), QByteArray::number(fault.staleSeconds)));
        answer.headers.append(qMakePair(QByteArray("Warning"), QByteArray("110 - \"Response is Stale\"")));
        answer.headers.append(qMakePair(QByteArray("Cache-Control"), "max-age=" + QByteArray::number(kLifetime)));
        answer.headers.append(qMakePair(
            QByteArray("Expires"), QLocale::c().toString(expired, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1()));
        return answer;
    }
    case Fault::Status500:
        // A new answer is built, so the headers of the real one, its validators among them, go
        // with its body.
        return text(500, "Internal Server Error\n");
    case Fault::Truncate:
        // writeAnswer() takes Content-Length from the shortened body, so the HTTP message is
        // complete and only its content breaks off: 101 bytes become 50.
        answer.body.truncate(answer.body.size() / 2);
        return answer;
    case Fault::Invalid:
        // Status, content type and headers stay as they were, so a client can notice the damage
        // only by parsing the body.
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
        // A body of 1000 bytes gets 67107864 more. Spaces may follow the end of JSON and XML, and
        // max() keeps the count from going below zero for a body that is already larger.
        answer.body.append(QByteArray(std::max<qsizetype>(0, kHugeAnswerBytes - answer.body.size()), pad));
        return answer;
    }
    }
    return answer;
}

// Writes the status line, headers and body. Content-Length is taken from the body as it is now, so
// faults and compression have to be done before the call.
void writeAnswer(QTcpSocket *socket, const Answer &answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    // An answer that brings its own Cache-Control keeps it; no-store is only for those without
    // one.
    bool cacheControl = false;
    for (const auto &[name, value] : answer.headers) {
        head += name + ": " + value + "\r\n";
        cacheControl = cacheControl || name.compare("Cache-Control", Qt::CaseInsensitive) == 0;
    }
    if (!cacheControl)
        head += "Cache-Control: no-store\r\n";
    head += "\r\n";
    // One write, so that the answer leaves in one system call, not two.
    head.reserve(head.size() + answer.body.size());
    head += answer.body;
    // The socket buffers these bytes, and a disconnectFromHost() right after still waits until
    // they are sent.
    socket->write(head);
}

// Returns one whole gzip stream, or an empty array when zlib fails. Empty input still gives a
// header and a trailer, so the two cases differ.
QByteArray gzipCompress(const QByteArray &bytes)
{
    z_stream stream{};
    // 15 window bits plus 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound() is the most that one pass can need, so a single deflate() with Z_FINISH does
    // the work without a loop, and out is cut to the real size afterwards.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    // zlib declares its input pointer without const but does not write through it, so the bytes
    // shared with the caller stay unchanged.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// Tells whether a gzip answer may be sent. Weights are not compared with each other: "br,
// gzip;q=0.5" gives true, "gzip;q=0" alone gives false, and so does an empty header.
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
                // A weight that is not a number counts as a refusal, just like 0.
                refused = parameter.mid(2).toDouble(&ok) <= 0 || !ok;
            }
        }
        if (!refused)
            return true;
    }
    return false;
}

// Returns true when the request was taken, even if its answer follows later. False makes the base
// class call missingHandler().
bool ForecastServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Must come first: it stops the guard's request timer. Otherwise a forecast that takes longer
    // than kRequestTimeoutMs would be cut off with a 408.
    GuardedTcpServer::requestComplete(socket);
    // The header may hold several words, as in "keep-alive, close", so the word is searched for
    // and not compared.
    const bool close = headerValue(request, "Connection").toLower().contains("close");
    auto send = [socket, close](Answer answer) {
        if (close)
            answer.headers.append(qMakePair(QByteArray("Connection"), QByteArray("close")));
        writeAnswer(socket, answer);
        if (close)
            socket->disconnectFromHost();
    };
    if (request.method() != QHttpServerRequest::Method::Get) {
        send(text(405, "Only GET\n"));
        return true;
    }
    // For tests: how often each path was asked for, since the start.
    if (request.url().path() == QLatin1String("/stats/requests")) {
        // The statistics paths return before the counter below, so asking for them does not change
        // the counts.
        QJsonObject counts;
        for (auto it = m_requestCounts.cbegin(); it != m_requestCounts.cend(); ++it)
            counts.insert(it.key(), it.value());
        send({200, kJson, QJsonDocument(counts).toJson(QJsonDocument::Compact)});
        return true;
    }
    if (request.url().path() == QLatin1String("/stats/answers")) {
        // Two levels: the path, then a status such as "200" or the word "gzip", as finish() counts
        // them.
        QJsonObject counts;
        for (auto it = m_answerCounts.cbegin(); it != m_answerCounts.cend(); ++it) {
            QJsonObject byKind;
            for (auto kind = it->cbegin(); kind != it->cend(); ++kind)
                byKind.insert(kind.key(), kind.value());
            counts.insert(it.key(), byKind);
        }
        send({200, kJson, QJsonDocument(counts).toJson(QJsonDocument::Compact)});
        return true;
    }
    const QString path = request.url().path();
    // Counted before the answer is made, so requests that end late, dropped or with a 404 are
    // included; m_answerCounts is filled only in finish().
    ++m_requestCounts[path];
    const bool gzip = acceptsGzip(headerValue(request, "Accept-Encoding"));
    const QPointer<QTcpSocket> guarded(socket);
    if (path == QLatin1String("/golf/cacheForecast.php") || path == QLatin1String("/golf/getUVi.php")) {
        const bool document = path == QLatin1String("/golf/cacheForecast.php");
        const Endpoint endpoint = document ? Endpoint::Forecast : Endpoint::Uv;
        // Read now because the callback may run after this call has ended, when the request must
        // not be used any more.
        const QByteArray ifNoneMatch = headerValue(request, "If-None-Match");
        // The answer may come later; a socket that went away meanwhile is dropped.
        forecast(QUrlQuery(request.url()), document,
                 [this, guarded, path, endpoint, gzip, close, ifNoneMatch](Answer result) {
                     // The 304 is decided before finish(), so that compression and the counts see
                     // the final status.
                     finish(guarded, path, endpoint, notModified(std::move(result), endpoint, ifNoneMatch), gzip, close);
                 });
        return true;
    }
    // Only a starting value; answer() sets it for every path it knows.
    Endpoint endpoint = Endpoint::CourseList;
    const Conditions conditions{headerValue(request, "If-None-Match"), headerValue(request, "If-Modified-Since"),
                                socket->peerAddress().toString().toUtf8()};
    Answer result = answer(request.url(), &endpoint, conditions);
    // This covers unknown icon numbers as well as unknown paths. Neither gets a fault or an entry
    // in m_answerCounts.
    if (result.status == 404)
        return false;
    finish(guarded, path, endpoint, std::move(result), gzip, close);
    return true;
}

// Turns a forecast or UV answer into a 304 when the client already holds the tag that the source
// sent. The course list makes this decision itself in courseList().
Answer ForecastServer::notModified(Answer answer, Endpoint endpoint, const QByteArray &ifNoneMatch) const
{
    if (answer.status != 200 || ifNoneMatch.isEmpty())
        return answer;
    const Fault fault = m_options.faults.at(endpoint);
    if (fault.mode != Fault::None && fault.mode != Fault::Delay)
        return answer; // a fault shows its damaged bytes
    const auto tag = std::find_if(answer.headers.cbegin(), answer.headers.cend(), [](const auto &header) {
        return header.first.compare("ETag", Qt::CaseInsensitive) == 0;
    });
    // Without an ETag from the source there is nothing to compare, and the full answer goes out.
    if (tag == answer.headers.cend() || !etagListHolds(ifNoneMatch, tag->second))
        return answer;
    // The same validators and freshness (Age and Warning included) go with the 304.
    answer.status = 304;
    // The flag is cleared with the body; otherwise finish() would turn the empty body into a gzip
    // stream and add a Content-Encoding.
    answer.body.clear();
    answer.compressible = false;
    return answer;
}

// The last step for answers given at once and for those that come later. The fault comes before
// the compression, since it decides whether there is any, and the counting comes before the
// sending.
void ForecastServer::finish(QPointer<QTcpSocket> socket, const QString &path, Endpoint endpoint, Answer result,
                            bool gzip, bool close)
{
    // The pointer is null once the socket has been deleted, which can happen while a source is
    // still working.
    if (!socket)
        return;
    const Fault fault = m_options.faults.at(endpoint);
    if (fault.mode == Fault::Drop) {
        // Queued, so that the socket is aborted from the event loop and not inside the HTTP
        // server's own call. The pointer is tested again because the socket may be gone by then.
        QMetaObject::invokeMethod(socket, [socket] { if (socket) socket->abort(); }, Qt::QueuedConnection);
        return;
    }
    // A fault that damages the body damages the list, never a 304.
    if (result.status == 304 && endpoint == Endpoint::CourseList && fault.mode != Fault::None
        && fault.mode != Fault::Delay)
        result = courseList({});
    result = applyFault(fault, endpoint, std::move(result));
    // Only a whole answer is compressed: a fault shows the bytes it made.
    if (result.compressible && gzip && (fault.mode == Fault::None || fault.mode == Fault::Delay)) {
        // Compares addresses and not contents: the same address means that the body still shares
        // the bytes of the last list, so the compressed copy kept with that list fits it.
        if (endpoint == Endpoint::CourseList && m_lastList && result.body.constData() == m_lastList->json.constData()) {
            // Made once per list.
            if (m_lastList->gzip.isEmpty())
                m_lastList->gzip = gzipCompress(m_lastList->json);
            result.body = m_lastList->gzip;
        } else {
            result.body = gzipCompress(result.body);
        }
        result.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        ++m_answerCounts[path][QStringLiteral("gzip")];
    }
    // A compressed answer counts twice, under "gzip" and under its status. A delayed one counts
    // now, even if the client leaves before it is sent.
    ++m_answerCounts[path][QString::number(result.status)];
    auto send = [socket, close](Answer answer) {
        // Checked at the time of sending, because a delayed answer may find the socket deleted or
        // already closing.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (close)
            answer.headers.append(qMakePair(QByteArray("Connection"), QByteArray("close")));
        writeAnswer(socket, answer);
        if (close)
            socket->disconnectFromHost();
    };
    if (fault.mode == Fault::Delay) {
        // With the socket as the timer's context the call is dropped if the socket is deleted
        // first.
        QTimer::singleShot(fault.delayMs, socket, [send, result] { send(result); });
        return;
    }
    send(result);
}

// Ends the requests that handleRequest() gave back. The answer is written directly, without a
// fault or a count.
void ForecastServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    writeAnswer(socket, text(404, "Not found\n"));
}

} // namespace teesky::server
