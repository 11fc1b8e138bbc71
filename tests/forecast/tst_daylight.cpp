#include "forecast/daylight.h"
#include "forecast/nightshade.h"

#include <QtTest>

using namespace teesky;

Q_DECLARE_METATYPE(DayLight::Kind)
Q_DECLARE_METATYPE(teesky::NightSpan)

class TestDaylight : public QObject
{
    Q_OBJECT
private slots:
    void publishedTimes_data();
    void publishedTimes();
    void polarDaysShowNoTime_data();
    void polarDaysShowNoTime();
    void everyDayOfAYearHolds_data();
    void everyDayOfAYearHolds();
    void zones_data();
    void zones();
    void unusablePosition();
    void nightOfTheStrip_data();
    void nightOfTheStrip();
};

// Published sunrise and sunset in each place's own clock (standard horizon,
// -0.833 degrees); "" where the sun does not rise or set that day. The sunset
// is the one that ends the day's light: in Reykjavik in June it comes after
// midnight.
void TestDaylight::publishedTimes_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sunrise");
    QTest::addColumn<QString>("sunset");
    QTest::addColumn<DayLight::Kind>("kind");
    using K = DayLight::Kind;
    const QString tromsoZone = QStringLiteral("Europe/Oslo");
    QTest::newRow("Tromso, midsummer: polar day") << 69.6496 << 18.9560 << tromsoZone << QDate(2024, 6, 21) << "" << "" << K::PolarDay;
    QTest::newRow("Tromso, midwinter: polar night") << 69.6496 << 18.9560 << tromsoZone << QDate(2024, 12, 21) << "" << "" << K::PolarNight;
    QTest::newRow("Reykjavik, June: sets after midnight")
        << 64.1466 << -21.9426 << "Atlantic/Reykjavik" << QDate(2024, 6, 21) << "2024-06-21 02:55" << "2024-06-22 00:04" << K::RisesAndSets;
    QTest::newRow("Reykjavik, December")
        << 64.1466 << -21.9426 << "Atlantic/Reykjavik" << QDate(2024, 12, 21) << "2024-12-21 11:22" << "2024-12-21 15:30" << K::RisesAndSets;
    QTest::newRow("Quito, equator, equinox")
        << -0.1807 << -78.4678 << "America/Guayaquil" << QDate(2024, 3, 20) << "2024-03-20 06:18" << "2024-03-20 18:24" << K::RisesAndSets;
    QTest::newRow("Singapore, equator, December")
        << 1.3521 << 103.8198 << "Asia/Singapore" << QDate(2024, 12, 21) << "2024-12-21 07:01" << "2024-12-21 19:04" << K::RisesAndSets;
    // East of the date line by the clock, west of it on the map: the local
    // date is a day ahead of UTC's, and sunrise is still in the morning.
    QTest::newRow("Apia, Samoa (UTC+13)")
        << -13.8333 << -171.7667 << "Pacific/Apia" << QDate(2024, 6, 21) << "2024-06-21 06:50" << "2024-06-21 18:08" << K::RisesAndSets;
    QTest::newRow("Kiritimati, Kiribati (UTC+14), new year")
        << 1.8721 << -157.4278 << "Pacific/Kiritimati" << QDate(2024, 1, 1) << "2024-01-01 06:32" << "2024-01-01 18:33" << K::RisesAndSets;
    QTest::newRow("Suva, Fiji (UTC+12)")
        << -18.1416 << 178.4419 << "Pacific/Fiji" << QDate(2024, 6, 1) << "2024-06-01 06:31" << "2024-06-01 17:37" << K::RisesAndSets;
    // Clocks go forward at 02:00 on the last Sunday of March: the day before
    // in CET, the day itself in CEST, an hour later by the clock.
    QTest::newRow("Amsterdam, before the clock change")
        << 52.3676 << 4.9041 << "Europe/Amsterdam" << QDate(2024, 3, 30) << "2024-03-30 06:19" << "2024-03-30 19:12" << K::RisesAndSets;
    QTest::newRow("Amsterdam, clock change day")
        << 52.3676 << 4.9041 << "Europe/Amsterdam" << QDate(2024, 3, 31) << "2024-03-31 07:16" << "2024-03-31 20:14" << K::RisesAndSets;
}

void TestDaylight::publishedTimes()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, zone);
    QFETCH(QDate, date);
    QFETCH(QString, sunrise);
    QFETCH(QString, sunset);
    QFETCH(DayLight::Kind, kind);
    const QTimeZone tz(zone.toUtf8());
    QVERIFY(tz.isValid());
    const DayLights days = daylightFor(lat, lon, tz, date, 1);
    QCOMPARE(days.size(), 1);
    const DayLight &d = days.first();
    QCOMPARE(d.date, date);
    QCOMPARE(d.kind, kind);
    const auto near = [&](const QDateTime &got, const QString &published) {
        if (published.isEmpty())
            return !got.isValid();
        const QDateTime expected(QDate::fromString(published.left(10), Qt::ISODate),
                                 QTime::fromString(published.mid(11), QStringLiteral("HH:mm")), tz);
        // Shown in the place's own clock, within two minutes.
        return got.isValid() && got.timeZone() == tz && std::llabs(got.secsTo(expected)) <= 120;
    };
    QVERIFY2(near(d.sunrise, sunrise), qPrintable(d.sunrise.toString(Qt::ISODate)));
    QVERIFY2(near(d.sunset, sunset), qPrintable(d.sunset.toString(Qt::ISODate)));
}

// Around the start and end of the polar night and the midnight sun, a day
// without a rise or set never carries a time, and one that has both has
// them in order.
void TestDaylight::polarDaysShowNoTime_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("polar");
    QTest::newRow("Tromso, polar night begins") << QDate(2024, 11, 20) << 14 << 7;
    QTest::newRow("Tromso, midnight sun begins") << QDate(2024, 5, 12) << 14 << 5;
}

void TestDaylight::polarDaysShowNoTime()
{
    QFETCH(QDate, first);
    QFETCH(int, days);
    QFETCH(int, polar);
    const DayLights list = daylightFor(69.6496, 18.9560, QTimeZone("Europe/Oslo"), first, days);
    QCOMPARE(list.size(), days);
    int polarDays = 0;
    for (const DayLight &d : list) {
        const bool polarDay = d.kind == DayLight::Kind::PolarDay || d.kind == DayLight::Kind::PolarNight;
        polarDays += polarDay;
        if (polarDay)
            QVERIFY2(!d.sunrise.isValid() && !d.sunset.isValid(), qPrintable(d.date.toString()));
    }
    QVERIFY2(polarDays >= polar, qPrintable(QString::number(polarDays)));
}

// Every day of a year at places near and beyond the polar circles: the kind
// and the times agree, the sunrise is on its own date, and the sunset ends
// the same light.
void TestDaylight::everyDayOfAYearHolds_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("zone");
    QTest::newRow("Tromso") << 69.6496 << 18.9560 << "Europe/Oslo";
    QTest::newRow("Longyearbyen") << 78.2232 << 15.6267 << "Arctic/Longyearbyen";
    QTest::newRow("Reykjavik") << 64.1466 << -21.9426 << "Atlantic/Reykjavik";
    QTest::newRow("Ushuaia") << -54.8019 << -68.3030 << "America/Argentina/Ushuaia";
    QTest::newRow("McMurdo") << -77.8419 << 166.6863 << "Antarctica/McMurdo";
}

void TestDaylight::everyDayOfAYearHolds()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, zone);
    const QTimeZone tz(zone.toUtf8());
    const DayLights list = daylightFor(lat, lon, tz, QDate(2025, 1, 1), 365);
    QCOMPARE(list.size(), 365);
    QSet<int> kinds;
    for (const DayLight &d : list) {
        kinds.insert(int(d.kind));
        const QString what = d.date.toString(Qt::ISODate);
        switch (d.kind) {
        case DayLight::Kind::RisesAndSets:
            QVERIFY2(d.sunrise.isValid() && d.sunset.isValid(), qPrintable(what));
            QVERIFY2(d.sunrise < d.sunset, qPrintable(what));
            QVERIFY2(d.sunset.toTimeZone(tz).date() <= d.date.addDays(1), qPrintable(what));
            break;
        case DayLight::Kind::RisesOnly:
            QVERIFY2(d.sunrise.isValid() && !d.sunset.isValid(), qPrintable(what));
            break;
        case DayLight::Kind::SetsOnly:
            QVERIFY2(!d.sunrise.isValid() && d.sunset.isValid(), qPrintable(what));
            QCOMPARE(d.sunset.toTimeZone(tz).date(), d.date);
            break;
        case DayLight::Kind::PolarDay:
        case DayLight::Kind::PolarNight:
            QVERIFY2(!d.sunrise.isValid() && !d.sunset.isValid(), qPrintable(what));
            break;
        }
        if (d.sunrise.isValid())
            QCOMPARE(d.sunrise.toTimeZone(tz).date(), d.date);
    }
    QVERIFY(kinds.contains(int(DayLight::Kind::RisesAndSets)));
    if (std::abs(lat) > 70) {
        QVERIFY(kinds.contains(int(DayLight::Kind::PolarDay)));
        QVERIFY(kinds.contains(int(DayLight::Kind::PolarNight)));
    }
}

// The course record's zone name: a known IANA name is used, anything else
// falls back to the device's zone.
void TestDaylight::zones_data()
{
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray device = QTimeZone::systemTimeZoneId();
    QTest::newRow("known") << std::optional<QString>(QStringLiteral("Pacific/Apia")) << QByteArray("Pacific/Apia");
    QTest::newRow("absent") << std::optional<QString>() << device;
    QTest::newRow("empty") << std::optional<QString>(QString()) << device;
    QTest::newRow("unknown") << std::optional<QString>(QStringLiteral("Mars/Olympus_Mons")) << device;
    QTest::newRow("not a name") << std::optional<QString>(QStringLiteral("../../etc/passwd")) << device;
}

void TestDaylight::zones()
{
    QFETCH(std::optional<QString>, name);
    QFETCH(QByteArray, expected);
    const QTimeZone zone = courseZone(name);
    QVERIFY(zone.isValid());
    QCOMPARE(zone.id(), expected);
}

void TestDaylight::unusablePosition()
{
    const QTimeZone utc = QTimeZone::utc();
    QVERIFY(daylightFor(qQNaN(), 0, utc, QDate(2024, 1, 1), 3).isEmpty());
    QVERIFY(daylightFor(91, 0, utc, QDate(2024, 1, 1), 3).isEmpty());
    QVERIFY(daylightFor(0, 181, utc, QDate(2024, 1, 1), 3).isEmpty());
    QVERIFY(daylightFor(0, 0, utc, QDate(), 3).isEmpty());
    QVERIFY(daylightFor(0, 0, utc, QDate(2024, 1, 1), 0).isEmpty());
    // An invalid zone is the device's.
    QCOMPARE(daylightFor(0, 0, QTimeZone(), QDate(2024, 1, 1), 1).first().sunrise.timeZone(), QTimeZone::systemTimeZone());
}

// Blocks of 100 px from a start hour, `hours` hours each; the spans in pixels.
void TestDaylight::nightOfTheStrip_data()
{
    QTest::addColumn<DayLights>("days");
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<NightSpan>>("expected");
    const QDate d(2026, 5, 20);
    const QTimeZone z = QTimeZone::utc();
    auto at = [&](int day, int h, int m) { return QDateTime(d.addDays(day), QTime(h, m), z); };
    using K = DayLight::Kind;
    const DayLight today{d, at(0, 5, 30), at(0, 21, 15), K::RisesAndSets};
    const DayLight tomorrow{d.addDays(1), at(1, 5, 45), at(1, 21, 30), K::RisesAndSets};
    // Sunset 21:15 is a quarter into the 21:00 block (x 300 from 18:00);
    // sunrise 05:45 three quarters into the 05:00 block.
    QTest::newRow("hourly, one night") << DayLights{today, tomorrow} << 18 << 1 << 14
                                       << QList<NightSpan>{{325, 1175}};
    QTest::newRow("six-hourly blocks") << DayLights{today, tomorrow} << 18 << 6 << 3
                                       << QList<NightSpan>{{100.0 * 3.25 / 6, 100 + 100.0 * 5.75 / 6}};
    QTest::newRow("after the covered days: unknown, not night") << DayLights{today} << 18 << 1 << 10
                                                                << QList<NightSpan>{{325, 600}};
    QTest::newRow("polar night") << DayLights{{d, {}, {}, K::PolarNight}, {d.addDays(1), {}, {}, K::PolarNight}} << 10 << 1
                                 << 5 << QList<NightSpan>{{0, 500}};
    QTest::newRow("polar day") << DayLights{{d, {}, {}, K::PolarDay}} << 10 << 1 << 5 << QList<NightSpan>{};
    // Rises at 01:00 and does not set again; the day after is all light.
    QTest::newRow("rises only") << DayLights{{d, at(0, 1, 0), {}, K::RisesOnly}, {d.addDays(1), {}, {}, K::PolarDay}} << 0
                                << 1 << 4 << QList<NightSpan>{{0, 100}};
    QTest::newRow("no daylight known") << DayLights{} << 18 << 1 << 5 << QList<NightSpan>{};
}

void TestDaylight::nightOfTheStrip()
{
    QFETCH(DayLights, days);
    QFETCH(int, startHour);
    QFETCH(int, hours);
    QFETCH(int, count);
    QFETCH(QList<NightSpan>, expected);
    QList<StripBlock> blocks;
    // The strip's hours are clock readings of the device's zone.
    const QDateTime first(QDate(2026, 5, 20), QTime(startHour, 0), Qt::LocalTime);
    for (int i = 0; i < count; ++i) {
        StripBlock b;
        b.index = i;
        b.x = 100.0 * i;
        const QDateTime utc = QDateTime(first.date(), first.time(), Qt::UTC).addSecs(qint64(i) * hours * 3600);
        b.start = QDateTime(utc.date(), utc.time(), Qt::LocalTime);
        blocks.append(b);
    }
    const QList<NightSpan> got = nightSpans(blocks, 100, days);
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QVERIFY2(std::abs(got[i].from - expected[i].from) < 0.01 && std::abs(got[i].to - expected[i].to) < 0.01,
                 qPrintable(QStringLiteral("%1-%2").arg(got[i].from).arg(got[i].to)));
    }
}

QTEST_APPLESS_MAIN(TestDaylight)
#include "tst_daylight.moc"
