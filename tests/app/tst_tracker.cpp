#include "app/tracker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace teesky;

namespace {

// Takes HTTP POSTs on loopback and keeps their paths and bodies.
class CollectServer : public QTcpServer
{
public:
    struct Hit
    {
        QByteArray target;
        QJsonObject body;
    };
    QList<Hit> hits;
    int failFirst = 0;

    CollectServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                auto *buffer = new QByteArray;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                    if (headEnd < 0)
                        return;
                    const QByteArray head = buffer->left(headEnd);
                    const qsizetype at = head.toLower().indexOf("content-length:");
                    const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
                    if (buffer->size() < headEnd + 4 + length)
                        return;
                    const QByteArray body = buffer->mid(headEnd + 4, length);
                    buffer->remove(0, headEnd + 4 + length);
                    hits.append({head.split(' ').value(1), QJsonDocument::fromJson(body).object()});
                    const bool fail = failFirst-- > 0;
                    socket->write(fail ? "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n"
                                       : "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
                });
                connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/mp/collect").arg(serverPort()); }
};

QStringList g_log;
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

} // namespace

class TestTracker : public QObject
{
    Q_OBJECT
private slots:
    void hitsArriveInOrder();
    void failedHitIsDroppedAndTheNextGoes();
    void withoutIdsOnlyLogs();
    void hostileLabelsStayLabels();
};

void TestTracker::hitsArriveInOrder()
{
    CollectServer server;
    QNetworkAccessManager network;
    AnalyticsTracker tracker(&network, QStringLiteral("G-TEST"), QStringLiteral("s3cret"), server.url(),
                             QStringLiteral("client-1"));
    tracker.setCampaign(QStringLiteral("Play_0.1.0"), QStringLiteral("0.1.0"), QStringLiteral("Play_0.1.0"),
                        QStringLiteral("Play_0.1.0"));
    QSignalSpy done(&tracker, &AnalyticsTracker::hitDone);
    tracker.trackPageview(QStringLiteral("App Init: V0.1.0 S: PlayStore"));
    tracker.trackPageview(QStringLiteral("Search"));
    tracker.trackEvent(QStringLiteral("LoadCourse"), QStringLiteral("LoadCourse"),
                       QStringLiteral("The Old Course @ St Andrews, United Kingdom"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 10000);
    QCOMPARE(server.hits.size(), 3);
    QVERIFY(server.hits[0].target.contains("measurement_id=G-TEST"));
    QVERIFY(server.hits[0].target.contains("api_secret=s3cret"));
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

void TestTracker::failedHitIsDroppedAndTheNextGoes()
{
    CollectServer server;
    server.failFirst = 1;
    QNetworkAccessManager network;
    g_log.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.app.debug=true"));
    qInstallMessageHandler(capture);
    AnalyticsTracker tracker(&network, QStringLiteral("G-TEST"), QStringLiteral("s3cret"), server.url(),
                             QStringLiteral("c"));
    QSignalSpy done(&tracker, &AnalyticsTracker::hitDone);
    tracker.trackEvent(QStringLiteral("Deactivate"), QStringLiteral("Deactivate"), QStringLiteral("Deactivate app"));
    tracker.trackEvent(QStringLiteral("Reactivate"), QStringLiteral("Reactivate"), QStringLiteral("Reactivate app"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    qInstallMessageHandler(nullptr);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(done.at(1).at(0).toBool(), true);
    QCOMPARE(server.hits.size(), 2);
    for (const QString &line : std::as_const(g_log))
        QVERIFY2(!line.contains(QLatin1String("s3cret")), qPrintable(line)); // the secret never reaches the log
    QVERIFY(g_log.join(QLatin1Char('\n')).contains(QLatin1String("Analytics hit dropped")));
}

void TestTracker::withoutIdsOnlyLogs()
{
    CollectServer server;
    QNetworkAccessManager network;
    AnalyticsTracker tracker(&network, QString(), QString(), server.url(), QStringLiteral("c"));
    QVERIFY(!tracker.isSending());
    tracker.trackPageview(QStringLiteral("Search"));
    QCOMPARE(tracker.pending(), 0);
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
    const QString label = QStringLiteral("O\"Neil's \\ \n}]&api_secret=stolen#x @ Town, Land");
    QSignalSpy done(&tracker, &AnalyticsTracker::hitDone);
    tracker.trackEvent(QStringLiteral("LoadCourse"), QStringLiteral("LoadCourse"), label);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(server.hits.size(), 1);
    QVERIFY(!server.hits[0].target.contains("stolen"));
    const QJsonObject params =
        server.hits[0].body.value(QLatin1String("events")).toArray().at(0).toObject().value(QLatin1String("params")).toObject();
    QCOMPARE(params.value(QLatin1String("event_label")).toString(), label);
}

QTEST_GUILESS_MAIN(TestTracker)
#include "tst_tracker.moc"
