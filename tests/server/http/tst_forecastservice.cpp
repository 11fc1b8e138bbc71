// The bundled service over real HTTP on loopback, endpoint by endpoint.
#include "common/childprocess.h"
#include "common/serviceprocess.h"
#include "server/sources/generated/coursedata.h"
#include "service/serviceendpoints.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <zlib.h>

using namespace teesky;
using namespace teesky::test;

namespace {
// A body that is not JSON, or is JSON but no array, comes out as an empty array. Callers therefore
// check the size before they look at entries, or compare the raw bytes when "[]" itself is the
// expected answer.
QJsonArray jsonArray(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).array();
}

struct Reply
{
    // Stays 0 when no HTTP status line arrived, because a missing attribute converts to 0.
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // names lower-cased
};

// One GET with these request headers; Qt inflates only what it asked
// compressed itself, so a request that names Accept-Encoding sees the bytes sent.
Reply getWith(const QString &url, const QList<QPair<QByteArray, QByteArray>> &headers = {})
{
    // A new manager for each call, so no connection or cookie carries over from one request to the
    // next.
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    // Milliseconds. A timeout aborts the reply, which also emits finished, so the loop below ends
    // even if the service hangs.
    request.setTransferTimeout(20000);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    // Connecting after get() loses nothing: finished is delivered from the event loop, which first
    // runs in exec().
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    // HTTP header names ignore case, so they are folded here once and the tests look them up as
    // "etag" or "last-modified".
    for (const auto &[name, value] : reply->rawHeaderPairs())
        r.headers.insert(name.toLower(), value);
    delete reply;
    return r;
}

// Inflates one complete gzip stream and returns an empty array on any failure, so comparing the
// result with a non-empty body fails too.
QByteArray gunzip(const QByteArray &bytes)
{
    z_stream stream{};
    // 15 selects the largest window, 32 KiB, and adding 16 makes zlib accept a gzip header and
    // nothing else. A zlib-framed body ends in a data error instead of being inflated.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) // gzip framing only
        return {};
    QByteArray out;
    char chunk[65536];
    // The cast is there for zlib's older non-const input pointer; inflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    int result = Z_OK;
    // Z_OK means there is more to do. A whole stream leaves the loop with Z_STREAM_END; a
    // truncated one runs out of input, makes no progress and leaves with Z_BUF_ERROR.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // Only the part of the chunk that was filled is kept, also in the last round: 100000 bytes
        // of output arrive as 65536 and then 34464.
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    // Leftover input means bytes after the end of the gzip stream, which counts as a failure as
    // well.
    return result == Z_STREAM_END && stream.avail_in == 0 ? out : QByteArray();
}
} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared here. A slot
// named with _data fills the table for the slot of the same name, which then runs once for each
// row.
class TestForecastService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void courseList();
    void nearbyIsNearestFirst();
    void courseDetail();
    void forecastDocument();
    void uvList();
    void symbolIcons_data();
    void symbolIcons();
    void suggestionsAreKept();
    void identicalSuggestionsAreKeptOnce_data();
    void identicalSuggestionsAreKeptOnce();
    void damagedSuggestionsFileIsMovedAside_data();
    void damagedSuggestionsFileIsMovedAside();
    void suggestionLackingAField_data();
    void suggestionLackingAField();
    void pinnedDocuments();
    void courseFile();
    void courseFileNumericIds_data();
    void courseFileNumericIds();
    void courseTimezone_data();
    void courseTimezone();
    void faults_data();
    void faults();
    void courseListConditions_data();
    void courseListConditions();
    void courseListCompressed_data();
    void courseListCompressed();
    void networkManagerInflatesTheList();
    void courseFileTimeIsLastModified();

private:
    // Started once in initTestCase and shared by the tests that need no special options. Tests
    // that need their own files, faults or counters start a local ServiceProcess instead.
    ServiceProcess m_service;
    // Filled in initTestCase, since the base URL is known only once the service runs.
    ServiceEndpoints m_endpoints;
};

void TestForecastService::initTestCase()
{
    // The fixed clock is what lets forecastDocument compare an exact time. Change it and the time
    // expected there has to change too.
    QVERIFY(m_service.start({QStringLiteral("--now"), QStringLiteral("2026-06-01T06:00:00Z"),
                             QStringLiteral("--suggestions"), QDir::temp().filePath(QStringLiteral("teesky-unused.json"))}));
    QVERIFY(m_service.baseUrl().startsWith(QLatin1String("http://127.0.0.1:")));
    m_endpoints = ServiceEndpoints(m_service.baseUrl());
}

void TestForecastService::courseList()
{
    const HttpResult r = httpGet(m_endpoints.courseList().toString());
    QCOMPARE(r.status, 200);
    const QJsonArray list = jsonArray(r.body);
    QVERIFY(list.size() >= 300);
    // The app must cope with IDs that are JSON numbers and IDs that are text, so the list has to
    // contain plenty of both.
    int numberIds = 0, textIds = 0, noKeywords = 0;
    QSet<QString> countries;
    const auto bundled = teesky::server::CourseData::bundled();
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        QVERIFY(o.value(QLatin1String("coursename")).isString());
        QVERIFY(o.value(QLatin1String("town")).isString());
        QVERIFY(o.value(QLatin1String("keywords")).isString());
        (o.value(QLatin1String("ID")).isDouble() ? numberIds : textIds) += 1;
        // toString() also gives an empty string for a value of another type, but the isString()
        // check above has ruled that out.
        noKeywords += o.value(QLatin1String("keywords")).toString().isEmpty() ? 1 : 0;
    }
    // Countries are counted in the data set linked into the test, not in the HTTP answer.
    for (const auto &c : bundled.courses())
        countries.insert(c.country);
    QVERIFY(numberIds > 100 && textIds > 100);
    QVERIFY(noKeywords > 0);
    QVERIFY(countries.size() >= 40);
}

void TestForecastService::nearbyIsNearestFirst()
{
    // The same position as in the request below, here as numbers to recompute the distances with.
    const double lat = 56.34, lon = -2.80; // St Andrews
    const HttpResult r = httpGet(m_endpoints.nearbyCourses(QStringLiteral("56.34"), QStringLiteral("-2.80")).toString());
    QCOMPARE(r.status, 200);
    const QJsonArray list = jsonArray(r.body);
    // courseList requires at least 300 courses in this data set, so exactly 50 shows that the
    // answer is cut off at a limit.
    QCOMPARE(list.size(), 50);
    QCOMPARE(list.first().toObject().value(QLatin1String("coursename")).toString(), QStringLiteral("The Old Course"));
    QVERIFY(!list.first().toObject().contains(QLatin1String("keywords")));

    const auto courses = teesky::server::CourseData::bundled();
    // Each course is looked up by ID and its distance recomputed, so the order is checked without
    // relying on anything the answer says about distance. Equal distances may follow each other:
    // 0.4, 1.2, 1.2 passes, 0.4, 1.2, 0.9 fails.
    double previous = 0;
    for (const QJsonValue &v : list) {
        const QJsonValue id = v.toObject().value(QLatin1String("ID"));
        const auto it = std::find_if(courses.courses().begin(), courses.courses().end(),
                                     [&](const auto &c) { return c.id == id; });
        QVERIFY(it != courses.courses().end());
        const double km = teesky::server::greatCircleKm(lat, lon, it->lat, it->lon);
        QVERIFY(km >= previous);
        previous = km;
    }
    // The URL is written out by hand to send text that is no number; the answer must be 400 and
    // not a list for some default position.
    QCOMPARE(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=north&lon=1")).status, 400);
    // A position fix goes out with every digit it has.
    QCOMPARE(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=56.33980000000001&lon=-2.79670000000000013")).status, 200);
    // A value next to zero, written as a plain decimal with a long run of digits, must be accepted
    // like the longer fixes above.
    QCOMPARE(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=0.00000000000000000012&lon=1")).status, 200);
}

void TestForecastService::courseDetail()
{
    HttpResult r = httpGet(m_endpoints.course(QStringLiteral("1000")).toString());
    QCOMPARE(r.status, 200);
    QJsonArray array = jsonArray(r.body);
    // The detail of a single course still comes wrapped in an array.
    QCOMPARE(array.size(), 1);
    const QJsonObject course = array.first().toObject();
    // contains() asks only that the key is there; its value may be null or empty. The key is
    // passed as the message, so a failure names the one that is missing.
    for (const char *key : {"ID", "coursename", "town", "country", "address", "phone", "homepage", "lat", "lon"})
        QVERIFY2(course.contains(QLatin1String(key)), key);
    QVERIFY(course.value(QLatin1String("homepage")).toString().contains(QLatin1String(".example.com")));

    // Text IDs answer too; an unknown ID answers the empty array.
    QCOMPARE(jsonArray(httpGet(m_endpoints.course(QStringLiteral("1001")).toString()).body).size(), 1);
    r = httpGet(m_endpoints.course(QStringLiteral("no-such-course")).toString());
    QCOMPARE(r.status, 200);
    // Compared as raw bytes, because jsonArray would turn a broken body into an empty array as
    // well.
    QCOMPARE(r.body, QByteArray("[]"));

    // The data set has the quirks the app must cope with.
    int noPhone = 0, noHomepage = 0, nullAddress = 0;
    const auto bundled = teesky::server::CourseData::bundled();
    for (const auto &c : bundled.courses()) {
        // Each bool adds 0 or 1, so these are counts of the courses that have the quirk.
        noPhone += c.phone.isEmpty();
        noHomepage += c.homepage.isEmpty();
        nullAddress += c.address.isNull();
        // A course added to the bundled set with a phone number of any other form fails here.
        QVERIFY(c.phone.isEmpty() || c.phone.startsWith(QLatin1String("+1-555-01")));
        QVERIFY(c.zone().isValid());
    }
    QVERIFY(noPhone > 0 && noHomepage > 0 && nullAddress > 0);
}

// Uses the shared service, whose clock stands at 06:00 UTC. The expected attributes hold the
// course's local hour although they end in Z, so a client must not shift them again.
void TestForecastService::forecastDocument()
{
    const HttpResult r = httpGet(m_endpoints.forecast(QStringLiteral("56.343"), QStringLiteral("-2.803")).toString());
    QCOMPARE(r.status, 200);
    QXmlStreamReader xml(r.body);
    QVERIFY(xml.readNextStartElement());
    int children = 0;
    // Counts only the direct children of the root: skipCurrentElement jumps to the end of each
    // child, so nested elements are passed over.
    while (xml.readNextStartElement()) {
        ++children;
        xml.skipCurrentElement();
    }
    // readNextStartElement returns false at the end of the root and also on malformed XML; only
    // hasError tells the two apart.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(children, 2);
    // The Old Course keeps London time: 06:00 UTC in June is 07:00 there.
    QVERIFY(r.body.contains("from=\"2026-06-01T07:00:00Z\" to=\"2026-06-01T07:00:00Z\""));
}

void TestForecastService::uvList()
{
    // uvIndex takes the longitude first, while forecast takes the latitude first. Both are
    // strings, so the compiler does not notice a swap.
    const HttpResult r = httpGet(m_endpoints.uvIndex(QStringLiteral("-2.803"), QStringLiteral("56.343")).toString());
    QCOMPARE(r.status, 200);
    const QJsonArray days = jsonArray(r.body);
    // Also keeps the loop below from passing on an empty list.
    QVERIFY(days.size() >= 5);
    for (const QJsonValue &day : days) {
        const QJsonValue uv = day.toObject().value(QLatin1String("UV index"));
        QVERIFY(uv.isDouble());
        QVERIFY(uv.toDouble() >= 0 && uv.toDouble() < 9);
    }
}

void TestForecastService::symbolIcons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("sun") << QStringLiteral("/img/states/1.png") << 200;
    QTest::newRow("thunder") << QStringLiteral("/img/states/22.png") << 200;
    QTest::newRow("moon") << QStringLiteral("/img/states/103.png") << 200;
    QTest::newRow("unknown number") << QStringLiteral("/img/states/99.png") << 404;
    QTest::newRow("not a number") << QStringLiteral("/img/states/sun.png") << 404;
    // %2F is an encoded slash. Decoded, the name reads ../1.png, and it must get a 404 although
    // 1.png is a valid icon in this directory.
    QTest::newRow("parent dir") << QStringLiteral("/img/states/..%2F1.png") << 404;
    QTest::newRow("unknown path") << QStringLiteral("/golf/nothing.php") << 404;
}

void TestForecastService::symbolIcons()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const HttpResult r = httpGet(m_service.baseUrl() + path);
    QCOMPARE(r.status, status);
    if (status == 200) {
        // Naming the format keeps QImage from accepting picture data of another kind.
        const QImage image = QImage::fromData(r.body, "PNG");
        QVERIFY(!image.isNull());
        QVERIFY(image.width() >= 40);
    }
}

void TestForecastService::suggestionsAreKept()
{
    // Declared before the service, so the directory outlives the ServiceProcess object that uses a
    // file in it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("suggestions.json"));
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--suggestions"), file}));
    ServiceEndpoints e(service.baseUrl());
    // The values hold characters with a meaning in a query. Left unencoded, the course name would
    // end at the ampersand and the plus in the address could be read as a space; the stored record
    // is compared below to show they arrive intact.
    HttpResult r = httpGet(e.suggestCourse(QStringLiteral("Oak & Pine = Best Links"), QStringLiteral("Netherlands"),
                                           QStringLiteral("Jan de Vries"), QStringLiteral("jan+golf@example.org")).toString());
    QCOMPARE(r.body, QByteArray("1"));

    // A restart keeps what was accepted, and adds to it.
    QVERIFY(service.start({QStringLiteral("--suggestions"), file}));
    // Built again from the new base URL, as the restarted service need not have the same port.
    e = ServiceEndpoints(service.baseUrl());
    r = httpGet(e.suggestCourse(QStringLiteral("Köln Golf"), QStringLiteral("DE"), QStringLiteral("Anna"),
                                QStringLiteral("a@example.org")).toString());
    QCOMPARE(r.body, QByteArray("1"));
    service.stop();

    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QJsonArray all = QJsonDocument::fromJson(stored.readAll()).array();
    QCOMPARE(all.size(), 2);
    const QJsonObject first = all.at(0).toObject();
    // The stored keys CourseName, nm and em are also the names of the query parameters, and the
    // entries stand in the order in which they arrived.
    QCOMPARE(first.value(QLatin1String("CourseName")).toString(), QStringLiteral("Oak & Pine = Best Links"));
    QCOMPARE(first.value(QLatin1String("nm")).toString(), QStringLiteral("Jan de Vries"));
    QCOMPARE(first.value(QLatin1String("em")).toString(), QStringLiteral("jan+golf@example.org"));
    QCOMPARE(all.at(1).toObject().value(QLatin1String("CourseName")).toString(), QStringLiteral("Köln Golf"));
}

namespace {
// Opens the file anew on each call, so it sees the current content. A file that cannot be opened
// or holds no array gives an empty array, which fails the size checks of the callers.
QJsonArray readSuggestions(const QString &file)
{
    QFile stored(file);
    return stored.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(stored.readAll()).array() : QJsonArray();
}
} // namespace

void TestForecastService::identicalSuggestionsAreKeptOnce_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("requestsPerSend"); // a plain GET is sent twice on a dropped connection
    QTest::newRow("answered") << QStringList() << 1;
    // The suggestion is kept even though its answer is lost, so each of the two arrivals of a send
    // is counted.
    QTest::newRow("connection dropped") << QStringList{QStringLiteral("--fault"), QStringLiteral("suggest=drop")} << 2;
}

// Suggestions A, A, B, A: two kept, each once, with how often it came.
void TestForecastService::identicalSuggestionsAreKeptOnce()
{
    QFETCH(QStringList, options);
    QFETCH(int, requestsPerSend);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("suggestions.json"));
    ServiceProcess service;
    QVERIFY(service.start(options + QStringList{QStringLiteral("--suggestions"), file}));
    const ServiceEndpoints e(service.baseUrl());
    // The answer is ignored, because in the dropped row there is none; the test judges by the file
    // alone.
    const auto send = [&](const QString &name) {
        httpGet(e.suggestCourse(name, QStringLiteral("NL"), QStringLiteral("Jan"), QStringLiteral("jan@example.org")).toString());
    };
    // The last Oak Links comes after Pine Links, so comparing a suggestion with only the latest
    // entry would not be enough to pass.
    for (const char *name : {"Oak Links", "Oak Links", "Pine Links", "Oak Links"})
        send(QLatin1String(name));
    // Read while the service is still running, so the file has to be up to date as soon as the
    // last request is over.
    const QJsonArray all = readSuggestions(file);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).toObject().value(QLatin1String("CourseName")).toString(), QStringLiteral("Oak Links"));
    // Three sends of Oak Links: 3 * 1 = 3 when answered, 3 * 2 = 6 when the connection is dropped.
    QCOMPARE(all.at(0).toObject().value(QLatin1String("requests")).toInt(), 3 * requestsPerSend);
    QCOMPARE(all.at(1).toObject().value(QLatin1String("CourseName")).toString(), QStringLiteral("Pine Links"));
    QCOMPARE(all.at(1).toObject().value(QLatin1String("requests")).toInt(), requestsPerSend);
    // Another e-mail address is another suggestion.
    httpGet(e.suggestCourse(QStringLiteral("Oak Links"), QStringLiteral("NL"), QStringLiteral("Jan"),
                            QStringLiteral("j2@example.org")).toString());
    QCOMPARE(readSuggestions(file).size(), 3);
}

void TestForecastService::damagedSuggestionsFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("torn") << QByteArray(R"([{"CourseName":"Oak Links","cc":"N)");
    // Well-formed JSON, but not the array that a suggestions file holds, so it counts as damaged
    // too.
    QTest::newRow("an object") << QByteArray(R"({"CourseName":"Oak Links"})");
    // The length is given because the data starts with a zero byte, at which the constructor would
    // otherwise stop and leave nothing. It is three escaped bytes plus the seven letters of
    // "garbage".
    QTest::newRow("binary") << QByteArray("\x00\xff\x01garbage", 10);
    // The file exists but has no bytes; it too is expected to be moved aside.
    QTest::newRow("empty") << QByteArray();
}

void TestForecastService::damagedSuggestionsFileIsMovedAside()
{
    QFETCH(QByteArray, damaged);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("suggestions.json"));
    {
        // The inner block closes the file, and so writes it out, before the service starts and
        // reads it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--suggestions"), file}));
    const ServiceEndpoints e(service.baseUrl());
    const HttpResult r = httpGet(e.suggestCourse(QStringLiteral("Birch Links"), QStringLiteral("DE"), QStringLiteral("Anna"),
                                                 QStringLiteral("a@example.org")).toString());
    QCOMPARE(r.body, QByteArray("1"));
    // Only the new suggestion is in the fresh file; nothing is salvaged from the damaged one, not
    // even from the torn row.
    QCOMPARE(readSuggestions(file).size(), 1);
    // The end of the name is left open by the wildcard. Exactly one match is required, and first()
    // below depends on it.
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("suggestions.json.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Byte for byte what was there before, so the damaged content can still be recovered by hand.
    QCOMPARE(kept.readAll(), damaged);
}

void TestForecastService::suggestionLackingAField_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("no e-mail") << QStringLiteral("CourseName=A&cc=NL&nm=B");
    // A field that is present but empty is treated like one that is missing.
    QTest::newRow("empty name") << QStringLiteral("CourseName=A&cc=NL&nm=&em=c@d.e");
    QTest::newRow("nothing") << QString();
}

void TestForecastService::suggestionLackingAField()
{
    QFETCH(QString, query);
    const HttpResult r = httpGet(m_service.baseUrl() + QStringLiteral("/golf/suggestCourse.php?") + query);
    QCOMPARE(r.status, 200);
    // A refusal also has status 200, so a client can tell acceptance only by the body "1".
    QVERIFY(r.body != "1");
}

void TestForecastService::pinnedDocuments()
{
    QTemporaryDir dir;
    // A pinned forecast is found by its file name: latitude, comma, longitude, spelled as in the
    // request.
    QFile exact(dir.filePath(QStringLiteral("forecast-1.5,2.5.xml")));
    QVERIFY(exact.open(QIODevice::WriteOnly));
    // The pinned element is a marker by which the test recognises this document.
    exact.write("<weatherdata><meta/><product><pinned/></product></weatherdata>");
    // Closed so that the content is on disk before the service is started.
    exact.close();
    QFile fallback(dir.filePath(QStringLiteral("uv.json")));
    QVERIFY(fallback.open(QIODevice::WriteOnly));
    fallback.write(R"([{"UV index":1.5}])");
    fallback.close();

    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--forecast-dir"), dir.path()}));
    const ServiceEndpoints e(service.baseUrl());
    QVERIFY(httpGet(e.forecast(QStringLiteral("1.5"), QStringLiteral("2.5")).toString()).body.contains("<pinned/>"));
    // Another position is generated; the UV fallback serves every position.
    QVERIFY(!httpGet(e.forecast(QStringLiteral("1.6"), QStringLiteral("2.5")).toString()).body.contains("<pinned/>"));
    QCOMPARE(httpGet(e.uvIndex(QStringLiteral("9"), QStringLiteral("9")).toString()).body, QByteArray(R"([{"UV index":1.5}])"));
    // A position that is not a plain number names no file.
    QCOMPARE(httpGet(service.baseUrl() + QStringLiteral("/golf/cacheForecast.php?lat=../forecast&lon=1")).status, 400);
}

void TestForecastService::courseFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("courses.json"));
    // The service program itself generates the file and then exits; a second process below serves
    // it.
    QProcess writer;
    startBuilt(writer, QStringLiteral(TEESKY_SERVICE_PROGRAM),
                 {QStringLiteral("--synthetic-courses"), QStringLiteral("40000"), QStringLiteral("--write-courses"), file});
    // Allows a minute for 40000 courses. The exit code means something only after the process has
    // finished.
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 0);

    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--courses"), file}));
    const HttpResult r = httpGet(ServiceEndpoints(service.baseUrl()).courseList().toString());
    QCOMPARE(jsonArray(r.body).size(), 40000);
}

void TestForecastService::courseFileNumericIds_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("whole") << QByteArray("7") << QStringLiteral("7") << true;
    // 12.5 must not be cut to 12 and then answer a request for course 12.
    QTest::newRow("fraction not cut") << QByteArray("12.5") << QStringLiteral("12") << false;
    // 1e300 lies far beyond the 64-bit range. The number asked for is the smallest 64-bit integer,
    // a common result of forcing such a value into one, and it must not find the course.
    QTest::newRow("1e300 is no 64-bit number") << QByteArray("1e300") << QStringLiteral("-9223372036854775808") << false;
    // The plus is encoded because a bare one in a query can be read as a space; the service is
    // asked for 1e+300.
    QTest::newRow("1e300 as itself") << QByteArray("1e300") << QStringLiteral("1e%2B300") << true;
    // The mirror case: a value far below the range must not turn up as the largest 64-bit integer.
    QTest::newRow("-1e300") << QByteArray("-1e300") << QStringLiteral("9223372036854775807") << false;
}

void TestForecastService::courseFileNumericIds()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("courses.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The ID is put in without quotes, so the service reads it as a JSON number. "Odd" occurs only
    // in the course name and serves as the sign that the course was found.
    file.write("[{\"ID\": " + id + ", \"coursename\": \"Odd\", \"town\": \"T\", \"country\": \"C\", \"lat\": 1, \"lon\": 1}]");
    file.close();
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--courses"), file.fileName()}));
    const HttpResult r = httpGet(service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + asked);
    QCOMPARE(r.body.contains("Odd"), found);
}

// The course's clock travels in its detail record as "timezone"; course files
// may still name it "tz".
void TestForecastService::courseTimezone_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: the bundled courses
    QTest::addColumn<QString>("id");
    QTest::addColumn<QJsonValue>("timezone");
    QTest::newRow("bundled") << QByteArray() << QStringLiteral("1000") << QJsonValue(QStringLiteral("Europe/London"));
    QTest::newRow("file, timezone") << QByteArray(R"([{"ID":7,"coursename":"A","lat":-13.8,"lon":-171.8,"timezone":"Pacific/Apia"}])")
                                    << QStringLiteral("7") << QJsonValue(QStringLiteral("Pacific/Apia"));
    QTest::newRow("file, tz") << QByteArray(R"([{"ID":7,"coursename":"A","lat":1.9,"lon":-157.4,"tz":"Pacific/Kiritimati"}])")
                              << QStringLiteral("7") << QJsonValue(QStringLiteral("Pacific/Kiritimati"));
    // An undefined value stands for an absent key: without a zone in the file, the record must
    // leave timezone out and not send null or an empty string.
    QTest::newRow("file, none") << QByteArray(R"([{"ID":7,"coursename":"A","lat":1,"lon":1}])") << QStringLiteral("7")
                                << QJsonValue(QJsonValue::Undefined);
}

void TestForecastService::courseTimezone()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, id);
    QFETCH(QJsonValue, timezone);
    QTemporaryDir dir;
    QStringList args;
    // Without a file no option is passed and the service falls back on its bundled courses.
    if (!file.isEmpty()) {
        QFile f(dir.filePath(QStringLiteral("courses.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        args << QStringLiteral("--courses") << f.fileName();
    }
    ServiceProcess service;
    QVERIFY(service.start(args));
    const HttpResult r = httpGet(service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id);
    QCOMPARE(r.status, 200);
    const QJsonObject course = jsonArray(r.body).at(0).toObject();
    QCOMPARE(course.value(QStringLiteral("timezone")), timezone);
    // The older key is accepted in files but must not appear in an answer.
    QVERIFY(!course.contains(QStringLiteral("tz")));
}

void TestForecastService::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("size"); // -1: any
    QTest::addColumn<QByteArray>("body");
    // The fault option reads endpoint=kind. A size of -1 or an empty body in a row means that this
    // property is not checked.
    QTest::newRow("500") << QStringLiteral("uv=500") << QStringLiteral("/golf/getUVi.php?lon=1&lat=2") << 500 << -1 << QByteArray();
    QTest::newRow("invalid json") << QStringLiteral("courseList=invalid") << QStringLiteral("/golf/getCourseList.php") << 200 << -1 << QByteArray("{not json");
    QTest::newRow("empty list") << QStringLiteral("nearby=empty") << QStringLiteral("/golf/getNearbyCourses.php?lat=1&lon=2") << 200 << -1 << QByteArray("[]");
    QTest::newRow("empty document") << QStringLiteral("forecast=empty") << QStringLiteral("/golf/cacheForecast.php?lat=1&lon=2") << 200 << -1
                                    << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<weatherdata/>\n");
    QTest::newRow("invalid png") << QStringLiteral("icon=invalid") << QStringLiteral("/img/states/1.png") << 200 << -1 << QByteArray("not a png image");
    // 64 * 1024 * 1024 is 67108864 bytes, and the body must have exactly that length.
    QTest::newRow("huge") << QStringLiteral("course=huge") << QStringLiteral("/golf/getCourse.php?n=1000") << 200 << 64 * 1024 * 1024 << QByteArray();
    // No HTTP answer arrives, so the status is 0 and the test asks for an error text instead.
    QTest::newRow("dropped") << QStringLiteral("suggest=drop") << QStringLiteral("/golf/suggestCourse.php?CourseName=a&cc=b&nm=c&em=d") << 0 << -1 << QByteArray();
}

void TestForecastService::faults()
{
    QFETCH(QString, fault);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(int, size);
    QFETCH(QByteArray, body);
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--fault"), fault}));
    const HttpResult r = httpGet(service.baseUrl() + path);
    QCOMPARE(r.status, status);
    if (status == 0)
        QVERIFY(!r.error.isEmpty());
    if (size >= 0)
        QCOMPARE(int(r.body.size()), size);
    if (!body.isEmpty())
        QCOMPARE(r.body, body);
}

void TestForecastService::courseListConditions_data()
{
    QTest::addColumn<QByteArray>("ifNoneMatch"); // "ETAG" stands for the list's own tag
    QTest::addColumn<QByteArray>("ifModifiedSince"); // "LAST" stands for its Last-Modified
    QTest::addColumn<int>("status");
    QTest::newRow("no condition") << QByteArray() << QByteArray() << 200;
    QTest::newRow("same tag") << QByteArray("ETAG") << QByteArray() << 304;
    // If-None-Match uses the weak comparison, so the W/ prefix makes no difference to the match.
    QTest::newRow("same tag, weak") << QByteArray("W/ETAG") << QByteArray() << 304;
    QTest::newRow("same tag among others") << QByteArray("\"old\", ETAG") << QByteArray() << 304;
    QTest::newRow("any tag") << QByteArray("*") << QByteArray() << 304;
    QTest::newRow("other tag") << QByteArray("\"old\"") << QByteArray() << 200;
    QTest::newRow("since its time") << QByteArray() << QByteArray("LAST") << 304;
    QTest::newRow("since later") << QByteArray() << QByteArray("Fri, 01 Jan 2100 00:00:00 GMT") << 304;
    // One second before the list's own time, the closest date that must still bring the full list.
    QTest::newRow("since a second before") << QByteArray() << QByteArray("Wed, 31 Dec 2025 23:59:59 GMT") << 200;
    // A date that cannot be parsed counts as no condition at all, which gives the full list.
    QTest::newRow("since an unreadable date") << QByteArray() << QByteArray("yesterday") << 200;
    // The tag decides when both are sent.
    QTest::newRow("other tag, since its time") << QByteArray("\"old\"") << QByteArray("LAST") << 200;
    QTest::newRow("same tag, since before") << QByteArray("ETAG") << QByteArray("Wed, 31 Dec 2025 23:59:59 GMT") << 304;
}

void TestForecastService::courseListConditions()
{
    QFETCH(QByteArray, ifNoneMatch);
    QFETCH(QByteArray, ifModifiedSince);
    QFETCH(int, status);
    const QString url = m_endpoints.courseList().toString();
    // The first request has no condition and supplies the tag and the date that the second one
    // sends back.
    const Reply plain = getWith(url);
    QCOMPARE(plain.status, 200);
    const QByteArray etag = plain.headers.value("etag");
    const QByteArray lastModified = plain.headers.value("last-modified");
    // The tag must be quoted, strong (no W/ in front) and not empty; the two quotes alone would
    // have size 2.
    QVERIFY(etag.startsWith('"') && etag.endsWith('"') && etag.size() > 2);
    QCOMPARE(lastModified, QByteArray("Thu, 01 Jan 2026 00:00:00 GMT")); // the bundled set's fixed time

    QList<QPair<QByteArray, QByteArray>> headers;
    // An empty column sends no header at all. With the tag "abc", W/ETAG goes out as W/"abc".
    if (!ifNoneMatch.isEmpty())
        headers.append({"If-None-Match", QByteArray(ifNoneMatch).replace("ETAG", etag)});
    if (!ifModifiedSince.isEmpty())
        headers.append({"If-Modified-Since", QByteArray(ifModifiedSince).replace("LAST", lastModified)});
    const Reply r = getWith(url, headers);
    QCOMPARE(r.status, status);
    // Both validators also come with a 304, which has no body.
    QCOMPARE(r.headers.value("etag"), etag);
    QCOMPARE(r.headers.value("last-modified"), lastModified);
    QCOMPARE(r.body, status == 304 ? QByteArray() : plain.body);
}

void TestForecastService::courseListCompressed_data()
{
    QTest::addColumn<QByteArray>("acceptEncoding");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("gzip") << QByteArray("gzip") << true;
    QTest::newRow("among others") << QByteArray("deflate, gzip;q=0.8, br") << true;
    QTest::newRow("anything") << QByteArray("*") << true;
    // A quality of 0 means the client does not accept that coding, so merely finding the word gzip
    // in the header is not enough.
    QTest::newRow("refused") << QByteArray("gzip;q=0") << false;
    QTest::newRow("identity") << QByteArray("identity") << false;
}

void TestForecastService::courseListCompressed()
{
    QFETCH(QByteArray, acceptEncoding);
    QFETCH(bool, gzip);
    const QString url = m_endpoints.courseList().toString();
    // Asking for identity gives the uncompressed bytes that both branches below compare with.
    const Reply plain = getWith(url, {{"Accept-Encoding", "identity"}});
    const Reply r = getWith(url, {{"Accept-Encoding", acceptEncoding}});
    QCOMPARE(r.status, 200);
    // Required with the plain answer too: without it a cache could hand a gzip body to a client
    // that did not ask for one.
    QCOMPARE(r.headers.value("vary"), QByteArray("Accept-Encoding"));
    // A missing header looks up as an empty array, so this also checks that the plain answer names
    // no coding.
    QCOMPARE(r.headers.value("content-encoding"), gzip ? QByteArray("gzip") : QByteArray());
    if (!gzip) {
        QCOMPARE(r.body, plain.body);
        return;
    }
    // gzip framing (magic 1f 8b, deflate), not zlib's.
    QVERIFY(r.body.startsWith("\x1f\x8b\x08"));
    // Ensures that the list really shrinks: it must come to less than half its plain size.
    QVERIFY(r.body.size() < plain.body.size() / 2);
    QCOMPARE(gunzip(r.body), plain.body);
}

// The app's own way of asking: Qt names gzip and inflates by itself.
void TestForecastService::networkManagerInflatesTheList()
{
    // A process of its own, because the counters read below must cover this one request; the
    // shared service has already answered the list for other tests.
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--synthetic-courses"), QStringLiteral("2000")}));
    const QString url = ServiceEndpoints(service.baseUrl()).courseList().toString();
    const HttpResult r = httpGet(url);
    QCOMPARE(r.status, 200);
    QCOMPARE(jsonArray(r.body).size(), 2000);
    // The statistics are an object keyed by path, each holding counts by status and one for gzip
    // answers. Both counts being 1 shows that the list was asked for once and went out compressed,
    // while httpGet returned it readable.
    const QJsonObject answers = QJsonDocument::fromJson(httpGet(service.baseUrl() + QStringLiteral("/stats/answers")).body)
                                    .object().value(QLatin1String("/golf/getCourseList.php")).toObject();
    QCOMPARE(answers.value(QLatin1String("200")).toInt(), 1);
    QCOMPARE(answers.value(QLatin1String("gzip")).toInt(), 1);
}

// A course file's time is its list's Last-Modified: a new file, a new list.
void TestForecastService::courseFileTimeIsLastModified()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("courses.json"));
    QProcess writer;
    startBuilt(writer, QStringLiteral(TEESKY_SERVICE_PROGRAM), {QStringLiteral("--write-courses"), file});
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 0);
    QFile f(file);
    // setFileTime works only on an open file, and some platforms also need write access for it.
    // Nothing is written, so closing does not change the time again.
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Given in UTC, so the expected header does not depend on the time zone of the machine.
    const QDateTime stamp(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    f.close();
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--courses"), file}));
    const Reply r = getWith(ServiceEndpoints(service.baseUrl()).courseList().toString());
    QCOMPARE(r.headers.value("last-modified"), QByteArray("Wed, 04 Mar 2026 05:06:07 GMT"));
}

// A core application is enough: it provides the event loop for the network requests, and QImage,
// unlike QPixmap, works without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestForecastService)
#include "tst_forecastservice.moc"
