// The hourly golf grade, the best tee time and the day's strongest gust.
#include "forecast/daysummary.h"
#include "forecast/hourlygrade.h"
#include "forecastdocs.h"
#include "service/courserecords.h"

#include <QtTest>

#include <cmath>

using namespace teesky;
using namespace teesky::test;

namespace {

// One kind of hour, repeated through a document.
struct Hour
{
    // The defaults describe a fine hour that grades 10, so {} is a valid hour and a row names only
    // what it changes. Designated initialisers must follow the order of these fields, so moving
    // one breaks the rows that use it.
    QByteArray amount = "0.0";
    int beaufort = 2;
    double temperature = 22;
    int symbol = 1;
    int clouds = 30;
    int fog = 0;
    double gust = std::nan(""); // m/s; none when NaN
};

// Writes what belongs to a point in time; the amount and the symbol belong to a period and are
// added by the callers through precip and symbol.
QByteArray pointValues(const Hour &h)
{
    // The speed in m/s is the same for each force, so the grade can only follow the row through
    // the beaufort attribute.
    QByteArray v = temperature(h.temperature) + "<windSpeed mps=\"1.0\" beaufort=\"" + QByteArray::number(h.beaufort)
                   + "\"/><cloudiness percent=\"" + QByteArray::number(h.clouds) + ".0\"/><fog percent=\""
                   + QByteArray::number(h.fog) + ".0\"/>";
    // The element is left out altogether when there is no gust, rather than written with NaN.
    // Otherwise one decimal is kept, so a finer value in a row would not come back equal.
    if (!std::isnan(h.gust))
        v += "<windGust id=\"ff_gust\" mps=\"" + QByteArray::number(h.gust, 'f', 1) + "\"/>";
    return v;
}

// `hours` hourly points and one-hour periods from `first`, every one alike.
QByteArray hourlyDocument(const Hour &h, const QDateTime &first, int hours)
{
    QByteArray entries;
    for (int i = 0; i < hours; ++i) {
        // Points and periods start together, so each period finds a point at its own start, and
        // each period ends where the next begins.
        const QDateTime at = first.addSecs(3600 * i);
        entries += point(at, pointValues(h));
        entries += entry(at, at.addSecs(3600), precip(h.amount) + symbol(h.symbol));
    }
    return document(entries);
}

DayLight risesAndSets(QDate d, QTime rise, QTime set)
{
    // Rise and set are taken as local time on the day itself, like the times of the points, so the
    // two can be compared directly.
    return {d, QDateTime(d, rise), QDateTime(d, set), DayLight::Kind::RisesAndSets};
}

// The day most tests start on; the tee time rows add and subtract whole hours from its midnight.
const QDate kDay(2027, 7, 5);

} // namespace

// Tests the grades in two halves: documents go through ForecastReader and hourlyGrades and are
// held against the day's summary, while bestTeeTime gets hand-made grades. The last test joins
// both halves.
class TestHourlyGrade : public QObject
{
    Q_OBJECT
private slots:
    void identicalHoursGradeLikeTheDay_data();
    void identicalHoursGradeLikeTheDay();
    void gusts_data();
    void gusts();
    void beaufortScale_data();
    void beaufortScale();
    void onlyHourlyPeriods();
    void valuesOfTheHoursOwnPoint_data();
    void valuesOfTheHoursOwnPoint();
    void teeTime_data();
    void teeTime();
    void teeTimeFromDocument();
};

void TestHourlyGrade::identicalHoursGradeLikeTheDay_data()
{
    QTest::addColumn<Hour>("hour");
    QTest::addColumn<int>("grade");
    // The lambda lets a row pass a braced list with field names, which the stream operator of
    // QTest could not take.
    auto row = [](const char *name, Hour h, int grade) { QTest::newRow(name) << h << grade; };
    // Two days of one-hour periods: the hour's measure P is amount x 7.5 x 24 / 48
    // (the last kept amount has no block but counts in L), 0.15 for 0.04 mm.
    row("fine and warm", {}, 10);
    row("wind 3 takes nothing", {.beaufort = 3}, 10);
    row("wind 4 takes 1", {.beaufort = 4, .temperature = 12, .clouds = 0}, 9);
    // At 12 degrees the temperature neither adds nor takes, and without clouds the sum is a plain
    // 10, so the wind's 2 shows in full. At the default 22 degrees part of it would vanish above
    // 10.
    row("wind 5 takes 2", {.beaufort = 5, .temperature = 12, .clouds = 0}, 8);
    // The warmth of 22 degrees gives back 22/15, so 10 - 4 + 1.47 = 7.47 and the grade is 7. The
    // next row has no such help and ends at 6.
    row("thunder takes 4", {.symbol = 22, .clouds = 0}, 7);
    row("thunder symbol 129", {.temperature = 12, .symbol = 129, .clouds = 0}, 6);
    row("symbol 19 is no thunder", {.temperature = 12, .symbol = 19, .clouds = 0}, 10);
    // Full use of the threshold needs clouds of 75, which take exactly 1: 15 degrees leaves 9,
    // while 15.1 adds 1.007 and gives 10.007.
    row("T 15 gives nothing", {.temperature = 15, .clouds = 75}, 9);
    row("T 15.1 adds", {.temperature = 15.1, .clouds = 75}, 10);
    // Force 6 takes 2, since 3/1.3 = 2.31, which makes room for the 2.13 that 32 degrees adds. At
    // 32.1 the bonus is gone and 7.95 rounds to 8.
    row("T 32 adds most", {.beaufort = 6, .temperature = 32, .clouds = 0}, 10);
    row("T 32.1 takes off", {.beaufort = 6, .temperature = 32.1, .clouds = 0}, 8);
    row("T 8 gives nothing", {.beaufort = 5, .temperature = 8, .clouds = 0}, 8);
    // 10 - 2 - 1.5 = 6.5, and the half rounds up to 7.
    row("T 7.9 takes 1.5", {.beaufort = 5, .temperature = 7.9, .clouds = 0}, 7);
    row("frost takes the degrees", {.beaufort = 4, .temperature = -3, .clouds = 50}, 5);
    // 100/50 takes 2 and leaves 8; one tenth of a degree more divides by 75, takes 1.33 and leaves
    // 8.67, which rounds to 9.
    row("clouds over 50 below 10 degrees", {.temperature = 9.9, .clouds = 100}, 8);
    row("clouds over 75 at 10 degrees", {.temperature = 10, .clouds = 100}, 9);
    // The wind lowers the sum to 8 first, because a bonus from fog would not show on a sum that is
    // already 10.
    row("fog 10 adds 1", {.beaufort = 5, .temperature = 12, .clouds = 0, .fog = 10}, 9);
    row("fog 9 adds nothing", {.beaufort = 5, .temperature = 12, .clouds = 0, .fog = 9}, 8);
    // P 0.15: below 14 degrees 0.6 rounds to 1, from 14 0.525 to 1, from 20 0.375 to 0.
    row("rain at 13.9", {.amount = "0.04", .temperature = 13.9, .clouds = 0}, 9);
    row("rain at 14", {.amount = "0.04", .temperature = 14, .clouds = 0}, 9);
    // The rain rate is 0 here and the warmth lifts the sum to 11.33, so the 9 comes from the cap
    // for rain alone.
    row("rain at 20, capped at 9", {.amount = "0.04", .temperature = 20, .clouds = 0}, 9);
    row("heavy rain", {.amount = "2.0", .temperature = 12}, 1);
}

void TestHourlyGrade::identicalHoursGradeLikeTheDay()
{
    QFETCH(Hour, hour);
    QFETCH(int, grade);
    ForecastReader reader;
    QVERIFY(reader.processForecast(hourlyDocument(hour, QDateTime(kDay, QTime(0, 0)), 48)));
    const ForecastData &d = reader.data();
    const QList<HourGrade> hours = hourlyGrades(d);
    // A block lasts until the next kept period starts, so the last of the 48 has no end and gets
    // no grade.
    QCOMPARE(hours.size(), 47); // every block
    const DaySummary day = summarizeDay(d, d.dayForecastPositions.first(), UvEntry{QStringLiteral("1"), 1});
    QCOMPARE(day.rating.rating, grade);
    for (const HourGrade &h : hours) {
        // Equal grades could hide different sums after rounding and limiting, so the combined
        // value and P are compared as well.
        QCOMPARE(h.grade.rating, day.rating.rating);
        QCOMPARE(h.grade.combined, day.rating.combined);
        QCOMPARE(h.inputs.P, day.inputs.P);
    }
    QCOMPARE(hours.first().thunder, day.rating.thunderRate < 0);
}

void TestHourlyGrade::gusts_data()
{
    QTest::addColumn<int>("beaufort");
    QTest::addColumn<double>("gust");
    QTest::addColumn<double>("wind");  // the force the grade counts
    QTest::addColumn<int>("grade");
    // 22 degrees and 30 % clouds: 10 before the wind.
    QTest::newRow("no gust") << 5 << std::nan("") << 5.0 << 9;
    QTest::newRow("gust of its wind") << 5 << 13.0 << 5.0 << 9;           // 13 / 1.5 = 8.7 m/s, force 5
    QTest::newRow("gustier than its wind") << 5 << 21.0 << 7.0 << 8;      // 14 m/s, force 7
    QTest::newRow("calm with strong gusts") << 1 << 9.0 << 4.0 << 10;     // 6 m/s, force 4: -1
    // The grade counts the larger of the two forces: 3 / 1.5 = 2 m/s is only force 2, so the
    // wind's own 6 stays.
    QTest::newRow("gust below its wind") << 6 << 3.0 << 6.0 << 9;
}

void TestHourlyGrade::gusts()
{
    QFETCH(int, beaufort);
    QFETCH(double, gust);
    QFETCH(double, wind);
    QFETCH(int, grade);
    ForecastReader reader;
    QVERIFY(reader.processForecast(hourlyDocument({.beaufort = beaufort, .gust = gust}, QDateTime(kDay, QTime(6, 0)), 8)));
    const QList<HourGrade> hours = hourlyGrades(reader.data());
    // Eight periods make seven blocks, the last one having no follower.
    QCOMPARE(hours.size(), 7);
    QCOMPARE(hours.first().inputs.W, wind);
    QCOMPARE(hours.first().grade.rating, grade);
    // The day's strongest gust, and none for a document without.
    const DaySummary day = summarizeDay(reader.data(), reader.data().dayForecastPositions.first(), {});
    if (std::isnan(gust))
        QVERIFY(std::isnan(day.gust));
    else
        QCOMPARE(day.gust, gust);
    // The day's rating does not look at gusts.
    QCOMPARE(day.inputs.W, double(beaufort));
}

void TestHourlyGrade::beaufortScale_data()
{
    QTest::addColumn<double>("mps");
    QTest::addColumn<int>("force");
    // The rows lie next to the limits, which belong to the higher force: 3.3 is still 2 and 3.4 is
    // 3. The scale ends at 12, and NaN gives -1 so that it cannot be taken for calm.
    QTest::newRow("calm") << 0.0 << 0;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("3.3") << 3.3 << 2;
    QTest::newRow("3.4") << 3.4 << 3;
    QTest::newRow("10.7") << 10.7 << 5;
    QTest::newRow("10.8") << 10.8 << 6;
    QTest::newRow("32.6") << 32.6 << 11;
    QTest::newRow("hurricane") << 40.0 << 12;
    QTest::newRow("no number") << std::nan("") << -1;
}

void TestHourlyGrade::beaufortScale()
{
    QFETCH(double, mps);
    QFETCH(int, force);
    QCOMPARE(beaufortOf(mps), force);
}

void TestHourlyGrade::onlyHourlyPeriods()
{
    // 30 one-hour periods, then 40 six-hour ones: the reader moves to six
    // hours once 29 are kept. The six-hour blocks get no grade, nor does the
    // last one-hour block, which the next kept period follows two hours later.
    QByteArray entries;
    const QDateTime first(kDay, QTime(0, 0));
    for (int i = 0; i < 30; ++i) {
        // Each point and period carries on where the last one ended, so any gap between the kept
        // periods comes from the reader and not from this document.
        const QDateTime at = first.addSecs(3600 * i);
        entries += point(at, pointValues({}));
        entries += entry(at, at.addSecs(3600), precip("0.0") + symbol(1));
    }
    for (int i = 0; i < 40; ++i) {
        const QDateTime at = first.addSecs(3600 * (30 + 6 * i));
        entries += point(at, pointValues({}));
        entries += entry(at, at.addSecs(6 * 3600), precip("0.0") + symbol(1));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    // Neither the 30 hourly nor the 40 six-hour periods alone could exceed 40, so both kinds are
    // certain to be kept and the count below means something.
    QVERIFY(reader.data().precipDates.size() > 40);
    const QList<HourGrade> hours = hourlyGrades(reader.data());
    // Kept hourly periods have indexes 0 to 28. Block 28 starts at hour 28 and the next kept
    // period at hour 30, so grades end with block 27.
    QCOMPARE(hours.size(), 28);
    QCOMPARE(hours.last().start, first.addSecs(3600 * 27));
    QCOMPARE(hours.last().block, 27);
}

void TestHourlyGrade::valuesOfTheHoursOwnPoint_data()
{
    QTest::addColumn<QString>("missing"); // the element the 07:00 point leaves out
    QTest::newRow("gust") << QStringLiteral("gust");
    QTest::newRow("wind") << QStringLiteral("wind");
    QTest::newRow("temperature") << QStringLiteral("temperature");
    QTest::newRow("clouds and fog") << QStringLiteral("clouds");
}

void TestHourlyGrade::valuesOfTheHoursOwnPoint()
{
    // Calm, mild hours from 06:00; one hour (10:00) is stormy, hot, overcast
    // and foggy. The 07:00 point leaves one element out: every later hour
    // still reads its own point's values, and 07:00 falls back as documented.
    QFETCH(QString, missing);
    QByteArray entries;
    const QDateTime first(kDay, QTime(6, 0));
    for (int i = 0; i < 8; ++i) {
        const QDateTime at = first.addSecs(3600 * i);
        // Index 4 is 10:00, three hours after the gap. If values were matched by their place in a
        // list and not by time, the storm would turn up one hour early.
        const bool stormy = i == 4;
        const Hour h{.beaufort = stormy ? 7 : 2, .temperature = stormy ? 35.0 : 22.0, .clouds = stormy ? 100 : 30,
                     .fog = stormy ? 50 : 0, .gust = stormy ? 30.0 : 1.0};
        QByteArray values = pointValues(h);
        if (i == 1) {
            const QByteArray element = missing == QLatin1String("gust") ? "<windGust"
                : missing == QLatin1String("wind")                      ? "<windSpeed"
                : missing == QLatin1String("temperature")               ? "<temperature"
                                                                        : "<cloudiness";
            const qsizetype from = values.indexOf(element);
            // Cuts from the opening of the element to the end of its "/>", two characters long, so
            // the rest remains well formed. The search always succeeds, because each point here
            // has a gust and so all elements.
            values.remove(from, values.indexOf("/>", from) + 2 - from);
            if (missing == QLatin1String("clouds")) {
                const qsizetype fog = values.indexOf("<fog");
                values.remove(fog, values.indexOf("/>", fog) + 2 - fog);
            }
        }
        entries += point(at, values);
        entries += entry(at, at.addSecs(3600), precip("0.0") + symbol(1));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const QList<HourGrade> hours = hourlyGrades(reader.data());
    QCOMPARE(hours.size(), 7);
    for (const HourGrade &h : hours) {
        const bool stormy = h.start.time() == QTime(10, 0);
        const bool gap = h.start.time() == QTime(7, 0);
        // QCOMPARE takes two NaN values as equal, so one line covers the missing gust too.
        QCOMPARE(h.gust, gap && missing == QLatin1String("gust") ? std::nan("") : stormy ? 30.0 : 1.0);
        if (gap && missing == QLatin1String("wind"))
            QCOMPARE(h.inputs.W, 1.0); // no wind of its own: the gust's 0.7 m/s, force 1
        else
            QCOMPARE(h.inputs.W, stormy ? 8.0 : 2.0); // a 30 m/s gust counts as 20 m/s, force 8
        if (gap && missing == QLatin1String("temperature"))
            QVERIFY(std::isnan(h.inputs.T));
        else
            QCOMPARE(h.inputs.T, stormy ? 35.0 : 22.0);
        // Without its own, the day's mean.
        const double meanClouds = (6 * 30 + 100) / 7.0, meanFog = 50 / 7.0;
        // The mean runs over the seven points that have the element, the stormy one included:
        // clouds (6 x 30 + 100) / 7 = 40 and fog 50 / 7 = 7.1.
        QCOMPARE(h.inputs.C, gap && missing == QLatin1String("clouds") ? meanClouds : stormy ? 100.0 : 30.0);
        QCOMPARE(h.inputs.F, gap && missing == QLatin1String("clouds") ? meanFog : stormy ? 50.0 : 0.0);
        // The 07:00 hour is left out because its fallback values may change its grade. The 06:00
        // hour is complete and calm in each row and serves as the measure.
        if (!gap)
            QCOMPARE(h.grade.rating < hours.first().grade.rating, stormy);
    }
}

void TestHourlyGrade::teeTime_data()
{
    QTest::addColumn<int>("firstHour");  // of kDay
    QTest::addColumn<QList<int>>("grades"); // one per hour; negative: that grade with thunder
    QTest::addColumn<DayLights>("daylight");
    QTest::addColumn<QTime>("tee");
    // A round takes four whole hours, so with this light the first start is 06:00 and the last is
    // 14:00, ending right at sunset.
    const DayLights sixToSix{risesAndSets(kDay, QTime(6, 0), QTime(18, 0))};
    const QList<int> flat(24, 7);
    QList<int> peak = flat; // 9s from 13:00 to 16:00
    for (int h = 13; h <= 16; ++h)
        peak[h] = 9;
    QTest::newRow("highest mean") << 0 << peak << sixToSix << QTime(13, 0);
    QTest::newRow("tie takes the earlier") << 0 << flat << sixToSix << QTime(6, 0);
    QList<int> twoPeaks = flat;
    twoPeaks[8] = twoPeaks[15] = 10;
    // Any round that holds one of the two peaks has the mean 7.75. The first such start in
    // daylight is 06:00, with 08:00 as its third hour.
    QTest::newRow("tie between two peaks") << 0 << twoPeaks << sixToSix << QTime(6, 0);
    QList<int> stormy = peak;
    stormy[13] = -9; // the best round has a thunder hour
    // The round from 13:00 has the mean 9 but holds the thunder hour. From 14:00 it is 9, 9, 9, 7,
    // and that one is dry.
    QTest::newRow("thunder avoided") << 0 << stormy << sixToSix << QTime(14, 0);
    QList<int> allThunder(24, -5);
    allThunder[10] = allThunder[11] = allThunder[12] = allThunder[13] = -6;
    // With thunder in each possible round the best mean decides again, so a day of storms still
    // gets a time.
    QTest::newRow("thunder everywhere") << 0 << allThunder << sixToSix << QTime(10, 0);
    QList<int> dryWorse = flat;
    for (int h = 0; h < 24; ++h)
        dryWorse[h] = h >= 7 && h <= 12 ? -9 : 2;
    // Thunder from 07:00 to 12:00 spoils the starts from 06:00 to 12:00, so 13:00 wins with a mean
    // of only 2.
    QTest::newRow("a poor dry round beats thunder") << 0 << dryWorse << sixToSix << QTime(13, 0);
    QList<int> late = flat;
    late[17] = late[16] = late[15] = late[14] = 10;
    QTest::newRow("ends at sunset") << 0 << late << sixToSix << QTime(14, 0);
    late[18] = late[17] = 10;
    late[14] = 7;
    // The hours from 15:00 to 18:00 are all 10, but that round would end at 19:00. From 14:00 the
    // mean is 9.25, the best that ends in time.
    QTest::newRow("not past sunset") << 0 << late << sixToSix << QTime(14, 0);
    QList<int> early = flat;
    early[5] = early[6] = early[7] = early[8] = 10;
    // A start at 06:00 would have the mean 9.25, yet the sun rises at 06:30, so the first whole
    // hour after it is taken.
    QTest::newRow("not before sunrise") << 0 << early
                                        << DayLights{risesAndSets(kDay, QTime(6, 30), QTime(18, 0))} << QTime(7, 0);
    QTest::newRow("begins mid-morning") << 10 << QList<int>(14, 7) << sixToSix << QTime(10, 0);
    QTest::newRow("last hourly day") << 0 << QList<int>{7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 9} << sixToSix << QTime(8, 0);
    // An empty QTime means that there is no round; it is not the same as QTime(0, 0), which is a
    // valid start at midnight.
    QTest::newRow("too few hours") << 9 << QList<int>{9, 9, 9} << sixToSix << QTime();
    QTest::newRow("no daylight for the day") << 0 << flat << DayLights{risesAndSets(kDay.addDays(1), QTime(6, 0), QTime(18, 0))}
                                             << QTime();
    QTest::newRow("polar night") << 0 << flat << DayLights{{kDay, {}, {}, DayLight::Kind::PolarNight}} << QTime();
    QTest::newRow("polar day") << 0 << flat << DayLights{{kDay, {}, {}, DayLight::Kind::PolarDay}} << QTime(0, 0);
    QList<int> midnight = flat;
    midnight[21] = midnight[22] = midnight[23] = 10;
    // Continues the list past midnight: the appended 10 is hour 0 of the next day, which completes
    // the best round from 21:00.
    midnight.append({10, 7, 7});
    QTest::newRow("polar day into the next")
        << 0 << midnight
        << DayLights{{kDay, {}, {}, DayLight::Kind::PolarDay}, {kDay.addDays(1), {}, {}, DayLight::Kind::PolarDay}}
        << QTime(21, 0);
    // Without light known for the next day the round must end by midnight, so the last start is
    // 20:00 with 7, 10, 10, 10.
    QTest::newRow("polar day, next day unknown") << 0 << midnight << DayLights{{kDay, {}, {}, DayLight::Kind::PolarDay}}
                                                 << QTime(20, 0);
    QTest::newRow("rises only") << 0 << flat
                                << DayLights{{kDay, QDateTime(kDay, QTime(2, 40)), {}, DayLight::Kind::RisesOnly}}
                                << QTime(3, 0);
    // Light from midnight to 03:50 is ten minutes short of the four hours.
    QTest::newRow("sets only, too short") << 0 << flat
                                          << DayLights{{kDay, {}, QDateTime(kDay, QTime(3, 50)), DayLight::Kind::SetsOnly}}
                                          << QTime();
    QTest::newRow("sets only") << 0 << flat
                               << DayLights{{kDay, {}, QDateTime(kDay, QTime(22, 10)), DayLight::Kind::SetsOnly}}
                               << QTime(0, 0);
    QTest::newRow("invalid times") << 0 << flat << DayLights{{kDay, {}, {}, DayLight::Kind::RisesAndSets}} << QTime();
}

void TestHourlyGrade::teeTime()
{
    QFETCH(int, firstHour);
    QFETCH(QList<int>, grades);
    QFETCH(DayLights, daylight);
    QFETCH(QTime, tee);
    QList<HourGrade> hours;
    for (qsizetype i = 0; i < grades.size(); ++i) {
        HourGrade h;
        h.block = int(i);
        h.start = QDateTime(kDay, QTime(0, 0)).addSecs(3600 * (firstHour + i));
        // The sign only marks thunder, so the grade is its absolute value. A grade of 0 could not
        // carry the mark, but grades of rated hours start at 1.
        h.grade.rating = std::abs(grades[i]);
        h.thunder = grades[i] < 0;
        hours.append(h);
    }
    QCOMPARE(bestTeeTime(hours, daylight, kDay), tee);
}

void TestHourlyGrade::teeTimeFromDocument()
{
    // From 09:00 on 5 July to 13:00 on 6 July, rain from 09:00 to 11:00 on
    // the first day and a gap at 11:00 on the second: the first day's round
    // starts after the rain, the second has no four whole hours left.
    QByteArray entries;
    for (int i = 0; i < 28; ++i) {
        const QDateTime at = QDateTime(kDay, QTime(9, 0)).addSecs(3600 * i);
        if (at == QDateTime(kDay.addDays(1), QTime(11, 0)))
            continue;
        entries += point(at, pointValues({}));
        entries += entry(at, at.addSecs(3600), precip(i < 2 ? "1.0" : "0.0") + symbol(1));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const QList<HourGrade> hours = hourlyGrades(reader.data());
    const DayLights light{risesAndSets(kDay, QTime(5, 0), QTime(21, 0)),
                          risesAndSets(kDay.addDays(1), QTime(5, 0), QTime(21, 0))};
    QCOMPARE(hours.first().grade.rating, 1);
    QCOMPARE(hours.at(2).grade.rating, 10);
    // The dry hours all grade 10, so the tie goes to the earliest start after the rain.
    QCOMPARE(bestTeeTime(hours, light, kDay), QTime(11, 0));
    // On the second day the round from 05:00 to 09:00 fits between sunrise and the gap.
    QCOMPARE(bestTeeTime(hours, light, kDay.addDays(1)), QTime(5, 0));
    // The third day has neither hours nor light, so it gets no time.
    QCOMPARE(bestTeeTime(hours, light, kDay.addDays(2)), QTime());
}

QTEST_GUILESS_MAIN(TestHourlyGrade)
#include "tst_hourlygrade.moc"
