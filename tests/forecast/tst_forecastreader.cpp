/*
 * Drives ForecastReader with weather XML and checks what it stores in ForecastData or why it
 * refuses. A test builds a document from the helpers point, entry and document, loads a stored
 * one, or fetches one from a started service; it passes the bytes to processForecast and then
 * compares the lists and maps behind data(). Some tests also call the reader's static functions
 * directly. Functions ending in _data fill a table, and the function of the same name runs once
 * per row. The tests share the process's time zone, which init() resets, and the captured log,
 * which its user clears first. The chart arrays need processForecast to have run before the build
 * functions.
 */
#include "common/logcapture.h"
#include "common/serviceprocess.h"
#include "forecast/forecastreader.h"
#include "forecastdocs.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QtTest>

#include <algorithm>

#include <ctime>

using namespace teesky;
using namespace teesky::test;

namespace {
// Changing the environment is not enough: tzset() makes the C library read TZ again, so that later
// local times use the new zone. Both steps act on the whole process, not on one reader.
void setZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Turns times into whole hours since midnight on 1 May, so that expected starts can be written as
// plain numbers: 2 May 06:00 becomes 30. secsTo() counts elapsed time, which equals clock time
// here because London does not change its clocks in May.
QList<int> startHours(const QList<QDateTime> &times)
{
    // This must be the same origin as in durationMixes(), or every hour would be shifted.
    const QDateTime origin = local(5, 1, 0);
    QList<int> hours;
    for (const QDateTime &t : times)
        hours.append(int(origin.secsTo(t) / 3600));
    return hours;
}
} // namespace

// Qt Test finds the tests through the private slots, so a new test needs its declaration here, and
// its table needs the same name with _data added.
class TestForecastReader : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each table row. A zone set inside
    // one test therefore never reaches the next, even when a failed check leaves that test early.
    void init() { setZone("Europe/London"); }
    void cleanupTestCase() { qunsetenv("TZ"); }

    void rejectsWhatDoesNotFit_data();
    void rejectsWhatDoesNotFit();
    void impossibleStamps_data();
    void impossibleStamps();
    void realWorldQuirks();
    void digitAttributes_data();
    void digitAttributes();
    void elementNames_data();
    void elementNames();
    void absurdValuesAreMissing_data();
    void absurdValuesAreMissing();
    void absurdAmountsMakeNoBlock_data();
    void absurdAmountsMakeNoBlock();
    void unsortedIsReadInOrder_data();
    void unsortedIsReadInOrder();
    void farFromTheClock_data();
    void farFromTheClock();
    void otherEncodings_data();
    void otherEncodings();
    void amountPattern_data();
    void amountPattern();
    void pointPrecipitationBlocksPeriods();
    void durationOrder();
    void durationMixes_data();
    void durationMixes();
    void symbolBeforeAmountCountsTwice();
    void dayPositions();
    void dayKeys();
    void chartSeriesShift();
    void stampIsLocalClock_data();
    void stampIsLocalClock();
    void daylightSavingStraddle();
    void generatedDocument();
    void changeOfClockCostsOneHour_data();
    void changeOfClockCostsOneHour();
};

// Each row names a piece of the expected error text, not merely a failure, so a document refused
// for a different reason fails the test.
void TestForecastReader::rejectsWhatDoesNotFit_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QString>("reason");
    // This point is good in itself, so the rows built from it fail only because of what is done to
    // the document around it.
    const QByteArray ok = point(local(5, 21, 6), temperature(1));
    QTest::newRow("not XML") << QByteArray("{\"json\": true}") << QStringLiteral("not XML");
    // Cutting after 60 bytes leaves elements open, which is malformed XML and so gives the same
    // reason as text that is no XML at all.
    QTest::newRow("truncated") << document(ok).left(60) << QStringLiteral("not XML");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("not XML");
    QTest::newRow("one child") << QByteArray("<weatherdata><product>" + ok + "</product></weatherdata>")
                               << QStringLiteral("fewer than two");
    QTest::newRow("no from") << document("<time to=\"2026-05-21T06:00:00Z\"><location/></time>")
                             << QStringLiteral("no from or to");
    QTest::newRow("no location") << document("<time from=\"2026-05-21T06:00:00Z\" to=\"2026-05-21T06:00:00Z\"/>")
                                 << QStringLiteral("no location");
    QTest::newRow("stamp without Z") << document("<time from=\"2026-05-21T06:00:00\" to=\"2026-05-21T06:00:00\"><location/></time>")
                                     << QStringLiteral("pattern");
    // A single bad stamp normally costs only its own entry, as impossibleStamps() shows. Here it
    // is the only entry, so nothing is left, the document is refused and the reason for the drop
    // becomes the error.
    QTest::newRow("only month 13") << document("<time from=\"2026-13-21T06:00:00Z\" to=\"2026-13-21T06:00:00Z\"><location/></time>")
                                   << QStringLiteral("entry 1 has the impossible time stamp \"2026-13-21T06:00:00Z\": there is no month 13");
}

void TestForecastReader::rejectsWhatDoesNotFit()
{
    QFETCH(QByteArray, doc);
    QFETCH(QString, reason);
    ForecastReader reader;
    QVERIFY(!reader.processForecast(doc));
    QVERIFY2(reader.error().contains(reason), qPrintable(reader.error()));
    // A refused document must leave no dates behind for a caller to pick up.
    QVERIFY(reader.data().dates.isEmpty());
}

// The stamps here have the right shape but name no real date or time, apart from 24:00. For
// refused rows the last column holds the part of the log line that says which field is wrong.
void TestForecastReader::impossibleStamps_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QDateTime>("read"); // invalid: the entry is dropped
    QTest::addColumn<QString>("why");
    QTest::newRow("24:00 is the next day") << QByteArray("2026-05-21T24:00:00Z") << QByteArray("2026-05-21T24:00:00Z")
                                           << local(5, 22, 0) << QString();
    // The carry has to run through the month as well as the day: 30 April 24:00 is 1 May 00:00.
    // This row also sorts before the good entry of 20 May, although it is written after it.
    QTest::newRow("24:00 at a month's end") << QByteArray("2026-04-30T24:00:00Z") << QByteArray("2026-04-30T24:00:00Z")
                                            << local(5, 1, 0) << QString();
    QTest::newRow("31 April") << QByteArray("2026-04-31T06:00:00Z") << QByteArray("2026-04-31T06:00:00Z") << QDateTime()
                              << QStringLiteral("month 4 of 2026 has no day 31");
    QTest::newRow("29 February") << QByteArray("2026-02-29T06:00:00Z") << QByteArray("2026-02-29T06:00:00Z")
                                 << QDateTime() << QStringLiteral("month 2 of 2026 has no day 29");
    // Only the end stamp is bad here. The whole entry is still dropped, and the message has to
    // quote the stamp at fault rather than the good start.
    QTest::newRow("month 13 in to") << QByteArray("2026-05-21T06:00:00Z") << QByteArray("2026-13-21T07:00:00Z")
                                    << QDateTime() << QStringLiteral("\"2026-13-21T07:00:00Z\": there is no month 13");
    QTest::newRow("month 0") << QByteArray("2026-00-21T06:00:00Z") << QByteArray("2026-00-21T06:00:00Z") << QDateTime()
                             << QStringLiteral("there is no month 0");
    QTest::newRow("hour 25") << QByteArray("2026-05-21T25:00:00Z") << QByteArray("2026-05-21T25:00:00Z") << QDateTime()
                             << QStringLiteral("there is no hour 25");
    // Hour 24 is accepted only as exactly 24:00. With minutes it is refused, and the message
    // blames the hour, not the minutes.
    QTest::newRow("24:30") << QByteArray("2026-05-21T24:30:00Z") << QByteArray("2026-05-21T24:30:00Z") << QDateTime()
                           << QStringLiteral("there is no hour 24");
    QTest::newRow("minute 60") << QByteArray("2026-05-21T06:60:00Z") << QByteArray("2026-05-21T06:60:00Z")
                               << QDateTime() << QStringLiteral("there is no minute 60");
}

void TestForecastReader::impossibleStamps()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QDateTime, read);
    QFETCH(QString, why);
    // The odd entry sits between two good ones, which always stay.
    const QByteArray odd = "<time from=\"" + from + "\" to=\"" + to + "\"><location>" + temperature(7) + "</location></time>";
    // The log is shared by all rows, so lines left from an earlier row would upset the count of
    // one below.
    g_log.clear();
    qInstallMessageHandler(capture);
    ForecastReader reader;
    const bool ok = reader.processForecast(
        document(point(local(5, 20, 18), temperature(5)) + odd + point(local(5, 22, 6), temperature(9))));
    // The handler is taken out before the first check, because a failing QVERIFY2 returns at once
    // and would leave the capture installed for the tests that follow.
    qInstallMessageHandler(nullptr);
    QVERIFY2(ok, qPrintable(reader.error()));
    const ForecastData &d = reader.data();
    if (read.isValid()) {
        // Entries are read in order of time.
        QList<QDateTime> inOrder{local(5, 20, 18), read, local(5, 22, 6)};
        // The expected list is sorted because the place of the odd entry depends on the row: 22
        // May 00:00 falls between its neighbours, while 1 May 00:00 comes first.
        std::stable_sort(inOrder.begin(), inOrder.end());
        QCOMPARE(d.dates, inOrder);
        QCOMPARE(d.valuesPerDate.value(ForecastReader::textDayKey(read)).value(QStringLiteral("temperature")).first(),
                 QStringLiteral("7.0"));
        QVERIFY(g_log.filter(QStringLiteral("dropped")).isEmpty());
        QCOMPARE(ForecastReader::parseDateString(QString::fromLatin1(from)), read);
        return;
    }
    // The 7.0 of the odd entry is absent and both neighbours are still there, so the drop neither
    // ended the reading nor left a gap in the list.
    QCOMPARE(d.temperature, (QStringList{QStringLiteral("5.0"), QStringLiteral("9.0")}));
    // Entries are counted from 1 in document order, so the odd one in the middle is entry 2. It is
    // reported once, even when both of its stamps are bad.
    const QStringList lines = g_log.filter(QStringLiteral("Forecast entry dropped: entry 2 has the impossible time stamp"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(why), qPrintable(lines.first()));
    // The end stamp is tested, not the start, since it is bad in every refused row; in "month 13
    // in to" the start is a good stamp.
    QVERIFY(!ForecastReader::parseDateString(QString::fromLatin1(to)).isValid());
}

void TestForecastReader::realWorldQuirks()
{
    ForecastReader reader;
    QVERIFY2(reader.processForecast(testData(QStringLiteral("forecast/quirks.xml"))), qPrintable(reader.error()));
    const ForecastData &d = reader.data();
    QCOMPARE(d.dates.size(), 2);
    QCOMPARE(d.temperature, (QStringList{QStringLiteral("12.5"), QStringLiteral("13.0")}));
    QCOMPARE(d.windSpeed, (QStringList{QStringLiteral("3"), QStringLiteral("3")}));
    // One value against two dates: a list holds only the values that were found, so its index
    // cannot be used as an index into dates unless each point carries the element.
    QCOMPARE(d.fog, QStringList{QStringLiteral("-0.0")});
    QCOMPARE(d.humidity, QStringList{QStringLiteral("81.3")});
    QCOMPARE(d.dewpointTemperature, QStringList{QStringLiteral("9.3")});
    QCOMPARE(d.mediumClouds, QStringList{QStringLiteral("0.0")});
    // The period before the first point counts; the empty and the
    // temperature-only periods add nothing.
    QCOMPARE(d.precipitation, (QStringList{QStringLiteral("0.4"), QStringLiteral("0.0")}));
    // A period is filed under its start. The one from 05:00 therefore comes before the first point
    // at 06:00.
    QCOMPARE(d.precipDates, (QList<QDateTime>{local(5, 21, 5), local(5, 21, 6)}));
    QCOMPARE(d.forecastSymbols, (QStringList{QStringLiteral("46"), QStringLiteral("4")}));
    QCOMPARE(d.forecastSymbolsByDate.value(local(5, 21, 6).toMSecsSinceEpoch()), QStringLiteral("4"));
    // The positions are ordinals counted from 1, so the two points of 21 May are 1 and 2, not 0
    // and 1.
    QCOMPARE(d.datesPositions.value(25), (QList<int>{1, 2}));
    QCOMPARE(d.valuesPerDate.value(QStringLiteral("21-4")).value(QStringLiteral("precipitation")),
             (QStringList{QStringLiteral("0.4"), QStringLiteral("0.0")}));
    QCOMPARE(d.forecastGaps.value(1.0), 2);
}

// Pins which attributes of a point's element reach its list. The rule looks at the value, not the
// attribute's name: whatever contains a digit is taken, in the order written. Wind speed differs,
// as only its beaufort attribute counts.
void TestForecastReader::digitAttributes_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("expected");
    // Both 5.3 and 2.0 are appended, so one element can add two entries to its list; "celsius" has
    // no digit and is passed over.
    QTest::newRow("two digit attributes") << QByteArray("<temperature value=\"5.3\" feel=\"2.0\" unit=\"celsius\"/>")
                                          << QStringLiteral("temperature")
                                          << QStringList{QStringLiteral("5.3"), QStringLiteral("2.0")};
    QTest::newRow("mps and beaufort") << QByteArray("<windSpeed id=\"ff\" mps=\"5.2\" beaufort=\"3\" name=\"x\"/>")
                                      << QStringLiteral("windSpeed") << QStringList{QStringLiteral("3")};
    QTest::newRow("beaufort without digit") << QByteArray("<windSpeed mps=\"5.2\" beaufort=\"calm\"/>")
                                            << QStringLiteral("windSpeed") << QStringList{};
    // A digit anywhere is enough, so the id "N1" is stored as if it were a value, while "n/a" is
    // left out.
    QTest::newRow("digit inside text") << QByteArray("<cloudiness id=\"N1\" percent=\"n/a\"/>")
                                       << QStringLiteral("cloudiness") << QStringList{QStringLiteral("N1")};
    QTest::newRow("ignored element") << QByteArray("<windGust mps=\"9.1\"/>") << QStringLiteral("temperature")
                                     << QStringList{};
    QTest::newRow("gust, id without digit") << QByteArray("<windGust id=\"ff_gust\" mps=\"12.3\"/>")
                                            << QStringLiteral("windGust") << QStringList{QStringLiteral("12.3")};
}

void TestForecastReader::elementNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("element"); // -1: none
    QTest::newRow("windSpeed") << QByteArray("windSpeed") << int(PointElement::WindSpeed);
    QTest::newRow("windDirection") << QByteArray("windDirection") << int(PointElement::WindDirection);
    QTest::newRow("windGust") << QByteArray("windGust") << int(PointElement::WindGust);
    // This row and the next differ from a known name by one letter too many or several too few, so
    // a match on the beginning of the name would be caught.
    QTest::newRow("windGusts") << QByteArray("windGusts") << -1;
    QTest::newRow("windG") << QByteArray("windG") << -1;
    QTest::newRow("w") << QByteArray("w") << -1;
    // Has the length, the first two letters and the ending of windSpeed, so a lookup that compares
    // only some of the letters would take it for that element.
    QTest::newRow("wide") << QByteArray("wideSpeed") << -1;
    QTest::newRow("precipitation") << QByteArray("precipitation") << int(PointElement::Precipitation);
    QTest::newRow("p") << QByteArray("p") << -1;
}

void TestForecastReader::elementNames()
{
    // The parser's names and the names of valuesPerDate find the same element.
    QFETCH(QByteArray, name);
    QFETCH(int, element);
    // Calls the overload for plain C strings; the next line calls the one for QString. Both must
    // agree on every row, including those without a match.
    const std::optional<PointElement> fromParser = pointElementNamed(name.constData());
    const std::optional<PointElement> fromText = pointElementNamed(QString::fromLatin1(name));
    QCOMPARE(fromParser ? int(*fromParser) : -1, element);
    QCOMPARE(fromText ? int(*fromText) : -1, element);
}

// The value must show up in two places: the list for the whole forecast and the list under the
// day's key. Checking both catches a change that updates only one.
void TestForecastReader::digitAttributes()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, list);
    QFETCH(QStringList, expected);
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(point(local(5, 21, 6), element))));
    QCOMPARE(*reader.data().pointList(list), expected);
    QCOMPARE(reader.data().valuesPerDate.value(QStringLiteral("21-4")).value(list), expected);
}

// Pins the range of each quantity with values on either side of its limit: -99.9 degrees is kept
// and -100.1 is not, humidity 100.4 is kept and 101.5 is not. "NaN(1)" contains a digit, so the
// digit rule alone would accept it and only the check of the number refuses it.
void TestForecastReader::absurdValuesAreMissing_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    struct Row { const char *element, *attribute, *value; bool kept; };
    const Row rows[] = {
        {"temperature", "value", "1e308", false},   {"temperature", "value", "-1e308", false},
        {"temperature", "value", "inf", false},     {"temperature", "value", "-Infinity", false},
        {"temperature", "value", "nan", false},     {"temperature", "value", "NaN(1)", false},
        {"temperature", "value", "1e999", false},   {"temperature", "value", "100.1", false},
        {"temperature", "value", "-100.1", false},  {"temperature", "value", "1E3", false},
        {"temperature", "value", "-99.9", true},    {"temperature", "value", "1e1", true},
        {"temperature", "value", "1e-999", true},   // underflows to 0
        {"dewpointTemperature", "value", "1e308", false},
        {"windSpeed", "beaufort", "33", false},     {"windSpeed", "beaufort", "1e308", false},
        {"windSpeed", "beaufort", "20", true},      {"windGust", "mps", "151", false},
        {"windGust", "mps", "-1", false},           {"windGust", "mps", "60", true},
        {"humidity", "value", "101.5", false},      {"humidity", "value", "100.4", true},
        {"humidity", "value", "-3", false},         {"cloudiness", "percent", "-0.0", true},
        {"cloudiness", "percent", "1e308", false},  {"fog", "percent", "-inf", false},
        {"lowClouds", "percent", "250", false},     {"windDirection", "deg", "1e308", false},
        {"precipitation", "value", "501", false},   {"precipitation", "value", "-0.5", false},
        {"pressure", "value", "1e308", true},       // only stored
    };
    for (const Row &r : rows)
        QTest::addRow("%s=%s", r.element, r.value) << QByteArray(r.element) << QByteArray(r.attribute)
                                                   << QByteArray(r.value) << r.kept;
}

void TestForecastReader::absurdValuesAreMissing()
{
    QFETCH(QByteArray, element);
    QFETCH(QByteArray, attribute);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    // Between two ordinary points, so that what is passed over shows.
    const QByteArray ordinary = "<" + element + " " + attribute + "=\"5\"/>";
    const QByteArray absurd = "<" + element + " " + attribute + "=\"" + value + "\"/>";
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(point(local(5, 21, 6), ordinary) + point(local(5, 21, 7), absurd)
                                            + point(local(5, 21, 8), ordinary))));
    // A kept value is stored as the text that was written, so "1e1" stays "1e1" and does not
    // become "10". A refused one leaves no placeholder, and the list is simply shorter.
    const QStringList expected = kept ? QStringList{"5", QString::fromLatin1(value), "5"} : QStringList{"5", "5"};
    QCOMPARE(*reader.data().pointList(QString::fromLatin1(element)), expected);
    QCOMPARE(reader.data().valuesPerDate.value(QStringLiteral("21-4")).value(QString::fromLatin1(element)), expected);
}

// The limit on an amount grows with the length of the period: 500.1 is refused for one hour but
// accepted for six. Rows such as "nan1.0" and "1.0e999" contain the digit, character, digit shape
// of an amount, so the shape alone cannot keep them out.
void TestForecastReader::absurdAmountsMakeNoBlock_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("hours");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1e308") << QByteArray("1e308") << 1 << false;
    QTest::newRow("-1.0") << QByteArray("-1.0") << 1 << false;
    QTest::newRow("500.1 in an hour") << QByteArray("500.1") << 1 << false;
    QTest::newRow("500.1 in six hours") << QByteArray("500.1") << 6 << true;
    QTest::newRow("9e99") << QByteArray("9e99") << 6 << false;
    QTest::newRow("1.0e999") << QByteArray("1.0e999") << 1 << false;
    QTest::newRow("nan1.0") << QByteArray("nan1.0") << 1 << false;
    QTest::newRow("499.9") << QByteArray("499.9") << 1 << true;
}

void TestForecastReader::absurdAmountsMakeNoBlock()
{
    QFETCH(QByteArray, value);
    QFETCH(int, hours);
    QFETCH(bool, accepted);
    QByteArray entries;
    for (int i = 0; i < 3; ++i) {
        // The three periods follow on without gap or overlap: with six hours they start at 06:00,
        // 12:00 and 18:00. The doubtful amount is in the middle one, so that a refusal must leave
        // its neighbours standing.
        const QDateTime from = local(5, 21, 6 + hours * i);
        entries += entry(from, from.addSecs(3600 * hours), precip(i == 1 ? value : QByteArray("1.0")));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const QStringList expected = accepted ? QStringList{"1.0", QString::fromLatin1(value), "1.0"} : QStringList{"1.0", "1.0"};
    QCOMPARE(reader.data().precipitation, expected);
}

namespace {
// Two days of hourly points and periods, entry by entry.
QList<QByteArray> hourlyEntries()
{
    // Each hour adds a point and the period that ends at it, 96 entries in all, with the first
    // period starting at 23:00 on 20 May. The values repeat in cycles of 7, 3 and 4, so entries
    // read in the wrong order give different lists. The ".0" is needed because a bare digit does
    // not count as an amount.
    QList<QByteArray> out;
    for (int h = 0; h < 48; ++h) {
        const QDateTime at = local(5, 21, 0).addSecs(3600LL * h);
        out << point(at, temperature(10 + h % 7) + "<windSpeed beaufort=\"3\"/>")
            << entry(at.addSecs(-3600), at, precip(QByteArray::number(h % 3) + ".0") + symbol(1 + h % 4));
    }
    return out;
}
} // namespace

void TestForecastReader::unsortedIsReadInOrder_data()
{
    QTest::addColumn<QByteArray>("doc");
    QList<QByteArray> entries = hourlyEntries();
    std::reverse(entries.begin(), entries.end());
    QTest::newRow("reversed") << document(entries.join());
    entries = hourlyEntries();
    // The fixed seed gives the same shuffle on every run with the same library, so a failure can
    // be repeated.
    QRandomGenerator random(7);
    std::shuffle(entries.begin(), entries.end(), random);
    QTest::newRow("shuffled") << document(entries.join());
}

void TestForecastReader::unsortedIsReadInOrder()
{
    QFETCH(QByteArray, doc);
    ForecastReader sorted, unsorted;
    QVERIFY(sorted.processForecast(document(hourlyEntries().join())));
    QVERIFY(unsorted.processForecast(doc));
    const ForecastData &a = sorted.data(), &b = unsorted.data();
    QCOMPARE(b.dates, a.dates);
    QCOMPARE(b.temperature, a.temperature);
    QCOMPARE(b.dayForecastPositions, a.dayForecastPositions);
    QCOMPARE(b.precipitation, a.precipitation);
    QCOMPARE(b.precipDates, a.precipDates);
    QCOMPARE(b.forecastSymbols, a.forecastSymbols);
    // Two readers that both lost everything would agree in all the comparisons above; the count
    // shows that all 48 periods were kept.
    QCOMPARE(b.precipitation.size(), 48);
}

// Pins the limit of one year either way. From 25 December 2026, 20 November 2025 is 400 days back
// and refused, while 20 January 2026 is 339 days back and 20 November 2027 is 330 days ahead, and
// both are read.
void TestForecastReader::farFromTheClock_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<bool>("read");
    auto at = [](int year, int month, int day) {
        return document(point(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::LocalTime), temperature(10))
                        + point(QDateTime(QDate(year, month, day), QTime(13, 0), Qt::LocalTime), temperature(11)));
    };
    const QDateTime now(QDate(2026, 12, 25), QTime(20, 0), Qt::LocalTime);
    QTest::newRow("year 0001") << at(1, 1, 1) << now << false;
    QTest::newRow("year 9999") << at(9999, 12, 31) << now << false;
    QTest::newRow("13 months ago") << at(2025, 11, 20) << now << false;
    QTest::newRow("11 months ago") << at(2026, 1, 20) << now << true;
    QTest::newRow("today") << at(2026, 12, 25) << now << true;
    QTest::newRow("11 months ahead") << at(2027, 11, 20) << now << true;
    QTest::newRow("no clock: not checked") << at(1, 1, 1) << QDateTime() << true;
    // One stamp near the clock is enough.
    QTest::newRow("one entry near") << document(point(QDateTime(QDate(1, 1, 1), QTime(12, 0), Qt::LocalTime), temperature(10))
                                                + point(now, temperature(11)))
                                    << now << true;
}

void TestForecastReader::farFromTheClock()
{
    QFETCH(QByteArray, doc);
    QFETCH(QDateTime, clock);
    QFETCH(bool, read);
    ForecastReader reader;
    // The clock has to be set before the document is read, since the comparison is made during
    // processForecast().
    reader.setClock(clock);
    QCOMPARE(reader.processForecast(doc), read);
    if (!read) {
        QVERIFY2(reader.error().contains(QLatin1String("more than a year from the device's clock")), qPrintable(reader.error()));
        QVERIFY(reader.data().dates.isEmpty());
    }
}

// All three rows declare UTF-16, even the one encoded as UTF-8, so there the byte order mark has
// to win over the declaration. The replacement relies on document() writing exactly this XML
// declaration; with any other text it would change nothing.
void TestForecastReader::otherEncodings_data()
{
    QTest::addColumn<QByteArray>("doc");
    const QString text = QString::fromUtf8(document(point(local(5, 21, 12), temperature(12.5) + "<humidity value=\"81\"/>")
                                                    + point(local(5, 21, 13), temperature(-3))))
                             .replace(QLatin1String("<?xml version=\"1.0\"?>"), QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"));
    auto encoded = [&text](QStringConverter::Encoding e) {
        QStringEncoder encoder(e, QStringConverter::Flag::WriteBom);
        // encode() returns a lazy object that refers to the encoder. Converting it to QByteArray
        // here does the work while the encoder still exists.
        return QByteArray(encoder.encode(text));
    };
    QTest::newRow("UTF-16 LE with BOM") << encoded(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 BE with BOM") << encoded(QStringConverter::Utf16BE);
    QTest::newRow("UTF-8 with BOM") << encoded(QStringConverter::Utf8);
}

void TestForecastReader::otherEncodings()
{
    QFETCH(QByteArray, doc);
    ForecastReader reader;
    QVERIFY2(reader.processForecast(doc), qPrintable(reader.error()));
    QCOMPARE(reader.data().temperature, (QStringList{"12.5", "-3.0"}));
    QCOMPARE(reader.data().humidity, QStringList{"81"});
    QCOMPARE(reader.data().dates.size(), 2);
}

// An amount is a digit, exactly one character, and another digit, anywhere in the text. "100" fits
// as 1, 0, 0, while "12" has nothing between its digits. The middle may be any character except a
// line break, however many bytes it takes.
void TestForecastReader::amountPattern_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("0.0") << QByteArray("0.0") << true;
    QTest::newRow("2.5") << QByteArray("2.5") << true;
    QTest::newRow("100") << QByteArray("100") << true;
    QTest::newRow("5") << QByteArray("5") << false;
    QTest::newRow("12") << QByteArray("12") << false;
    QTest::newRow("comma") << QByteArray("1,5") << true;
    QTest::newRow("empty") << QByteArray() << false;
    // The escape takes exactly four hex digits, so the 5 after it is a character of its own and
    // the text is a 1, a middle dot and a 5.
    QTest::newRow("middle dot") << QByteArray("1\u00b75") << true;
    QTest::newRow("three-byte character") << QByteArray("1\u20ac5") << true;
    QTest::newRow("four-byte character") << QByteArray("1\U0001F327" "5") << true;
    QTest::newRow("two-byte, digit after") << QByteArray("\u00b715") << false;
    QTest::newRow("line feed") << QByteArray("3\n5") << false;
    QTest::newRow("carriage return") << QByteArray("3\r5") << false;
    QTest::newRow("line separator") << QByteArray("3\u20285") << false;
    // The search goes on after a failed start: "3", line feed, "5" does not fit, but "5", blank,
    // "2" does.
    QTest::newRow("line break, then an amount") << QByteArray("3\n5 2x7") << true;
}

void TestForecastReader::amountPattern()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, accepted);
    // Line breaks go in as character references: the XML reader turns a
    // literal one in an attribute into a blank.
    QByteArray escaped = value;
    escaped.replace("\n", "&#10;").replace("\r", "&#13;");
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entry(local(5, 21, 6), local(5, 21, 7), precip(escaped))
                                            + entry(local(5, 21, 7), local(5, 21, 8), precip("1.0")))));
    // The second period puts "1.0" at index 0 when the first is refused. Without it value(0) would
    // return an empty string, which would equal the value of the "empty" row and look like
    // acceptance.
    QCOMPARE(reader.data().precipitation.value(0) == QString::fromUtf8(value), accepted);
    QCOMPARE(ForecastReader::isAmount(QString::fromUtf8(value)), accepted);
}

void TestForecastReader::pointPrecipitationBlocksPeriods()
{
    // Point amounts count under duration 0, which sorts first. Only accepted
    // periods advance count, so with two such elements no period is ever
    // accepted here.
    QByteArray entries;
    entries += point(local(5, 21, 6), precip("0.3"));
    entries += point(local(5, 21, 7), precip("0.2"));
    for (int h = 6; h < 9; ++h)
        entries += entry(local(5, 21, h), local(5, 21, h + 1), precip("1.0") + symbol(9));
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const ForecastData &d = reader.data();
    // The one-hour duration is still listed although none of its periods is accepted, so gapNo
    // tells which durations occur, not which were used.
    QCOMPARE(d.gapNo, (QList<double>{0, 1}));
    QCOMPARE(d.forecastGaps.value(0), 2);
    QCOMPARE(d.precipitation, (QStringList{QStringLiteral("0.3"), QStringLiteral("0.2")}));
    QCOMPARE(d.valuesPerDate.value(QStringLiteral("21-4")).value(QStringLiteral("precipitation")).size(), 2);
    QVERIFY(d.precipDates.isEmpty());
    QVERIFY(d.forecastSymbols.isEmpty());
}

void TestForecastReader::durationOrder()
{
    // The durations are ordered as text, so 12 comes between 1 and 2. The function also changes
    // the list it is given, which is why both the result and the variable are compared.
    QList<double> durations{6, 1, 12, 3, 1, 6, 2};
    QCOMPARE(ForecastReader::removeDuplicates(durations), (QList<double>{1, 12, 2, 3, 6}));
    QCOMPARE(durations, (QList<double>{1, 12, 2, 3, 6}));
}

// The expected starts show how two durations over the same hours are merged. With 48 and 30, only
// the one-hour periods remain. With 24 and 40, the one-hour starts run from 0 to 22 and the
// six-hour ones from 24 to 234, which is 23 + 36 = 59 starts; the six-hour periods at 0, 6, 12 and
// 18 are left out.
void TestForecastReader::durationMixes_data()
{
    QTest::addColumn<int>("oneHour");
    QTest::addColumn<int>("sixHour");
    QTest::addColumn<QList<int>>("starts");
    QList<int> first;
    for (int h = 0; h < 48; ++h)
        first << h;
    QTest::newRow("48 one-hour, 30 six-hour") << 48 << 30 << first;
    QList<int> second;
    for (int h = 0; h < 23; ++h)
        second << h;
    for (int h = 24; h < 240; h += 6)
        second << h;
    QTest::newRow("24 one-hour, 40 six-hour") << 24 << 40 << second;
}

void TestForecastReader::durationMixes()
{
    QFETCH(int, oneHour);
    QFETCH(int, sixHour);
    QFETCH(QList<int>, starts);
    const QDateTime origin = local(5, 1, 0);
    QByteArray entries;
    // The loop runs over the hours covered by the six-hour periods, 180 and 240 in the two rows.
    // Both durations begin at the same origin and are interleaved, so the reader has to separate
    // them itself.
    for (int h = 0; h < 6 * sixHour; ++h) {
        if (h < oneHour)
            entries += entry(origin.addSecs(h * 3600), origin.addSecs((h + 1) * 3600), precip("0.1") + symbol(1));
        if (h % 6 == 0)
            entries += entry(origin.addSecs(h * 3600), origin.addSecs((h + 6) * 3600), precip("0.6") + symbol(3));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    QCOMPARE(startHours(reader.data().precipDates), starts);
}

void TestForecastReader::symbolBeforeAmountCountsTwice()
{
    QByteArray entries;
    entries += entry(local(5, 21, 6), local(5, 21, 7), symbol(5) + precip("0.5"));
    entries += entry(local(5, 21, 7), local(5, 21, 8), precip("0.5") + symbol(6));
    // The amount "0" does not fit the pattern, yet the symbol still counts twice. What matters is
    // that an amount element follows the symbol, not that its value is accepted, so three periods
    // give five symbols.
    entries += entry(local(5, 21, 8), local(5, 21, 9), symbol(7) + precip("0"));
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    QCOMPARE(reader.data().forecastSymbols, (QStringList{QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("6"),
                                                         QStringLiteral("7"), QStringLiteral("7")}));
}

void TestForecastReader::dayPositions()
{
    QByteArray entries;
    for (int h = 20; h < 24; ++h)
        entries += point(local(5, 20, h), temperature(h));
    for (int h = 8; h < 24; ++h)
        entries += point(local(5, 21, h), temperature(h));
    for (int h = 0; h < 12; ++h) // a day whose points all lie before noon
        entries += point(local(5, 22, h), temperature(h));
    for (int day = 23; day <= 25; ++day) {
        for (int h = 0; h < 24; h += 6)
            entries += point(local(5, day, h), temperature(h));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const ForecastData &d = reader.data();
    // 20:00 on the first day is ordinal 1; the 12:00 of the next day is its
    // fifth point after four earlier ones.
    QCOMPARE(d.dayForecastPositions.mid(0, 2), (QList<int>{1, 9}));
    QCOMPARE(d.dates.at(9).time().hour(), 13); // what the panel reads
    QCOMPARE(d.dayForecastPositions.size(), 5); // at most five: 20, 21, 23, 24, 25
    // Ordinals count from 1, so one is subtracted to reach the noon point itself. There are 4 + 16
    // + 12 = 32 points before 23 May, whose 12:00 is its third: ordinal 35, index 34. 22 May has
    // no noon point and takes no place in the list.
    QCOMPARE(d.dates.at(d.dayForecastPositions.at(2) - 1), local(5, 23, 12));
}

void TestForecastReader::dayKeys()
{
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entry(local(5, 21, 13), local(5, 21, 14), precip("1.2"))
                                            + entry(local(5, 21, 14), local(5, 21, 15), precip("0.2")))));
    // Day keys use months counted from 0. 21 May is "21-4" as text and 21 + 4 = 25 as a number; 31
    // December gives 31 + 11 = 42. Both periods fall on one day and so share one key.
    QCOMPARE(reader.data().valuesPerDate.keys(), QStringList{QStringLiteral("21-4")});
    QCOMPARE(reader.data().datesPositions.keys(), QList<int>{25});
    QCOMPARE(ForecastReader::textDayKey(local(1, 5, 0)), QStringLiteral("5-0"));
    QCOMPARE(ForecastReader::numericDayKey(local(12, 31, 0)), 42);
}

void TestForecastReader::chartSeriesShift()
{
    // First day: 5 points and 7 kept periods, so d1 = 4 and d2 = 6.
    QByteArray entries;
    const QList<int> pointHours{19, 20, 21, 22, 23};
    for (int i = 0; i < pointHours.size(); ++i)
        entries += point(local(5, 20, pointHours[i]), temperature(i) + "<windSpeed beaufort=\"" + QByteArray::number(i) + "\"/>");
    for (int h = 0; h < 4; ++h)
        entries += point(local(5, 21, h), temperature(10 + h) + "<windSpeed beaufort=\"" + QByteArray::number(10 + h) + "\"/>");
    // Adding seconds carries the last period, which starts at 23:00, over midnight into 21 May.
    for (int h = 17; h < 24; ++h)
        entries += entry(local(5, 20, h), local(5, 20, h).addSecs(3600), precip("0.0"));
    for (int h = 0; h < 3; ++h)
        entries += entry(local(5, 21, h), local(5, 21, h + 1), precip("0.0"));
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    reader.buildTemperatureArray();
    reader.buildWindArray();
    // The difference 6 - 4 puts two zeros in front, then the point values follow from the first:
    // 0, 1, 2, 3, 4, 10. The series is one shorter than the nine points, so it ends after eight
    // values and 11, 12 and 13 fall off.
    QCOMPARE(reader.data().graphTempArr, (QList<double>{0, 0, 0, 1, 2, 3, 4, 10}));
    QCOMPARE(reader.data().graphWindArr, (QList<double>{0, 0, 0, 1, 2, 3, 4, 10}));
}

// The zones lie on both sides of UTC, and Kathmandu and Chatham have offsets that are not whole
// hours, so a conversion by whole hours would show as well.
void TestForecastReader::stampIsLocalClock_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo");
    QTest::newRow("New York") << QByteArray("America/New_York");
    QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu");
    QTest::newRow("Chatham") << QByteArray("Pacific/Chatham");
}

void TestForecastReader::stampIsLocalClock()
{
    QFETCH(QByteArray, zone);
    setZone(zone);
    // The stamp is found inside other text, and its digits are taken as local time in spite of the
    // Z. Treated as UTC, 13:45 would become 22:45 in Tokyo. The seconds are dropped, so 30 becomes
    // 0.
    const QDateTime t = ForecastReader::parseDateString(u"at 2026-05-20T13:45:30Z, more");
    QCOMPARE(t.date(), QDate(2026, 5, 20));
    QCOMPARE(t.time(), QTime(13, 45, 0));
    QCOMPARE(t.timeSpec(), Qt::LocalTime);
    QVERIFY(!ForecastReader::parseDateString(u"2026-05-20T13:45:30").isValid());
    QVERIFY(!ForecastReader::parseDateString(u"2026-5-20T13:45:30Z").isValid());
}

void TestForecastReader::daylightSavingStraddle()
{
    setZone("Europe/Amsterdam");
    // Clocks go forward on 29 March 2026 at 02:00.
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(
        "<time from=\"2026-03-29T01:00:00Z\" to=\"2026-03-29T04:00:00Z\"><location>" + precip("1.0") + "</location></time>"
        "<time from=\"2026-03-29T02:30:00Z\" to=\"2026-03-29T02:30:00Z\"><location>" + temperature(4) + "</location></time>")));
    // The clock shows three hours from 01:00 to 04:00, but only two pass, and the duration is
    // measured in elapsed time. 02:30 does not exist that night and is read as 03:30.
    QCOMPARE(reader.data().forecastGaps.keys(), QList<double>{2});
    QCOMPARE(reader.data().dates.first().time(), QTime(3, 30));
}

void TestForecastReader::generatedDocument()
{
    ServiceProcess service;
    // A fixed time for the service lets the checks below expect exact counts, whatever the day on
    // which the test runs.
    QVERIFY(service.start({QStringLiteral("--now"), QStringLiteral("2026-06-01T06:00:00Z")}));
    const HttpResult r = httpGet(service.baseUrl() + QStringLiteral("/golf/cacheForecast.php?lat=56.343&lon=-2.803"));
    ForecastReader reader;
    QVERIFY2(reader.processForecast(r.body), qPrintable(reader.error()));
    const ForecastData &d = reader.data();
    QCOMPARE(d.dayForecastPositions.size(), 5);
    QCOMPARE(d.gapNo, (QList<double>{1, 2, 3, 6}));
    QVERIFY(d.precipitation.size() > 60);
    QCOMPARE(d.precipitation.size(), d.precipDates.size());
    // Strictly rising starts mean that no two accepted periods begin at the same moment, although
    // the document mixes four durations.
    for (int i = 1; i < d.precipDates.size(); ++i)
        QVERIFY(d.precipDates[i - 1] < d.precipDates[i]);
    QCOMPARE(d.temperature.size(), d.dates.size());
    QCOMPARE(d.humidity.size(), 60);
    // d refers to the reader's own data, so the array built here is visible through it without
    // asking for data() again.
    reader.buildTemperatureArray();
    QCOMPARE(d.graphTempArr.size(), d.temperature.size() - 1);
}

void TestForecastReader::changeOfClockCostsOneHour_data()
{
    QTest::addColumn<QString>("now");
    // At 21:00 UTC London is four hours from its change in both rows, so the change falls within
    // the first hours of the forecast.
    QTest::newRow("clocks forward: 01:00 names no instant") << "2027-03-27T21:00:00Z";
    QTest::newRow("clocks back: 01:00 names two") << "2027-10-30T21:00:00Z";
}

// The service writes the course's clock; on the night the clocks go forward
// its 01:00 names no instant on a phone in the same zone, and when they go
// back it names two. Such a reading costs its own hour and no more: as many
// periods and points as read in a zone without the change, less that one,
// and the chart values stay one per point.
void TestForecastReader::changeOfClockCostsOneHour()
{
    QFETCH(QString, now);
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--now"), now}));
    const HttpResult r = httpGet(service.baseUrl() + QStringLiteral("/golf/cacheForecast.php?lat=56.343&lon=-2.803"));
    QCOMPARE(r.status, 200);
    // The same bytes are read twice, and the zone must be set before each reading. UTC has no
    // clock changes and so gives the count to compare with.
    setZone("UTC");
    ForecastReader plain;
    QVERIFY(plain.processForecast(r.body));
    setZone("Europe/London");
    ForecastReader london;
    QVERIFY(london.processForecast(r.body));
    const ForecastData &p = plain.data();
    const ForecastData &d = london.data();
    // Only sizes are compared between the two readers. The times in plain were made as local times
    // under UTC, and the process has since moved to London, so comparing them directly would mean
    // nothing.
    QVERIFY2(d.precipDates.size() >= p.precipDates.size() - 1 && d.precipDates.size() <= p.precipDates.size(),
             qPrintable(QStringLiteral("%1 periods, %2 without the change").arg(d.precipDates.size()).arg(p.precipDates.size())));
    QVERIFY(d.dates.size() >= p.dates.size() - 1 && d.dates.size() <= p.dates.size());
    QCOMPARE(d.precipitation.size(), d.precipDates.size());
    QCOMPARE(d.temperature.size(), d.dates.size());
    for (int i = 1; i < d.precipDates.size(); ++i)
        QVERIFY(d.precipDates[i - 1] < d.precipDates[i]);
    // If the missing 01:00 were moved to 02:00, it would meet the real 02:00 point, and this
    // strict comparison would fail.
    for (int i = 1; i < d.dates.size(); ++i)
        QVERIFY(d.dates[i - 1] < d.dates[i]);
    london.buildTemperatureArray();
    QCOMPARE(d.graphTempArr.size(), d.temperature.size() - 1);
}

// Runs the tests with a core application, so no display is needed. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestForecastReader)
#include "tst_forecastreader.moc"
