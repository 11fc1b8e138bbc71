// The forecasts behind a comparison of favourites, against the bundled
// service through a small loopback relay of ours that counts the requests
// open at once and fails one course's forecast on demand.
#include "app/compareflow.h"
#include "app/core/displaytext.h"
#include "app/forecastcache.h"
#include "common/logcapture.h"
#include "common/serviceprocess.h"
#include "service/courserecords.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

using namespace teesky;
using namespace teesky::test;

namespace {

// Runs CompareFlow against the bundled service with a Relay in between, which records the
// requests, holds them back or spoils one course's forecast. The course answers are fetched once
// in initTestCase and turned into rows by rows(), while init() gives each test a new relay and an
// empty store. makeFlow() builds a flow on those two, and settle() starts it and waits for its
// end. The tests then read the flow's rows, the relay's records and the kept files, so the relay's
// fields have to be set before the flow starts.
const QString kNow = QStringLiteral("2026-05-21T07:00:00Z");

// Passes each GET on to the service, each answer held up to `holdMs`. A request
// whose query holds `failing` gets `failure` instead: "500", "drop" (the
// connection closes unanswered), "garbage" or "empty" (a document with
// nothing to show).
class Relay : public QObject
{
public:
    explicit Relay(const QString &service) : m_service(service)
    {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied each time.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    bool listen()
    {
        // Port 0 lets the system choose a free port, which is known only after listen().
        const bool ok = m_server.listen(QHostAddress::LocalHost, 0);
        m_port = m_server.serverPort();
        return ok;
    }
    // Only stops new connections. m_port stays, so baseUrl() goes on naming a port where nothing
    // answers.
    void close() { m_server.close(); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // Zero still answers by way of a timer, so never from within the read handler unless
    // holdUntilOpen is reached.
    int holdMs = 0;
    // Held answers all go once this many requests are open at once (each
    // still after holdMs at the latest).
    int holdUntilOpen = 0;
    // Part of the request path. While it is empty no request fails, whatever `failure` says.
    QByteArray failing;
    QByteArray failure;
    // Requests read but not yet answered. serve() counts up, and each request counts down once, in
    // reply() or in the "drop" case of answer().
    int open = 0;
    int mostOpen = 0;
    // The request targets in order of arrival. The relay only appends, so a test that wants to
    // count afresh clears the list itself.
    QList<QByteArray> paths;

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A request head may arrive in pieces, so the bytes are collected for each socket until
        // the blank line that ends the head is there.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The second word of the request line: "GET /golf/getUVi.php?lat=1 HTTP/1.1" gives
            // "/golf/getUVi.php?lat=1". value() gives an empty path where a line has no second
            // word.
            const QByteArray path = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
            buffer.remove(0, end + 4);
            paths.append(path);
            mostOpen = std::max(mostOpen, ++open);
            // The socket deletes itself once it is disconnected, which may happen while its
            // request is held. The guarded pointer is then null instead of dangling.
            QPointer<QTcpSocket> guarded(socket);
            m_held.append({guarded, path});
            // The new request is already in m_held, so it goes out with the others. With
            // holdUntilOpen 2 the first request waits on its timer, and the second brings open to
            // 2 and frees both.
            if (holdUntilOpen > 0 && open >= holdUntilOpen)
                releaseHeld();
            else
                QTimer::singleShot(holdMs, this, [this, guarded] { release(guarded); });
        });
    }

    // The entry leaves the list before it is answered, so a request gets one answer. A timer whose
    // request releaseHeld() has already taken finds no entry and does nothing.
    void release(const QPointer<QTcpSocket> &socket)
    {
        for (qsizetype i = 0; i < m_held.size(); ++i) {
            if (m_held.at(i).first == socket) {
                const auto held = m_held.takeAt(i);
                answer(held.first, held.second);
                return;
            }
        }
    }
    void releaseHeld()
    {
        // The list is emptied first, so nothing that happens while answering can meet the same
        // entries again.
        const auto held = std::exchange(m_held, {});
        for (const auto &[socket, path] : held)
            answer(socket, path);
    }

    void answer(QPointer<QTcpSocket> socket, const QByteArray &path)
    {
        // Only the forecast request is spoiled. The UV list of the same point, which holds the
        // same latitude, still goes through to the service.
        if (!failing.isEmpty() && path.contains(failing) && path.contains("cacheForecast")) {
            if (failure == "drop") {
                // This way out does not pass through reply(), so it has to take the request off
                // the count itself.
                --open;
                if (socket)
                    socket->abort();
                return;
            }
            if (failure == "500")
                return reply(socket, 500, "busy");
            if (failure == "garbage")
                return reply(socket, 200, "<weatherdata><product><time from=");
            // Well-formed XML without a single time entry, unlike "garbage", which breaks off
            // inside a tag.
            return reply(socket, 200, "<?xml version=\"1.0\"?><weatherdata><meta/><product></product></weatherdata>");
        }
        // Forwarding does not block, and the request stays counted as open until the service's
        // answer is back and passed on.
        QNetworkReply *forwarded = m_network.get(QNetworkRequest(QUrl(m_service + QString::fromLatin1(path))));
        connect(forwarded, &QNetworkReply::finished, this, [this, forwarded, socket] {
            forwarded->deleteLater();
            reply(socket, forwarded->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), forwarded->readAll());
        });
    }

    void reply(QPointer<QTcpSocket> socket, int status, const QByteArray &body)
    {
        // Counted down before the socket is checked, so a client that has gone away does not stay
        // in the count.
        --open;
        if (!socket)
            return;
        // One answer per connection: the client has to connect anew for its next request.
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        // Sends what is still waiting to be written before it closes, where abort() would throw it
        // away.
        socket->disconnectFromHost();
    }

    QString m_service;
    QTcpServer m_server;
    quint16 m_port = 0;
    QNetworkAccessManager m_network;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;
};

} // namespace

class TestCompareFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyRowReadyWithFigures();
    void neverMoreThanTheLimitAtOnce_data();
    void neverMoreThanTheLimitAtOnce();
    void documentsBeforeTheirUvListsInBatches();
    void oneFailingCourse_data();
    void oneFailingCourse();
    void offlineFromTheKeptCopies();
    void damagedCourseAnswer();

private:
    QList<CompareRow> rows(int count) const;
    std::unique_ptr<CompareFlow> makeFlow(int limit = CompareFlow::kConnections);
    static bool settle(CompareFlow &flow, const QList<CompareRow> &rows);
    static const CompareRow *row(const CompareFlow &flow, const QString &id);

    ServiceProcess m_service;
    QMap<QString, QByteArray> m_answers; // course ID -> course answer
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<QTemporaryDir> m_store;
    QNetworkAccessManager m_network;
};

void TestCompareFlow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The same moment goes to this process and to the service, and the first day expected of a
    // row, 21 May 2026, follows from it.
    qputenv("TEESKY_NOW", kNow.toLatin1());
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    // A transfer that stalls is ended after 5 seconds, well within the 20 seconds the tests wait.
    // The longest hold set here, one second, stays below it.
    m_network.setTransferTimeout(5000);
    QVERIFY(m_service.start({QStringLiteral("--now"), kNow}));
    // Twelve courses, 1000 to 1011. Each answer is parsed here, so an unusable one stops the run
    // at once instead of showing up as a puzzling row later.
    for (int id = 1000; id < 1012; ++id) {
        const QString key = QString::number(id);
        m_answers[key] = httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + key).body;
        QVERIFY2(parseCourseDetail(m_answers[key]).ok(), qPrintable(key));
    }
}

void TestCompareFlow::init()
{
    g_log.clear();
    qInstallMessageHandler(capture);
    m_store = std::make_unique<QTemporaryDir>();
    m_relay = std::make_unique<Relay>(m_service.baseUrl());
    QVERIFY(m_relay->listen());
}

// The flows are local to the tests and so are gone before the relay they talk to.
void TestCompareFlow::cleanup()
{
    qInstallMessageHandler(nullptr);
    m_relay.reset();
}

// The map is sorted by its keys, and these IDs have equal length, so rows(3) gives 1000, 1001 and
// 1002 each time. Tests rely on that when they name a course or a position. Asking for more than
// there are gives what there is.
QList<CompareRow> TestCompareFlow::rows(int count) const
{
    QList<CompareRow> out;
    for (auto it = m_answers.cbegin(); it != m_answers.cend() && out.size() < count; ++it) {
        const CourseDetail course = parseCourseDetail(it.value()).value;
        CompareRow row;
        row.courseId = it.key();
        row.name = course.coursename;
        row.town = course.town;
        row.courseData = QString::fromUtf8(it.value());
        out.append(row);
    }
    return out;
}

// The flow's requests go to the relay, not straight to the service. Flows made within one test
// share the store directory, which is how a later one finds the copies of an earlier one.
std::unique_ptr<CompareFlow> TestCompareFlow::makeFlow(int limit)
{
    return std::make_unique<CompareFlow>(&m_network, ServiceEndpoints(m_relay->baseUrl()), m_store->path(), nullptr,
                                         limit);
}

// The spy is set up before start(), and its count looked at before waiting, because a flow may
// settle within start() itself. More than one signal by then counts as a failure.
bool TestCompareFlow::settle(CompareFlow &flow, const QList<CompareRow> &rows)
{
    QSignalSpy settled(&flow, &CompareFlow::allSettled);
    flow.start(rows);
    return (settled.size() == 1 || settled.wait(20000)) && settled.size() == 1;
}

const CompareRow *TestCompareFlow::row(const CompareFlow &flow, const QString &id)
{
    for (const CompareRow &r : flow.rows()) {
        if (r.courseId == id)
            return &r;
    }
    return nullptr;
}

void TestCompareFlow::everyRowReadyWithFigures()
{
    auto flow = makeFlow();
    QCOMPARE(flow->maxConnections(), 10); // the loader kit's connection limit
    QSignalSpy changed(flow.get(), &CompareFlow::rowChanged);
    const QList<CompareRow> asked = rows(4);
    QVERIFY(settle(*flow, asked));
    // One signal for each row, the one that brings its result: the loading state at the start is
    // not announced.
    QCOMPARE(changed.size(), 4);
    // A cache object of the test's own on the same folder, so the entries are read back from disk
    // and not from the flow's memory.
    ForecastCache kept(QDir(m_store->path()).filePath(QStringLiteral("forecasts")));
    for (const CompareRow &asked : asked) {
        const CompareRow *r = row(*flow, asked.courseId);
        QVERIFY(r);
        QCOMPARE(r->state, CompareRow::State::Ready);
        QVERIFY(!r->kept);
        QCOMPARE(r->name, asked.name);
        // 08:00 at the courses: today, tomorrow and the day after.
        QCOMPARE(r->days.size(), kCompareDays);
        QCOMPARE(r->days.first().date, QDate(2026, 5, 21));
        for (const CompareDay &day : r->days) {
            QVERIFY(day.rating.rated);
            QVERIFY(std::isfinite(day.highest));
            QVERIFY(day.windForce >= 0);
            QVERIFY(day.daylight.sunrise.isValid());
        }
        // Kept as the forecast screen keeps it, with the course answer.
        const auto entry = kept.load(asked.courseId);
        QVERIFY(entry);
        QVERIFY(entry->document.contains("<weatherdata"));
        QVERIFY(entry->uv.startsWith('['));
        QCOMPARE(QString::fromUtf8(entry->course), asked.courseData);
        QCOMPARE(g_log.filter(QStringLiteral("Compare: forecast of \"%1\" gives").arg(asked.courseId)).size(), 1);
    }
    // Two requests a course, the forecast's and the UV list's.
    QCOMPARE(m_relay->paths.size(), 8);
    QCOMPARE(std::count_if(m_relay->paths.cbegin(), m_relay->paths.cend(),
                           [](const QByteArray &p) { return p.startsWith("/golf/cacheForecast.php?"); }),
             4);
}

// With one connection the order of arrival is the order of the queue, so it can be checked by
// position in the relay's paths.
void TestCompareFlow::documentsBeforeTheirUvListsInBatches()
{
    // One connection: the relay sees the queue's order. Six documents, their
    // six UV lists (same points, same order), then the other two and theirs.
    auto flow = makeFlow(1);
    QVERIFY(settle(*flow, rows(8)));
    QCOMPARE(m_relay->paths.size(), 16);
    // The two kinds of request differ in their path but share the coordinates, so "lat,lon" is
    // what pairs a UV list with its document.
    const auto point = [](const QByteArray &path) -> QString {
        const QUrlQuery query(QUrl(QString::fromLatin1(path)).query());
        return query.queryItemValue(QStringLiteral("lat")) + QLatin1Char(',') + query.queryItemValue(QStringLiteral("lon"));
    };
    // Where a batch starts and how many documents it has. {0, 6} puts the documents at 0 to 5 and
    // their lists at 6 to 11, {12, 2} puts them at 12 and 13 and at 14 and 15, which makes the 16
    // requests.
    const QList<std::pair<int, int>> batches{{0, 6}, {12, 2}};
    for (const auto &[from, count] : batches) {
        for (int i = 0; i < count; ++i) {
            const QByteArray &document = m_relay->paths.at(from + i);
            const QByteArray &uv = m_relay->paths.at(from + count + i);
            QVERIFY2(document.startsWith("/golf/cacheForecast.php?"), document.constData());
            QVERIFY2(uv.startsWith("/golf/getUVi.php?"), uv.constData());
            QCOMPARE(point(uv), point(document));
        }
    }
    for (const CompareRow &r : flow->rows())
        QCOMPARE(r.state, CompareRow::State::Ready);
}

void TestCompareFlow::neverMoreThanTheLimitAtOnce_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestCompareFlow::neverMoreThanTheLimitAtOnce()
{
    QFETCH(int, limit);
    // Answers wait until the limit is reached, so that a flow asking more at
    // once shows; the last few go after a second.
    m_relay->holdMs = 1000;
    // Together with holdMs this keeps the first requests open until the limit is reached, so the
    // test does not depend on how fast the service answers.
    m_relay->holdUntilOpen = limit;
    auto flow = makeFlow(limit);
    QVERIFY(settle(*flow, rows(6)));
    QCOMPARE(m_relay->paths.size(), 12);
    // Equal, not just at most: a flow that asked for more would go above the limit, and one that
    // left connections unused would stay below it.
    QCOMPARE(m_relay->mostOpen, limit);
    for (const CompareRow &r : flow->rows())
        QCOMPARE(r.state, CompareRow::State::Ready);
}

void TestCompareFlow::oneFailingCourse_data()
{
    QTest::addColumn<QByteArray>("failure");
    QTest::addColumn<QString>("reason"); // %1: the course's name, as messages set it apart
    QTest::newRow("service error") << QByteArray("500")
                                   << "The service is not answering right now: the forecast for %1 "
                                      "could not be loaded. Try again in a moment.";
    QTest::newRow("no answer") << QByteArray("drop")
                               << "The forecast for %1 could not be loaded. Check your connection "
                                  "and try again.";
    QTest::newRow("unreadable") << QByteArray("garbage")
                                << "The forecast for %1 could not be read. Try again in a moment.";
    QTest::newRow("nothing to show") << QByteArray("empty")
                                     << "The forecast for %1 has no weather to show yet. Try again "
                                        "in a moment.";
}

void TestCompareFlow::oneFailingCourse()
{
    QFETCH(QByteArray, failure);
    QFETCH(QString, reason);
    const QString failing = QStringLiteral("1001");
    // The latitude picks out the one course. The closing "&" keeps a shorter number from matching
    // the start of a longer one, as "lat=56.4" would in "lat=56.49".
    m_relay->failing = "lat=" + parseCourseDetail(m_answers[failing]).value.lat.toLatin1() + "&";
    m_relay->failure = failure;
    auto flow = makeFlow();
    QVERIFY(settle(*flow, rows(3)));
    for (const CompareRow &r : flow->rows()) {
        if (r.courseId == failing) {
            QCOMPARE(r.state, CompareRow::State::Failed);
            // The name is put through the same function as in the messages, so the marks around it
            // are not spelled out here.
            QCOMPARE(r.failure, reason.arg(DisplayText::field(QStringLiteral("Carnoustie Golf Links"))));
            QVERIFY(r.days.isEmpty());
        } else {
            QCOMPARE(r.state, CompareRow::State::Ready);
        }
    }
    // A failed forecast must not be kept, or it would come back later as the course's offline
    // copy.
    QVERIFY(!ForecastCache(QDir(m_store->path()).filePath(QStringLiteral("forecasts"))).load(failing));

    // Once the service answers again, a retry asks that one course again.
    m_relay->failing.clear();
    // From here the list counts only what the retries ask for.
    m_relay->paths.clear();
    QSignalSpy changed(flow.get(), &CompareFlow::rowChanged);
    QSignalSpy settled(flow.get(), &CompareFlow::allSettled);
    flow->retry(failing);
    QVERIFY(settled.wait(20000));
    // First the return to loading, then the result. The spies were made after the first run, so
    // its signals are not among these.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.first().first().value<CompareRow>().state, CompareRow::State::Loading);
    const auto ready = changed.last().first().value<CompareRow>();
    QCOMPARE(ready.courseId, failing);
    QCOMPARE(ready.state, CompareRow::State::Ready);
    QVERIFY(ready.failure.isEmpty());
    QCOMPARE(ready.days.size(), kCompareDays);
    QCOMPARE(m_relay->paths.size(), 2);
    // A ready row may be asked again too; one still loading is not.
    flow->retry(QStringLiteral("1000"));
    // Comes while the row is still loading and is ignored: the count goes from 2 to 3 by one more
    // loading signal, and the requests later from 2 to 4, not 6.
    flow->retry(QStringLiteral("1000"));
    QCOMPARE(changed.size(), 3);
    QVERIFY(settled.wait(20000));
    QCOMPARE(m_relay->paths.size(), 4);
}

void TestCompareFlow::offlineFromTheKeptCopies()
{
    {
        // The block ends this flow before the next one is made, so only the files in the store can
        // carry the forecasts over.
        auto online = makeFlow();
        QVERIFY(settle(*online, rows(2)));
    }
    m_relay->close(); // nothing listens: no connection
    auto flow = makeFlow();
    QVERIFY(settle(*flow, rows(3)));
    const QList<CompareRow> &got = flow->rows();
    QCOMPARE(got.size(), 3);
    // Rows 0 and 1 are the courses the first flow loaded. Row 2 is a course it was never given.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(got[i].state, CompareRow::State::Ready);
        QVERIFY(got[i].kept);
        QCOMPARE(got[i].days.size(), kCompareDays);
    }
    // Never kept: its row says why there is nothing.
    QCOMPARE(got[2].state, CompareRow::State::Failed);
    QVERIFY(!got[2].kept);
    QVERIFY2(got[2].failure.endsWith(QStringLiteral("could not be loaded. Check your connection and try again.")),
             qPrintable(got[2].failure));
}

// The rows stand as 1000, 77, 1001, 78, so a bad row is followed by a good one, which must still
// load. That is why the second good course is found at index 2.
void TestCompareFlow::damagedCourseAnswer()
{
    QList<CompareRow> asked = rows(2);
    CompareRow damaged;
    damaged.courseId = QStringLiteral("77");
    damaged.name = QStringLiteral("Damaged");
    damaged.courseData = QStringLiteral("[{\"ID\":77,\"lat\":");
    asked.insert(1, damaged);
    CompareRow noCourse = damaged;
    noCourse.courseId = QStringLiteral("78");
    // Readable JSON this time, but with no course in it. It must end in the same message as the
    // answer that breaks off.
    noCourse.courseData = QStringLiteral("[]");
    asked.append(noCourse);
    auto flow = makeFlow();
    QVERIFY(settle(*flow, asked));
    for (const QString id : {QStringLiteral("77"), QStringLiteral("78")}) {
        const CompareRow *r = row(*flow, id);
        QVERIFY(r);
        QCOMPARE(r->state, CompareRow::State::Failed);
        QCOMPARE(r->failure, QStringLiteral("This course could not be opened. Please pick it again."));
    }
    QCOMPARE(row(*flow, asked.first().courseId)->state, CompareRow::State::Ready);
    QCOMPARE(row(*flow, asked.at(2).courseId)->state, CompareRow::State::Ready);
    QCOMPARE(m_relay->paths.size(), 4); // nothing asked for the damaged ones
}

QTEST_MAIN(TestCompareFlow)
#include "tst_compareflow.moc"
