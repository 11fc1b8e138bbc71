/*
 * Runs the analytics tracker against a small HTTP collector in the same process and checks what
 * arrives, what is logged and where the ids come from. A tracked page view or event becomes a
 * POST; the collector stores its target and JSON body, then answers, and the tracker reports the
 * outcome through hitDone. Collector and tracker both need the test's event loop, so the tests
 * wait with QTRY macros, signal spies or qWait before they look at the hits. The last test sends
 * the same traffic from the whole app, with ids set through an environment object. Log tests share
 * the global g_log and the message handler, so they clear the one and reset the other.
 */
#include "app/core/appsettings.h"
#include "app/core/tracker.h"
#include "app/main.h"
#include "common/logcapture.h"
#include "common/serviceprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace teesky;
using teesky::test::httpGet;
using teesky::test::ServiceProcess;

namespace {

// Takes HTTP POSTs on loopback and keeps their paths and bodies.
class CollectServer : public QTcpServer
{
public:
    // One request as received: target is the path with its query, body the parsed JSON, which is
    // an empty object if the text was not a JSON object.
    struct Hit
    {
        QByteArray target;
        QJsonObject body;
    };
    // In order of arrival, including requests that were answered with an error.
    QList<Hit> hits;
    // How many of the coming requests get a 500. Set it before the first hit is tracked.
    int failFirst = 0;

    CollectServer()
    {
        // No port is given, so the system picks a free one and url() has to ask for it; test runs
        // side by side do not collide.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the loop
            // takes them until none is left.
            while (QTcpSocket *socket = nextPendingConnection()) {
                // A request can arrive in pieces over several readyRead signals, so each socket
                // has its own buffer that outlives a single call. The disconnected handler below
                // owns its deletion.
                auto *buffer = new QByteArray;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // Without the blank line the headers are still incomplete; the bytes stay in
                    // the buffer until more arrive.
                    const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                    if (headEnd < 0)
                        return;
                    const QByteArray head = buffer->left(headEnd);
                    const qsizetype at = head.toLower().indexOf("content-length:");
                    // Skips the 15 characters of "content-length:" and reads up to the line's end.
                    // If this is the last header no '\r' follows, the count turns negative and
                    // mid() takes the rest. A request without the header counts as having no body.
                    const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
                    // The 4 is the blank line's "\r\n\r\n". With a head of 120 bytes and a length
                    // of 50, nothing is handled before 174 bytes are there.
                    if (buffer->size() < headEnd + 4 + length)
                        return;
                    const QByteArray body = buffer->mid(headEnd + 4, length);
                    // Removes just this request, so a further one on the same kept-open connection
                    // starts at the front of the buffer.
                    buffer->remove(0, headEnd + 4 + length);
                    // The second word of "POST /path?query HTTP/1.1" is the target. The hit is
                    // stored before the answer is written, so it is already in the list when the
                    // sender sees its reply.
                    hits.append({head.split(' ').value(1), QJsonDocument::fromJson(body).object()});
                    // Tests the value before lowering it: with failFirst = 1 the first request
                    // sees 1 and fails, the second sees 0 and succeeds. Later requests take it
                    // below zero, which still means success.
                    const bool fail = failFirst-- > 0;
                    // The zero Content-Length lets the client finish the reply without waiting for
                    // the connection to close.
                    socket->write(fail ? "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n"
                                       : "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
                });
                connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    // Deletion is deferred because the socket is still emitting the signal that
                    // runs this handler.
                    socket->deleteLater();
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/mp/collect").arg(serverPort()); }
};

} // namespace

class TestTracker : public QObject
{
    Q_OBJECT
private slots:
    void hitsArriveInOrder();
    void failedHitIsDroppedAndTheNextGoes();
    void withoutIdsOnlyLogs();
    void hostileLabelsStayLabels();
    void runOverrides_data();
    void runOverrides();
    void appSendsTheDesignedHits();
};

// Three hits are queued without waiting in between, so their order at the collector shows that the
// tracker keeps the order of the calls.
void TestTracker::hitsArriveInOrder()
{
    CollectServer server;
    QNetworkAccessManager network;
    AnalyticsTracker tracker(&network, QStringLiteral("G-TEST"), QStringLiteral("s3cret"), server.url(),
                             QStringLiteral("client-1"));
    // Set before the first page view because that hit must already carry the campaign keys. The
    // first argument comes back as campaign_source and the second as campaign_medium.
    tracker.setCampaign(QStringLiteral("Play_0.1.0"), QStringLiteral("0.1.0"), QStringLiteral("Play_0.1.0"),
                        QStringLiteral("Play_0.1.0"));
    QSignalSpy done(&tracker, &AnalyticsTracker::hitDone);
    tracker.trackPageview(QStringLiteral("App Init: V0.1.0 S: PlayStore"));
    tracker.trackPageview(QStringLiteral("Search"));
    tracker.trackEvent(QStringLiteral("LoadCourse"), QStringLiteral("LoadCourse"),
                       QStringLiteral("The Old Course @ St Andrews, United Kingdom"));
    // hitDone comes once per hit, so three signals mean that all three have been answered and the
    // list can be read.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 10000);
    QCOMPARE(server.hits.size(), 3);
    QVERIFY(server.hits[0].target.contains("measurement_id=G-TEST"));
    QVERIFY(server.hits[0].target.contains("api_secret=s3cret"));
    // Reads the first entry of the body's events array. A missing key gives empty JSON values, so
    // a malformed body fails a comparison instead of crashing.
    const auto event = [&](int i) { return server.hits[i].body.value(QLatin1String("events")).toArray().at(0).toObject(); };
    QCOMPARE(server.hits[0].body.value(QLatin1String("client_id")).toString(), QStringLiteral("client-1"));
    QCOMPARE(event(0).value(QLatin1String("name")).toString(), QStringLiteral("page_view"));
    const QJsonObject first = event(0).value(QLatin1String("params")).toObject();
    QCOMPARE(first.value(QLatin1String("page_title")).toString(), QStringLiteral("App Init: V0.1.0 S: PlayStore"));
    QCOMPARE(first.value(QLatin1String("campaign_source")).toString(), QStringLiteral("Play_0.1.0"));
    QCOMPARE(first.value(QLatin1String("campaign_medium")).toString(), QStringLiteral("0.1.0"));
    QCOMPARE(event(1).value(QLatin1String("params")).toObject().value(QLatin1String("page_title")).toString(),
             QStringLiteral("Search"));
    const QJsonObject third = event(2).value(QLatin1String("params")).toObject();
    QCOMPARE(event(2).value(QLatin1String("name")).toString(), QStringLiteral("LoadCourse"));
    QCOMPARE(third.value(QLatin1String("event_label")).toString(),
             QStringLiteral("The Old Course @ St Andrews, United Kingdom"));
}

// The collector refuses the first of two hits. Two signals and exactly two requests show that the
// refused hit is not sent again and does not hold up the next one.
void TestTracker::failedHitIsDroppedAndTheNextGoes()
{
    CollectServer server;
    server.failFirst = 1;
    QNetworkAccessManager network;
    test::g_log.clear();
    // The handler sees only messages whose category is enabled, so debug output is switched on
    // before the tracker exists.
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.app.debug=true"));
    qInstallMessageHandler(test::captureAll);
    AnalyticsTracker tracker(&network, QStringLiteral("G-TEST"), QStringLiteral("s3cret"), server.url(),
                             QStringLiteral("c"));
    QSignalSpy done(&tracker, &AnalyticsTracker::hitDone);
    tracker.trackEvent(QStringLiteral("Deactivate"), QStringLiteral("Deactivate"), QStringLiteral("Deactivate app"));
    tracker.trackEvent(QStringLiteral("Reactivate"), QStringLiteral("Reactivate"), QStringLiteral("Reactivate app"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    // Puts the default handler back before the checks, so later messages no longer go into g_log.
    qInstallMessageHandler(nullptr);
    // The signal's first argument tells whether the hit was accepted: false for the 500, true for
    // the 204.
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(done.at(1).at(0).toBool(), true);
    QCOMPARE(server.hits.size(), 2);
    for (const QString &line : std::as_const(test::g_log))
        QVERIFY2(!line.contains(QLatin1String("s3cret")), qPrintable(line)); // the secret never reaches the log
    // Also proves that the capture worked; with an empty log the search for the secret above would
    // pass without checking anything.
    QVERIFY(test::g_log.join(QLatin1Char('\n')).contains(QLatin1String("Analytics hit dropped")));
}

// The collector's address is valid, so the empty property and secret alone keep the tracker from
// sending. The hit must not be queued either, hence pending() is 0.
void TestTracker::withoutIdsOnlyLogs()
{
    CollectServer server;
    QNetworkAccessManager network;
    AnalyticsTracker tracker(&network, QString(), QString(), server.url(), QStringLiteral("c"));
    QVERIFY(!tracker.isSending());
    tracker.trackPageview(QStringLiteral("Search"));
    QCOMPARE(tracker.pending(), 0);
    // Absence has no signal to wait for, so a stray request gets 200 ms of event loop to show up.
    QTest::qWait(200);
    QVERIFY(server.hits.isEmpty());
}

// Course names come from the service: quotes, new lines or query syntax in
// them stay inside the event's label and never reach the hit's address.
void TestTracker::hostileLabelsStayLabels()
{
    CollectServer server;
    QNetworkAccessManager network;
    AnalyticsTracker tracker(&network, QStringLiteral("G-TEST"), QStringLiteral("s3cret"), server.url(),
                             QStringLiteral("client-1"));
    // Holds characters with a meaning in JSON (quote, backslash, new line, brackets) and in a
    // query (& and #), so missing escaping in either place would show.
    const QString label = QStringLiteral("O\"Neil's \\ \n}]&api_secret=stolen#x @ Town, Land");
    QSignalSpy done(&tracker, &AnalyticsTracker::hitDone);
    tracker.trackEvent(QStringLiteral("LoadCourse"), QStringLiteral("LoadCourse"), label);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(server.hits.size(), 1);
    QVERIFY(!server.hits[0].target.contains("stolen"));
    const QJsonObject params =
        server.hits[0].body.value(QLatin1String("events")).toArray().at(0).toObject().value(QLatin1String("params")).toObject();
    // The label must survive encoding and parsing unchanged, character for character; stripping
    // the odd characters would fail as well.
    QCOMPARE(params.value(QLatin1String("event_label")).toString(), label);
}

// Each row names the sources and the values expected after merging. Merging goes key by key: in
// "environment over file" the secret is in both and the environment wins, while the property is
// only in the file and stays G-FILE.
void TestTracker::runOverrides_data()
{
    QTest::addColumn<QString>("ini");       // the settings file's [analytics] lines; empty: no file
    QTest::addColumn<QStringList>("env");   // NAME=value
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("endpoint");
    // Expected fallbacks are read from the build's own settings, so the rows hold whatever ids the
    // build was given.
    const AppSettings build = AppSettings::fromBuild();
    QTest::newRow("build only") << QString() << QStringList{} << build.analyticsPropertyId << build.analyticsApiSecret
                                << build.analyticsEndpoint;
    QTest::newRow("file") << QStringLiteral("property=G-FILE\nsecret=file-secret\nendpoint=http://127.0.0.1:9/c")
                          << QStringList{} << "G-FILE" << "file-secret" << "http://127.0.0.1:9/c";
    QTest::newRow("environment") << QString()
                                 << QStringList{"TEESKY_GA_PROPERTY=G-ENV", "TEESKY_GA_SECRET=env-secret"} << "G-ENV"
                                 << "env-secret" << build.analyticsEndpoint;
    QTest::newRow("environment over file") << QStringLiteral("property=G-FILE\nsecret=file-secret")
                                           << QStringList{"TEESKY_GA_SECRET=env-secret"} << "G-FILE" << "env-secret"
                                           << build.analyticsEndpoint;
    // Here the keys are present but empty, in the file and in the environment; they count as not
    // set and must not wipe the build's values.
    QTest::newRow("empty values change nothing") << QStringLiteral("property=\nsecret=")
                                                 << QStringList{"TEESKY_GA_PROPERTY="} << build.analyticsPropertyId
                                                 << build.analyticsApiSecret << build.analyticsEndpoint;
}

void TestTracker::runOverrides()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, env);
    QFETCH(QString, property);
    QFETCH(QString, secret);
    QFETCH(QString, endpoint);
    QTemporaryDir dir;
    // Starts empty and is separate from the test process's own environment, so variables set on
    // the developer's machine cannot change the result.
    QProcessEnvironment environment;
    // The test is for null, not for empty: only a row with QString() goes without a file and
    // without the variable that points to it.
    if (!ini.isNull()) {
        QFile file(dir.filePath(QStringLiteral("analytics.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[analytics]\n" + ini.toUtf8() + "\n");
        // Closing writes out buffered data; the overrides read the file by its name while this
        // object still exists.
        file.close();
        environment.insert(QStringLiteral("TEESKY_ANALYTICS_FILE"), file.fileName());
    }
    // Splits at the first '=' only, so a value may contain more of them. "TEESKY_GA_PROPERTY="
    // gives the name with an empty value.
    for (const QString &pair : env)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    AppSettings settings = AppSettings::fromBuild();
    const QStringList from = settings.applyAnalyticsOverrides(environment);
    QCOMPARE(settings.analyticsPropertyId, property);
    QCOMPARE(settings.analyticsApiSecret, secret);
    QCOMPARE(settings.analyticsEndpoint, endpoint);
    // Both test secrets contain the lower-case word. The search is case-sensitive, so the name
    // TEESKY_GA_SECRET may appear in the list.
    QVERIFY(!from.join(QLatin1Char(' ')).contains(QLatin1String("secret"))); // names the places, not the values
}

// The whole app with ids given at run time: its hits reach a collector on
// loopback with the page views, events and campaign keys of a phone run,
// and the secret shows nowhere in the log.
void TestTracker::appSendsTheDesignedHits()
{
    CollectServer collector;
    ServiceProcess service;
    // A fixed time for the service keeps its answers independent of the day the test runs.
    QVERIFY(service.start({QStringLiteral("--now"), QStringLiteral("2026-06-01T06:00:00Z")}));
    QTemporaryDir store;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TEESKY_GA_PROPERTY"), QStringLiteral("G-LOOP"));
    environment.insert(QStringLiteral("TEESKY_GA_SECRET"), QStringLiteral("loop-s3cret"));
    environment.insert(QStringLiteral("TEESKY_GA_ENDPOINT"), collector.url());
    AppSettings settings = AppSettings::fromBuild();
    // Only the analytics values come from the environment; the service address, store folder and
    // system text are set directly afterwards, before the app is built from the settings.
    settings.applyAnalyticsOverrides(environment);
    settings.serviceBase = service.baseUrl();
    settings.storeDir = store.path();
    settings.osText = QStringLiteral("LNX 6.1");

    test::g_log.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    // Installed before the app is created, so that messages from its start-up are captured too.
    qInstallMessageHandler(test::captureAll);
    {
        teesky::main root(settings);
        root.resize(settings.deviceSize);
        // The spies are connected before show() and before the forecast is asked for; a signal
        // sent earlier than its spy would be missed and the wait would time out.
        QSignalSpy searchShown(&root, &teesky::main::searchShown);
        QSignalSpy forecastShown(&root, &teesky::main::forecastShown);
        root.show();
        QVERIFY(searchShown.wait(15000));
        root.loadCourseForecast(
            QString::fromUtf8(httpGet(service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=1000")).body));
        QVERIFY(forecastShown.wait(15000));
        // The forecast can be on screen before its hits have arrived, so this waits for the
        // collector. The app must stay alive meanwhile, since leaving the block destroys it.
        QTRY_VERIFY_WITH_TIMEOUT(collector.hits.size() >= 4, 10000);
    }
    qInstallMessageHandler(nullptr);

    QStringList seen;
    for (const CollectServer::Hit &hit : std::as_const(collector.hits)) {
        QVERIFY(hit.target.startsWith("/mp/collect?"));
        QVERIFY(hit.target.contains("measurement_id=G-LOOP"));
        QVERIFY(hit.target.contains("api_secret=loop-s3cret"));
        const QJsonObject event = hit.body.value(QLatin1String("events")).toArray().at(0).toObject();
        const QJsonObject params = event.value(QLatin1String("params")).toObject();
        QCOMPARE(params.value(QLatin1String("campaign_source")).toString(), QStringLiteral("Play_0.1.0"));
        QCOMPARE(params.value(QLatin1String("campaign_medium")).toString(), QStringLiteral("0.1.0"));
        QCOMPARE(params.value(QLatin1String("campaign_name")).toString(), QStringLiteral("Play_0.1.0"));
        QCOMPARE(params.value(QLatin1String("campaign_content")).toString(), QStringLiteral("Play_0.1.0"));
        // Reduces each hit to one line, the title for a page view or category/action/label for an
        // event, so the whole sequence can be compared as a list.
        seen << (event.value(QLatin1String("name")).toString() == u"page_view"
                     ? params.value(QLatin1String("page_title")).toString()
                     : params.value(QLatin1String("event_category")).toString() + QLatin1Char('/')
                           + params.value(QLatin1String("event_action")).toString() + QLatin1Char('/')
                           + params.value(QLatin1String("event_label")).toString());
    }
    // The course name comes from the service, so the expected fourth entry borrows the label
    // actually received and pins only category and action. With fewer than four hits value(3) is
    // empty and the comparison fails without reading past the end.
    QCOMPARE(seen.mid(0, 4), (QStringList{QStringLiteral("App Init: V0.1.0 S: PlayStore"), QStringLiteral("Search"),
                                          QStringLiteral("CourseForecast"),
                                          QStringLiteral("LoadCourse/LoadCourse/") + seen.value(3).section(u'/', 2)}));
    // Checks the form of the borrowed label, as in "Course @ Town, Country", without fixing the
    // names.
    QVERIFY2(seen.value(3).contains(QLatin1String(" @ ")) && seen.value(3).contains(QLatin1String(", ")),
             qPrintable(seen.value(3)));
    for (const QString &line : std::as_const(test::g_log))
        QVERIFY2(!line.contains(QLatin1String("loop-s3cret")), qPrintable(line));
}

QTEST_MAIN(TestTracker)
#include "tst_tracker.moc"
