#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace teesky::server {

// The weather at one local hour; rain is the amount over the hour ending then.
struct HourWeather
{
    double temperature = 0; // °C
    double windSpeed = 0;   // m/s
    double gust = 0;        // m/s, the hour's strongest gust
    double windDirection = 0;
    double humidity = 0;    // percent
    double pressure = 0;    // hPa
    double cloudiness = 0;  // percent
    double lowClouds = 0;
    double mediumClouds = 0;
    double highClouds = 0;
    double fog = 0;         // percent
    double dewpoint = 0;    // °C
    double rain = 0;        // mm
    bool thunder = false;
    bool night = false;
};

// A deterministic weather model keyed by position and local clock time: a
// seasonal and diurnal cycle, slow pressure systems, and fronts passing on
// some days with rain, wind and now and then thunder.
class WeatherGenerator
{
public:
    WeatherGenerator(double lat, double lon, const QTimeZone &zone);

    // localHour counts whole hours of the local clock since 1970-01-01 00:00.
    HourWeather at(qint64 localHour) const;

    // A forecast document as the service answers it, starting at the hour of
    // now on the course's own clock and running nine days.
    QByteArray forecastDocument(const QDateTime &now) const;

    // The daytime mean cloud cover (0..1) of days local days from now on.
    QList<double> daytimeCloudFraction(const QDateTime &now, int days) const;

    static qint64 localHourOf(const QDateTime &utc, const QTimeZone &zone);
    static int beaufort(double metresPerSecond);

private:
    double hash(quint32 salt, qint64 key) const;
    double smooth(quint32 salt, double hour, double period) const;
    double frontStrength(double hour, double *strongest) const;
    double sunElevation(qint64 localHour) const;

    double m_lat;
    double m_lon;
    QTimeZone m_zone;
    double m_zoneOffsetHours;
    quint32 m_seed;
};

// Symbol number, id and code of a period's weather.
int symbolFor(double rainMm, double hours, double cloudiness, double minTemperature,
              bool thunder, double fog, bool night);

} // namespace teesky::server
