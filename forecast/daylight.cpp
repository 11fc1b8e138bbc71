#include "daylight.h"

#include "app/core/displaylocale.h"
#include "forecastlog.h"

#include <libnova/julian_day.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace teesky {

namespace {

constexpr double kUnixEpochJd = 2440587.5;
constexpr qint64 kMsPerDay = 86400000;

double julianDay(const QDateTime &t)
{
    return kUnixEpochJd + double(t.toMSecsSinceEpoch()) / double(kMsPerDay);
}

// To the nearest minute, as sun tables give them.
QDateTime fromJulianDay(double jd, const QTimeZone &zone)
{
    const qint64 ms = std::llround((jd - kUnixEpochJd) * double(kMsPerDay));
    const qint64 minute = 60000;
    const qint64 rounded = (ms >= 0 ? ms + minute / 2 : ms - minute / 2) / minute * minute;
    return QDateTime::fromMSecsSinceEpoch(rounded, zone);
}

struct Events
{
    QList<QDateTime> rises;
    QList<QDateTime> sets;
};

// The sun's apparent place from the almanac's low-precision formulae (within
// 0.01 degrees this century). Debian's libnova 0.16 computes its own solar
// place from a series that drifts by a third of a degree of longitude over
// the two decades since 2000, which moves sunrise and sunset by minutes;
// the altitude below is worked out from this place instead.
void solarPlace(double jd, ln_equ_posn *out)
{
    constexpr double rad = std::numbers::pi / 180;
    const double n = jd - 2451545.0;
    const double meanLongitude = std::fmod(280.460 + 0.9856474 * n, 360.0);
    const double anomaly = (357.528 + 0.9856003 * n) * rad;
    const double longitude = (meanLongitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly)) * rad;
    const double obliquity = (23.439 - 0.0000004 * n) * rad;
    double ra = std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude)) / rad;
    if (ra < 0)
        ra += 360;
    out->ra = ra;
    out->dec = std::asin(std::sin(obliquity) * std::sin(longitude)) / rad;
}

// The same event found from two starting points comes back a few seconds
// apart; two real rises (or sets) are most of a day apart.
void addOnce(QList<QDateTime> &list, const QDateTime &t)
{
    const bool known = std::any_of(list.cbegin(), list.cend(),
                                   [&](const QDateTime &k) { return std::llabs(k.secsTo(t)) < 2 * 3600; });
    if (!known)
        list.append(t);
}

double altitude(const ln_lnlat_posn &observer, double jd)
{
    ln_equ_posn equ{};
    solarPlace(jd, &equ);
    ln_lnlat_posn where = observer;
    ln_hrz_posn hrz{};
    ln_get_hrz_from_equ(&equ, &where, jd, &hrz);
    return hrz.alt - LN_SOLAR_STANDART_HORIZON;
}

// Every rise and set in the span, from the sun's altitude itself: the span
// is walked at a fine step and each change of sign is refined by bisection.
// A day whose sun only just clears (or dips below) the horizon between two
// steps shows as an altitude peak (or trough) near the horizon: its top is
// found and, when it lies across the horizon, gives its rise and set. A
// rise-and-set search from a guess (libnova's) can miss the first rise after
// the polar night, or take a short day for none.
Events sunEvents(ln_lnlat_posn observer, const QDateTime &from, const QDateTime &to, const QTimeZone &zone)
{
    constexpr double kStep = 4.0 / 1440; // days
    constexpr double kSecond = 1.0 / 86400;
    Events out;
    auto alt = [&observer](double jd) { return altitude(observer, jd); };
    auto crossing = [&](double lo, double hi, bool rising) {
        while (hi - lo > kSecond) {
            const double mid = (lo + hi) / 2;
            ((alt(mid) > 0) == rising ? hi : lo) = mid;
        }
        addOnce(rising ? out.rises : out.sets, fromJulianDay((lo + hi) / 2, zone));
    };
    // The extreme of the altitude in [lo, hi] (golden section), a peak when
    // `peak` is set, else a trough.
    auto extreme = [&](double lo, double hi, bool peak) {
        constexpr double g = 0.6180339887498949;
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double f1 = alt(x1), f2 = alt(x2);
        while (hi - lo > kSecond) {
            if ((f1 > f2) == peak) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - g * (hi - lo);
                f1 = alt(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + g * (hi - lo);
                f2 = alt(x2);
            }
        }
        return (lo + hi) / 2;
    };
    const double start = julianDay(from);
    const double end = julianDay(to);
    double t0 = start, t1 = start + kStep;
    double a0 = alt(t0), a1 = alt(t1);
    for (double t2 = t1 + kStep; t1 < end; t0 = t1, a0 = a1, t1 = t2, a1 = alt(t1), t2 += kStep) {
        if ((a0 > 0) != (a1 > 0))
            crossing(t0, t1, a1 > 0);
        const double a2 = alt(t2);
        // Both neighbours on one side and the middle step nearer the horizon:
        // the sun may cross and cross back between them.
        const bool peak = a1 >= a0 && a1 >= a2 && a0 <= 0 && a1 <= 0 && a2 <= 0;
        const bool trough = a1 <= a0 && a1 <= a2 && a0 > 0 && a1 > 0 && a2 > 0;
        if ((peak || trough) && std::abs(a1) < 1.0) {
            const double top = extreme(t0, t2, peak);
            if ((alt(top) > 0) == peak) {
                crossing(t0, top, peak);
                crossing(top, t2, !peak);
            }
        }
    }
    std::sort(out.rises.begin(), out.rises.end());
    std::sort(out.sets.begin(), out.sets.end());
    return out;
}

// Whether the sun stands above the rise/set horizon at any hour of the day:
// a day without rise or set is polar day or polar night.
bool sunUpSomeHour(const ln_lnlat_posn &observer, const QDateTime &start, const QDateTime &end)
{
    for (QDateTime t = start; t < end; t = t.addSecs(1800)) {
        if (altitude(observer, julianDay(t)) > 0)
            return true;
    }
    return false;
}

std::optional<QDateTime> firstIn(const QList<QDateTime> &sorted, const QDateTime &from, const QDateTime &to)
{
    const auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), from);
    if (it != sorted.cend() && *it < to)
        return *it;
    return std::nullopt;
}

} // namespace

CourseClock courseClock(const std::optional<QString> &name, double lon)
{
    if (name && !name->isEmpty()) {
        QTimeZone zone(name->toUtf8());
        if (zone.isValid())
            return {zone, false};
        qCDebug(lcForecast).noquote() << "Unknown time zone" << name->left(40) << "- using the course's solar offset";
    }
    const int hours = std::isfinite(lon) ? int(std::lround(std::clamp(lon, -180.0, 180.0) / 15)) : 0;
    return {QTimeZone(hours * 3600), true};
}

QString sunTimeText(const QDateTime &time, bool approximate)
{
    if (!time.isValid())
        return QStringLiteral("\u2014");
    const QString clock = DisplayLocale::time(time.time());
    return approximate ? QStringLiteral("\u2248") + clock : clock;
}

DayLights daylightFor(double lat, double lon, const QTimeZone &givenZone, QDate first, int days, bool approximate)
{
    DayLights out;
    if (days <= 0 || !first.isValid())
        return out;
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180) {
        qCDebug(lcForecast) << "No daylight for a position out of range:" << lat << lon;
        return out;
    }
    const QTimeZone zone = givenZone.isValid() ? givenZone : QTimeZone::systemTimeZone();
    const ln_lnlat_posn observer{lon, lat}; // east and north positive, degrees

    // A day's sunset may fall after its midnight, or (near the poles) days later.
    const QDate last = first.addDays(days - 1);
    const Events events = sunEvents(observer, first.addDays(-1).startOfDay(zone), last.addDays(3).startOfDay(zone), zone);

    out.reserve(days);
    for (int i = 0; i < days; ++i) {
        DayLight day;
        day.date = first.addDays(i);
        day.approximate = approximate;
        const QDateTime start = day.date.startOfDay(zone);
        const QDateTime end = day.date.addDays(1).startOfDay(zone);
        if (const auto rise = firstIn(events.rises, start, end)) {
            day.sunrise = *rise;
            // The day's sunset ends the light that this rise begins: the
            // first set after it, by the end of the next day.
            const auto set = firstIn(events.sets, *rise, day.date.addDays(2).startOfDay(zone));
            if (set && !firstIn(events.rises, rise->addSecs(60), *set)) {
                day.sunset = *set;
                day.kind = DayLight::Kind::RisesAndSets;
            } else {
                day.kind = DayLight::Kind::RisesOnly;
            }
        } else if (const auto set = firstIn(events.sets, start, end)) {
            day.sunset = *set;
            day.kind = DayLight::Kind::SetsOnly;
        } else {
            day.kind = sunUpSomeHour(observer, start, end) ? DayLight::Kind::PolarDay : DayLight::Kind::PolarNight;
        }
        out.append(day);
    }
    return out;
}

DayLight daylightOn(const DayLights &days, QDate date)
{
    for (const DayLight &d : days) {
        if (d.date == date)
            return d;
    }
    return {};
}

} // namespace teesky
