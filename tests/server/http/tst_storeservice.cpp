// teesky-service answering from its store (an SQLite file the test fills),
// endpoint by endpoint, while the store changes underneath it.
#include "common/childprocess.h"
#include "common/serviceprocess.h"
#include "server/store/database.h"
#include "server/store/sqlcoursestore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky::server;
using namespace teesky::test;

namespace {

// Town, country and phone are the same for all, so the tests differ only in what they pass. The
// key ties a course to its earlier import: the one sent again as "way/1" keeps its ID. An empty
// zone means that the import brings none.
ImportedCourse course(const QString &key, const QString &name, double lat, double lon, const QString &zone = {})
{
    ImportedCourse c;
    c.sourceKey = key;
    c.coursename = name;
    c.town = QStringLiteral("Town");
    c.country = QStringLiteral("NL");
    c.phone = QStringLiteral("+31 20 000");
    c.timezone = zone;
    c.lat = lat;
    c.lon = lon;
    return c;
}

struct Reply
{
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-cased names
};

// Blocks until the reply has finished or the transfer timeout aborts it. The status is then 0 if
// no HTTP answer came.
Reply get(const QString &url, const QList<QPair<QByteArray, QByteArray>> &headers = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(10000);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), {}};
    // HTTP header names ignore case, so they are stored in one form and looked up in it. Of two
    // headers with the same name the later one wins.
    for (const auto &[name, value] : reply->rawHeaderPairs())
        r.headers.insert(name.toLower(), value);
    delete reply;
    return r;
}

// A body that is not JSON, or is no array, gives an empty array, so the size checks in the tests
// fail instead of crashing.
QJsonArray array(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).array();
}

// arg() fills only the place marker with the lowest number, %1. The %40 also looks like a marker
// but is left alone, and arrives as the encoded @ of the mail address.
QString suggestUrl(const QString &base, int i)
{
    return base + QStringLiteral("/golf/suggestCourse.php?CourseName=Oak%1&cc=NL&nm=Jan&em=j%40example.org").arg(i);
}

} // namespace

// The test process writes to the same database file that the running service reads. The cases run
// in the order declared and share that data: the first one after the setup removes the course Far
// for good.
class TestStoreService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listWithValidatorsFollowsImports();
    void nearbyIsNearestWithinReach();
    void detail_data();
    void detail();
    void forecastAtACourseUsesItsZone();
    void suggestionsAreKeptHashedAndLimited();
    void coursesWithoutAPositionAreLeftOut();

private:
    QString m_db;
    // Members are destroyed from the last to the first: the service stops, then the store and its
    // database are closed, and only then is the folder with the file removed.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    // Works on *m_database, so it must be created after it and destroyed before it.
    std::unique_ptr<SqlCourseStore> m_store;
    ServiceProcess m_service;
    // The store hands out the IDs, so they are looked up once the courses are in. 0 means not
    // found.
    qint64 m_oak = 0, m_pine = 0;
};

// The database is filled before the service starts, so the first request already finds three
// courses.
void TestStoreService::initTestCase()
{
    m_db = m_dir.filePath(QStringLiteral("store.db"));
    QString error;
    m_database = Database::open(m_db, &error);
    QVERIFY2(m_database, qPrintable(error));
    m_store = std::make_unique<SqlCourseStore>(*m_database);
    // Replaces the whole dataset of this name. Oak brings its zone, Pine has none, so that it must
    // be found from the position, and Far lies out of reach of the other two.
    QVERIFY2(m_store->replaceDataset(QStringLiteral("nl"),
                                     {course(QStringLiteral("way/1"), QStringLiteral("Oak"), 52.0, 4.0,
                                             QStringLiteral("Europe/Amsterdam")),
                                      course(QStringLiteral("way/2"), QStringLiteral("Pine"), 52.05, 4.05),
                                      course(QStringLiteral("way/3"), QStringLiteral("Far"), 40.0, -3.0)},
                                     nullptr, &error),
             qPrintable(error));
    // The list is read through the store itself, as the service is not running yet.
    const QJsonArray list = array(m_store->listJson(&error)->first);
    for (const QJsonValue &v : list) {
        const QString name = v.toObject().value(QLatin1String("coursename")).toString();
        const qint64 id = v.toObject().value(QLatin1String("ID")).toInteger();
        if (name == QLatin1String("Oak"))
            m_oak = id;
        else if (name == QLatin1String("Pine"))
            m_pine = id;
    }
    QVERIFY(m_oak > 0 && m_pine > 0);
    QVERIFY(m_service.start({QStringLiteral("--db"), m_db}));
}

// The validators must follow what the list shows, not each write to the store. One import that
// changes only a phone number keeps them, and another that drops a course replaces them.
void TestStoreService::listWithValidatorsFollowsImports()
{
    const QString url = m_service.baseUrl() + QStringLiteral("/golf/getCourseList.php");
    const Reply first = get(url);
    QCOMPARE(first.status, 200);
    QCOMPARE(array(first.body).size(), 3);
    // The ID has to be a JSON number, not text.
    QVERIFY(array(first.body).at(0).toObject().value(QLatin1String("ID")).isDouble());
    const QByteArray etag = first.headers.value("etag");
    const QByteArray modified = first.headers.value("last-modified");
    QVERIFY(!etag.isEmpty() && !modified.isEmpty());
    // Each validator is sent alone, so both have to work without the other.
    QCOMPARE(get(url, {{"If-None-Match", etag}}).status, 304);
    QCOMPARE(get(url, {{"If-Modified-Since", modified}}).status, 304);
    // Setting Accept-Encoding by hand stops Qt from unpacking the answer by itself, so the
    // service's own header can be seen here.
    const Reply zipped = get(url, {{"Accept-Encoding", "gzip"}});
    QCOMPARE(zipped.headers.value("content-encoding"), QByteArray("gzip"));

    // A change the list does not show keeps its validators.
    QString error;
    ImportedCourse oak = course(QStringLiteral("way/1"), QStringLiteral("Oak"), 52.0, 4.0, QStringLiteral("Europe/Amsterdam"));
    QList<ImportedCourse> courses{oak, course(QStringLiteral("way/2"), QStringLiteral("Pine"), 52.05, 4.05),
                                  course(QStringLiteral("way/3"), QStringLiteral("Far"), 40.0, -3.0)};
    // The list does not carry the phone number, but the detail does.
    courses[0].phone = QStringLiteral("+31 20 999");
    QVERIFY(m_store->replaceDataset(QStringLiteral("nl"), courses, nullptr, &error));
    QTest::qWait(1200); // the service looks at the store at most once a second
    QCOMPARE(get(url, {{"If-None-Match", etag}}).status, 304);
    // The detail shows it.
    QVERIFY(get(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=%1").arg(m_oak)).body.contains("+31 20 999"));

    // Far leaves the dataset: the list changes, and with it the validators.
    courses.removeLast();
    // Far is now missing from the dataset, and an import that lacks a course removes it from the
    // list.
    QVERIFY(m_store->replaceDataset(QStringLiteral("nl"), courses, nullptr, &error));
    QTest::qWait(1200);
    // Sends the old tag on purpose: it must no longer match, and the client gets the new list.
    const Reply changed = get(url, {{"If-None-Match", etag}});
    QCOMPARE(changed.status, 200);
    QCOMPARE(array(changed.body).size(), 2);
    QVERIFY(changed.headers.value("etag") != etag);
    // HTTP dates count whole seconds, so two changes within the same second could look alike. The
    // wait after the first import keeps them apart.
    QVERIFY(changed.headers.value("last-modified") != modified);
    const Reply unchanged = get(url, {{"If-None-Match", changed.headers.value("etag")}});
    QCOMPARE(unchanged.status, 304);
}

void TestStoreService::nearbyIsNearestWithinReach()
{
    const Reply r = get(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=52.04&lon=4.04"));
    QCOMPARE(r.status, 200);
    const QJsonArray near = array(r.body);
    QCOMPARE(near.size(), 2); // Far (1,450 km) is beyond reach, if still there at all
    // Pine is about 1.3 km away and Oak about 5 km. Oak was imported first, so this order shows
    // that the list is sorted by distance.
    QCOMPARE(near.at(0).toObject().value(QLatin1String("coursename")).toString(), QStringLiteral("Pine"));
    QCOMPARE(near.at(1).toObject().value(QLatin1String("coursename")).toString(), QStringLiteral("Oak"));
    // A latitude beyond 90 is an error of the request, unlike the valid position below, which
    // simply has no course near it and gets an empty list.
    QCOMPARE(get(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=91&lon=4")).status, 400);
    QCOMPARE(array(get(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=-40&lon=100")).body).size(), 0);
}

void TestStoreService::detail_data()
{
    QTest::addColumn<QString>("id"); // "oak", "pine" or as sent
    QTest::addColumn<QString>("name"); // empty: no course
    QTest::addColumn<QString>("timezone");
    QTest::newRow("with its zone") << QStringLiteral("oak") << QStringLiteral("Oak") << QStringLiteral("Europe/Amsterdam");
    // Pine was imported without a zone, so this name has to come from its position. That it
    // differs from Oak's shows it was not taken from the neighbouring course.
    QTest::newRow("zone from the boundaries") << QStringLiteral("pine") << QStringLiteral("Pine") << QStringLiteral("Europe/Brussels");
    QTest::newRow("unknown") << QStringLiteral("999999") << QString() << QString();
    // Decodes to "1 OR 1=1". It must be refused as a number and not be read as 1 or reach the
    // database as part of a query.
    QTest::newRow("not a number") << QStringLiteral("1%20OR%201=1") << QString() << QString();
    QTest::newRow("negative") << QStringLiteral("-1") << QString() << QString();
}

void TestStoreService::detail()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, timezone);
    // The rows say "oak" and "pine" because the store chooses the IDs. Anything else is sent as it
    // stands.
    const QString n = id == QLatin1String("oak") ? QString::number(m_oak) : id == QLatin1String("pine") ? QString::number(m_pine) : id;
    const Reply r = get(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + n);
    // An unknown or malformed ID is no HTTP error: the answer is 200 with an empty array.
    QCOMPARE(r.status, 200);
    if (name.isEmpty()) {
        QCOMPARE(r.body, QByteArray("[]"));
        return;
    }
    const QJsonObject c = array(r.body).at(0).toObject();
    QCOMPARE(c.value(QLatin1String("coursename")).toString(), name);
    QCOMPARE(c.value(QLatin1String("ID")).toInteger(), n.toLongLong());
    QVERIFY(c.value(QLatin1String("lat")).toDouble() > 51);
    QVERIFY(c.value(QLatin1String("lon")).toDouble() > 3);
    QCOMPARE(c.value(QLatin1String("timezone")).toString(), timezone);
    // A missing key also reads as an empty string, so the comparison before this one could not
    // tell it from an empty zone.
    QCOMPARE(c.contains(QLatin1String("timezone")), !timezone.isEmpty());
}

// Needs a service of its own, as --now sets the clock of the whole process. It opens the same
// database as the shared one, which keeps running.
void TestStoreService::forecastAtACourseUsesItsZone()
{
    // Oak keeps Amsterdam's clock: its UV days start on Amsterdam's date. At
    // 23:30 UTC on 15 June it is already the 16th there.
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--db"), m_db, QStringLiteral("--now"), QStringLiteral("2026-06-15T23:30:00Z")}));
    // Exactly Oak's position. Amsterdam is two hours ahead of UTC in June, so 23:30 becomes 01:30
    // on the 16th.
    const QJsonArray atOak = array(get(service.baseUrl() + QStringLiteral("/golf/getUVi.php?lon=4&lat=52")).body);
    QCOMPARE(atOak.at(0).toObject().value(QLatin1String("date")).toString(), QStringLiteral("2026-06-16"));
    // Elsewhere, the zone of the boundaries there: at sea west of Ireland,
    // an hour behind UTC, it is still the 15th.
    const QJsonArray elsewhere = array(get(service.baseUrl() + QStringLiteral("/golf/getUVi.php?lon=-20&lat=52")).body);
    // 23:30 UTC is 22:30 here.
    QCOMPARE(elsewhere.at(0).toObject().value(QLatin1String("date")).toString(), QStringLiteral("2026-06-15"));
}

// The limit counts by sender, and all requests come from 127.0.0.1. Ten are therefore taken and
// the next is refused, so no other case may send suggestions to the shared service.
void TestStoreService::suggestionsAreKeptHashedAndLimited()
{
    for (int i = 0; i < 10; ++i)
        QCOMPARE(get(suggestUrl(m_service.baseUrl(), i)).body, QByteArray("1"));
    const Reply limited = get(suggestUrl(m_service.baseUrl(), 10));
    QCOMPARE(limited.status, 429);
    QVERIFY(limited.body != "1");
    // A suggestion without a course name is answered with 0. It must not be stored either, which
    // the count of lines below would show.
    QCOMPARE(get(m_service.baseUrl() + QStringLiteral("/golf/suggestCourse.php?CourseName=&cc=NL&nm=J&em=j")).body,
             QByteArray("0"));

    QProcess lister;
    // The command reads the database in a second process while the service still has it open.
    startBuilt(lister, QStringLiteral(TEESKY_SERVICE_PROGRAM), {QStringLiteral("--db"), m_db, QStringLiteral("suggestions")});
    QVERIFY(lister.waitForFinished(10000));
    QCOMPARE(lister.exitCode(), 0);
    // trimmed() drops the last line break, which would otherwise give an empty twelfth line.
    const QList<QByteArray> lines = lister.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 11); // a heading and ten suggestions
    // Fields are separated by tabs, and the address has been decoded from %40 to @. The oldest
    // suggestion comes first.
    QVERIFY(lines.at(1).contains("\tOak0\tNL\tJan\tj@example.org\t"));
    // The sender is kept only as a salted hash, never as the address.
    QString error;
    const auto kept = m_store->suggestions(&error);
    QVERIFY(kept && kept->size() == 10);
    // The service stored the hash in its process and the test computes it again in this one. They
    // agree only if both use the same salt for this database.
    QCOMPARE(kept->first().sender, m_store->senderHash("127.0.0.1", &error));
    QVERIFY(!lines.at(1).contains("127.0.0.1"));
}

// Runs without a database, on a JSON file of five courses of which only the first has a usable
// position. The others have none, exactly 0/0, text in place of numbers, or a latitude beyond 90.
void TestStoreService::coursesWithoutAPositionAreLeftOut()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("courses.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"([{"ID":1,"coursename":"Real","town":"T","lat":36.57,"lon":-121.95},
                   {"ID":2,"coursename":"No position","town":"T"},
                   {"ID":3,"coursename":"Null island","town":"T","lat":0,"lon":0},
                   {"ID":4,"coursename":"Undefined","town":"T","lat":"undefined","lon":"undefined"},
                   {"ID":5,"coursename":"Out of range","town":"T","lat":95,"lon":10}])");
    // Writes out what is still buffered before the service reads the file.
    file.close();
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--courses"), file.fileName()}));
    QCOMPARE(array(get(service.baseUrl() + QStringLiteral("/golf/getCourseList.php")).body).size(), 1);
    // A course left out of the list cannot be reached by its ID either.
    QCOMPARE(get(service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=3")).body, QByteArray("[]"));
    const QJsonArray near = array(get(service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=36.6&lon=-121.9")).body);
    // The remaining course lies within about 6 km of the position asked.
    QCOMPARE(near.size(), 1);
    // Five courses less the one kept. The service must tell how many it dropped, so that a faulty
    // file does not go unnoticed.
    QVERIFY(service.errors().contains("4 courses without a real position"));
}

QTEST_GUILESS_MAIN(TestStoreService)
#include "tst_storeservice.moc"
