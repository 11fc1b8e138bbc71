// The bundled service over real HTTP on loopback, endpoint by endpoint.
#include "common/childprocess.h"
#include "common/serviceprocess.h"
#include "coursedata.h"
#include "service/serviceendpoints.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {
// A body that is broken JSON or not an array gives an empty array here, so callers check the size
// or the raw body before they rely on the elements.
QJsonArray jsonArray(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).array();
}
} // namespace

// Tests that just read share the one service started by initTestCase(). Tests that need other
// options, or that store suggestions, start a ServiceProcess of their own so that they cannot
// disturb the rest.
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

private:
    ServiceProcess m_service;
    // Holds the built-in https address until initTestCase() replaces it with the local one, so it
    // must not be used before that.
    ServiceEndpoints m_endpoints;
};

void TestForecastService::initTestCase()
{
    // The fixed clock is what lets forecastDocument() compare exact times. If this start fails, Qt
    // Test skips the test functions, as none could reach a service.
    QVERIFY(m_service.start({QStringLiteral("--now"), QStringLiteral("2026-06-01T06:00:00Z"),
                             QStringLiteral("--suggestions"), QDir::temp().filePath(QStringLiteral("teesky-unused.json"))}));
    QVERIFY(m_service.baseUrl().startsWith(QLatin1String("http://127.0.0.1:")));
    // This has to follow the start, because the port is part of the base address the running
    // service reports.
    m_endpoints = ServiceEndpoints(m_service.baseUrl());
}

void TestForecastService::courseList()
{
    const HttpResult r = httpGet(m_endpoints.courseList().toString());
    QCOMPARE(r.status, 200);
    const QJsonArray list = jsonArray(r.body);
    QVERIFY(list.size() >= 300);
    int numberIds = 0, textIds = 0, noKeywords = 0;
    QSet<QString> countries;
    // The same course data is also read directly from the library, which gives the test the
    // countries without looking for them in the reply.
    const auto bundled = forecastservice::CourseData::bundled();
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        QVERIFY(o.value(QLatin1String("coursename")).isString());
        QVERIFY(o.value(QLatin1String("town")).isString());
        // An absent field would be undefined and fail here, so a course without keywords must
        // still carry an empty string.
        QVERIFY(o.value(QLatin1String("keywords")).isString());
        (o.value(QLatin1String("ID")).isDouble() ? numberIds : textIds) += 1;
        noKeywords += o.value(QLatin1String("keywords")).toString().isEmpty() ? 1 : 0;
    }
    for (const auto &c : bundled.courses())
        countries.insert(c.country);
    // IDs come both as JSON numbers and as JSON strings. Clients have to handle the two kinds, so
    // the data must hold plenty of each.
    QVERIFY(numberIds > 100 && textIds > 100);
    QVERIFY(noKeywords > 0);
    QVERIFY(countries.size() >= 40);
}

void TestForecastService::nearbyIsNearestFirst()
{
    // These must equal the strings in the request below, since the distances are worked out again
    // from them.
    const double lat = 56.34, lon = -2.80; // St Andrews
    const HttpResult r = httpGet(m_endpoints.nearbyCourses(QStringLiteral("56.34"), QStringLiteral("-2.80")).toString());
    QCOMPARE(r.status, 200);
    const QJsonArray list = jsonArray(r.body);
    // The reply stops at 50 courses although the full list has at least 300.
    QCOMPARE(list.size(), 50);
    QCOMPARE(list.first().toObject().value(QLatin1String("coursename")).toString(), QStringLiteral("The Old Course"));
    QVERIFY(!list.first().toObject().contains(QLatin1String("keywords")));

    const auto courses = forecastservice::CourseData::bundled();
    // Distances are not negative, so starting at zero lets the first course pass.
    double previous = 0;
    for (const QJsonValue &v : list) {
        const QJsonValue id = v.toObject().value(QLatin1String("ID"));
        // The reply is matched to the library's data by ID to get the position, from which the
        // distance is computed independently of the order the service chose.
        const auto it = std::find_if(courses.courses().begin(), courses.courses().end(),
                                     [&](const auto &c) { return c.id == id; });
        QVERIFY(it != courses.courses().end());
        const double km = forecastservice::greatCircleKm(lat, lon, it->lat, it->lon);
        // Equal distances are allowed, as two courses may share a position.
        QVERIFY(km >= previous);
        previous = km;
    }
    // Text that is no number is a bad request, not position zero.
    QCOMPARE(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=north&lon=1")).status, 400);
    // A position fix goes out with every digit it has.
    QCOMPARE(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=56.33980000000001&lon=-2.79670000000000013")).status, 200);
    // A tiny value written with a long run of zeros is still a plain decimal number and must not
    // be refused for its length.
    QCOMPARE(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=0.00000000000000000012&lon=1")).status, 200);
}

void TestForecastService::courseDetail()
{
    HttpResult r = httpGet(m_endpoints.course(QStringLiteral("1000")).toString());
    QCOMPARE(r.status, 200);
    QJsonArray array = jsonArray(r.body);
    // Even a single course comes wrapped in an array.
    QCOMPARE(array.size(), 1);
    const QJsonObject course = array.first().toObject();
    // Just the presence of the key counts, so a null address passes. The key doubles as the
    // failure message and names the field that is lacking.
    for (const char *key : {"ID", "coursename", "town", "country", "address", "phone", "homepage", "lat", "lon"})
        QVERIFY2(course.contains(QLatin1String(key)), key);
    QVERIFY(course.value(QLatin1String("homepage")).toString().contains(QLatin1String(".example.com")));

    // Text IDs answer too; an unknown ID answers the empty array.
    QCOMPARE(jsonArray(httpGet(m_endpoints.course(QStringLiteral("1001")).toString()).body).size(), 1);
    r = httpGet(m_endpoints.course(QStringLiteral("no-such-course")).toString());
    QCOMPARE(r.status, 200);
    // The raw body is compared because jsonArray() would also give an empty array for a broken
    // reply.
    QCOMPARE(r.body, QByteArray("[]"));

    // The data set has the quirks the app must cope with.
    int noPhone = 0, noHomepage = 0, nullAddress = 0;
    const auto bundled = forecastservice::CourseData::bundled();
    for (const auto &c : bundled.courses()) {
        // Each bool adds 0 or 1, so these lines count the courses that lack the field.
        noPhone += c.phone.isEmpty();
        noHomepage += c.homepage.isEmpty();
        // Null is counted, not empty: an address can be absent altogether, unlike one that is
        // merely blank.
        nullAddress += c.address.isNull();
        QVERIFY(c.phone.isEmpty() || c.phone.startsWith(QLatin1String("+1-555-01")));
        // Local times are worked out from the course's zone, so a name the time zone database does
        // not know would break them.
        QVERIFY(c.zone().isValid());
    }
    QVERIFY(noPhone > 0 && noHomepage > 0 && nullAddress > 0);
}

void TestForecastService::forecastDocument()
{
    // The times in the reply are the course's wall clock even though they end in Z, so the text
    // checked at the end depends on both this position and the clock set in initTestCase().
    const HttpResult r = httpGet(m_endpoints.forecast(QStringLiteral("56.343"), QStringLiteral("-2.803")).toString());
    QCOMPARE(r.status, 200);
    QXmlStreamReader xml(r.body);
    QVERIFY(xml.readNextStartElement());
    int children = 0;
    // Skipping to the end tag of each child keeps the loop at the top level; without it the reader
    // would descend and count nested elements too.
    while (xml.readNextStartElement()) {
        ++children;
        xml.skipCurrentElement();
    }
    // The loop also ends on malformed XML, so the error has to be ruled out before the count means
    // anything.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(children, 2);
    // The Old Course keeps London time: 06:00 UTC in June is 07:00 there.
    QVERIFY(r.body.contains("from=\"2026-06-01T07:00:00Z\" to=\"2026-06-01T07:00:00Z\""));
}

void TestForecastService::uvList()
{
    const HttpResult r = httpGet(m_endpoints.uvIndex(QStringLiteral("-2.803"), QStringLiteral("56.343")).toString());
    QCOMPARE(r.status, 200);
    const QJsonArray days = jsonArray(r.body);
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
    // The slash is sent escaped, so the service gets to judge the parent folder after decoding the
    // path.
    QTest::newRow("parent dir") << QStringLiteral("/img/states/..%2F1.png") << 404;
    QTest::newRow("unknown path") << QStringLiteral("/golf/nothing.php") << 404;
}

void TestForecastService::symbolIcons()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    // The path is joined by hand because ServiceEndpoints refuses such symbols and would give an
    // empty address for some rows.
    const HttpResult r = httpGet(m_service.baseUrl() + path);
    QCOMPARE(r.status, status);
    if (status == 200) {
        const QImage image = QImage::fromData(r.body, "PNG");
        // A body that cannot be decoded gives a null image, so this tells a real picture from a
        // 200 reply with other content.
        QVERIFY(!image.isNull());
        QVERIFY(image.width() >= 40);
    }
}

void TestForecastService::suggestionsAreKept()
{
    // Locals are destroyed in reverse order, so the folder, declared first, is removed after the
    // service object is gone.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("suggestions.json"));
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--suggestions"), file}));
    ServiceEndpoints e(service.baseUrl());
    // The name and e-mail carry &, = and +, so the test follows them through encoding, decoding
    // and storage.
    HttpResult r = httpGet(e.suggestCourse(QStringLiteral("Oak & Pine = Best Links"), QStringLiteral("Netherlands"),
                                           QStringLiteral("Jan de Vries"), QStringLiteral("jan+golf@example.org")).toString());
    QCOMPARE(r.body, QByteArray("1"));

    // A restart keeps what was accepted, and adds to it.
    QVERIFY(service.start({QStringLiteral("--suggestions"), file}));
    // The restarted service may listen on another port, so the old addresses cannot be reused.
    e = ServiceEndpoints(service.baseUrl());
    r = httpGet(e.suggestCourse(QStringLiteral("Köln Golf"), QStringLiteral("DE"), QStringLiteral("Anna"),
                                QStringLiteral("a@example.org")).toString());
    QCOMPARE(r.body, QByteArray("1"));
    // The service is stopped before the file is read, so nothing can be writing to it any more.
    service.stop();

    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QJsonArray all = QJsonDocument::fromJson(stored.readAll()).array();
    QCOMPARE(all.size(), 2);
    // Suggestions are stored in order of arrival, so the one sent before the restart comes first.
    const QJsonObject first = all.at(0).toObject();
    QCOMPARE(first.value(QLatin1String("CourseName")).toString(), QStringLiteral("Oak & Pine = Best Links"));
    QCOMPARE(first.value(QLatin1String("nm")).toString(), QStringLiteral("Jan de Vries"));
    QCOMPARE(first.value(QLatin1String("em")).toString(), QStringLiteral("jan+golf@example.org"));
    QCOMPARE(all.at(1).toObject().value(QLatin1String("CourseName")).toString(), QStringLiteral("Köln Golf"));
}

namespace {
// A file that cannot be opened and one that holds no array both give an empty array. Callers read
// while the service is still running, so they rely on a suggestion being on disk by the time its
// request has ended.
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
    // The fault drops the connection after the suggestion has been taken in, so the repeated
    // request must raise the count and not add a second entry.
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
    // The result is ignored on purpose: in the dropped row there is no answer to check, and the
    // stored file is what counts.
    const auto send = [&](const QString &name) {
        httpGet(e.suggestCourse(name, QStringLiteral("NL"), QStringLiteral("Jan"), QStringLiteral("jan@example.org")).toString());
    };
    for (const char *name : {"Oak Links", "Oak Links", "Pine Links", "Oak Links"})
        send(QLatin1String(name));
    const QJsonArray all = readSuggestions(file);
    QCOMPARE(all.size(), 2);
    // A repeat leaves the entry in its place, so Oak Links stays first although it was also sent
    // last.
    QCOMPARE(all.at(0).toObject().value(QLatin1String("CourseName")).toString(), QStringLiteral("Oak Links"));
    // Three sends give 3 when answered, and 3 * 2 = 6 when each dropped request is repeated.
    QCOMPARE(all.at(0).toObject().value(QLatin1String("requests")).toInt(), 3 * requestsPerSend);
    QCOMPARE(all.at(1).toObject().value(QLatin1String("CourseName")).toString(), QStringLiteral("Pine Links"));
    QCOMPARE(all.at(1).toObject().value(QLatin1String("requests")).toInt(), requestsPerSend);
    // Another e-mail address is another suggestion.
    httpGet(e.suggestCourse(QStringLiteral("Oak Links"), QStringLiteral("NL"), QStringLiteral("Jan"),
                            QStringLiteral("j2@example.org")).toString());
    // The total goes from two to three in both rows, since a repeat after a dropped connection is
    // merged as well.
    QCOMPARE(readSuggestions(file).size(), 3);
}

void TestForecastService::damagedSuggestionsFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("torn") << QByteArray(R"([{"CourseName":"Oak Links","cc":"N)");
    // This is valid JSON, but the file must hold an array, so an object counts as damaged too.
    QTest::newRow("an object") << QByteArray(R"({"CourseName":"Oak Links"})");
    // The length is given because the first byte is NUL, which would otherwise end the data at
    // once. Three bytes and the seven letters of garbage make 10.
    QTest::newRow("binary") << QByteArray("\x00\xff\x01garbage", 10);
    // The file exists with no bytes in it, which is treated as damage and not like a missing file.
    QTest::newRow("empty") << QByteArray();
}

void TestForecastService::damagedSuggestionsFileIsMovedAside()
{
    QFETCH(QByteArray, damaged);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("suggestions.json"));
    {
        // The inner scope closes the file and so flushes it before the service starts to read it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }
    ServiceProcess service;
    // Damage must not keep the service from starting.
    QVERIFY(service.start({QStringLiteral("--suggestions"), file}));
    const ServiceEndpoints e(service.baseUrl());
    const HttpResult r = httpGet(e.suggestCourse(QStringLiteral("Birch Links"), QStringLiteral("DE"), QStringLiteral("Anna"),
                                                 QStringLiteral("a@example.org")).toString());
    QCOMPARE(r.body, QByteArray("1"));
    // The new suggestion is alone in a fresh file; nothing is salvaged from the damaged one.
    QCOMPARE(readSuggestions(file).size(), 1);
    // The end of the name is chosen by the service, so a wildcard finds the file.
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("suggestions.json.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The old content has to be kept byte for byte, so that someone can still recover it by hand.
    QCOMPARE(kept.readAll(), damaged);
}

void TestForecastService::suggestionLackingAField_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("no e-mail") << QStringLiteral("CourseName=A&cc=NL&nm=B");
    // A field that is there but empty is refused just like one that is absent.
    QTest::newRow("empty name") << QStringLiteral("CourseName=A&cc=NL&nm=&em=c@d.e");
    QTest::newRow("nothing") << QString();
}

void TestForecastService::suggestionLackingAField()
{
    QFETCH(QString, query);
    const HttpResult r = httpGet(m_service.baseUrl() + QStringLiteral("/golf/suggestCourse.php?") + query);
    QCOMPARE(r.status, 200);
    // Refusal shows in the body, not in the status: the reply is 200 either way, and a body of 1
    // means accepted.
    QVERIFY(r.body != "1");
}

void TestForecastService::pinnedDocuments()
{
    QTemporaryDir dir;
    // The name holds latitude and then longitude, so this file answers only for 1.5, 2.5.
    QFile exact(dir.filePath(QStringLiteral("forecast-1.5,2.5.xml")));
    QVERIFY(exact.open(QIODevice::WriteOnly));
    exact.write("<weatherdata><meta/><product><pinned/></product></weatherdata>");
    // Closing writes the buffered bytes out, so the service finds the whole document.
    exact.close();
    // With no position in its name, this file serves as the fallback for UV requests.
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
    // The body is compared whole: a pinned document is passed on unchanged, not parsed and written
    // again.
    QCOMPARE(httpGet(e.uvIndex(QStringLiteral("9"), QStringLiteral("9")).toString()).body, QByteArray(R"([{"UV index":1.5}])"));
    // A position that is not a plain number names no file.
    QCOMPARE(httpGet(service.baseUrl() + QStringLiteral("/golf/cacheForecast.php?lat=../forecast&lon=1")).status, 400);
}

void TestForecastService::courseFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("courses.json"));
    QProcess writer;
    // This first run writes the made-up courses to the file and exits. The service that serves
    // them is a second process, so the file format is tested in both directions.
    startBuilt(writer, QStringLiteral(TEESKY_FORECAST_SERVICE),
                 {QStringLiteral("--synthetic-courses"), QStringLiteral("40000"), QStringLiteral("--write-courses"), file});
    // Returns false if the process takes longer than 60 seconds, which fails the test instead of
    // hanging it.
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 0);

    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--courses"), file}));
    const HttpResult r = httpGet(ServiceEndpoints(service.baseUrl()).courseList().toString());
    // The count is exact, so courses from a file replace the bundled ones and are not added to
    // them.
    QCOMPARE(jsonArray(r.body).size(), 40000);
}

void TestForecastService::courseFileNumericIds_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    QTest::newRow("whole") << QByteArray("7") << QStringLiteral("7") << true;
    // Cutting 12.5 down to a whole number would wrongly make it answer to 12.
    QTest::newRow("fraction not cut") << QByteArray("12.5") << QStringLiteral("12") << false;
    // 1e300 is far beyond 64 bits, and a careless conversion often ends at the smallest such
    // integer. Asking for that integer must not find the course; the -1e300 row does the same with
    // the largest.
    QTest::newRow("1e300 is no 64-bit number") << QByteArray("1e300") << QStringLiteral("-9223372036854775808") << false;
    // The value is already escaped: %2B stands for the plus in 1e+300, the text form under which
    // this ID is found.
    QTest::newRow("1e300 as itself") << QByteArray("1e300") << QStringLiteral("1e%2B300") << true;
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
    // The ID is inserted without quotes, so it is read as a JSON number. The longitude of 1e300 is
    // out of range as well, yet the file must still load.
    file.write("[{\"ID\": " + id + ", \"coursename\": \"Odd\", \"town\": \"T\", \"country\": \"C\", \"lat\": 1, \"lon\": 1e300}]");
    file.close();
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--courses"), file.fileName()}));
    // The query is built by hand because ServiceEndpoints would escape the percent sign again,
    // turning %2B into %252B.
    const HttpResult r = httpGet(service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + asked);
    // The course name serves as the marker; a reply without it means that no course matched.
    QCOMPARE(r.body.contains("Odd"), found);
}

// The course's clock travels in its detail record as "timezone"; course files
// may still name it "tz".
void TestForecastService::courseTimezone_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: the bundled courses
    QTest::addColumn<QString>("id");
    // The column holds a QJsonValue, not a string, so that a row can also expect the field to be
    // absent.
    QTest::addColumn<QJsonValue>("timezone");
    QTest::newRow("bundled") << QByteArray() << QStringLiteral("1000") << QJsonValue(QStringLiteral("Europe/London"));
    QTest::newRow("file, timezone") << QByteArray(R"([{"ID":7,"coursename":"A","lat":-13.8,"lon":-171.8,"timezone":"Pacific/Apia"}])")
                                    << QStringLiteral("7") << QJsonValue(QStringLiteral("Pacific/Apia"));
    QTest::newRow("file, tz") << QByteArray(R"([{"ID":7,"coursename":"A","lat":1.9,"lon":-157.4,"tz":"Pacific/Kiritimati"}])")
                              << QStringLiteral("7") << QJsonValue(QStringLiteral("Pacific/Kiritimati"));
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
    // Without a file the option is left out altogether, which makes the service use its bundled
    // courses.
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
    // value() gives Undefined for a missing key, so this one comparison also covers the row
    // without a time zone.
    QCOMPARE(course.value(QStringLiteral("timezone")), timezone);
    // The older key is accepted in files but must not be passed on to clients.
    QVERIFY(!course.contains(QStringLiteral("tz")));
}

void TestForecastService::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("size"); // -1: any
    QTest::addColumn<QByteArray>("body");
    // A fault is written as the endpoint, an equals sign and the kind of failure. An empty body
    // column means the body is not compared, so this row checks just the status.
    QTest::newRow("500") << QStringLiteral("uv=500") << QStringLiteral("/golf/getUVi.php?lon=1&lat=2") << 500 << -1 << QByteArray();
    QTest::newRow("invalid json") << QStringLiteral("courseList=invalid") << QStringLiteral("/golf/getCourseList.php") << 200 << -1 << QByteArray("{not json");
    QTest::newRow("empty list") << QStringLiteral("nearby=empty") << QStringLiteral("/golf/getNearbyCourses.php?lat=1&lon=2") << 200 << -1 << QByteArray("[]");
    // Empty means a document with a bare root element, not a reply without bytes, so it still
    // parses as XML.
    QTest::newRow("empty document") << QStringLiteral("forecast=empty") << QStringLiteral("/golf/cacheForecast.php?lat=1&lon=2") << 200 << -1
                                    << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<weatherdata/>\n");
    QTest::newRow("invalid png") << QStringLiteral("icon=invalid") << QStringLiteral("/img/states/1.png") << 200 << -1 << QByteArray("not a png image");
    // The size is 64 MiB, or 67108864 bytes, enough to exercise a client's limit on reply length.
    QTest::newRow("huge") << QStringLiteral("course=huge") << QStringLiteral("/golf/getCourse.php?n=1000") << 200 << 64 * 1024 * 1024 << QByteArray();
    // Status 0 stands for no HTTP reply at all, as the connection closes before one arrives.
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
    // A fault is set when the service starts, so every row needs a process of its own.
    QVERIFY(service.start({QStringLiteral("--fault"), fault}));
    const HttpResult r = httpGet(service.baseUrl() + path);
    QCOMPARE(r.status, status);
    // Without a status, the error text is what tells the caller that the request failed.
    if (status == 0)
        QVERIFY(!r.error.isEmpty());
    if (size >= 0)
        QCOMPARE(int(r.body.size()), size);
    if (!body.isEmpty())
        QCOMPARE(r.body, body);
}

QTEST_GUILESS_MAIN(TestForecastService)
#include "tst_forecastservice.moc"
