// teesky-service's request limits, its command line and what it refuses to
// touch, over real sockets against the built program.
#include "common/childprocess.h"
#include "common/serviceprocess.h"
#include "server/http/connectionguard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace teesky::test;
using teesky::server::GuardedTcpServer;

namespace {

// Waits up to 5 s and gives null if nothing accepts the connection. The parent owns the socket
// either way, so a test that passes a local QObject has its sockets closed on every return, also
// when a failing QVERIFY leaves early.
QTcpSocket *connectTo(const QString &baseUrl, QObject *parent)
{
    // Only the port is taken from the address; the host is fixed to IPv4 loopback below.
    const QUrl url(baseUrl);
    auto *socket = new QTcpSocket(parent);
    socket->connectToHost(QStringLiteral("127.0.0.1"), quint16(url.port()));
    return socket->waitForConnected(5000) ? socket : nullptr;
}

// Reads until the peer closes or timeoutMs pass; whether it closed in time.
bool readUntilClosed(QTcpSocket *socket, QByteArray *received, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Waiting in slices of 100 ms lets the loop look at both the state and the clock about ten
    // times a second. The waits also send what the caller has written so far, since a plain
    // write() only queues it.
    while (socket->state() == QAbstractSocket::ConnectedState && clock.elapsed() < timeoutMs) {
        socket->waitForReadyRead(100);
        *received += socket->readAll();
    }
    *received += socket->readAll();
    // False means that the time ran out with the peer still connected. What came until then is in
    // received all the same, so a caller can show it in its failure message.
    return socket->state() != QAbstractSocket::ConnectedState;
}

// The outcome of one run of the program. An exitCode of -1 stands for a run with no exit code of
// its own: it crashed or had to be killed.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// For command lines that should end by themselves. It blocks until the program exits, so one that
// starts serving instead of refusing comes back after timeoutMs with -1 and "did not exit" as its
// error text.
Run runService(const QStringList &arguments, int timeoutMs = 10000)
{
    QProcess process;
    startBuilt(process, QStringLiteral(TEESKY_SERVICE_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(timeoutMs)) {
        // The second wait lets the killed process end before the QProcess is destroyed, which must
        // not happen while it still runs.
        process.kill();
        process.waitForFinished();
        run.err = "did not exit";
        return run;
    }
    // exitCode() means something only after a normal exit. Mapping a crash to -1 keeps it from
    // passing for a refusal in the tests that expect a failure code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// The cases about requests talk to one shared service over raw sockets, as an HTTP client would
// not send broken or unfinished requests. The cases about options run the program anew with their
// own arguments.
class TestServiceLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void oversizedRequestHead_data();
    void oversizedRequestHead();
    void incompleteRequestTimesOut_data();
    void incompleteRequestTimesOut();
    void connectionCloseIsHonoured();
    void keepAliveServesSeveral();
    void connectionsAreCapped();
    void suggestionsPathThatIsNoFileOfOurs_data();
    void suggestionsPathThatIsNoFileOfOurs();
    void badOptions_data();
    void badOptions();
    void helpListsEveryOption();
    void configFileIsRead();

private:
    // Started once in initTestCase and used by several cases, so none of them may leave it stopped
    // or full of connections.
    ServiceProcess m_service;
};

void TestServiceLimits::initTestCase()
{
    // If this fails, Qt Test runs none of the other cases, so they can rely on a running service.
    QVERIFY(m_service.start());
}

void TestServiceLimits::oversizedRequestHead_data()
{
    QTest::addColumn<QByteArray>("request");
    // 1 KiB more than the limit in a single piece, so a head that holds it is too large whatever
    // else stands in it.
    const QByteArray pad(GuardedTcpServer::kMaxRequestHeadBytes + 1024, 'a');
    QTest::newRow("one long header") << "GET /golf/getCourseList.php HTTP/1.1\r\nHost: x\r\nX-Pad: " + pad + "\r\n\r\n";
    QTest::newRow("long request line") << "GET /golf/getCourse.php?n=" + pad + " HTTP/1.1\r\nHost: x\r\n\r\n";
    QByteArray many = "GET /golf/getCourseList.php HTTP/1.1\r\nHost: x\r\n";
    // Here no single line is large: each adds little more than 100 bytes, and the loop stops at
    // the first one that takes the sum over the limit. It shows that the limit counts the whole
    // head and not only one line.
    for (int i = 0; many.size() <= GuardedTcpServer::kMaxRequestHeadBytes; ++i)
        many += "X-H" + QByteArray::number(i) + ": " + QByteArray(100, 'b') + "\r\n";
    QTest::newRow("many headers") << many + "\r\n";
    // With no blank line the head is never complete, so the refusal has to come from counting
    // bytes as they arrive and not from looking at a finished head.
    QTest::newRow("head never ends") << "GET / HTTP/1.1\r\nX-Pad: " + pad + pad + pad;
}

// The service must both answer with 431 and close the connection. The status is compared after the
// close, when all of the answer has been read.
void TestServiceLimits::oversizedRequestHead()
{
    QFETCH(QByteArray, request);
    QObject owner;
    QTcpSocket *socket = connectTo(m_service.baseUrl(), &owner);
    QVERIFY(socket);
    socket->write(request);
    QByteArray received;
    QVERIFY(readUntilClosed(socket, &received, 5000));
    QVERIFY2(received.startsWith("HTTP/1.1 431 "), received.left(80).constData());
}

// The trickling row keeps the connection busy. A deadline that started again with each byte
// received would pass the first row and fail this one.
void TestServiceLimits::incompleteRequestTimesOut_data()
{
    QTest::addColumn<bool>("trickle");
    QTest::newRow("half a request, then nothing") << false;
    QTest::newRow("a byte every 300 ms") << true;
}

void TestServiceLimits::incompleteRequestTimesOut()
{
    QFETCH(bool, trickle);
    QObject owner;
    QTcpSocket *socket = connectTo(m_service.baseUrl(), &owner);
    QVERIFY(socket);
    // The head lacks its closing blank line, and the bytes trickled in later contain no line break
    // either, so the request stays unfinished for the whole test.
    socket->write("GET /golf/getCourseList.php HTTP/1.1\r\nHost: x\r\n");
    QElapsedTimer clock;
    clock.start();
    // The extra 3 s are slack for a slow machine. The loop normally ends earlier, when the service
    // closes the connection.
    const int limit = GuardedTcpServer::kRequestTimeoutMs + 3000;
    while (socket->state() == QAbstractSocket::ConnectedState && clock.elapsed() < limit) {
        if (trickle) {
            // Without the flush the byte could wait in the socket's buffer instead of reaching the
            // service at this moment.
            socket->write("X");
            socket->flush();
        }
        // Sets the pace of the trickle, and lets the socket notice that the peer has closed, which
        // ends the loop.
        socket->waitForReadyRead(300);
        socket->readAll();
    }
    QVERIFY2(socket->state() != QAbstractSocket::ConnectedState, "still open after the request deadline");
    // The service must not give up early either. With a timeout of 5000 ms, a close between 4000
    // and 8000 ms passes. The second of tolerance is there because the two sides do not start
    // counting at the same moment.
    QVERIFY(clock.elapsed() >= GuardedTcpServer::kRequestTimeoutMs - 1000);
}

// HTTP/1.1 keeps a connection open unless told otherwise, so the close has to come from the
// request's header. The 3 s allowed are less than the service's own 5 s and 30 s timeouts, so
// neither of those can make this pass.
void TestServiceLimits::connectionCloseIsHonoured()
{
    QObject owner;
    QTcpSocket *socket = connectTo(m_service.baseUrl(), &owner);
    QVERIFY(socket);
    socket->write("GET /golf/getUVi.php?lon=4&lat=52 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray received;
    QVERIFY2(readUntilClosed(socket, &received, 3000), "open after the answer to Connection: close");
    QVERIFY(received.startsWith("HTTP/1.1 200 "));
    // The line breaks on both sides make this match a complete header line, not a part of another
    // one.
    QVERIFY(received.contains("\r\nConnection: close\r\n"));
    QVERIFY(received.contains("UV index"));
}

// Sends each request only after the answer to the one before has begun, all on the same socket.
void TestServiceLimits::keepAliveServesSeveral()
{
    QObject owner;
    QTcpSocket *socket = connectTo(m_service.baseUrl(), &owner);
    QVERIFY(socket);
    QByteArray received;
    for (int i = 0; i < 3; ++i) {
        socket->write("GET /golf/getCourse.php?n=1000 HTTP/1.1\r\nHost: x\r\n\r\n");
        QElapsedTimer clock;
        clock.start();
        // received is not emptied between rounds, so round i waits until i + 1 status lines are in
        // it: one for i = 0, three for i = 2.
        while (received.count("HTTP/1.1 200 ") <= i && clock.elapsed() < 5000) {
            socket->waitForReadyRead(100);
            received += socket->readAll();
        }
    }
    // A round that ran out of time does not fail in the loop; the missing answer shows up here.
    QCOMPARE(received.count("HTTP/1.1 200 "), 3);
    QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
}

// Fills the service to its limit, checks that one more is turned away, then frees some places and
// checks that a newcomer is served. The steps build on each other and must stay in this order.
void TestServiceLimits::connectionsAreCapped()
{
    ServiceProcess service; // its own, so no other case holds connections
    QVERIFY(service.start());
    // Declared after the service, so the sockets are destroyed before it.
    QObject owner;
    std::vector<QTcpSocket *> held;
    // Each sends a whole request, so that it is held as an idle connection
    // (30 s), not timed out as a request that does not come (5 s), however
    // slow the machine is.
    for (int i = 0; i < GuardedTcpServer::kMaxConnections; ++i) {
        QTcpSocket *socket = connectTo(service.baseUrl(), &owner);
        QVERIFY(socket);
        socket->write("GET /golf/getCourse.php?n=1000 HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(socket->waitForBytesWritten(5000)); // sent now, not when the loop below runs
        held.push_back(socket);
    }
    for (QTcpSocket *socket : held) {
        // The answer may already have been read into the buffer during the wait for the write.
        // waitForReadyRead reports only new data and would then wait in vain, so the buffer is
        // looked at first.
        QVERIFY(socket->bytesAvailable() > 0 || socket->waitForReadyRead(10000));
        const QByteArray answer = socket->readAll();
        // The limit is inclusive: exactly kMaxConnections connections are all served, and only the
        // next is refused.
        QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.left(200).constData());
    }
    // Connecting still succeeds over the limit. The refusal comes as an HTTP answer, 503, followed
    // by a close.
    QTcpSocket *extra = connectTo(service.baseUrl(), &owner);
    QVERIFY(extra);
    extra->write("GET /golf/getCourse.php?n=1000 HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray received;
    QVERIFY(readUntilClosed(extra, &received, 3000));
    QVERIFY2(received.startsWith("HTTP/1.1 503 "), received.left(80).constData());
    // Room again once some go.
    for (int i = 0; i < 10; ++i)
        held[size_t(i)]->abort();
    // The service is another process and learns of the aborted connections a little later.
    // Connecting at once could still meet a full house.
    QTest::qWait(300);
    QTcpSocket *later = connectTo(service.baseUrl(), &owner);
    QVERIFY(later);
    later->write("GET /golf/getCourse.php?n=1000 HTTP/1.1\r\nHost: x\r\n\r\n");
    QVERIFY(later->waitForReadyRead(5000));
    QVERIFY(later->readAll().startsWith("HTTP/1.1 200 "));
}

// Each row names a kind of path that the test function builds, as the temporary folders do not
// exist yet when the rows are made.
void TestServiceLimits::suggestionsPathThatIsNoFileOfOurs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a device") << QStringLiteral("device");
    QTest::newRow("a link to a file elsewhere") << QStringLiteral("link");
    QTest::newRow("a link to a folder") << QStringLiteral("dirlink");
}

void TestServiceLimits::suggestionsPathThatIsNoFileOfOurs()
{
    QFETCH(QString, kind);
    // The path given to the service lies in dir, the file that must survive in elsewhere, so that
    // the links lead out of the folder they stand in.
    QTemporaryDir dir, elsewhere;
    const QString important = elsewhere.filePath(QStringLiteral("important.txt"));
    {
        // The inner block closes the file, and so writes it out, before the service starts.
        QFile keep(important);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("keep\n");
    }
    QString path = dir.filePath(QStringLiteral("suggestions"));
    if (kind == QLatin1String("folder")) {
        // The folder that holds the important file is itself given as the suggestions file.
        path = elsewhere.path();
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/null");
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(important, path));
    } else {
        QVERIFY(QFile::link(elsewhere.path(), path));
    }
    // Port 0 asks for any free port, so a port in use cannot be what makes the start fail.
    const Run run = runService({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--suggestions"), path});
    // -1 is ruled out as well, since a crash or a service that went on running is not a refusal.
    QVERIFY2(run.exitCode != 0 && run.exitCode != -1, run.err.constData());
    QVERIFY2(run.err.contains("not a suggestions file"), run.err.constData());
    // Nothing moved or written.
    QFile kept(important);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep\n"));
    // Comparing the whole listing also catches a file that was added or renamed, not just a change
    // in the one that was there.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("important.txt")});
    QVERIFY(QFileInfo::exists(QStringLiteral("/dev/null")));
    // True for both "link" and "dirlink". The link itself must still be one and not have been
    // replaced by a plain file.
    if (kind.contains(QLatin1String("link")))
        QVERIFY(QFileInfo(path).isSymLink());
}

// The reason is a piece of text that must appear in the error output, so a row cannot pass by
// failing over something else.
void TestServiceLimits::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("port 70000") << QStringList{"--port", "70000"} << QByteArray("--port");
    // Cut to 16 bits this would be port 1 (65537 - 65536), so the range has to be checked before
    // the number is narrowed.
    QTest::newRow("port 65537") << QStringList{"--port", "65537"} << QByteArray("--port");
    QTest::newRow("port -1") << QStringList{"--port", "-1"} << QByteArray("--port");
    QTest::newRow("port abc") << QStringList{"--port", "abc"} << QByteArray("--port");
    // A valid floating-point number, but not accepted as a whole one.
    QTest::newRow("port 1e3") << QStringList{"--port", "1e3"} << QByteArray("--port");
    QTest::newRow("synthetic -1") << QStringList{"--synthetic-courses", "-1"} << QByteArray("--synthetic-courses");
    QTest::newRow("synthetic 1e12") << QStringList{"--synthetic-courses", "1e12"} << QByteArray("--synthetic-courses");
    // Unlike 1e12 this is written as a plain whole number, so it is its size that has to be
    // refused.
    QTest::newRow("synthetic huge") << QStringList{"--synthetic-courses", "999999999"} << QByteArray("--synthetic-courses");
    QTest::newRow("listen nonsense") << QStringList{"--listen", "somewhere"} << QByteArray("--listen");
    QTest::newRow("course source") << QStringList{"--course-source", "web"} << QByteArray("course source");
    QTest::newRow("store without db") << QStringList{"--course-source", "store"} << QByteArray("database");
    // The reason expected is the clash of the two options, not the database path that cannot be
    // opened.
    QTest::newRow("generated courses into the store") << QStringList{"--db", "/nonexistent/x.db", "--synthetic-courses", "10"}
                                                      << QByteArray("generated source");
    QTest::newRow("suggestions without db") << QStringList{"suggestions"} << QByteArray("database");
    QTest::newRow("unknown command") << QStringList{"serve-all"} << QByteArray("unknown command");
    QTest::newRow("missing config") << QStringList{"--config", "/nonexistent/service.conf"} << QByteArray("config file");
    QTest::newRow("bad --now") << QStringList{"--now", "yesterday"} << QByteArray("--now");
    QTest::newRow("unknown option") << QStringList{"--prot", "80"} << QByteArray("prot");
}

void TestServiceLimits::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, reason);
    const Run run = runService(arguments);
    // Bad usage has a code of its own, 2. A crash or a hang gives -1 from runService and fails
    // here.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), run.err.constData());
    // The mistake must be found before the service opens its port.
    QVERIFY(!run.out.contains("listening on"));
}

// The help has to go to standard output with code 0, as it was asked for. A new option or command
// belongs in the list below.
void TestServiceLimits::helpListsEveryOption()
{
    const Run run = runService({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    for (const char *option : {"--config", "--db", "--listen", "--port", "--synthetic-courses", "--courses", "--now",
                               "--fault", "--forecast-dir", "--suggestions", "--tls-cert", "--tls-key",
                               "--write-courses", "suggestions", "import"})
        QVERIFY2(run.out.contains(option), option);
}

void TestServiceLimits::configFileIsRead()
{
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("service.conf"));
    const QString db = dir.filePath(QStringLiteral("store.db"));
    // Opening with WriteOnly empties the file, so each text replaces the one before. The file is
    // closed when the lambda returns, before the service reads it.
    auto write = [&](const QByteArray &text) {
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("[service]\nport=70000\n");
    Run run = runService({QStringLiteral("--config"), conf});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("port"), run.err.constData());
    // Everything but the rate is valid here, so the message must name that key, with its section.
    // The rate is checked although the generated forecasts are chosen.
    write("[service]\nport=0\ncourses=generated\nforecasts=generated\n[upstream]\nrate=-3\n");
    run = runService({QStringLiteral("--config"), conf});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("upstream/rate"), run.err.constData());

    // The store of the file, made on first start: an empty list, not the generated courses.
    write("[service]\nlisten=127.0.0.1\nport=0\ndatabase=" + db.toUtf8() + "\ncourses=store\n");
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--config"), conf}));
    QCOMPARE(httpGet(service.baseUrl() + QStringLiteral("/golf/getCourseList.php")).body, QByteArray("[]"));
    // The service itself has created the database, at the path the config file names.
    QVERIFY(QFileInfo(db).isFile());
}

QTEST_GUILESS_MAIN(TestServiceLimits)
#include "tst_servicelimits.moc"
