/*
 * Checks generated weather at three levels: the forecast document as XML, the hourly values behind
 * it, and the functions for symbols and UV. read() turns a document into a Shape, whose entries
 * the document tests then walk; an entry with equal from and to is a point in time, any other is a
 * period. The hourly test skips the document and asks at() directly, with hour numbers that start
 * from localHourOf(). The generator tests work from the one fixed time kNow, so their results do
 * not depend on the day they run.
 */
#include "server/sources/generated/symbolicons.h"
#include "server/sources/generated/uvmodel.h"
#include "server/sources/generated/weathergenerator.h"

#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using namespace teesky::server;

namespace {

// One child of the document's second section, with its times as written. The texts stay empty when
// the element or attribute is absent.
struct Entry
{
    QString from, to;
    bool hasLocation = false;
    // Kept in document order, so comparing this with a list checks the order of the elements as
    // well as their presence.
    QStringList values; // element names under location
    QString precipitation, symbol;
};

// An empty error means that a root was found and the XML was read without a parse error.
struct Shape
{
    QString error;
    QStringList rootChildren;
    QList<Entry> entries;
};

// Walks the document with nested loops, one per level. readNextStartElement() returns false at the
// end tag of the enclosing element, which ends that level's loop, so each element that is opened
// must be read to its end before the loop goes on.
Shape read(const QByteArray &document)
{
    Shape shape;
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement()) {
        shape.error = QStringLiteral("no root");
        return shape;
    }
    while (xml.readNextStartElement()) {
        shape.rootChildren << xml.name().toString();
        // The name was added just above, so a size of 2 means the second child of the root. The
        // first child is skipped whole, and a third would be recorded by name only, which the
        // check on rootChildren would then catch.
        if (shape.rootChildren.size() != 2) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            Entry e;
            e.from = xml.attributes().value(QLatin1String("from")).toString();
            e.to = xml.attributes().value(QLatin1String("to")).toString();
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("location")) {
                    e.hasLocation = true;
                    while (xml.readNextStartElement()) {
                        e.values << xml.name().toString();
                        if (xml.name() == QLatin1String("precipitation"))
                            e.precipitation = xml.attributes().value(QLatin1String("value")).toString();
                        if (xml.name() == QLatin1String("symbol"))
                            e.symbol = xml.attributes().value(QLatin1String("number")).toString();
                        // Moves past the value's end tag. Without it the next
                        // readNextStartElement() would meet that tag, return false and end the
                        // loop after a single value.
                        xml.skipCurrentElement();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            shape.entries << e;
        }
    }
    // A parse error also makes readNextStartElement() return false, so broken XML just ends the
    // loops above. This is where it becomes visible.
    if (xml.hasError())
        shape.error = xml.errorString();
    return shape;
}

// Cuts the stamp to 19 characters, which drops the Z: 2026-06-01T15:00:00Z is read as
// 2026-06-01T15:00:00, the clock time as written.
QDateTime clock(const QString &stamp)
{
    return QDateTime::fromString(stamp.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Twenty past the hour on purpose for the stamp test: its expected first points are full hours, so
// the minutes must be rounded down.
const QDateTime kNow = QDateTime(QDate(2026, 6, 1), QTime(6, 20), Qt::UTC);

} // namespace

class TestWeatherGenerator : public QObject
{
    Q_OBJECT
private slots:
    void documentShape();
    void stampsAreTheCoursesLocalClock_data();
    void stampsAreTheCoursesLocalClock();
    void deterministic();
    void weatherVaries();
    void everySymbolHasAnIcon();
    void uvModel_data();
    void uvModel();
};

void TestWeatherGenerator::documentShape()
{
    const QByteArray doc = WeatherGenerator(56.34, -2.80, QTimeZone("Europe/London")).forecastDocument(kNow);
    const Shape shape = read(doc);
    QVERIFY2(shape.error.isEmpty(), qPrintable(shape.error));
    QCOMPARE(shape.rootChildren, (QStringList{QStringLiteral("meta"), QStringLiteral("product")}));

    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z$"));
    static const QRegularExpression amount(QStringLiteral("[0-9]+.[0-9]"));
    QList<QDateTime> points;
    QSet<qint64> durations;
    int emptyLocations = 0, gusts = 0, onlyTemperatureRange = 0;
    // Sorts the entries into points and periods. A period has no values, only a temperature range,
    // or precipitation with a symbol; the first two kinds leave the loop early, so only the last
    // kind reaches the duration and symbol checks.
    for (const Entry &e : shape.entries) {
        QVERIFY2(stamp.match(e.from).hasMatch() && stamp.match(e.to).hasMatch(), qPrintable(e.from));
        QVERIFY(e.hasLocation);
        if (e.from == e.to) {
            points << clock(e.from);
            if (e.values.contains(QStringLiteral("windGust"))) {
                ++gusts;
                QVERIFY(e.values.contains(QStringLiteral("fog")));
                QVERIFY(e.values.contains(QStringLiteral("dewpointTemperature")));
            } else {
                // The later six-hourly points carry only temperature, wind and pressure.
                QCOMPARE(e.values, (QStringList{QStringLiteral("temperature"), QStringLiteral("windDirection"),
                                                QStringLiteral("windSpeed"), QStringLiteral("pressure")}));
            }
            continue;
        }
        const qint64 hours = clock(e.from).secsTo(clock(e.to)) / 3600;
        if (e.values.isEmpty()) {
            ++emptyLocations;
            continue;
        }
        if (e.values == QStringList{QStringLiteral("minTemperature"), QStringLiteral("maxTemperature")}) {
            ++onlyTemperatureRange;
            QCOMPARE(hours, 6);
            continue;
        }
        // A set, so repeats do not matter: the comparison after the loop asks that each of 1, 2, 3
        // and 6 hours occurs and that no other length does.
        durations.insert(hours);
        QVERIFY2(amount.match(e.precipitation).hasMatch(), qPrintable(e.precipitation));
        QVERIFY(isKnownSymbol(e.symbol.toInt()));
    }
    QCOMPARE(durations, (QSet<qint64>{1, 2, 3, 6}));
    QCOMPARE(emptyLocations, 1);
    QCOMPARE(onlyTemperatureRange, 1);
    // Sixty hourly points make the two and a half days that carry the full set of values.
    QCOMPARE(gusts, 60);

    // Hourly for two and a half days, then at 00, 06, 12 and 18, to about nine days.
    QVERIFY(points.size() > 80);
    // Compares neighbours. For i from 1 to 59 the step must be one hour, which covers the first 60
    // points; from i = 60 on only the hour of the day is checked, and it must divide by 6.
    for (int i = 1; i < points.size(); ++i) {
        const qint64 step = points[i - 1].secsTo(points[i]) / 3600;
        if (i < 60)
            QCOMPARE(step, 1);
        else
            QCOMPARE(points[i].time().hour() % 6, 0);
    }
    QVERIFY(points.first().daysTo(points.last()) >= 8);
}

// Each expected stamp is 06:20 UTC moved to the zone and cut to the full hour. Tokyo is 9 hours
// ahead, so 15:20 gives 15:00; London in summer gives 07:00 and New York 02:00. Kathmandu, 5:45
// ahead, has 12:05 and gives 12:00, so the cut must come after the shift.
void TestWeatherGenerator::stampsAreTheCoursesLocalClock_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("firstPoint");
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << QStringLiteral("2026-06-01T15:00:00Z");
    QTest::newRow("London summer time") << QByteArray("Europe/London") << QStringLiteral("2026-06-01T07:00:00Z");
    QTest::newRow("New York") << QByteArray("America/New_York") << QStringLiteral("2026-06-01T02:00:00Z");
    QTest::newRow("Kathmandu quarter hour") << QByteArray("Asia/Kathmandu") << QStringLiteral("2026-06-01T12:00:00Z");
}

void TestWeatherGenerator::stampsAreTheCoursesLocalClock()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, firstPoint);
    const Shape shape = read(WeatherGenerator(10, 10, QTimeZone(zone)).forecastDocument(kNow));
    for (const Entry &e : shape.entries) {
        // Only the first point matters, so the test returns there. Running out of entries without
        // a point leads to the failure below.
        if (e.from == e.to) {
            QCOMPARE(e.from, firstPoint);
            return;
        }
    }
    QFAIL("no point entry");
}

void TestWeatherGenerator::deterministic()
{
    // Two separate objects, so equal documents cannot come from something one object remembers.
    const WeatherGenerator a(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    const WeatherGenerator b(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    QCOMPARE(a.forecastDocument(kNow), b.forecastDocument(kNow));
    const WeatherGenerator elsewhere(-33.9, 151.2, QTimeZone("Australia/Sydney"));
    QVERIFY(a.forecastDocument(kNow) != elsewhere.forecastDocument(kNow));
}

void TestWeatherGenerator::weatherVaries()
{
    // Over many places: rainy days, dry days, thunder somewhere warm,
    // afternoons warmer than the dawn before them, and gusts of 1.3 to 1.8
    // times the mean wind.
    int rainyHours = 0, dryHours = 0, thunderHours = 0, warmerAfternoons = 0, days = 0;
    // These start beyond the allowed range of 1.3 to 1.8 on opposite sides, so the first factor
    // replaces both.
    double lowestGustFactor = 2, highestGustFactor = 0; // gusts over the mean wind
    for (int i = 0; i < 40; ++i) {
        // Forty places from latitude -40 to 41.9, with 216 hours looked at in each.
        const double lat = -40 + i * 2.1;
        const WeatherGenerator g(lat, i * 7.3, QTimeZone(0));
        const qint64 start = WeatherGenerator::localHourOf(kNow, QTimeZone(0));
        // The remainder by 24 is taken as the hour of the day, so subtracting it gives the start
        // of that day. The offset of zero keeps local hours equal to UTC hours.
        const qint64 midnight = start - start % 24;
        for (qint64 h = start; h < start + 9 * 24; ++h) {
            const HourWeather w = g.at(h);
            (w.rain > 0 ? rainyHours : dryHours) += 1;
            thunderHours += w.thunder ? 1 : 0;
            QVERIFY(w.humidity >= 0 && w.humidity <= 100);
            QVERIFY(w.cloudiness >= 0 && w.cloudiness <= 100);
            QVERIFY(w.dewpoint <= w.temperature + 0.01);
            // A mean wind of zero would give infinity or NaN, and both fail the range check below.
            const double factor = w.gust / w.windSpeed;
            QVERIFY2(factor >= 1.3 && factor <= 1.8, qPrintable(QString::number(factor)));
            lowestGustFactor = std::min(lowestGustFactor, factor);
            highestGustFactor = std::max(highestGustFactor, factor);
        }
        // Starts at the first full day, as the current one has already begun. Eight days at 40
        // places make 320, and days is counted in the loop header.
        for (int d = 1; d < 9; ++d, ++days) {
            if (g.at(midnight + d * 24 + 15).temperature > g.at(midnight + d * 24 + 5).temperature)
                ++warmerAfternoons;
        }
    }
    QVERIFY(rainyHours > 200);
    QVERIFY(dryHours > rainyHours);
    QVERIFY(thunderHours > 0);
    // With 320 days this asks for more than 240 warmer afternoons, comparing 15:00 with 05:00 of
    // the same day.
    QVERIFY(warmerAfternoons > days * 3 / 4);
    // Together with the next check this shows that the factors spread over the range; a constant
    // factor would pass the range check but fail here.
    QVERIFY(lowestGustFactor < 1.35);
    QVERIFY(highestGustFactor > 1.75);
}

// Goes through 192 combinations of rain, cloud, temperature, thunder and night, so a symbol number
// without a picture shows up here.
void TestWeatherGenerator::everySymbolHasAnIcon()
{
    for (double rain : {0.0, 0.2, 1.5, 9.0}) {
        for (double cloud : {5.0, 30.0, 60.0, 95.0}) {
            for (double t : {-5.0, 1.0, 12.0}) {
                for (bool thunder : {false, true}) {
                    for (bool night : {false, true}) {
                        // The sixth argument is 80 only when there is no rain and 0 otherwise, so
                        // it is not combined freely with the other inputs.
                        const int n = symbolFor(rain, 1, cloud, t, thunder, rain == 0 ? 80 : 0, night);
                        QVERIFY2(isKnownSymbol(n), qPrintable(QString::number(n)));
                        // Empty or undecodable bytes both give a null image, so one check covers a
                        // missing icon and a broken one.
                        const QImage icon = QImage::fromData(symbolPng(n));
                        QVERIFY(!icon.isNull());
                        QCOMPARE(icon.size(), QSize(80, 80));
                    }
                }
            }
        }
    }
    QVERIFY(symbolPng(4 + 100).isEmpty()); // no moon for a cloud-only sky
    QVERIFY(symbolPng(99).isEmpty());
}

// The noon height of the sun explains the bounds. At 56.3 degrees north it is about 57 degrees in
// June and 10 in December; at 78 north in December it stays below the horizon, so low and high are
// both 0 and the index must be exactly 0. Clouds go from 0 to 1 here, not to 100 as in the hourly
// values.
void TestWeatherGenerator::uvModel_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("clouds");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("equator at equinox") << 0.0 << QDate(2026, 3, 20) << 0.0 << 11.5 << 13.0;
    QTest::newRow("Scotland in June") << 56.3 << QDate(2026, 6, 21) << 0.0 << 5.0 << 7.0;
    QTest::newRow("Scotland in December") << 56.3 << QDate(2026, 12, 21) << 0.0 << 0.0 << 0.6;
    QTest::newRow("overcast lowers it") << 0.0 << QDate(2026, 3, 20) << 1.0 << 2.5 << 3.5;
    QTest::newRow("polar night") << 78.0 << QDate(2026, 12, 21) << 0.0 << 0.0 << 0.0;
    QTest::newRow("southern summer") << -33.9 << QDate(2026, 12, 21) << 0.0 << 10.0 << 13.0;
}

void TestWeatherGenerator::uvModel()
{
    QFETCH(double, lat);
    QFETCH(QDate, date);
    QFETCH(double, clouds);
    QFETCH(double, low);
    QFETCH(double, high);
    const double uv = uvIndex(lat, date, clouds);
    QVERIFY2(uv >= low && uv <= high, qPrintable(QString::number(uv)));
}

QTEST_GUILESS_MAIN(TestWeatherGenerator)
#include "tst_weathergenerator.moc"
