/*
 * Computes repeatable weather from a position and a local hour, and writes it out as a forecast
 * XML document. The constructor folds the coordinates into a seed; hash() makes fixed
 * pseudo-random numbers from it, smooth() and frontStrength() shape those into slow curves, and
 * at() combines the curves into one hour's values. forecastDocument() asks at() afresh for each
 * point and period, so overlapping periods agree without any stored hours. Time is counted in
 * whole hours of the local clock, converted once on entry by localHourOf().
 */
#include "weathergenerator.h"

#include "symbolicons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace teesky::server {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kHourlyPoints = 60;     // two and a half days of hourly points
constexpr int kForecastHours = 9 * 24;

// Scrambles the bits so that neighbouring inputs give unrelated results. Every step can be undone,
// so two different inputs never give the same output, and zero stays zero. Changing a constant
// changes all generated weather.
quint32 mix(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// QByteArray::number ignores the system locale, so the decimal mark is a point, as XML readers
// expect.
QByteArray fixed1(double v)
{
    return QByteArray::number(v, 'f', 1);
}

QByteArray stamp(qint64 localHour)
{
    // The local clock reading written in the format's "Z" form.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(localHour * 3600, Qt::UTC);
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1();
}

int dayOfYear(qint64 localHour)
{
    return QDateTime::fromSecsSinceEpoch(localHour * 3600, Qt::UTC).date().dayOfYear();
}

// The remainder of a negative number is negative in C++, so hour -1 gives -1 first and 23 after
// the correction.
int hourOfDay(qint64 localHour)
{
    return int(((localHour % 24) + 24) % 24);
}

} // namespace

// An invalid zone is replaced by a fixed offset of zero here, so the other methods can use m_zone
// without testing it.
WeatherGenerator::WeatherGenerator(double lat, double lon, const QTimeZone &zone)
    : m_lat(lat), m_lon(lon), m_zone(zone.isValid() ? zone : QTimeZone(0))
{
    // Hours are counted on the local wall clock, which is what the document
    // writes; the offset only places solar noon.
    m_zoneOffsetHours = m_zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 3600.0;
    // A position from a request can be any number: kept in range before it
    // becomes whole.
    auto cents = [](double degrees) {
        // Hundredths of a degree make the key, so 59.912 and 59.914 share their weather. NaN and
        // infinity count as 0. The step through qint64 matters for negative degrees, because
        // converting a negative double straight to an unsigned type is undefined.
        return quint32(qint64(std::isfinite(degrees) ? std::round(std::clamp(degrees, -1e6, 1e6) * 100) : 0));
    };
    // Latitude and longitude go through different steps, so swapping the two gives another seed.
    m_seed = mix(cents(lat) * 0x9e3779b1U ^ mix(cents(lon)));
}

qint64 WeatherGenerator::localHourOf(const QDateTime &utc, const QTimeZone &zone)
{
    const qint64 secs = utc.toSecsSinceEpoch() + (zone.isValid() ? zone.offsetFromUtc(utc) : 0);
    // Floor, not truncation, keeps the hours before 1970 apart: one second before the epoch
    // belongs to hour -1, not to hour 0.
    return qint64(std::floor(double(secs) / 3600.0));
}

// Counts the limits that the speed has reached. A speed equal to a limit belongs to the higher
// force: 5.5 gives 4, and 32.7 or more gives 12.
int WeatherGenerator::beaufort(double mps)
{
    static const double limits[] = {0.3, 1.6, 3.4, 5.5, 8.0, 10.8, 13.9, 17.2, 20.8, 24.5, 28.5, 32.7};
    int b = 0;
    while (b < int(std::size(limits)) && mps >= limits[b])
        ++b;
    return b;
}

// A fixed number from 0 up to but not including 1 for this position, salt and key. Each salt is a
// stream of its own, so a new quantity needs an unused salt or it will rise and fall together with
// another one.
double WeatherGenerator::hash(quint32 salt, qint64 key) const
{
    const quint32 h = mix(m_seed ^ mix(salt * 0x27d4eb2dU) ^ mix(quint32(key) ^ quint32(key >> 32) * 0x165667b1U));
    return double(h) / 4294967296.0;
}

double WeatherGenerator::smooth(quint32 salt, double hour, double period) const
{
    const double x = hour / period;
    const qint64 k = qint64(std::floor(x));
    const double f = x - double(k);
    const double w = (1 - std::cos(f * kPi)) / 2;
    return hash(salt, k) * (1 - w) + hash(salt, k + 1) * w;
}

// Sums the fronts near an hour. About four days in ten have one, with its own centre and
// intensity, both fixed by the day number.
double WeatherGenerator::frontStrength(double hour, double *strongest) const
{
    const qint64 day = qint64(std::floor(hour / 24));
    double total = 0;
    *strongest = 0;
    // The neighbouring days count because a front near midnight reaches into the next day. Days
    // further off have centres at least 24 hours away, where the bell curve is practically zero.
    for (qint64 d = day - 1; d <= day + 1; ++d) {
        if (hash(2, d) >= 0.4)
            continue;
        const double centre = double(d) * 24 + 24 * hash(3, d);
        const double intensity = 0.4 + 0.6 * hash(4, d);
        const double u = (hour - centre) / 4.0;
        // Four hours from the centre a front has dropped to about 37 percent of its intensity.
        const double f = intensity * std::exp(-u * u);
        total += f;
        // Reports the peak intensity of a front that is felt now, not its present strength; it
        // stays 0 when none is near.
        if (f > 0.2)
            *strongest = std::max(*strongest, intensity);
    }
    return std::min(total, 1.2);
}

double WeatherGenerator::sunElevation(qint64 localHour) const
{
    const double rad = kPi / 180;
    const double declination = 23.44 * std::sin(2 * kPi * (284 + dayOfYear(localHour)) / 365.0);
    // The clock hour when the sun is highest. At offset 1 and longitude 10.75 it is 12 + 1 - 0.72,
    // about 12.28.
    const double solarNoon = 12.0 + m_zoneOffsetHours - m_lon / 15.0;
    const double hourAngle = 15.0 * (hourOfDay(localHour) - solarNoon);
    const double s = std::sin(m_lat * rad) * std::sin(declination * rad)
                     + std::cos(m_lat * rad) * std::cos(declination * rad) * std::cos(hourAngle * rad);
    // Rounding can push the sum slightly past 1, where asin would return NaN.
    return std::asin(std::clamp(s, -1.0, 1.0)) / rad;
}

// The order of steps matters: the front feeds the clouds, clouds damp the daily temperature swing,
// and temperature and humidity then give the dew point. The result depends on nothing but the hour
// and the generator's own fields, so an hour asked for twice comes out the same.
HourWeather WeatherGenerator::at(qint64 h) const
{
    HourWeather w;
    const double hour = double(h);
    const double absLat = std::fabs(m_lat);
    // Peaks at day 196, in the middle of July, and is turned over south of the equator.
    const double season = std::cos(2 * kPi * (dayOfYear(h) - 196) / 365.25) * (m_lat >= 0 ? 1 : -1);
    // At latitude 60 the mean is 27 - 21.6 = 5.4 and the amplitude is capped at 16, so the season
    // moves between about -10.6 and 21.4 degrees.
    const double annualMean = 27.0 - 0.45 * std::max(0.0, absLat - 12.0);
    const double amplitude = std::min(16.0, 0.33 * absLat);
    const double daily = std::cos(2 * kPi * (hourOfDay(h) - 15) / 24.0);

    double strongest = 0;
    const double front = frontStrength(hour, &strongest);

    w.cloudiness = std::clamp(40 + 80 * (smooth(5, hour, 18) - 0.5) + 95 * front, 0.0, 100.0);
    const double seasonal = annualMean + amplitude * season;
    const double diurnalAmplitude = 4.5 - 2.5 * w.cloudiness / 100;
    w.temperature = seasonal + 8 * (smooth(1, hour, 60) - 0.5) + diurnalAmplitude * daily - 3 * front;

    if (front > 0.15)
        w.rain = 3.2 * std::pow(front, 1.5) * (0.6 + 0.8 * hash(6, h));
    else if (w.cloudiness > 55 && hash(7, h) < 0.06)
        w.rain = 0.1 + 1.5 * hash(8, h); // a passing shower
    // Rounding per hour keeps longer periods in step with the hourly ones: three hours of 0.34 are
    // shown as 0.3 each and add up to 0.9, not 1.0.
    w.rain = std::round(w.rain * 10) / 10;
    // Thunder looks at the seasonal temperature, not the hour's own, so a cool night or the chill
    // of the front itself does not switch it off.
    w.thunder = strongest > 0.78 && seasonal > 14 && front > 0.35;

    w.windSpeed = 1.5 + 4.5 * smooth(9, hour, 20) + 9 * front;
    // Gusts run 1.3 to 1.8 times the mean wind, more in some hours than in others.
    w.gust = w.windSpeed * (1.3 + 0.5 * hash(22, h));
    w.windDirection = std::fmod(360 + 200 + 320 * (smooth(10, hour, 40) - 0.5) + 60 * front, 360.0);
    w.humidity = std::clamp(58 + 32 * w.cloudiness / 100 - 12 * daily + 8 * front, 18.0, 100.0);
    // The Magnus formula, solved for the dew point. The lower bound of 18 on humidity keeps the
    // logarithm finite, and at 100 percent the dew point equals the temperature.
    const double gamma = std::log(w.humidity / 100) + 17.62 * w.temperature / (243.12 + w.temperature);
    w.dewpoint = 243.12 * gamma / (17.62 - gamma);
    const int hd = hourOfDay(h);
    // Fog needs a damp, calm early morning. Humidity of 90 gives 36 percent, and from just above
    // 97 it is full.
    if (hd >= 3 && hd <= 9 && w.humidity > 86 && w.windSpeed < 3.5)
        w.fog = std::min(100.0, (w.humidity - 86) * 9);
    w.pressure = 1013 + 24 * (smooth(11, hour, 72) - 0.5) - 16 * front;
    w.lowClouds = std::clamp(w.cloudiness * (0.3 + 0.6 * front), 0.0, 100.0);
    w.mediumClouds = std::clamp(w.cloudiness * 0.5 * hash(12, h / 6), 0.0, 100.0);
    w.highClouds = std::clamp(w.cloudiness * (0.2 + 0.7 * smooth(13, hour, 30)), 0.0, 100.0);
    w.night = sunElevation(h) < -2;
    return w;
}

// Chooses by rain first, then by temperature (snow at 0 or below, sleet under 2, rain above), then
// by showers, thunder and amount. For example 6 mm in 6 hours at 5 degrees is 1 mm an hour: with
// 90 percent cloud that gives 9, with 60 percent it gives 5.
int symbolFor(double rainMm, double hours, double cloudiness, double minTemperature,
              bool thunder, double fog, bool night)
{
    int n = 0;
    if (rainMm < 0.1) {
        n = fog > 50 ? 15 : cloudiness < 15 ? 1 : cloudiness < 40 ? 2 : cloudiness < 75 ? 3 : 4;
    } else {
        const double perHour = rainMm / std::max(1.0, hours);
        const bool showers = cloudiness < 80;
        const bool light = perHour < 0.4;
        const bool heavy = perHour > 2.0;
        if (minTemperature <= 0) {
            n = showers ? (thunder ? 21 : 8) : thunder ? 14 : light ? 49 : heavy ? 50 : 13;
        } else if (minTemperature < 2) {
            n = showers ? (thunder ? 20 : 7) : thunder ? 23 : light ? 47 : 12;
        } else if (showers) {
            n = thunder ? 6 : light ? 40 : heavy ? 41 : 5;
        } else {
            n = thunder ? (light ? 22 : 11) : light ? 46 : heavy ? 10 : 9;
        }
    }
    // Symbols without a sun have no night form: 3 becomes 103 but 4 stays 4.
    if (night && symbolHasSun(n))
        n += 100;
    return n;
}

// Averages the seven hours from 10 to 16 of each local day. The first entry is today as a whole,
// even when now is already past those hours.
QList<double> WeatherGenerator::daytimeCloudFraction(const QDateTime &now, int days) const
{
    QList<double> out;
    const qint64 first = localHourOf(now, m_zone);
    const qint64 midnight = first - hourOfDay(first);
    for (int d = 0; d < days; ++d) {
        double sum = 0;
        for (int hd = 10; hd <= 16; ++hd)
            sum += at(midnight + d * 24 + hd).cloudiness;
        out.append(sum / 7 / 100);
    }
    return out;
}

QByteArray WeatherGenerator::forecastDocument(const QDateTime &now) const
{
    const qint64 start = localHourOf(now, m_zone);
    const QByteArray created = now.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:00:00'Z'")).toLatin1();
    // The altitude comes from a fixed key, so it is the same in every document for a position. The
    // tag is left open so that it can end either as a parent or as an empty element.
    const QByteArray location = "<location altitude=\"" + QByteArray::number(int(20 + 300 * hash(20, 0)))
                                + "\" latitude=\"" + QByteArray::number(m_lat, 'f', 4)
                                + "\" longitude=\"" + QByteArray::number(m_lon, 'f', 4) + "\"";

    QByteArray doc;
    doc.reserve(400 * 1024);
    doc += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    doc += "<weatherdata created=\"" + created + "\">\n";
    doc += "  <meta>\n    <model name=\"teesky-gen\" termin=\"" + created + "\" runended=\"" + created
           + "\" nextrun=\"" + created + "\" from=\"" + stamp(start) + "\" to=\""
           + stamp(start + kForecastHours) + "\"/>\n  </meta>\n";
    doc += "  <product class=\"pointData\">\n";

    auto open = [&](qint64 from, qint64 to) {
        doc += "    <time datatype=\"forecast\" from=\"" + stamp(from) + "\" to=\"" + stamp(to) + "\">\n      "
               + location + ">\n";
    };
    auto close = [&] { doc += "      </location>\n    </time>\n"; };
    auto el = [&](const char *text) { doc += "        "; doc += text; };

    // A point is a time element whose from and to are equal. Without full it leaves out gusts,
    // humidity, clouds, fog and dew point.
    auto point = [&](qint64 t, bool full) {
        const HourWeather w = at(t);
        open(t, t);
        el("<temperature id=\"TTT\" unit=\"celsius\" value=\"");
        doc += fixed1(w.temperature) + "\"/>\n";
        el("<windDirection id=\"dd\" deg=\"");
        static const char *const names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        // Directions are rounded to the nearest of eight names; 350 / 45 rounds to 8, which the
        // remainder brings back to N.
        doc += fixed1(w.windDirection) + "\" name=\"" + names[int(std::lround(w.windDirection / 45)) % 8]
               + "\"/>\n";
        el("<windSpeed id=\"ff\" mps=\"");
        doc += fixed1(w.windSpeed) + "\" beaufort=\"" + QByteArray::number(beaufort(w.windSpeed))
               + "\" name=\"" + beaufortName(beaufort(w.windSpeed)) + "\"/>\n";
        if (full) {
            el("<windGust id=\"ff_gust\" mps=\"");
            doc += fixed1(w.gust) + "\"/>\n";
            el("<humidity value=\"");
            doc += fixed1(w.humidity) + "\" unit=\"percent\"/>\n";
        }
        el("<pressure id=\"pr\" unit=\"hPa\" value=\"");
        doc += fixed1(w.pressure) + "\"/>\n";
        if (full) {
            el("<cloudiness id=\"NN\" percent=\"");
            doc += fixed1(w.cloudiness) + "\"/>\n";
            el("<fog id=\"FOG\" percent=\"");
            // The upstream model writes a vanishing fog share as -0.0 now and then.
            doc += (w.fog == 0 && hash(21, t) < 0.3 ? QByteArray("-0.0") : fixed1(w.fog)) + "\"/>\n";
            el("<lowClouds id=\"LOW\" percent=\"");
            doc += fixed1(w.lowClouds) + "\"/>\n";
            el("<mediumClouds id=\"MEDIUM\" percent=\"");
            doc += fixed1(w.mediumClouds) + "\"/>\n";
            el("<highClouds id=\"HIGH\" percent=\"");
            doc += fixed1(w.highClouds) + "\"/>\n";
            el("<temperatureProbability unit=\"probabilitycode\" value=\"0\"/>\n");
            el("<dewpointTemperature id=\"TD\" unit=\"celsius\" value=\"");
            doc += fixed1(w.dewpoint) + "\"/>\n";
        }
        close();
    };

    // Summarises the hours after from up to and including to. The range must hold at least one
    // hour, since the cloud mean divides by its length and the extremes start from impossible
    // values.
    auto period = [&](qint64 from, qint64 to, bool withTemperatures, bool withWeather, bool extras) {
        double rain = 0, cloud = 0, fog = 0, minT = 1e9, maxT = -1e9;
        bool thunder = false;
        // Starts one hour late because each hour's rain is the amount that fell up to it.
        for (qint64 h = from + 1; h <= to; ++h) {
            const HourWeather w = at(h);
            rain += w.rain;
            cloud += w.cloudiness;
            fog = std::max(fog, w.fog);
            minT = std::min(minT, w.temperature);
            maxT = std::max(maxT, w.temperature);
            thunder = thunder || w.thunder;
        }
        const double hours = double(to - from);
        cloud /= hours;
        // The hour in the middle decides between day and night for the whole period.
        const bool night = at(from + (to - from) / 2).night;
        open(from, to);
        if (withTemperatures) {
            el("<minTemperature id=\"TTT\" unit=\"celsius\" value=\"");
            doc += fixed1(minT) + "\"/>\n";
            el("<maxTemperature id=\"TTT\" unit=\"celsius\" value=\"");
            doc += fixed1(maxT) + "\"/>\n";
        }
        if (withWeather) {
            el("<precipitation unit=\"mm\" value=\"");
            doc += fixed1(rain) + "\"";
            if (extras) {
                // 2.0 mm is given a range of 1.2 to 3.2, while a dry period keeps 0 to 0.
                doc += " minvalue=\"" + fixed1(rain * 0.6) + "\" maxvalue=\"" + fixed1(rain * 1.5 + (rain > 0 ? 0.2 : 0))
                       + "\"";
            }
            doc += "/>\n";
            const int symbol = symbolFor(rain, hours, cloud, minT, thunder, fog, night);
            el("<symbol id=\"");
            doc += symbolId(symbol) + "\" number=\"" + QByteArray::number(symbol) + "\"";
            if (extras)
                doc += " code=\"" + symbolCode(symbol) + "\"";
            doc += "/>\n";
            if (extras)
                el("<symbolProbability unit=\"probabilitycode\" value=\"1\"/>\n");
        }
        close();
    };

    // Hourly points, each followed by the periods ending at it: 1, 2, 3 and 6
    // hours, so the longer periods roll forward hour by hour.
    for (int k = 0; k < kHourlyPoints; ++k) {
        const qint64 t = start + k;
        point(t, true);
        period(t - 1, t, false, true, true);
        if (k == 0) {
            // Upstream sometimes sends a period whose location is empty.
            open(t - 2, t);
            // Removes the closing bracket and line break that open() has just written, so that the
            // tag can end as an empty element. This depends on open() ending in exactly those two
            // characters.
            doc.chop(2);
            doc += "/>\n    </time>\n";
        } else {
            period(t - 2, t, false, true, false);
        }
        period(t - 3, t, false, true, false);
        // The first six-hour period carries only its temperature range.
        period(t - 6, t, true, k > 0, k % 3 == 0);
    }

    // Then six-hourly points at 00, 06, 12 and 18 with fewer values.
    qint64 t = start + kHourlyPoints - 1;
    // Moves to the next multiple of six after the last hourly point: from 13 to 18, and from 12
    // also to 18, so no point is written twice.
    t += 6 - hourOfDay(t) % 6;
    for (; t <= start + kForecastHours; t += 6) {
        point(t, false);
        period(t - 6, t, true, true, true);
    }

    doc += "  </product>\n</weatherdata>\n";
    return doc;
}

} // namespace teesky::server
