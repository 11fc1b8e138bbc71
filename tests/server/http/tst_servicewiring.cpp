// How teesky-service's parts meet: the command line of the forecast source,
// the zone and credit a forecast source gets from the endpoints, and
// conditional forecast requests. In process, over HTTP on loopback.
#include "server/http/forecastserver.h"
#include "server/http/serviceconfig.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky::server;

namespace {

// Answers at once and remembers what it was asked.
class RecordingSource : public ForecastSource
{
public:
    // Calls done before it returns, so the server must cope with a source that answers inside the
    // call. The header values are fixed so that the test can look for them in the server's
    // answers.
    void document(const ForecastQuery &query, Done done) override
    {
        // Recorded before done is called, so the query is in the list by the time an answer can
        // reach the client.
        asked.append(query);
        ForecastAnswer answer;
        answer.contentType = "text/xml; charset=utf-8";
        answer.body = "<weatherdata/>";
        // The ETag is in its strong form; the test later sends the weak form of it. Age must come
        // through in a 304 too.
        answer.headers = {{"Cache-Control", "max-age=600"}, {"ETag", "\"doc-1\""}, {"Age", "7200"}};
        done(answer);
    }
    // The body is two bytes long, which lets the test tell a truncated answer from a whole one.
    void uvList(const ForecastQuery &query, Done done) override
    {
        asked.append(query);
        done({200, "application/json", "[]", {{"ETag", "\"uv-1\""}}});
    }
    QString credit() const override { return QStringLiteral("Weather data: Test"); }

    // In the order of the calls; the test compares its size to see which requests reached the
    // source.
    QList<ForecastQuery> asked;
};

// A status of 0 means that no HTTP answer came, for example after a timeout.
struct Reply
{
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QByteArray age;
};

// Runs an event loop until the reply has finished, so the caller can treat the request as a plain
// function call. Every call has a new manager and therefore a new connection, and nothing is
// cached between calls.
Reply get(quint16 port, const QString &path, const QByteArray &ifNoneMatch = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path))};
    // A request that gets no answer is aborted after 10 s. That too emits finished, so the loop
    // below ends and the test fails on its status instead of hanging.
    request.setTransferTimeout(10000);
    if (!ifNoneMatch.isEmpty())
        request.setRawHeader("If-None-Match", ifNoneMatch);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The values are copied out in the order of Reply's fields before the reply is deleted.
    Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->rawHeader("ETag"), reply->rawHeader("Age")};
    delete reply;
    return r;
}

} // namespace

// The first test only parses command lines and opens no port. The second puts a server together
// from options and asks it over HTTP.
class TestServiceWiring : public QObject
{
    Q_OBJECT

private slots:
    // In the rows that expect an error, the columns between arguments and error are fillers that
    // are not compared.
    void forecastOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("forecasts");
        QTest::addColumn<QString>("upstream");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("error"); // a part of the message; empty: parses
        QTest::newRow("defaults") << QStringList{} << "generated" << "" << "" << 0.0 << "";
        QTest::newRow("met") << QStringList{"--db", "x.db", "--forecasts", "met", "--upstream", "http://127.0.0.1:9/v2/",
                                            "--contact", "ops@example.org", "--upstream-rate", "2.5"}
                             << "met" << "http://127.0.0.1:9/v2/" << "ops@example.org" << 2.5 << "";
        // Both names of the option must set the same field, so command lines with the older one
        // keep working.
        QTest::newRow("old option name") << QStringList{"--forecast-source", "met"} << "met" << "" << "" << 0.0 << "";
        QTest::newRow("unknown source") << QStringList{"--forecasts", "yr"} << "" << "" << "" << 0.0 << "generated or met";
        // A well-formed URL that is refused for its scheme.
        QTest::newRow("upstream not http") << QStringList{"--upstream", "file:///etc/passwd"} << "" << "" << "" << 0.0
                                           << "http(s) address";
        QTest::newRow("rate not a number") << QStringList{"--upstream-rate", "fast"} << "" << "" << "" << 0.0
                                           << "--upstream-rate";
        // A number that can be read but lies above the highest rate accepted, where "fast" in the
        // row before is no number at all.
        QTest::newRow("rate too high") << QStringList{"--upstream-rate", "5000"} << "" << "" << "" << 0.0
                                       << "--upstream-rate";
    }
    void forecastOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, forecasts);
        QFETCH(QString, upstream);
        QFETCH(QString, contact);
        QFETCH(double, rate);
        QFETCH(QString, error);
        // An empty config file of our own, so that an installed one does not count.
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("service.conf"));
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ServiceConfig config;
        QString message;
        // The list has the form of a real command line, with the program name first. The row's own
        // arguments come after the config file.
        const ParseResult result = parseServiceConfig(
            QStringList{QStringLiteral("teesky-service"), QStringLiteral("--config"), conf} + arguments, &config, &message);
        if (!error.isEmpty()) {
            QCOMPARE(result, ParseResult::Error);
            QVERIFY2(message.contains(error), qPrintable(message));
            // After an error the content of config is not looked at.
            return;
        }
        QCOMPARE(result, ParseResult::Ok);
        QCOMPARE(config.forecastSource, forecasts);
        QCOMPARE(config.upstreamUrl, upstream);
        QCOMPARE(config.upstreamContact, contact);
        QCOMPARE(config.upstreamRate, rate);
    }

    // The source gets the zone of the course at the asked position (its
    // detail's timezone) or of the position; its credit goes into every
    // detail; a matching If-None-Match gets a 304 with the answer's headers,
    // unless a fault is set to damage the answer.
    void forecastSourceWiring()
    {
        // Shared with the server, so the test can still read what was asked after the options have
        // been moved away.
        auto source = std::make_shared<RecordingSource>();
        ServerOptions options;
        options.courses = CourseData::bundled();
        options.forecastSource = source;
        // Gives the same zone for every position. The sea position asked below does not lie in it,
        // so finding it there shows that this function was used.
        options.zoneFinder = [](double, double) { return QTimeZone("Asia/Kathmandu"); };
        QString faultError;
        // Must be added before the options move into the server. It names only the UV list, so the
        // forecast document below still gets its 304.
        QVERIFY2(options.faults.add(QStringLiteral("uv=truncate"), &faultError), qPrintable(faultError));
        ForecastServer server(std::move(options));
        // Port 0 lets the system pick a free one. The call returns the port in use, or 0 when
        // listening failed.
        const quint16 port = server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        QVERIFY(port != 0);

        const QJsonObject course =
            QJsonDocument::fromJson(get(port, QStringLiteral("/golf/getCourse.php?n=1000")).body).array().at(0).toObject();
        QCOMPARE(course.value(QLatin1String("attribution")).toString(), QStringLiteral("Weather data: Test"));
        // 17 significant digits bring back exactly the same double. With the usual 6, a longitude
        // of -121.948632 would be sent as -121.949, and the server could miss the course at that
        // position.
        const QString lat = QString::number(course.value(QLatin1String("lat")).toDouble(), 'g', 17);
        const QString lon = QString::number(course.value(QLatin1String("lon")).toDouble(), 'g', 17);
        const QString document = QStringLiteral("/golf/cacheForecast.php?lat=%1&lon=%2").arg(lat, lon);
        QCOMPARE(get(port, document).status, 200);
        // Just one query so far: the course detail fetched before took the credit from the source
        // but asked it for no forecast.
        QCOMPARE(source->asked.size(), 1);
        // The finder's answer is not used here, as a course stands at this position.
        QCOMPARE(QString::fromLatin1(source->asked.first().zone.id()), course.value(QLatin1String("timezone")).toString());

        // Where no course stands, the zone finder's zone.
        QCOMPARE(get(port, QStringLiteral("/golf/cacheForecast.php?lat=-40.5&lon=-20.25")).status, 200);
        QCOMPARE(source->asked.size(), 2);
        QCOMPARE(source->asked.last().zone.id(), QByteArray("Asia/Kathmandu"));
        // The latitude reaches the source as the text the client sent.
        QCOMPARE(source->asked.last().latText, QStringLiteral("-40.5"));

        // The header may list several tags, and W/ marks a weak one. If-None-Match ignores that
        // mark, so the second tag matches the source's "doc-1" and the body is left out.
        const Reply notModified = get(port, document, "\"other\", W/\"doc-1\"");
        QCOMPARE(notModified.status, 304);
        QVERIFY(notModified.body.isEmpty());
        QCOMPARE(notModified.etag, QByteArray("\"doc-1\""));
        QCOMPARE(notModified.age, QByteArray("7200"));
        // A tag that does not match gets the whole document.
        QCOMPARE(get(port, document, "\"doc-0\"").status, 200);
        // The truncate fault on the UV list shows its damaged bytes, never a 304 (nor the course list).
        const Reply damaged = get(port, QStringLiteral("/golf/getUVi.php?lon=%1&lat=%2").arg(lon, lat), "\"uv-1\"");
        QCOMPARE(damaged.status, 200);
        // The source's "[]" cut to half its length. The tag sent does match, so without the fault
        // this would have been a 304.
        QCOMPARE(damaged.body, QByteArray("["));
    }
};

QTEST_MAIN(TestServiceWiring)
#include "tst_servicewiring.moc"
