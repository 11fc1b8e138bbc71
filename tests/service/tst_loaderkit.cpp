/*
 * Runs Loader and LoaderQueue against real local HTTP servers and checks how each request ends.
 * Most tests start the bundled service as a process, told by its arguments to fail, stall or drop;
 * two use a small QTcpServer of their own for finer control of the connection. A test sets the
 * loader's options, attaches a spy to finished, calls start() and lets the event loop run until
 * the signal arrives. Result, error kind and data are read after that. The common rule is that a
 * request ends once, and from the event loop.
 */
#include "common/logcapture.h"
#include "common/serviceprocess.h"
#include "service/courserecords.h"
#include "service/loaderkit.h"
#include "service/serviceendpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

using namespace teesky;
using teesky::test::ServiceProcess;
using teesky::test::testDataPath;

class TestLoaderKit : public QObject
{
    Q_OBJECT
private slots:
    void singleLoaderSucceeds();
    void failuresFinishOnce_data();
    void failuresFinishOnce();
    void badAddressFinishesLater();
    void queueCompletesOnceWithEveryItem();
    void queueRespectsConnectionLimit();
    void emptiedQueueDropsLateAnswers();
    void sendOnceIsNotRepeatedOnADroppedConnection_data();
    void sendOnceIsNotRepeatedOnADroppedConnection();
    void tricklingAnswerMeetsItsDeadline_data();
    void tricklingAnswerMeetsItsDeadline();
    void deadlinesByKind();
    void overTlsTrustingTheTestCaOnly_data();
    void overTlsTrustingTheTestCaOnly();
    void privateQueryStaysOutOfTheLog_data();
    void privateQueryStaysOutOfTheLog();
    void conditionalRequest_data();
    void conditionalRequest();
    void compressedAnswerInflatedWithinTheLimit_data();
    void compressedAnswerInflatedWithinTheLimit();

private:
    // Shared by the tests that don't mind a connection kept from an earlier one. Tests that count
    // requests or change the TLS settings create their own manager.
    QNetworkAccessManager m_network;
};

void TestLoaderKit::singleLoaderSucceeds()
{
    ServiceProcess service;
    QVERIFY(service.start());
    // The base URL is read after start(), as the address of the service includes the port it runs
    // on.
    Loader loader(&m_network, QStringLiteral("courseList"), ServiceEndpoints(service.baseUrl()).courseList());
    // The spy is attached before start(), so that no signal can slip by before counting begins.
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QVERIFY(loader.isLoading());
    // wait() runs the event loop, without which neither the request nor the signal would make
    // progress. It returns as soon as the signal comes, so the 10 seconds are spent only on
    // failure.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QVERIFY2(loader.succeeded(), qPrintable(loader.error().message));
    QCOMPARE(loader.httpStatus(), 200);
    const auto courses = parseCourseList(loader.data());
    QVERIFY(courses.ok());
    // A lower bound and not an exact count, so the bundled list can grow; it still shows that far
    // more than a first chunk arrived.
    QVERIFY(courses.value.size() > 300);
}

void TestLoaderKit::failuresFinishOnce_data()
{
    QTest::addColumn<QString>("fault");
    // The error kind travels as an int, which Qt Test can store and print without the enum being
    // registered as a type.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("500") << QStringLiteral("courseList=500") << int(LoadError::HttpStatus) << 5000;
    QTest::newRow("dropped") << QStringLiteral("courseList=drop") << int(LoadError::Network) << 5000;
    // The answer is due after 4000 ms and the limit is 400 ms, a wide margin that keeps the row
    // steady on a slow machine.
    QTest::newRow("too slow") << QStringLiteral("courseList=delay:4000") << int(LoadError::Timeout) << 400;
    // This row gets the longest timeout, so that the size limit ends the transfer and not the
    // clock.
    QTest::newRow("too big") << QStringLiteral("courseList=huge") << int(LoadError::TooLarge) << 10000;
}

void TestLoaderKit::failuresFinishOnce()
{
    QFETCH(QString, fault);
    QFETCH(int, kind);
    QFETCH(int, timeoutMs);
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--fault"), fault}));
    Loader loader(&m_network, QStringLiteral("courseList"), ServiceEndpoints(service.baseUrl()).courseList());
    loader.setTransferTimeout(timeoutMs);
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QVERIFY(finished.wait(15000));
    QTest::qWait(50); // nothing more may follow
    // A failure can be noticed in more than one way, for instance as an abort and then as a
    // network error. The receiver must still hear of it once.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!loader.succeeded());
    QCOMPARE(int(loader.error().kind), kind);
    QVERIFY(!loader.error().message.isEmpty());
    // A finished loader must no longer count as loading, also after a failure.
    QVERIFY(!loader.isLoading());
}

void TestLoaderKit::badAddressFinishesLater()
{
    // No service runs in this test: the icon name "../x" leads to an address that the loader
    // refuses by itself, so nothing depends on the network.
    Loader loader(&m_network, QStringLiteral("entry1"), ServiceEndpoints(QStringLiteral("http://h.example")).symbolIcon(QStringLiteral("../x")));
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QCOMPARE(finished.count(), 0); // never from inside start()
    // The failure is known at once but is reported from the event loop. A caller can therefore
    // connect or store the loader after start() and still be told.
    QVERIFY(finished.wait(1000));
    QCOMPARE(int(loader.error().kind), int(LoadError::BadAddress));
}

void TestLoaderKit::queueCompletesOnceWithEveryItem()
{
    ServiceProcess service;
    // One of the two requests is made to fail, because the queue has to complete with failed items
    // as well as good ones.
    QVERIFY(service.start({QStringLiteral("--fault"), QStringLiteral("uv=500")}));
    const ServiceEndpoints e(service.baseUrl());
    LoaderQueue queue(&m_network);
    queue.append(QStringLiteral("loadedCourseForecast"), e.forecast(QStringLiteral("56.343"), QStringLiteral("-2.803")),
                 AnswerLimit::kDocument);
    // uvIndex() takes the two coordinates in the opposite order to forecast(): the same place is
    // 56.343, -2.803 above and -2.803, 56.343 here.
    queue.append(QStringLiteral("loadedCourseUV"), e.uvIndex(QStringLiteral("-2.803"), QStringLiteral("56.343")));
    QSignalSpy complete(&queue, &LoaderQueue::complete);
    queue.start();
    QVERIFY(complete.wait(10000));
    // A short wait after the signal gives a second complete() the chance to turn up and spoil the
    // count.
    QTest::qWait(50);
    QCOMPARE(complete.count(), 1);
    QVERIFY(queue.isDone());
    QVERIFY(queue.item(QStringLiteral("loadedCourseForecast"))->succeeded());
    QVERIFY(queue.item(QStringLiteral("loadedCourseForecast"))->data().startsWith("<?xml"));
    QCOMPARE(int(queue.item(QStringLiteral("loadedCourseUV"))->error().kind), int(LoadError::HttpStatus));
    // An unknown name gives a null pointer, so callers have to check before they use the item.
    QCOMPARE(queue.item(QStringLiteral("nothing")), nullptr);
}

void TestLoaderKit::queueRespectsConnectionLimit()
{
    ServiceProcess service;
    // The delay of 150 ms keeps requests open long enough to overlap; with instant answers the
    // limit might not be put to the test.
    QVERIFY(service.start({QStringLiteral("--fault"), QStringLiteral("course=delay:150")}));
    const ServiceEndpoints e(service.baseUrl());
    // Five items with room for two at a time, so the queue has to start three of them later, as
    // others finish.
    LoaderQueue queue(&m_network, 2);
    for (int i = 0; i < 5; ++i)
        queue.append(QStringLiteral("c%1").arg(i), e.course(QString::number(1000 + i)));
    int most = 0;
    for (Loader *loader : queue.items()) {
        // The count is sampled when a loader finishes, since that is when the queue has cause to
        // start the next one.
        connect(loader, &Loader::finished, this, [&] { most = std::max(most, queue.running()); });
    }
    QSignalSpy complete(&queue, &LoaderQueue::complete);
    queue.start();
    // start() fills the free places at once, before the event loop runs. The check for exactly 2
    // also shows that the limit is used, where the later one only shows that it isn't passed.
    QCOMPARE(queue.running(), 2);
    QVERIFY(complete.wait(10000));
    QVERIFY(most <= 2);
    // Data in each of the five loaders shows that the items which had to wait were fetched too.
    for (Loader *loader : queue.items())
        QVERIFY(loader->data().startsWith("[{"));
}

void TestLoaderKit::emptiedQueueDropsLateAnswers()
{
    ServiceProcess service;
    // The times fit together: the answer takes 300 ms, the queue is emptied after about 50, and
    // the wait of 600 lasts well beyond the moment the answer would have come.
    QVERIFY(service.start({QStringLiteral("--fault"), QStringLiteral("forecast=delay:300")}));
    const ServiceEndpoints e(service.baseUrl());
    LoaderQueue queue(&m_network);
    queue.append(QStringLiteral("loadedCourseForecast"), e.forecast(QStringLiteral("1"), QStringLiteral("2")));
    QSignalSpy complete(&queue, &LoaderQueue::complete);
    queue.start();
    QTest::qWait(50);
    queue.empty();
    QCOMPARE(queue.size(), 0);
    QTest::qWait(600);
    // An emptied queue doesn't report completion, not even for having nothing left to do.
    QCOMPARE(complete.count(), 0);

    // The queue is usable again for the next course.
    queue.append(QStringLiteral("loadedCourseUV"), e.uvIndex(QStringLiteral("2"), QStringLiteral("1")));
    queue.start();
    QVERIFY(complete.wait(10000));
    // The count is still 1 and not 2, so the dropped request adds nothing after the queue is used
    // again.
    QCOMPARE(complete.count(), 1);
    QVERIFY(queue.item(QStringLiteral("loadedCourseUV"))->succeeded());
}

void TestLoaderKit::sendOnceIsNotRepeatedOnADroppedConnection_data()
{
    QTest::addColumn<bool>("once");
    // Counts the requests that the server reads in full. A repeat matters for a suggestion, which
    // would otherwise be filed twice.
    QTest::addColumn<int>("requests");
    QTest::newRow("plain GET is sent again by Qt") << false << 2;
    QTest::newRow("send once") << true << 1;
}

// A server that reads each request and closes the connection without an
// answer, as the service's "drop" fault does.
void TestLoaderKit::sendOnceIsNotRepeatedOnADroppedConnection()
{
    QFETCH(bool, once);
    QFETCH(int, requests);
    QTcpServer server;
    // Without a port number the system picks a free one, which serverPort() gives below, so
    // parallel test runs don't collide.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int seen = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        // One newConnection signal may stand for several waiting connections, so the queue of them
        // is drained.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [&seen, socket] {
                // The blank line ends the header, and a GET has no body, so the request is
                // complete at this point. Counting here counts requests and not bare connections.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++seen;
                // abort() closes the connection without a byte of answer. The socket is deleted
                // later because this code runs inside one of its own signals.
                socket->abort();
                socket->deleteLater();
            });
        }
    });
    // A fresh manager has no open connection to reuse, so the number of requests depends on the
    // sendOnce setting alone.
    QNetworkAccessManager network;
    const ServiceEndpoints e(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
    Loader loader(&network, QStringLiteral("suggestion"),
                  e.suggestCourse(QStringLiteral("Oak"), QStringLiteral("NL"), QStringLiteral("Jan"), QStringLiteral("j@x.nl")));
    loader.setSendOnce(once);
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QVERIFY(finished.wait(10000));
    QVERIFY(!loader.succeeded());
    QCOMPARE(int(loader.error().kind), int(LoadError::Network));
    QCOMPARE(seen, requests);
}

void TestLoaderKit::tricklingAnswerMeetsItsDeadline_data()
{
    QTest::addColumn<int>("bodyBytes");  // sent one every 100 ms
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<bool>("whole");     // the whole answer arrives
    // 100 bytes at one per 100 ms would take about 10 seconds, far over the 800 ms allowed. The 3
    // bytes of the next row need about 300 ms of their 3000.
    QTest::newRow("trickle past the deadline") << 100 << 800 << false;
    QTest::newRow("short answer within it") << 3 << 3000 << true;
}

// A server of the test's own that answers one byte every 100 ms: Qt's idle
// transfer timeout (a second here) never fires, the whole-transfer deadline
// does, as a timeout.
void TestLoaderKit::tricklingAnswerMeetsItsDeadline()
{
    QFETCH(int, bodyBytes);
    QFETCH(int, deadlineMs);
    QFETCH(bool, whole);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The client may drop the connection while the timer still runs. QPointer turns null when its
    // socket is deleted, so the timer skips it.
    QList<QPointer<QTcpSocket>> sockets;
    QTimer trickle;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(&server);
            connect(socket, &QTcpSocket::readyRead, socket, [socket, bodyBytes, &sockets] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                // The header promises the full length at once, so the client keeps waiting for the
                // rest and doesn't take the first byte for the whole body.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                              + QByteArray::number(bodyBytes) + "\r\n\r\n");
                // What is left to send is kept on the socket itself, so a second connection, as
                // after the restart below, has its own count.
                socket->setProperty("left", bodyBytes);
                sockets.append(socket);
            });
        }
    });
    connect(&trickle, &QTimer::timeout, this, [&sockets] {
        for (const QPointer<QTcpSocket> &socket : std::as_const(sockets)) {
            const int left = socket ? socket->property("left").toInt() : 0;
            if (left > 0) {
                socket->write("x");
                socket->setProperty("left", left - 1);
            }
        }
    });
    trickle.start(100);
    QNetworkAccessManager network;
    Loader loader(&network, QStringLiteral("courseList"), QUrl(QStringLiteral("http://127.0.0.1:%1/golf/getCourseList.php").arg(server.serverPort())));
    // The idle timeout starts over with each byte, and bytes come ten times as often as it needs
    // to expire. That leaves the deadline as the only limit that can end the slow row.
    loader.setTransferTimeout(1000);
    loader.setDeadline(deadlineMs);
    QSignalSpy finished(&loader, &Loader::finished);
    QElapsedTimer clock;
    clock.start();
    loader.start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(loader.succeeded(), whole);
    if (whole) {
        QCOMPARE(loader.data(), QByteArray(bodyBytes, 'x'));
        return;
    }
    QCOMPARE(int(loader.error().kind), int(LoadError::Timeout));
    // 5 seconds is half of what the whole body would take, so passing this check means that the
    // transfer was cut short, with room for a slow machine.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // It is started again as a "Try again" would.
    finished.clear();
    // The same loader is used again: its second start() must set a new deadline, and the end of
    // the first run must not count against it.
    loader.start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(int(loader.error().kind), int(LoadError::Timeout));
}

// The deadline follows from the size limit, so a caller sets only the limit. The last check works
// out to 1.2e6 * 8 / 64e3 = 150 seconds, or 150,000 ms, which must stay below the deadline for
// texts.
void TestLoaderKit::deadlinesByKind()
{
    QCOMPARE(deadlineFor(AnswerLimit::kText), Deadline::kText);
    QCOMPARE(deadlineFor(AnswerLimit::kDocument), Deadline::kDocument);
    QCOMPARE(deadlineFor(AnswerLimit::kImage), Deadline::kImage);
    // The course list of 1.2 MB fits in its deadline at 64 kbit/s.
    QVERIFY(1.2e6 * 8 / 64e3 * 1000 < Deadline::kText);
}

void TestLoaderKit::overTlsTrustingTheTestCaOnly_data()
{
    QTest::addColumn<bool>("trusted");   // the test CA is the only one trusted, else the system's
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("suggested"); // the answer "1" came back
    QTest::addColumn<int>("kept");       // requests the service kept for the suggestion (0: none)
    QTest::newRow("test CA") << true << QStringLiteral("suggest=none") << true << 1;
    // The service keeps the suggestion before it drops the connection, so the client sees a
    // failure although one request was stored. A repeat would raise the number to 2.
    QTest::newRow("test CA, dropped, sent once") << true << QStringLiteral("suggest=drop") << false << 1;
    QTest::newRow("system CAs only") << false << QStringLiteral("suggest=none") << false << 0;
}

// The bundled service over TLS with the test certificate: reached when the
// test CA is trusted, refused otherwise; a suggestion goes out once.
void TestLoaderKit::overTlsTrustingTheTestCaOnly()
{
    QFETCH(bool, trusted);
    QFETCH(QString, fault);
    QFETCH(bool, suggested);
    QFETCH(int, kept);
    // Without TLS support in Qt the untrusted row would fail to connect for the wrong reason and
    // seem to pass.
    QVERIFY(QSslSocket::supportsSsl());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.json"));
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--tls-cert"), testDataPath(QStringLiteral("tls/service-cert.pem")),
                           QStringLiteral("--tls-key"), testDataPath(QStringLiteral("tls/service-key.pem")),
                           QStringLiteral("--suggestions"), file, QStringLiteral("--fault"), fault}));
    QVERIFY(service.baseUrl().startsWith(QLatin1String("https://127.0.0.1:")));

    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    // The default TLS configuration holds for the whole process, and a failed check returns from
    // the test early. The guard puts it back on each way out, so the other tests aren't affected.
    const auto restore = qScopeGuard([&saved] { QSslConfiguration::setDefaultConfiguration(saved); });
    if (trusted) {
        QSslConfiguration onlyTheTestCa = saved;
        // Replaces the list of authorities and doesn't add to it, so the system's own are not
        // trusted in this row.
        onlyTheTestCa.setCaCertificates(QSslCertificate::fromPath(testDataPath(QStringLiteral("tls/test-ca.pem"))));
        // fromPath() gives an empty list when the file isn't found; this check catches that before
        // it can look like a TLS fault.
        QVERIFY(onlyTheTestCa.caCertificates().size() == 1);
        QSslConfiguration::setDefaultConfiguration(onlyTheTestCa);
    }
    QNetworkAccessManager network; // no connection kept from another row
    const ServiceEndpoints e(service.baseUrl());
    Loader list(&network, QStringLiteral("courseList"), e.courseList());
    QSignalSpy listed(&list, &Loader::finished);
    list.start();
    QVERIFY(listed.wait(10000));
    // The list request settles whether the service can be reached at all. A refused certificate
    // shows up as a plain network error, the same kind as a dropped connection.
    QCOMPARE(list.succeeded(), trusted);
    if (trusted)
        QVERIFY(parseCourseList(list.data()).value.size() > 300);
    else
        QCOMPARE(int(list.error().kind), int(LoadError::Network));

    Loader suggestion(&network, QStringLiteral("suggestion"),
                      e.suggestCourse(QStringLiteral("Oak"), QStringLiteral("NL"), QStringLiteral("Jan"), QStringLiteral("j@x.nl")));
    // Must be set before start(), and here it is what keeps the "dropped" row at one request.
    suggestion.setSendOnce(true);
    QSignalSpy sent(&suggestion, &Loader::finished);
    suggestion.start();
    QVERIFY(sent.wait(10000));
    // Success alone doesn't mean that the suggestion was accepted; the body has to be "1" as well.
    QCOMPARE(suggestion.succeeded() && suggestion.data() == "1", suggested);
    QFile stored(file);
    // With no suggestion received there may be no file, so a failed open counts as an empty array.
    const QJsonArray all = stored.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(stored.readAll()).array() : QJsonArray();
    QCOMPARE(all.size(), kept > 0 ? 1 : 0);
    // A repeated suggestion shows in the "requests" number of its entry and not as a second entry,
    // so the array size alone wouldn't reveal it.
    if (kept > 0)
        QCOMPARE(all.at(0).toObject().value(QLatin1String("requests")).toInt(), kept);
}

QTEST_GUILESS_MAIN(TestLoaderKit)
void TestLoaderKit::privateQueryStaysOutOfTheLog_data()
{
    // The ordinary row is the counter-check: it shows that the name and address do reach the log
    // when nothing hides them, so their absence in the other row means something.
    QTest::addColumn<bool>("hidden");
    QTest::newRow("ordinary query") << false;
    QTest::newRow("private query") << true;
}

// A suggestion's query holds a golfer's name and e-mail address: with the
// debug log on, the address is logged without it.
void TestLoaderKit::privateQueryStaysOutOfTheLog()
{
    QFETCH(bool, hidden);
    // The debug messages of the teesky categories are switched on, as the test is about what they
    // contain.
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    test::g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(test::capture);
    // The message handler and the filter rules are global, so both are put back even when a check
    // below fails.
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });
    ServiceProcess service; // answers with an error, whose text Qt builds from the address
    QVERIFY(service.start({QStringLiteral("--fault"), QStringLiteral("suggest=500")}));
    const QUrl url = ServiceEndpoints(service.baseUrl())
                         .suggestCourse(QStringLiteral("Oak Links"), QStringLiteral("Netherlands"),
                                        QStringLiteral("Jan de Vries"), QStringLiteral("jan@example.org"));
    Loader loader(&m_network, QStringLiteral("suggestion"), url);
    // The loader can't tell by itself which queries are personal. The caller has to say so before
    // start(), as the address may be logged from then on.
    loader.setQueryPrivate(hidden);
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QVERIFY(finished.wait(10000));
    const QString log = test::g_log.join(QLatin1Char('\n'));
    // The script name must be in the log, which proves that the request was logged. With an empty
    // log the two checks below would pass in the private row without showing anything.
    QVERIFY2(log.contains(QStringLiteral("suggestCourse.php")), qPrintable(log));
    // The words looked for hold no space or @, which may be percent-encoded in an address, so they
    // are found in either form.
    QCOMPARE(log.contains(QStringLiteral("example.org")), !hidden);
    QCOMPARE(log.contains(QStringLiteral("Vries")), !hidden);
}

#include "tst_loaderkit.moc"

void TestLoaderKit::conditionalRequest_data()
{
    QTest::addColumn<QByteArray>("header");
    // The real values are known only once the service has answered, so the rows hold marks that
    // the test replaces later.
    QTest::addColumn<QByteArray>("value"); // "ETAG", "LAST": the list's own validators
    QTest::addColumn<bool>("notModified");
    QTest::newRow("kept tag") << QByteArray("If-None-Match") << QByteArray("ETAG") << true;
    QTest::newRow("kept time") << QByteArray("If-Modified-Since") << QByteArray("LAST") << true;
    QTest::newRow("another tag") << QByteArray("If-None-Match") << QByteArray("\"other\"") << false;
    // The list has changed since this time, so the condition fails and the full answer is sent.
    QTest::newRow("an older time") << QByteArray("If-Modified-Since") << QByteArray("Mon, 01 Jan 2024 00:00:00 GMT") << false;
}

// A 304 to the loader's own condition is a success without a body, and the
// validators of either answer can be read.
void TestLoaderKit::conditionalRequest()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, value);
    QFETCH(bool, notModified);
    ServiceProcess service;
    QVERIFY(service.start());
    const QUrl url = ServiceEndpoints(service.baseUrl()).courseList();
    // The first request carries no condition. It supplies the validators for the second one and
    // the body to compare with.
    Loader first(&m_network, QStringLiteral("courseList"), url);
    QSignalSpy firstDone(&first, &Loader::finished);
    first.start();
    QVERIFY(firstDone.wait(10000));
    QVERIFY(first.succeeded() && !first.notModified());
    // Header names are looked up without regard to case: "etag" here and "ETag" at the end must
    // find the same header.
    const QByteArray etag = first.answerHeader("etag"); // any case
    const QByteArray lastModified = first.answerHeader("Last-Modified");
    QVERIFY(!etag.isEmpty() && !lastModified.isEmpty());

    Loader again(&m_network, QStringLiteral("courseList"), url);
    // replace() changes the array it is called on, so it works on a copy of the row's value. A row
    // without a mark, such as the one with "other", passes through unchanged.
    again.setRequestHeader(header, QByteArray(value).replace("ETAG", etag).replace("LAST", lastModified));
    QSignalSpy done(&again, &Loader::finished);
    again.start();
    QVERIFY(done.wait(10000));
    QCOMPARE(done.count(), 1);
    QVERIFY2(again.succeeded(), qPrintable(again.error().message));
    QCOMPARE(again.notModified(), notModified);
    QCOMPARE(again.httpStatus(), notModified ? 304 : 200);
    // After a 304 the loader has no data of its own; the caller must go on using the copy it kept
    // from before.
    QCOMPARE(again.data(), notModified ? QByteArray() : first.data());
    QCOMPARE(again.answerHeader("ETag"), etag);
}

void TestLoaderKit::compressedAnswerInflatedWithinTheLimit_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("fits");
    // About 1 MB of list, far less on the wire: the limit holds for what it inflates to.
    QTest::newRow("room") << qint64(AnswerLimit::kText) << true;
    // 512 * 1024 is 524,288 bytes, about half of the inflated list. A limit applied to the
    // compressed bytes would let this row through.
    QTest::newRow("too small for the inflated list") << qint64(512 * 1024) << false;
}

void TestLoaderKit::compressedAnswerInflatedWithinTheLimit()
{
    QFETCH(qint64, limit);
    QFETCH(bool, fits);
    ServiceProcess service;
    // 8000 made-up courses give a list large enough to pass the smaller limit, and a known count
    // to check after inflating.
    QVERIFY(service.start({QStringLiteral("--synthetic-courses"), QStringLiteral("8000")}));
    Loader loader(&m_network, QStringLiteral("courseList"), ServiceEndpoints(service.baseUrl()).courseList(), limit);
    QSignalSpy done(&loader, &Loader::finished);
    loader.start();
    QVERIFY(done.wait(10000));
    QCOMPARE(loader.succeeded(), fits);
    if (fits) {
        // The exact count shows that the inflated text is complete and not cut at the limit.
        QCOMPARE(parseCourseList(loader.data()).value.size(), 8000);
    } else {
        QCOMPARE(loader.error().kind, LoadError::TooLarge);
    }
    // It did travel compressed.
    Loader stats(&m_network, QStringLiteral("stats"), QUrl(service.baseUrl() + QStringLiteral("/stats/answers")));
    QSignalSpy statsDone(&stats, &Loader::finished);
    stats.start();
    QVERIFY(statsDone.wait(10000));
    // The service counts its answers by path and encoding. It was started for this test alone and
    // asked for the list once, so exactly one gzip answer is expected, also in the row where the
    // loader gave up on it.
    QCOMPARE(QJsonDocument::fromJson(stats.data()).object().value(QLatin1String("/golf/getCourseList.php")).toObject()
                 .value(QLatin1String("gzip")).toInt(), 1);
}
