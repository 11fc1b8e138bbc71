#include "forecast/forecastreader.h"
#include "server/met/metconversion.h"
#include "server/met/metsymbols.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QXmlStreamReader>

#include <ctime>

using namespace teesky;
using namespace teesky::server;

namespace {

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(TEESKY_MET_TEST_DATA "/") + QLatin1StringView(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// One entry of a converted document: its stamps and its elements'
// attributes by element name.
struct Entry
{
    QString from, to;
    QMap<QString, QMap<QString, QString>> values;
    bool point() const { return from == to; }
};

QList<Entry> entries(const QByteArray &document)
{
    QList<Entry> out;
    QXmlStreamReader xml(document);
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == u"time") {
                Entry e;
                e.from = xml.attributes().value(QStringLiteral("from")).toString();
                e.to = xml.attributes().value(QStringLiteral("to")).toString();
                out.append(e);
            } else if (depth == 5 && !out.isEmpty()) {
                QMap<QString, QString> attributes;
                for (const auto &a : xml.attributes())
                    attributes.insert(a.name().toString(), a.value().toString());
                out.last().values.insert(xml.name().toString(), attributes);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (xml.hasError())
        qFatal("converted document is not XML: %s", qPrintable(xml.errorString()));
    return out;
}

QStringList points(const QList<Entry> &list)
{
    QStringList out;
    for (const Entry &e : list) {
        if (e.point())
            out.append(e.from);
    }
    return out;
}

// Periods "from>to" of a length in clock hours.
QStringList periods(const QList<Entry> &list, int hours)
{
    QStringList out;
    for (const Entry &e : list) {
        const QDateTime from = utc(e.from), to = utc(e.to);
        if (!e.point() && from.secsTo(to) == hours * 3600)
            out.append(e.from + QLatin1Char('>') + e.to);
    }
    return out;
}

// An upstream answer built from a list of steps, hourly values derived from
// the step's index so that each can be told apart.
QByteArray hourlySeries(const QDateTime &start, int hours, double uvPerHour = 0.5)
{
    QJsonArray series;
    for (int i = 0; i < hours; ++i) {
        const QDateTime t = start.addSecs(3600 * i);
        const QJsonObject instant{{"air_temperature", 10.0 + i},
                                  {"wind_speed", 3.0},
                                  {"wind_from_direction", 90.0},
                                  {"relative_humidity", 70.0},
                                  {"ultraviolet_index_clear_sky", uvPerHour * (t.time().hour() % 12)}};
        const QJsonObject hour{{"summary", QJsonObject{{"symbol_code", "clearsky_day"}}},
                               {"details", QJsonObject{{"precipitation_amount", 0.1 * i}}}};
        series.append(QJsonObject{{"time", t.toString(Qt::ISODate)},
                                  {"data", QJsonObject{{"instant", QJsonObject{{"details", instant}}},
                                                       {"next_1_hours", hour}}}});
    }
    const QJsonObject root{{"type", "Feature"},
                           {"geometry", QJsonObject{{"type", "Point"}, {"coordinates", QJsonArray{0.0, 51.5, 10}}}},
                           {"properties", QJsonObject{{"timeseries", series}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

ConvertedForecast convert(const QByteArray &json, const QByteArray &zone, const QDateTime &now)
{
    QString error;
    const auto out = convertLocationforecast(json, QTimeZone(zone), now, &error);
    if (!out)
        qFatal("conversion failed: %s", qPrintable(error));
    return *out;
}

void setDeviceZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

QStringList hourLabels(const QList<QDateTime> &times)
{
    QStringList out;
    for (const QDateTime &t : times)
        out.append(t.toString(QStringLiteral("d HH:mm")));
    return out;
}

} // namespace

class TestMetConversion : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { qunsetenv("TZ"); }

    void symbols_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("clear day") << QByteArray("clearsky_day") << 1 << QByteArray("Sun");
        QTest::newRow("clear night") << QByteArray("clearsky_night") << 101 << QByteArray("Sun");
        QTest::newRow("polar twilight") << QByteArray("partlycloudy_polartwilight") << 103 << QByteArray("PartlyCloud");
        QTest::newRow("no forms") << QByteArray("cloudy") << 4 << QByteArray("Cloud");
        QTest::newRow("fog") << QByteArray("fog") << 15 << QByteArray("Fog");
        QTest::newRow("their spelling") << QByteArray("lightssnowshowersandthunder_night") << 128
                                        << QByteArray("LightSnowThunderSun");
        QTest::newRow("thunder") << QByteArray("heavysleetandthunder") << 32 << QByteArray("HeavySleetThunder");
        QTest::newRow("showers") << QByteArray("heavysnowshowers_day") << 45 << QByteArray("HeavysnowSun");
        QTest::newRow("last") << QByteArray("heavysnow") << 50 << QByteArray("HeavySnow");
        QTest::newRow("night of a symbol without sun") << QByteArray("cloudy_night") << 0 << QByteArray();
        QTest::newRow("form missing") << QByteArray("clearsky") << 0 << QByteArray();
        QTest::newRow("unknown") << QByteArray("sandstorm_day") << 0 << QByteArray();
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
    }
    void symbols()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, number);
        QFETCH(QByteArray, id);
        const LegacySymbol s = legacySymbol(code);
        QCOMPARE(s.number, number);
        QCOMPARE(QByteArray(s.id), id);
    }

    // Hourly then six-hourly, a point without gusts and an empty period, in
    // Oslo's winter clock (UTC + 1).
    void hourlyThenSixHourly()
    {
        const ConvertedForecast out = convert(fixture("oslo-january.json"), "Europe/Oslo", utc("2026-01-15T09:10:00Z"));
        const QList<Entry> list = entries(out.document);
        QCOMPARE(points(list),
                 QStringList({"2026-01-15T10:00:00Z", "2026-01-15T11:00:00Z", "2026-01-15T12:00:00Z",
                              "2026-01-15T13:00:00Z", "2026-01-15T14:00:00Z", "2026-01-15T15:00:00Z",
                              "2026-01-15T16:00:00Z", "2026-01-15T17:00:00Z", "2026-01-15T19:00:00Z",
                              "2026-01-16T01:00:00Z", "2026-01-16T07:00:00Z", "2026-01-16T13:00:00Z"}));
        // The empty hour (14:00) is not written; the last step has no period ahead.
        QCOMPARE(periods(list, 1).size(), 7);
        QVERIFY(!periods(list, 1).join(' ').contains("T14:00:00Z>"));
        QCOMPARE(periods(list, 6).size(), 11);
        QVERIFY(periods(list, 6).contains("2026-01-16T07:00:00Z>2026-01-16T13:00:00Z"));

        const Entry &first = list.at(0);
        QCOMPARE(first.values.value("temperature").value("value"), "-3.5");
        QCOMPARE(first.values.value("windSpeed").value("mps"), "1.0");
        QCOMPARE(first.values.value("windSpeed").value("beaufort"), "1");
        QCOMPARE(first.values.value("windSpeed").value("name"), "Light air");
        QCOMPARE(first.values.value("windDirection").value("deg"), "200.0");
        QCOMPARE(first.values.value("windDirection").value("name"), "S");
        QCOMPARE(first.values.value("windGust").value("mps"), "2.1");
        QCOMPARE(first.values.value("humidity").value("value"), "80.4");
        QCOMPARE(first.values.value("pressure").value("value"), "1012.3");
        QCOMPARE(first.values.value("cloudiness").value("percent"), "20.3");
        QCOMPARE(first.values.value("lowClouds").value("percent"), "5.5");
        QCOMPARE(first.values.value("fog").value("percent"), "0.0");
        QCOMPARE(first.values.value("dewpointTemperature").value("value"), "-6.1");
        // The third step has no gust upstream.
        const QList<Entry> pointEntries = [&] {
            QList<Entry> p;
            for (const Entry &e : list)
                if (e.point())
                    p.append(e);
            return p;
        }();
        QVERIFY(!pointEntries.at(2).values.contains("windGust"));
        QVERIFY(pointEntries.at(3).values.contains("windGust"));

        // An hour's period: its amount with one decimal, its symbol.
        const Entry *rainHour = nullptr;
        for (const Entry &e : list) {
            if (e.from == "2026-01-15T13:00:00Z" && e.to == "2026-01-15T14:00:00Z")
                rainHour = &e;
        }
        QVERIFY(rainHour);
        QCOMPARE(rainHour->values.value("precipitation").value("value"), "1.2");
        QCOMPARE(rainHour->values.value("precipitation").value("minvalue"), "0.6");
        QCOMPARE(rainHour->values.value("symbol").value("number"), "9");
        QCOMPARE(rainHour->values.value("symbol").value("id"), "LightRain");
        QCOMPARE(rainHour->values.value("symbol").value("code"), "rain");
    }

    // The converted document through the app's own reader, on a phone in
    // the course's zone: blocks at the hours and with the symbols and
    // amounts they have upstream.
    void throughTheAppsReader()
    {
        setDeviceZone("Europe/Oslo");
        const ConvertedForecast out = convert(fixture("oslo-january.json"), "Europe/Oslo", utc("2026-01-15T09:10:00Z"));
        ForecastReader reader;
        QVERIFY2(reader.processForecast(out.document), qPrintable(reader.error()));
        const ForecastData &d = reader.data();
        QCOMPARE(d.dates.size(), 12);
        QCOMPARE(d.dates.first().time().hour(), 10);
        // Hours while the reader takes hours (the empty 14:00 makes no
        // block), then six-hour periods.
        QCOMPARE(hourLabels(d.precipDates), QStringList({"15 10:00", "15 11:00", "15 12:00", "15 13:00", "15 15:00",
                                                         "15 16:00", "15 17:00", "15 19:00", "16 01:00", "16 07:00"}));
        QCOMPARE(d.precipitation,
                 QStringList({"0.0", "0.0", "0.3", "1.2", "0.0", "0.0", "1.5", "2.0", "0.4", "6.5"}));
        auto symbolAt = [&](int i) { return d.forecastSymbolsByDate.value(d.precipDates.at(i).toMSecsSinceEpoch()); };
        QCOMPARE(symbolAt(0), "4");
        QCOMPARE(symbolAt(1), "3");
        QCOMPARE(symbolAt(3), "9");
        QCOMPARE(symbolAt(6), "46"); // the first six hours: lightrain
        QCOMPARE(symbolAt(7), "13");
        QCOMPARE(symbolAt(8), "144"); // lightsnowshowers_night
        QCOMPARE(symbolAt(9), "50");
        QCOMPARE(d.temperature.first(), "-3.5");
        QCOMPARE(d.windGust.size(), 7); // eight hourly points, one without a gust
        QCOMPARE(d.dayForecastPositions, QList<int>({3, 12}));
    }

    // Polar night: the sun never shows, twilight takes the night form.
    void polarNight()
    {
        const ConvertedForecast out =
            convert(fixture("tromso-december.json"), "Europe/Oslo", utc("2026-12-15T08:00:00Z"));
        QStringList symbols;
        for (const Entry &e : entries(out.document)) {
            if (!e.point() && utc(e.from).secsTo(utc(e.to)) == 3600)
                symbols.append(e.values.value("symbol").value("number"));
        }
        QCOMPARE(symbols, QStringList({"101", "102", "103", "144", "4", "101"}));
        QCOMPARE(QJsonDocument::fromJson(out.uvList).array().first().toObject().value("UV index").toDouble(), 0.0);
    }

    // The clock readings in zones with odd offsets, and the local day of the
    // first UV entry.
    void zones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("firstUvDay");
        QTest::newRow("+5:45") << QByteArray("Asia/Kathmandu") << utc("2026-06-01T20:00:00Z")
                               << QStringList({"2026-06-02T01:45:00Z", "2026-06-02T02:45:00Z", "2026-06-02T03:45:00Z"})
                               << "2026-06-02";
        QTest::newRow("+13") << QByteArray("Pacific/Tongatapu") << utc("2026-06-01T10:00:00Z")
                             << QStringList({"2026-06-01T23:00:00Z", "2026-06-02T00:00:00Z", "2026-06-02T01:00:00Z"})
                             << "2026-06-01";
        QTest::newRow("+14 date line") << QByteArray("Pacific/Kiritimati") << utc("2026-06-01T09:00:00Z")
                                       << QStringList({"2026-06-01T23:00:00Z", "2026-06-02T00:00:00Z",
                                                       "2026-06-02T01:00:00Z"})
                                       << "2026-06-01";
        QTest::newRow("-11 date line") << QByteArray("Pacific/Pago_Pago") << utc("2026-06-02T10:00:00Z")
                                       << QStringList({"2026-06-01T23:00:00Z", "2026-06-02T00:00:00Z",
                                                       "2026-06-02T01:00:00Z"})
                                       << "2026-06-01";
        // Lord Howe Island goes back by half an hour at 02:00 on 5 April.
        QTest::newRow("30 minutes back") << QByteArray("Australia/Lord_Howe") << utc("2026-04-04T14:00:00Z")
                                         << QStringList({"2026-04-05T01:00:00Z", "2026-04-05T01:30:00Z",
                                                         "2026-04-05T02:30:00Z"})
                                         << "2026-04-05";
        // … and forward by half an hour at 02:00 on 4 October.
        QTest::newRow("30 minutes forward") << QByteArray("Australia/Lord_Howe") << utc("2026-10-03T14:30:00Z")
                                            << QStringList({"2026-10-04T01:00:00Z", "2026-10-04T02:30:00Z",
                                                            "2026-10-04T03:30:00Z"})
                                            << "2026-10-04";
    }
    void zones()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        QFETCH(QStringList, readings);
        QFETCH(QString, firstUvDay);
        const ConvertedForecast out = convert(hourlySeries(start, 3), zone, start);
        const QList<Entry> list = entries(out.document);
        QCOMPARE(points(list), readings);
        // Each hour's period runs one hour of the clock from its reading.
        for (const QString &p : periods(list, 1))
            QVERIFY2(readings.contains(p.section('>', 0, 0)), qPrintable(p));
        QCOMPARE(periods(list, 1).size(), 3);
        QCOMPARE(QJsonDocument::fromJson(out.uvList).array().first().toObject().value("date").toString(), firstUvDay);
    }

    // Clocks going forward and back in London: the document's readings, and
    // what the app's reader makes of them on a phone in a zone without that
    // change and on one in London.
    void daylightSaving_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QByteArray>("deviceZone");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QStringList>("taken"); // the amounts of those blocks
        // 29 March: 01:00 GMT becomes 02:00 BST; there is no 01:00.
        const QStringList spring{"2026-03-28T23:00:00Z", "2026-03-29T00:00:00Z", "2026-03-29T02:00:00Z",
                                 "2026-03-29T03:00:00Z", "2026-03-29T04:00:00Z", "2026-03-29T05:00:00Z"};
        const QStringList springAmounts{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"};
        QTest::newRow("forward, phone in UTC") << utc("2026-03-28T23:00:00Z") << spring << springAmounts
                                               << QByteArray("UTC")
                                               << QStringList({"28 23:00", "29 00:00", "29 02:00", "29 03:00",
                                                               "29 04:00", "29 05:00"})
                                               << springAmounts;
        QTest::newRow("forward, phone in London") << utc("2026-03-28T23:00:00Z") << spring << springAmounts
                                                  << QByteArray("Europe/London")
                                                  << QStringList({"28 23:00", "29 00:00", "29 02:00", "29 03:00",
                                                                  "29 04:00", "29 05:00"})
                                                  << springAmounts;
        // 25 October: 02:00 BST becomes 01:00 GMT; 01:00 comes twice. The
        // second one joins the first: one slot, two hours of rain.
        const QStringList autumn{"2026-10-24T23:00:00Z", "2026-10-25T00:00:00Z", "2026-10-25T01:00:00Z",
                                 "2026-10-25T02:00:00Z", "2026-10-25T03:00:00Z"};
        const QStringList autumnAmounts{"0.0", "0.1", "0.5", "0.4", "0.5"};
        QTest::newRow("back, phone in UTC") << utc("2026-10-24T22:00:00Z") << autumn << autumnAmounts
                                            << QByteArray("UTC")
                                            << QStringList({"24 23:00", "25 00:00", "25 01:00", "25 02:00", "25 03:00"})
                                            << autumnAmounts;
        // A phone whose own clock goes back that night reads 01:00 to 02:00 as
        // two hours (the reader's rule for its zone's changes) and takes no
        // block there; no stamp could read as one hour on both phones.
        QTest::newRow("back, phone in London") << utc("2026-10-24T22:00:00Z") << autumn << autumnAmounts
                                               << QByteArray("Europe/London")
                                               << QStringList({"24 23:00", "25 00:00", "25 02:00", "25 03:00"})
                                               << QStringList({"0.0", "0.1", "0.4", "0.5"});
    }
    void daylightSaving()
    {
        QFETCH(QDateTime, start);
        QFETCH(QStringList, readings);
        QFETCH(QStringList, amounts);
        QFETCH(QByteArray, deviceZone);
        QFETCH(QStringList, blocks);
        QFETCH(QStringList, taken);
        const ConvertedForecast out = convert(hourlySeries(start, 6), "Europe/London", start);
        const QList<Entry> list = entries(out.document);
        QCOMPARE(points(list), readings);
        QStringList written;
        for (const Entry &e : list) {
            if (!e.point())
                written.append(e.values.value("precipitation").value("value"));
        }
        QCOMPARE(written, amounts);

        setDeviceZone(deviceZone);
        ForecastReader reader;
        QVERIFY2(reader.processForecast(out.document), qPrintable(reader.error()));
        const ForecastData &d = reader.data();
        // A period taken for every slot, at the slot's hour: the strip and
        // the curves have as many hours as the document has slots (but on
        // the phone that goes back itself, above).
        QCOMPARE(hourLabels(d.precipDates), blocks);
        QCOMPARE(d.temperature.size(), readings.size());
        QCOMPARE(d.precipitation, taken);
    }

    // Days of the UV list are the course's days, from today on; a day with
    // no value upstream keeps its place without a number.
    void uvDays()
    {
        // Kiritimati is UTC + 14: 10:00 UTC on 1 June is midnight of 2 June.
        const QDateTime start = utc("2026-06-01T08:00:00Z");
        const ConvertedForecast out = convert(hourlySeries(start, 30, 1.0), "Pacific/Kiritimati", start);
        const QJsonArray days = QJsonDocument::fromJson(out.uvList).array();
        QCOMPARE(days.size(), 3);
        QCOMPARE(days.at(0).toObject().value("date").toString(), "2026-06-01");
        // 22:00 and 23:00 local on 1 June are 08:00 and 09:00 UTC.
        QCOMPARE(days.at(0).toObject().value("UV index").toDouble(), 9.0);
        QCOMPARE(days.at(1).toObject().value("date").toString(), "2026-06-02");
        QCOMPARE(days.at(1).toObject().value("UV index").toDouble(), 11.0);
        QCOMPARE(days.at(2).toObject().value("date").toString(), "2026-06-03");

        // Today is the course's today: the day before the first step has
        // no value, and the list still starts there.
        const ConvertedForecast early = convert(hourlySeries(start, 2), "Pacific/Kiritimati", start.addDays(-1));
        const QJsonArray earlyDays = QJsonDocument::fromJson(early.uvList).array();
        QCOMPARE(earlyDays.size(), 2);
        QCOMPARE(earlyDays.at(0).toObject().value("date").toString(), "2026-05-31");
        QVERIFY(!earlyDays.at(0).toObject().contains("UV index"));
        QVERIFY(earlyDays.at(1).toObject().value("UV index").isDouble());
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("json");
        const QByteArray good = fixture("oslo-january.json");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 16);
        QTest::newRow("cut off") << good.left(good.size() / 2);
        QTest::newRow("html") << QByteArray("<html><body>502 Bad Gateway</body></html>");
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("no timeseries") << QByteArray(R"({"type":"Feature","properties":{"meta":{}}})");
        QTest::newRow("timeseries not an array") << QByteArray(R"({"properties":{"timeseries":{"time":1}}})");
        QTest::newRow("empty timeseries") << QByteArray(R"({"properties":{"timeseries":[]}})");
        QTest::newRow("no time") << QByteArray(R"({"properties":{"timeseries":[{"data":{}}]}})");
        QTest::newRow("time without its zone")
            << QByteArray(R"({"properties":{"timeseries":[{"time":"2026-01-01T10:00:00","data":{}}]}})");
        QTest::newRow("bad time") << QByteArray(R"({"properties":{"timeseries":[{"time":"yesterday","data":{}}]}})");
        QTest::newRow("times going back") << QByteArray(
            R"({"properties":{"timeseries":[{"time":"2026-01-01T10:00:00Z","data":{}},{"time":"2026-01-01T09:00:00Z","data":{}}]}})");
    }
    void unreadable()
    {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!convertLocationforecast(json, QTimeZone("Europe/Oslo"), utc("2026-01-15T09:00:00Z"), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMetConversion)
#include "tst_metconversion.moc"
