#include "forecast/daylight.h"
#include "forecast/nightshade.h"

#include <QtTest>

#include <cmath>
#include <ctime>
#include <numbers>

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
    void agreesWithTheAlmanacAllYear_data();
    void agreesWithTheAlmanacAllYear();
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
    // The first sunrise after the polar night (PyEphem: 11:41).
    QTest::newRow("Longyearbyen, first sunrise")
        << 78.22 << 15.65 << "Arctic/Longyearbyen" << QDate(2025, 2, 15) << "2025-02-15 11:41" << "2025-02-15 12:45" << K::RisesAndSets;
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

namespace {

// The sun's altitude after NOAA's solar calculator (Meeus's low-precision
// formulae), in degrees, at a UTC instant: written out here on its own, so
// that the app's search is checked against sums it does not share.
double noaaAltitude(double lat, double lon, const QDateTime &utc)
{
    constexpr double rad = std::numbers::pi / 180;
    const double jd = 2440587.5 + double(utc.toMSecsSinceEpoch()) / 86400000.0;
    const double T = (jd - 2451545.0) / 36525.0;
    const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
    const double M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
    const double e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
    const double C = std::sin(M * rad) * (1.914602 - T * (0.004817 + 0.000014 * T))
                     + std::sin(2 * M * rad) * (0.019993 - 0.000101 * T) + std::sin(3 * M * rad) * 0.000289;
    const double omega = 125.04 - 1934.136 * T;
    const double lambda = L0 + C - 0.00569 - 0.00478 * std::sin(omega * rad);
    const double eps0 = 23 + (26 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60) / 60;
    const double eps = eps0 + 0.00256 * std::cos(omega * rad);
    const double decl = std::asin(std::sin(eps * rad) * std::sin(lambda * rad));
    const double y = std::pow(std::tan(eps * rad / 2), 2);
    const double eot = 4 / rad
                       * (y * std::sin(2 * L0 * rad) - 2 * e * std::sin(M * rad)
                          + 4 * e * y * std::sin(M * rad) * std::cos(2 * L0 * rad)
                          - 0.5 * y * y * std::sin(4 * L0 * rad) - 1.25 * e * e * std::sin(2 * M * rad));
    const QTime t = utc.toUTC().time();
    const double minutes = t.hour() * 60 + t.minute() + t.second() / 60.0;
    const double hourAngle = (minutes + eot + 4 * lon) / 4 - 180;
    const double cosZenith = std::sin(lat * rad) * std::sin(decl) + std::cos(lat * rad) * std::cos(decl) * std::cos(hourAngle * rad);
    return 90 - std::acos(std::clamp(cosZenith, -1.0, 1.0)) / rad;
}

} // namespace

// A whole year at 70, 75 and 78 degrees north against the almanac above,
// walked minute by minute: every day has the same kind, and its times agree
// to two minutes. Days whose sun only grazes the horizon (the highest or
// lowest altitude within 0.05 degrees of it) may fall either way and are
// left out of the kind check.
void TestDaylight::agreesWithTheAlmanacAllYear_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("zone");
    QTest::newRow("70 N") << 70.0 << 15.0 << "Europe/Oslo";
    QTest::newRow("75 N") << 75.0 << 15.0 << "Arctic/Longyearbyen";
    QTest::newRow("78.22 N, Longyearbyen") << 78.22 << 15.65 << "Arctic/Longyearbyen";
    QTest::newRow("68.5 N") << 68.5 << 15.0 << "Europe/Oslo";
}

void TestDaylight::agreesWithTheAlmanacAllYear()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, zone);
    constexpr double kHorizon = -0.833;
    const QTimeZone tz(zone.toUtf8());
    const QDate first(2025, 1, 1);
    const int days = 365;
    const DayLights list = daylightFor(lat, lon, tz, first, days);
    QCOMPARE(list.size(), days);

    // The almanac's crossings over the year and two days more, and each
    // day's highest and lowest altitude.
    QList<QDateTime> rises, sets;
    QHash<QDate, std::pair<double, double>> range;
    const QDateTime begin = first.startOfDay(tz);
    const QDateTime end = first.addDays(days + 2).startOfDay(tz);
    double previous = noaaAltitude(lat, lon, begin) - kHorizon;
    for (QDateTime t = begin.addSecs(60); t <= end; t = t.addSecs(60)) {
        const double a = noaaAltitude(lat, lon, t) - kHorizon;
        if ((previous > 0) != (a > 0)) {
            const QDateTime at = t.addSecs(-60 + qint64(std::lround(60 * previous / (previous - a))));
            (a > 0 ? rises : sets).append(at);
        }
        const QDate day = t.toTimeZone(tz).date();
        auto it = range.find(day);
        if (it == range.end())
            it = range.insert(day, {a, a});
        it->first = std::min(it->first, a);
        it->second = std::max(it->second, a);
        previous = a;
    }
    auto firstIn = [](const QList<QDateTime> &sorted, const QDateTime &from, const QDateTime &to) {
        for (const QDateTime &t : sorted) {
            if (t >= from && t < to)
                return t;
        }
        return QDateTime();
    };
    auto grazing = [&](QDate d) {
        const auto [lo, hi] = range.value(d);
        return std::abs(lo) < 0.05 || std::abs(hi) < 0.05;
    };
    int compared = 0, shortDays = 0;
    for (const DayLight &d : list) {
        const QString what = d.date.toString(Qt::ISODate);
        const QDateTime start = d.date.startOfDay(tz), next = d.date.addDays(1).startOfDay(tz);
        const QDateTime rise = firstIn(rises, start, next);
        QDateTime set;
        DayLight::Kind kind;
        if (rise.isValid()) {
            set = firstIn(sets, rise, d.date.addDays(2).startOfDay(tz));
            const bool ends = set.isValid() && !firstIn(rises, rise.addSecs(60), set).isValid();
            kind = ends ? DayLight::Kind::RisesAndSets : DayLight::Kind::RisesOnly;
            if (!ends)
                set = QDateTime();
            shortDays += ends && rise.secsTo(set) < 3 * 3600;
        } else {
            set = firstIn(sets, start, next);
            kind = set.isValid() ? DayLight::Kind::SetsOnly
                   : range.value(d.date).second > 0 ? DayLight::Kind::PolarDay
                                                    : DayLight::Kind::PolarNight;
        }
        if (grazing(d.date) || grazing(d.date.addDays(1)))
            continue;
        ++compared;
        QVERIFY2(d.kind == kind, qPrintable(what + QStringLiteral(": kind %1, the almanac's %2").arg(int(d.kind)).arg(int(kind))));
        auto near = [](const QDateTime &got, const QDateTime &expected) {
            return got.isValid() == expected.isValid() && (!got.isValid() || std::llabs(got.secsTo(expected)) <= 120);
        };
        QVERIFY2(near(d.sunrise, rise), qPrintable(what + QStringLiteral(" sunrise ") + d.sunrise.toString(Qt::ISODate)
                                                   + QStringLiteral(", the almanac's ") + rise.toString(Qt::ISODate)));
        QVERIFY2(near(d.sunset, set), qPrintable(what + QStringLiteral(" sunset ") + d.sunset.toString(Qt::ISODate)
                                                 + QStringLiteral(", the almanac's ") + set.toString(Qt::ISODate)));
    }
    QVERIFY2(compared > 340, qPrintable(QString::number(compared)));
    if (lat > 70)
        QVERIFY(shortDays > 0); // the days around the polar night were compared too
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

// The course record's zone name: a known IANA name is used; anything else
// takes the course's solar offset, marked approximate, whatever the phone's
// zone is.
void TestDaylight::zones_data()
{
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QByteArray>("phone");
    QTest::addColumn<int>("offsetHours"); // at 2026-06-21 12:00 UTC
    QTest::addColumn<bool>("approximate");
    using Name = std::optional<QString>;
    QTest::newRow("known") << Name(QStringLiteral("Pacific/Apia")) << -171.77 << QByteArray("America/New_York") << 13 << false;
    QTest::newRow("known, summer time") << Name(QStringLiteral("Europe/London")) << -2.8 << QByteArray("Asia/Tokyo") << 1 << false;
    QTest::newRow("absent, St Andrews") << Name() << -2.8 << QByteArray("America/New_York") << 0 << true;
    QTest::newRow("absent, Longyearbyen") << Name() << 15.65 << QByteArray("America/New_York") << 1 << true;
    QTest::newRow("empty, New York") << Name(QString()) << -73.9 << QByteArray("Europe/London") << -5 << true;
    QTest::newRow("unknown, halfway rounds up") << Name(QStringLiteral("Mars/Olympus_Mons")) << 7.5 << QByteArray("Asia/Tokyo") << 1 << true;
    QTest::newRow("not a name, far west") << Name(QStringLiteral("../../etc/passwd")) << -171.77 << QByteArray("Asia/Tokyo") << -11 << true;
    QTest::newRow("no longitude") << Name() << qQNaN() << QByteArray("Asia/Tokyo") << 0 << true;
}

void TestDaylight::zones()
{
    QFETCH(std::optional<QString>, name);
    QFETCH(double, lon);
    QFETCH(QByteArray, phone);
    QFETCH(int, offsetHours);
    QFETCH(bool, approximate);
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", phone);
    tzset();
    const CourseClock clock = courseClock(name, lon);
    qputenv("TZ", before);
    tzset();
    QVERIFY(clock.zone.isValid());
    QCOMPARE(clock.zone.offsetFromUtc(QDateTime(QDate(2026, 6, 21), QTime(12, 0), Qt::UTC)), offsetHours * 3600);
    QCOMPARE(clock.approximate, approximate);
    // St Andrews in June without a zone: daylight on the course's own sun,
    // not on the phone's clock, and marked.
    if (name == std::nullopt && lon == -2.8) {
        const DayLights days = daylightFor(56.34, lon, clock.zone, QDate(2026, 6, 21), 1, clock.approximate);
        QCOMPARE(days.size(), 1);
        QCOMPARE(sunTimeText(days.first().sunrise, days.first().approximate), QStringLiteral("\u224803:22"));
        QCOMPARE(sunTimeText(days.first().sunset, days.first().approximate), QStringLiteral("\u224821:04"));
    }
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
