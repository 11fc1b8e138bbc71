// teesky-service end to end: real processes on loopback, the store on SQLite
// and on a PostgreSQL server of the test's own, the upstream faked in process.
#include "common/childprocess.h"
#include "search/coursematcher.h"
#include "server/store/postgresfixture.h"
#include "service/courserecords.h"
#include "tests/server/met/fakeupstream.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

using namespace teesky;
using teesky::server::FakeUpstream;

namespace {

// Runs the real service program as child processes and checks what an app would receive from it
// over HTTP. A test imports course data into a new store, starts one or more instances on it,
// fetches answers through `getAll` and reads them as raw JSON or with the app's own parsers and
// matcher. The forecast tests put a fake upstream behind the service; it answers on the test's own
// thread, so waiting for anything that needs it has to run an event loop. The last test starts the
// app itself and compares its screenshot with a reference picture.
const QString kData = QStringLiteral(TEESKY_IMPORT_DATA);
const QString kOsmCredit = QStringLiteral("Course data: © OpenStreetMap contributors");
const QString kMetCredit = QStringLiteral("Weather data: MET Norway");
// The fixture's first step is 2026-06-21T10:00Z.
const QString kNow = QStringLiteral("2026-06-21T09:40:00Z");

// A finished answer, copied out of the network reply so that the reply can be deleted. A request
// that failed before any HTTP status arrived keeps status 0, which no test accepts.
struct Reply
{
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    // Lower-cases the name to match the stored keys; a header that was not sent reads as empty.
    QByteArray header(const char *name) const { return headers.value(QByteArray(name).toLower()); }
};

// Several GETs at once, waited for together.
QList<Reply> getAll(const QList<QNetworkRequest> &requests)
{
    QNetworkAccessManager network;
    QList<QNetworkReply *> replies;
    for (QNetworkRequest request : requests) {
        // A stalled request is aborted after 30 seconds and still emits `finished`, so the loop
        // below cannot wait forever. The setter is why the loop takes each request by value.
        request.setTransferTimeout(30000);
        replies.append(network.get(request));
    }
    QEventLoop loop;
    int open = int(replies.size());
    for (QNetworkReply *reply : replies)
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
            if (--open == 0)
                loop.quit();
        });
    // With an empty list no reply would ever end the loop, so it is not entered.
    if (open > 0)
        loop.exec();
    QList<Reply> results;
    for (QNetworkReply *reply : replies) {
        Reply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->readAll();
        for (const auto &[name, value] : reply->rawHeaderPairs())
            r.headers.insert(name.toLower(), value);
        results.append(r);
        delete reply;
    }
    return results;
}

// One GET. With a tag it becomes conditional, and the server may answer 304 with no body.
Reply get(const QString &url, const QByteArray &ifNoneMatch = {})
{
    QNetworkRequest request{QUrl(url)};
    if (!ifNoneMatch.isEmpty())
        request.setRawHeader("If-None-Match", ifNoneMatch);
    return getAll({request}).first();
}

// One teesky-service process: serving, or a command that runs to its end.
class Service
{
public:
    // A failed check returns from the test at once; the destructor then ends the process, so none
    // is left running.
    ~Service() { stop(); }

    // Starts the service on port 0, which lets the system choose a free port, so several instances
    // can run side by side. The real address is then read from the line the service prints. False
    // means that the line did not come within 15 seconds or that the process ended first.
    bool start(const QStringList &arguments)
    {
        // Keeps error output apart, so that it cannot land in the middle of the line searched for
        // below.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        test::startBuilt(m_process, QStringLiteral(TEESKY_SERVICE_PROGRAM),
                         QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
        // One deadline for the whole start: each further wait gets only the time that is left.
        const QDeadlineTimer deadline(15000);
        QByteArray out;
        while (!deadline.hasExpired() && m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            // Output is collected because the line may arrive in pieces; it counts only once its
            // newline is there, or a cut-off port number could be taken for the address.
            out += m_process.readAllStandardOutput();
            const qsizetype at = out.indexOf("listening on ");
            const qsizetype end = out.indexOf('\n', at);
            if (at >= 0 && end > at) {
                // 13 is the length of "listening on ", so this takes the text between it and the
                // newline.
                m_base = QString::fromLatin1(out.mid(at + 13, end - at - 13)).trimmed();
                return true;
            }
        }
        qWarning() << "teesky-service did not start:" << out << m_process.readAllStandardError();
        return false;
    }
    // Asks the process to end, waits up to 5 seconds and only then kills it. Calling it on a
    // stopped process does nothing, so an explicit stop before the destructor is fine.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QString url(const QString &pathAndQuery) const { return m_base + pathAndQuery; }

    // Runs a command to its end: the exit code, its output in `out`.
    static int run(const QStringList &arguments, QByteArray *out)
    {
        QProcess process;
        // Merged, so that a test can look for error messages in `out` as well as for the normal
        // report.
        process.setProcessChannelMode(QProcess::MergedChannels);
        test::startBuilt(process, QStringLiteral(TEESKY_SERVICE_PROGRAM), arguments);
        // This wait runs no event loop, so the fake upstream cannot answer during it: use `run`
        // only for commands that do not need the upstream.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        *out = process.readAll();
        // A crash gives -1, as a timeout does, so neither can pass for an exit code the tests
        // expect. On a timeout `out` keeps its former content.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private:
    QProcess m_process;
    QString m_base;
};

// Fetches one course by ID and takes the first object of the answered array. An answer that is not
// JSON, or an empty array, gives an empty object, so the caller's comparison fails on a missing
// value.
QJsonObject detail(const Service &service, const QString &id)
{
    const Reply r = get(service.url(QStringLiteral("/golf/getCourse.php?n=") + id));
    const QJsonArray array = QJsonDocument::fromJson(r.body).array();
    return array.isEmpty() ? QJsonObject() : array.first().toObject();
}

// The credit may be a single string or an array of lines; both come back as a list, and a course
// without the field gives an empty one.
QStringList attribution(const QJsonObject &course)
{
    const QJsonValue value = course.value(QLatin1String("attribution"));
    if (value.isString())
        return {value.toString()};
    QStringList lines;
    for (const QJsonValue &line : value.toArray())
        lines.append(line.toString());
    return lines;
}

// The IDs of the list, by course name.
QHash<QString, QString> idsByName(const CourseList &list)
{
    QHash<QString, QString> ids;
    // Courses without a name share the empty key, and of equal names the last one wins, so look up
    // only names that are unique in the test data.
    for (qsizetype i = 0; i < list.size(); ++i)
        ids.insert(list.at(i).coursename.value_or(QString()), list.at(i).id);
    return ids;
}

// What the app's search field finds for a text, as course names.
QStringList found(const CourseList &list, const QString &text)
{
    CourseMatcher matcher;
    matcher.setDictionary(list);
    matcher.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
    QStringList names;
    for (const CourseMatcher::Hit &hit : matcher.search(text))
        names.append(list.at(hit.i).coursename.value_or(QString()));
    return names;
}

// Compares the coordinates as text, so they must be written with the digits the service sends:
// "56.343" would not match "56.3430".
int upstreamRequestsFor(const FakeUpstream &upstream, const QString &lat, const QString &lon)
{
    int count = 0;
    for (const FakeUpstream::Request &r : upstream.requests())
        count += r.query.queryItemValue(QStringLiteral("lat")) == lat && r.query.queryItemValue(QStringLiteral("lon")) == lon;
    return count;
}

// A Locationforecast `complete` answer for St Andrews in June: hourly for
// three days from 09:00Z, then six-hourly to a week; clear nights (BST
// 23:00 to 04:00), showers on the second afternoon.
QByteArray summerFixture()
{
    QJsonArray steps;
    const QDateTime first(QDate(2026, 6, 21), QTime(9, 0), QTimeZone::utc());
    // 88 steps: indexes 0 to 71 are hours 0 to 71, index 72 is hour 72 and index 87 is hour 72 +
    // 15 * 6 = 162.
    for (int i = 0; i < 72 + 16; ++i) {
        const int hours = i < 72 ? i : 72 + (i - 72) * 6;
        const QDateTime at = first.addSecs(hours * 3600);
        // British Summer Time is one hour ahead of UTC; the modulo turns 23:00Z into local hour 0.
        const int local = (at.time().hour() + 1) % 24;
        const bool night = local >= 23 || local < 4;
        const bool showers = at.date().day() == 22 && local >= 13 && local <= 17;
        // A daily wave around 14 degrees: 14 at 09:00 local, 19 at 15:00 and 9 at 03:00, plus 0.3
        // for each day after the 21st.
        const double temperature = 14 + 5 * std::sin((local - 9) * M_PI / 12) + (at.date().day() - 21) * 0.3;
        // Builds the block for one forecast period; the hourly and the six-hour entries share its
        // shape.
        auto period = [&](const char *symbol, double rain) {
            return QJsonObject{{QStringLiteral("summary"), QJsonObject{{QStringLiteral("symbol_code"), QLatin1String(symbol)}}},
                               {QStringLiteral("details"), QJsonObject{{QStringLiteral("precipitation_amount"), rain}}}};
        };
        const char *symbol = night ? (local % 2 ? "clearsky_night" : "partlycloudy_night")
                             : showers ? "rainshowers_day"
                             : local % 3 ? "fair_day" : "partlycloudy_day";
        // The UV index peaks at 13:00 local, where the sine is 1 and the result 6.0. At 04:00 and
        // 22:00 the sine is negative, and `max` holds the value at 0.
        QJsonObject data{{QStringLiteral("instant"),
                          QJsonObject{{QStringLiteral("details"),
                                       QJsonObject{{QStringLiteral("air_temperature"), std::round(temperature * 10) / 10},
                                                   {QStringLiteral("wind_speed"), 3.0 + (local % 5)},
                                                   {QStringLiteral("wind_speed_of_gust"), 6.0 + (local % 5)},
                                                   {QStringLiteral("wind_from_direction"), 200.0 + local},
                                                   {QStringLiteral("relative_humidity"), 70.0},
                                                   {QStringLiteral("cloud_area_fraction"), night ? 10.0 : 40.0},
                                                   {QStringLiteral("air_pressure_at_sea_level"), 1015.0},
                                                   {QStringLiteral("ultraviolet_index_clear_sky"),
                                                    night ? 0.0 : std::max(0.0, std::round(60 * std::sin((local - 5) * M_PI / 16)) / 10)}}}}}};
        if (i < 72)
            data.insert(QStringLiteral("next_1_hours"), period(symbol, showers ? 0.8 : 0.0));
        // In the hourly part six-hour periods start at 00, 06, 12 and 18Z: hour 3 after 09:00Z is
        // 12:00Z. The later steps fall on 09, 15, 21 and 03Z, which the modulo would leave out, so
        // the second condition gives each of them a period.
        if (hours % 6 == 3 || i >= 72)
            data.insert(QStringLiteral("next_6_hours"), period(showers ? "rainshowers_day" : symbol, showers ? 2.4 : 0.0));
        steps.append(QJsonObject{{QStringLiteral("time"), at.toString(Qt::ISODate)}, {QStringLiteral("data"), data}});
    }
    // A GeoJSON point lists longitude before latitude, then the altitude.
    const QJsonObject answer{
        {QStringLiteral("type"), QStringLiteral("Feature")},
        {QStringLiteral("geometry"), QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                                                 {QStringLiteral("coordinates"), QJsonArray{-2.803, 56.343, 10}}}},
        {QStringLiteral("properties"),
         QJsonObject{{QStringLiteral("meta"), QJsonObject{{QStringLiteral("updated_at"), first.toString(Qt::ISODate)}}},
                     {QStringLiteral("timeseries"), steps}}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace

// The helpers are plain private methods because Qt Test runs every private slot as a test, apart
// from its reserved names and the `_data` functions. The temporary directory and the PostgreSQL
// server last for the whole run; isolation between tests comes from `newStore`.
class tst_ServiceEndToEnd : public QObject
{
    Q_OBJECT

private:
    // A new empty store of the row's kind.
    QString newStore(const QString &kind)
    {
        // Only a new path, numbered by the counter; the file itself is not created here.
        if (kind == QLatin1String("sqlite"))
            return m_dir.filePath(QStringLiteral("store%1.db").arg(++m_stores));
        QString error;
        const QString url = m_postgres.newDatabase(&error);
        if (url.isEmpty())
            qWarning() << "no PostgreSQL database:" << error;
        // Empty when no database could be made, so callers check the result before using it.
        return url;
    }
    // The rows shared by the `_data` functions: each test that uses them runs once on SQLite and
    // once on PostgreSQL.
    void stores()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }

    // courses.osm with Old Links renamed and Horseshoe Hills (relation 300) gone.
    QString changedExtract(const QString &name)
    {
        // Every failure on the way returns an empty path, among them a relation that is not found,
        // since an extract without the deletion would test nothing.
        QFile original(kData + QStringLiteral("/courses.osm"));
        if (!original.open(QIODevice::ReadOnly))
            return {};
        QByteArray changed = original.readAll();
        changed.replace("v=\"Old Links\"", "v=\"Old Links Championship\"");
        const qsizetype from = changed.indexOf("<relation id=\"300\"");
        const qsizetype to = changed.indexOf("</relation>", from);
        if (from < 0 || to < from)
            return {};
        // 11 is the length of "</relation>", so the closing tag goes too and the XML stays well
        // formed.
        changed.remove(from, to + 11 - from);
        const QString path = m_dir.filePath(name);
        // The file is flushed and closed when `write` goes out of scope, before the caller hands
        // the path to an import.
        QFile write(path);
        if (!write.open(QIODevice::WriteOnly) || write.write(changed) != changed.size())
            return {};
        return path;
    }

    QTemporaryDir m_dir;
    test::PostgresFixture m_postgres;
    int m_stores = 0;

private slots:
    // Runs once before the tests. If the PostgreSQL server does not start, no test runs, the
    // SQLite rows included.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(m_postgres.start(&error), qPrintable(error));
    }

    void importAndServe_data() { stores(); }
    // Follows one store through its life: import, serving, a second import while the service runs,
    // and the service noticing it. The IDs and the list tag taken at the beginning are used again
    // at the end, to show that IDs outlast a rename and a delisting while the tag does not outlast
    // a change.
    void importAndServe()
    {
        QFETCH(QString, kind);
        const QString db = newStore(kind);
        QVERIFY(!db.isEmpty());
        QByteArray out;
        QCOMPARE(Service::run({QStringLiteral("--db"), db, QStringLiteral("import"), kData + QStringLiteral("/courses.osm"),
                               kData + QStringLiteral("/quirks.csv")},
                              &out),
                 0);
        QVERIFY2(out.contains("imported 4"), out.constData());

        Service service;
        QVERIFY(service.start({QStringLiteral("--db"), db}));
        const Reply listReply = get(service.url(QStringLiteral("/golf/getCourseList.php")));
        QCOMPARE(listReply.status, 200);
        const Parsed<CourseList> list = parseCourseList(listReply.body);
        QVERIFY2(list.ok(), qPrintable(list.error));
        // The courses of both imported files together; the delisting further down brings this to
        // five.
        QCOMPARE(list.value.size(), 6);
        const QHash<QString, QString> ids = idsByName(list.value);
        // The app asks again with the kept list's tag: unchanged, a 304.
        const QByteArray listTag = listReply.header("ETag");
        QVERIFY(!listTag.isEmpty());
        QCOMPARE(get(service.url(QStringLiteral("/golf/getCourseList.php")), listTag).status, 304);

        // The app's own matcher: by name, by town (the nearest village for a
        // course without a town tag), by keyword.
        QCOMPARE(found(list.value, QStringLiteral("horseshoe")), QStringList{QStringLiteral("Horseshoe Hills")});
        QCOMPARE(found(list.value, QStringLiteral("st andrews")), QStringList{QStringLiteral("Old Links")});
        QCOMPARE(found(list.value, QStringLiteral("littlewick")), QStringList{QStringLiteral("Meadow Pitch")});
        QCOMPARE(found(list.value, QStringLiteral("ancient")), QStringList{QStringLiteral("Old Links")});
        QCOMPARE(found(list.value, QStringLiteral("par 3")), QStringList{QStringLiteral("Square Park")});
        QCOMPARE(found(list.value, QStringLiteral("ocean")), QStringList{QStringLiteral("Pebble Beach Golf Links")});

        // Nearby from a position in St Andrews: the course there first, none from other continents.
        const Parsed<QList<CourseEntry>> nearby =
            parseNearbyCourses(get(service.url(QStringLiteral("/golf/getNearbyCourses.php?lat=56.35&lon=-2.80"))).body);
        QVERIFY2(nearby.ok(), qPrintable(nearby.error));
        QCOMPARE(nearby.value.size(), 1);
        QCOMPARE(nearby.value.first().id, ids.value(QStringLiteral("Old Links")));

        // Details with the course's clock; OpenStreetMap's courses credit it, a CSV course nothing.
        const QJsonObject old = detail(service, ids.value(QStringLiteral("Old Links")));
        QCOMPARE(old.value(QLatin1String("timezone")).toString(), QStringLiteral("Europe/London"));
        QCOMPARE(attribution(old), QStringList{kOsmCredit});
        const QJsonObject pebble = detail(service, ids.value(QStringLiteral("Pebble Beach Golf Links")));
        QCOMPARE(pebble.value(QLatin1String("timezone")).toString(), QStringLiteral("America/Los_Angeles"));
        QVERIFY(!pebble.contains(QLatin1String("attribution")));
        const QJsonObject square = detail(service, ids.value(QStringLiteral("Square Park")));
        QCOMPARE(square.value(QLatin1String("timezone")).toString(), QStringLiteral("Europe/Zurich"));
        // `detail` reads the raw JSON; here the same answer goes through the app's own parser,
        // which must arrive at the same credit.
        const Parsed<CourseDetail> parsed = parseCourseDetail(get(service.url(QStringLiteral("/golf/getCourse.php?n=")
                                                                              + ids.value(QStringLiteral("Old Links")))).body);
        QVERIFY(parsed.ok());
        QCOMPARE(parsed.value.attribution, QStringList{kOsmCredit});

        // A changed extract of the same dataset, imported while the service runs:
        // Old Links renamed, Horseshoe Hills gone.
        const QString changedFile = changedExtract(QStringLiteral("changed-%1.osm").arg(kind));
        QVERIFY(!changedFile.isEmpty());
        // The changed file has another name, so `--dataset` says which courses it replaces. Only
        // against that dataset can one course count as updated and the missing one as delisted.
        QCOMPARE(Service::run({QStringLiteral("--db"), db, QStringLiteral("import"), QStringLiteral("--dataset"),
                               QStringLiteral("courses"), changedFile},
                              &out),
                 0);
        QVERIFY2(out.contains("updated 1") && out.contains("delisted 1"), out.constData());

        // The running service follows the store within its recheck time.
        CourseList after;
        // The comma expression fetches the list anew on each try and then tests its size, so
        // `after` holds the list that passed and the checks below use it.
        QTRY_VERIFY_WITH_TIMEOUT((after = parseCourseList(get(service.url(QStringLiteral("/golf/getCourseList.php"))).body)
                                              .value,
                                  after.size() == 5),
                                 5000);
        QVERIFY(!idsByName(after).contains(QStringLiteral("Horseshoe Hills")));
        // The tag that gave a 304 before the second import must now bring the full list.
        QCOMPARE(get(service.url(QStringLiteral("/golf/getCourseList.php")), listTag).status, 200);
        // Favourites keep working: the same IDs open the changed course and the delisted one.
        QCOMPARE(idsByName(after).value(QStringLiteral("Old Links Championship")), ids.value(QStringLiteral("Old Links")));
        QCOMPARE(detail(service, ids.value(QStringLiteral("Old Links"))).value(QLatin1String("coursename")).toString(),
                 QStringLiteral("Old Links Championship"));
        // Delisting takes a course out of the list, the search and the nearby answer, but its ID
        // still opens the details.
        const QJsonObject gone = detail(service, ids.value(QStringLiteral("Horseshoe Hills")));
        QCOMPARE(gone.value(QLatin1String("coursename")).toString(), QStringLiteral("Horseshoe Hills"));
        QCOMPARE(gone.value(QLatin1String("timezone")).toString(), QStringLiteral("America/New_York"));
        QCOMPARE(found(after, QStringLiteral("horseshoe")), QStringList());
        // Nor is it nearby any more.
        const QByteArray near = get(service.url(QStringLiteral("/golf/getNearbyCourses.php?lat=40.01&lon=-74.98"))).body;
        QCOMPARE(near, QByteArray("[]"));
    }

    void metForecasts_data() { stores(); }
    // Two instances share one store and one upstream, and the upstream's request count shows what
    // was fetched and what came from the store. The steps build on each other: the first fetch
    // fills the store, repeats are served from it, and a later instance finds the copy expired.
    void metForecasts()
    {
        QFETCH(QString, kind);
        const QString db = newStore(kind);
        QVERIFY(!db.isEmpty());
        QByteArray out;
        QCOMPARE(Service::run({QStringLiteral("--db"), db, QStringLiteral("import"), kData + QStringLiteral("/courses.osm")},
                              &out),
                 0);
        FakeUpstream upstream;
        QString error;
        QVERIFY2(upstream.loadFixtures(QStringLiteral(TEESKY_UPSTREAM_FIXTURES), &error), qPrintable(error));
        upstream.setDelay(300); // so that the two instances' requests overlap
        QVERIFY(upstream.listen());
        // The order matters: the first six entries are everything before `--contact`, and the time
        // must stay last. The checks below cut and replace the list by position.
        const QStringList met{QStringLiteral("--db"), db,
                              QStringLiteral("--forecasts"), QStringLiteral("met"),
                              QStringLiteral("--upstream"), upstream.base().toString(),
                              QStringLiteral("--contact"), QStringLiteral("test@example.org"),
                              QStringLiteral("--now"), kNow};
        // The upstream's terms want a contact: without one the service does not start, and says why.
        QCOMPARE(Service::run(met.mid(0, 6) + QStringList{QStringLiteral("--now"), kNow}, &out), 2);
        QVERIFY2(out.contains("--contact"), out.constData());
        Service a, b;
        QVERIFY(a.start(met));
        QVERIFY(b.start(met));
        const CourseList list = parseCourseList(get(a.url(QStringLiteral("/golf/getCourseList.php"))).body).value;
        const QHash<QString, QString> ids = idsByName(list);
        // The weather credit comes before the map credit, and the comparison checks that order
        // too.
        QCOMPARE(attribution(detail(a, ids.value(QStringLiteral("Old Links")))), (QStringList{kMetCredit, kOsmCredit}));

        // Old Links, asked of both instances at once, document and UV list:
        // one upstream request, with our User-Agent.
        const QString oldLinks = QStringLiteral("/golf/cacheForecast.php?lat=56.343&lon=-2.803");
        // The parameters are in the other order here, yet the UV list must share the fetch made
        // for the document.
        const QString oldLinksUv = QStringLiteral("/golf/getUVi.php?lon=-2.803&lat=56.343");
        const QList<Reply> first = getAll({QNetworkRequest(QUrl(a.url(oldLinks))), QNetworkRequest(QUrl(b.url(oldLinks))),
                                           QNetworkRequest(QUrl(a.url(oldLinksUv))), QNetworkRequest(QUrl(b.url(oldLinksUv)))});
        for (const Reply &r : first)
            QCOMPARE(r.status, 200);
        // Four requests to two processes lead to one fetch, so the instances have to coordinate
        // beyond their own memory.
        QCOMPARE(upstream.requestCount(), 1);
        QVERIFY(upstream.requests().first().header("User-Agent").endsWith(" test@example.org"));
        QCOMPARE(upstreamRequestsFor(upstream, QStringLiteral("56.343"), QStringLiteral("-2.803")), 1);
        // The converted document, stamped on the course's clock (BST: 10:00Z is 11:00).
        const Reply &doc = first.first();
        QVERIFY(doc.header("Content-Type").startsWith("text/xml"));
        // The time is the course's local one although it ends in Z: 10:00 UTC plus one hour is
        // written as 11:00:00Z.
        QVERIFY2(doc.body.contains("from=\"2026-06-21T11:00:00Z\""), doc.body.left(600).constData());
        QVERIFY(doc.body.contains("<symbol "));
        QCOMPARE(doc.header("Cache-Control"), QByteArray("max-age=1800"));
        QVERIFY(!doc.header("Expires").isEmpty());
        QVERIFY(doc.header("ETag").startsWith('"'));
        QCOMPARE(first[1].header("ETag"), doc.header("ETag")); // the same bytes from either instance
        QVERIFY(first[2].body.startsWith("[{\"UV index\""));

        // Asked again, and conditionally: no upstream request, a 304 for the kept tag.
        QCOMPARE(get(a.url(oldLinks)).body, doc.body);
        QCOMPARE(get(b.url(oldLinks)).status, 200);
        const Reply unchanged = get(a.url(oldLinks), doc.header("ETag"));
        QCOMPARE(unchanged.status, 304);
        QCOMPARE(unchanged.header("ETag"), doc.header("ETag"));
        // A tag that does not match must give the full answer, so the 304 above came from
        // comparing tags and not from the mere presence of the header.
        QCOMPARE(get(a.url(oldLinks), "\"other\"").status, 200);
        QCOMPARE(upstream.requestCount(), 1);

        // The zone of a forecast: the boundary data's where no course stands
        // (Oslo, CEST), the course's where one stands, even one that left its
        // dataset (Horseshoe Hills, EDT).
        const QJsonObject horseshoe = detail(a, ids.value(QStringLiteral("Horseshoe Hills")));
        QCOMPARE(horseshoe.value(QLatin1String("timezone")).toString(), QStringLiteral("America/New_York"));
        const QString changedFile = changedExtract(QStringLiteral("met-changed-%1.osm").arg(kind));
        QCOMPARE(Service::run({QStringLiteral("--db"), db, QStringLiteral("import"), QStringLiteral("--dataset"),
                               QStringLiteral("courses"), changedFile},
                              &out),
                 0);
        // Oslo is two hours ahead of UTC in June, so the first step at 10:00Z reads 12:00.
        const Reply oslo = get(b.url(QStringLiteral("/golf/cacheForecast.php?lat=59.9139&lon=10.7522")));
        QVERIFY2(oslo.body.contains("from=\"2026-06-21T12:00:00Z\""), oslo.body.left(600).constData());
        // 17 significant digits bring a double through text unchanged, so the request names
        // exactly the position the service gave for the course. New York is four hours behind,
        // which turns 10:00Z into 06:00.
        const Reply newYork = get(a.url(QStringLiteral("/golf/cacheForecast.php?lat=%1&lon=%2")
                                            .arg(QString::number(horseshoe.value(QLatin1String("lat")).toDouble(), 'g', 17),
                                                 QString::number(horseshoe.value(QLatin1String("lon")).toDouble(), 'g', 17))));
        QVERIFY2(newYork.body.contains("from=\"2026-06-21T06:00:00Z\""), newYork.body.left(600).constData());

        // A point never fetched while the upstream fails: 503 with a short text.
        upstream.setMode(FakeUpstream::Mode::ServerError);
        // The point must be one that no earlier step asked for; otherwise a kept copy could be
        // served in place of the 503.
        const Reply never = get(a.url(QStringLiteral("/golf/cacheForecast.php?lat=48.005&lon=11.005")));
        QCOMPARE(never.status, 503);
        QVERIFY(never.header("Content-Type").startsWith("text/plain"));
        QVERIFY(!never.body.isEmpty() && never.body.size() < 200);

        // Three hours on, a new instance on the same store: the kept copy has
        // expired and the upstream fails, so the copy goes out marked stale.
        a.stop();
        b.stop();
        // The service gets its time as an argument at the start, so moving on by three hours takes
        // a new process.
        Service later;
        QStringList laterArgs = met;
        // Replaces the value of `--now`, the last entry: from 09:40 to 12:40 is three hours, the
        // 10800 seconds expected as `Age`.
        laterArgs.last() = QStringLiteral("2026-06-21T12:40:00Z");
        QVERIFY(later.start(laterArgs));
        const Reply stale = get(later.url(oldLinks));
        QCOMPARE(stale.status, 200);
        QCOMPARE(stale.header("Age"), QByteArray::number(3 * 3600));
        // 110 is HTTP's warning code for a stale response.
        QVERIFY(stale.header("Warning").startsWith("110"));
        QVERIFY(stale.body.contains("<weatherdata"));
        // Counted for this point alone, since Oslo, New York and the failed point add to the
        // total.
        QCOMPARE(upstreamRequestsFor(upstream, QStringLiteral("56.343"), QStringLiteral("-2.803")), 2); // the revalidation
    }

    // The app against the service and the fake upstream: the converted
    // forecast on screen, compared with tests/references/e2e-met-forecast.png
    // (TEESKY_RETAKE_REFERENCES=1 writes it).
    void appShowsMetForecast()
    {
        const QString db = newStore(QStringLiteral("sqlite"));
        QByteArray out;
        QCOMPARE(Service::run({QStringLiteral("--db"), db, QStringLiteral("import"), kData + QStringLiteral("/courses.osm")},
                              &out),
                 0);
        FakeUpstream upstream;
        // A made-up week replaces the fixture files, so the picture depends on values computed
        // above.
        upstream.setFixture(summerFixture());
        QVERIFY(upstream.listen());
        Service service;
        QVERIFY(service.start({QStringLiteral("--db"), db, QStringLiteral("--forecasts"), QStringLiteral("met"),
                               QStringLiteral("--upstream"), upstream.base().toString(), QStringLiteral("--contact"),
                               QStringLiteral("test@example.org"), QStringLiteral("--now"), kNow}));
        // A home and cache of its own keep the user's settings and earlier runs out of the
        // picture, and everything is deleted afterwards.
        QTemporaryDir home;
        const QString shotFile = home.filePath(QStringLiteral("shot.png"));
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TZ"), QStringLiteral("UTC")); // the course's clock must not hang on the machine's
        app.setProcessEnvironment(env);
        // The app's error output goes straight to the test's own, where it explains a failed run.
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test::startBuilt(app, QStringLiteral(TEESKY_APP),
                         {QStringLiteral("--service"), service.url(QString()), QStringLiteral("--device"),
                          QStringLiteral("720x1280@320"), QStringLiteral("--background"), QStringLiteral("3"),
                          QStringLiteral("--store-dir"), home.filePath(QStringLiteral("store")), QStringLiteral("--screenshot"),
                          shotFile, QStringLiteral("--search"), QStringLiteral("old links"), QStringLiteral("--pick"),
                          QStringLiteral("1")});
        // The fake upstream answers on this thread: wait in an event loop.
        QTRY_VERIFY_WITH_TIMEOUT(app.state() == QProcess::NotRunning, 120000);
        QCOMPARE(app.exitCode(), 0);
        QCOMPARE(upstream.requestCount(), 1);
        const QImage actual = QImage(shotFile).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!actual.isNull());
        const QString reference = QStringLiteral(TEESKY_REFERENCES "/e2e-met-forecast.png");
        // Retaking overwrites the reference and returns before the comparison, so such a run says
        // nothing about whether the picture was right.
        if (qEnvironmentVariable("TEESKY_RETAKE_REFERENCES") == QLatin1String("1")) {
            QVERIFY(actual.save(reference));
            qInfo().noquote() << "retaken:" << reference;
            return;
        }
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), "no reference; TEESKY_RETAKE_REFERENCES=1 makes it");
        // The loop reads both pictures at the same coordinates, so their sizes have to agree
        // first.
        QCOMPARE(actual.size(), expected.size());
        // As the other reference pictures: a channel may be 40 off, 0.4 % of the pixels may differ.
        qint64 differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb e = expected.pixel(x, y), a = actual.pixel(x, y);
                // The channel that differs most decides: a pixel off by exactly 40 still passes,
                // one off by 41 counts once, however many channels are off.
                differing += std::max({std::abs(qRed(e) - qRed(a)), std::abs(qGreen(e) - qGreen(a)),
                                       std::abs(qBlue(e) - qBlue(a))}) > 40;
            }
        }
        // For a picture of 720 by 1280 the limit is 0.004 * 921600 = 3686.4, cut to 3686, so the
        // 3687th differing pixel fails the test.
        if (differing > qint64(0.004 * expected.width() * expected.height())) {
            const QString outDir = QStringLiteral(TEESKY_REFERENCE_OUT);
            QDir().mkpath(outDir);
            // Saved before QFAIL, which returns from the test, so the new picture can be looked at
            // beside the reference.
            actual.save(QDir(outDir).filePath(QStringLiteral("e2e-met-forecast.new.png")));
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ from %2").arg(differing).arg(reference)));
        }
    }
};

QTEST_MAIN(tst_ServiceEndToEnd)
#include "tst_serviceendtoend.moc"
