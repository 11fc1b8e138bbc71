// Forecast answers that come later than the request: the HTTP layer waits
// for the source, and drops an answer whose connection went away.
#include "server/http/forecastserver.h"

#include <QTcpSocket>
#include <QtTest>

using namespace teesky::server;

namespace {

// Keeps every request's callback until the test answers it.
class LaterSource : public ForecastSource
{
public:
    void document(const ForecastQuery &query, Done done) override { pending.append({query, std::move(done)}); }
    void uvList(const ForecastQuery &query, Done done) override { pending.append({query, std::move(done)}); }
    QList<std::pair<ForecastQuery, Done>> pending;
};

} // namespace

class TestLaterForecast : public QObject
{
    Q_OBJECT
private slots:
    void answerComesLater();
};

void TestLaterForecast::answerComesLater()
{
    auto source = std::make_shared<LaterSource>();
    ServerOptions options;
    options.courses = CourseData::bundled();
    options.forecastSource = source;
    ForecastServer server(std::move(options));
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    QVERIFY(port != 0);

    QTcpSocket gone, waiting;
    for (QTcpSocket *socket : {&gone, &waiting}) {
        socket->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(socket->waitForConnected(5000));
    }
    gone.write("GET /golf/cacheForecast.php?lat=56.343&lon=-2.803 HTTP/1.1\r\nHost: x\r\n\r\n");
    waiting.write("GET /golf/getUVi.php?lon=-2.803&lat=56.343 HTTP/1.1\r\nHost: x\r\n\r\n");
    QTRY_COMPARE(source->pending.size(), 2);
    // The zone of the course at that position went with the request.
    QCOMPARE(source->pending.at(0).first.zone.id(), QByteArray("Europe/London"));
    QCOMPARE(source->pending.at(0).first.latText, QStringLiteral("56.343"));
    gone.abort();
    QTest::qWait(200); // the service sees the connection go
    const QByteArray body = "[{\"date\":\"2026-06-15\",\"UV index\":3}]";
    for (auto &[query, done] : source->pending)
        done({200, "application/json", body, {{"Cache-Control", "max-age=600"}}});
    QByteArray received;
    QTRY_VERIFY((received += waiting.readAll()).endsWith(body));
    QVERIFY(received.startsWith("HTTP/1.1 200 "));
    QVERIFY(received.contains("Cache-Control: max-age=600\r\n"));
}

QTEST_GUILESS_MAIN(TestLaterForecast)
#include "tst_laterforecast.moc"
