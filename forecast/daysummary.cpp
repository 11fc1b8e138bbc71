#include "daysummary.h"

#include "app/core/numbers.h"
#include "hourlygrade.h"
#include "service/courserecords.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace teesky {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double highest(const QStringList &list)
{
    double best = kNaN;
    for (const QString &text : list) {
        const double v = textToNumber(text);
        if (!std::isnan(v) && (std::isnan(best) || v > best))
            best = v;
    }
    return best;
}

} // namespace

// Cloud cover that a symbol stands for, when the document gives none: the
// later six-hourly points carry no cloudiness, and leaving clouds out would
// rate an overcast day like a clear one.
double cloudsOfSymbol(double symbol)
{
    if (std::isnan(symbol))
        return kNaN;
    const int whole = clampedWhole(symbol, -1, 1000);
    const int base = whole > 100 ? whole - 100 : whole;
    switch (base) {
    case 1: return 5;
    case 2: return 25;
    case 3: return 55;
    case 15: return 100;
    default: return base >= 4 && base <= 50 ? 90 : kNaN;
    }
}

const QStringList &dayNamesFULL()
{
    static const QStringList names = {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                      QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                      QStringLiteral("Friday"),   QStringLiteral("Saturday")};
    return names;
}

double precipitationMeasure(const ForecastData &d, int pos)
{
    if (pos < 0 || pos >= d.dates.size())
        return kNaN;
    const QList<int> positions = d.datesPositions.value(ForecastReader::numericDayKey(d.dates.at(pos)));
    double sum = 0;
    for (int p : positions)
        sum += numberAt(d.precipitation, p); // a position past the end leaves no number
    return sum / (0.4 * double(d.precipitation.size())) * 3;
}

DaySummary summarizeDay(const ForecastData &d, int pos, const UvEntry &uv, const DayLights &daylight)
{
    DaySummary s;
    s.pos = pos;
    const bool known = pos >= 0 && pos < d.dates.size();
    static const QMap<QString, QStringList> none;
    const QMap<QString, QStringList> &day = known ? d.valuesPerDate.value(ForecastReader::textDayKey(d.dates.at(pos)))
                                                  : none;
    if (known) {
        s.date = d.dates.at(pos);
        const QDate date = s.date.date();
        s.day = dayNamesFULL().at(date.dayOfWeek() % 7) + QLatin1Char(' ') + QString::number(date.day())
                + QLatin1Char('-') + QString::number(date.month());
        // The document's clock readings are the course's own clock.
        s.daylight = daylightOn(daylight, date);
    }
    s.symbol = pos >= 0 && pos < d.forecastSymbols.size() ? d.forecastSymbols.at(pos) : QString();
    s.temperature = highest(day.value(QStringLiteral("temperature")));

    // The rating sees the rounded mean as it is; the panel shows it on the
    // Beaufort scale.
    const double wind = meanOf(day.value(QStringLiteral("windSpeed")));
    const double windRounded = std::isnan(wind) ? 0 : roundHalfUp(wind);
    s.windForce = clampedWhole(windRounded, 0, int(kMaxBeaufort));
    const double direction = meanOf(day.value(QStringLiteral("windDirection")));
    s.windDirection = std::isnan(direction) ? 0 : direction;

    s.humidity = pos >= 0 && pos < d.humidity.size() ? d.humidity.at(pos) + QLatin1Char('%') : QCoreApplication::translate("teesky::Forecast", "N/A");
    const double clouds = meanOf(day.value(QStringLiteral("cloudiness")));
    s.cloudiness = std::isnan(clouds) ? QCoreApplication::translate("teesky::Forecast", "N/A") : numberText(roundHalfUp(clouds)) + QLatin1Char('%');
    s.dewpoint = numberAt(d.dewpointTemperature, pos);
    s.gust = strongestGust(d, pos);

    const UvLevel level = uvLevel(uv.value);
    s.uv = uv.text + QLatin1Char(' ') + level.text;
    s.uvColor = level.color;

    // Fog and clouds at the reference time; where the document has none
    // there, the day's own mean stands in, then (for clouds) the symbol.
    RatingInputs &in = s.inputs;
    const double fogAt = numberAt(d.fog, pos);
    const double fogMean = meanOf(day.value(QStringLiteral("fog")));
    const double cloudsAt = numberAt(d.cloudiness, pos);
    in.P = precipitationMeasure(d, pos);
    in.W = windRounded;
    in.S = textToNumber(s.symbol);
    in.T = s.temperature;
    in.F = std::isnan(fogAt) ? fogMean : fogAt;
    if (std::isnan(in.F))
        in.F = 0;
    in.C = cloudsAt;
    if (std::isnan(in.C))
        in.C = clouds;
    if (std::isnan(in.C))
        in.C = cloudsOfSymbol(in.S);
    if (std::isnan(in.C))
        in.C = 0;

    // A day without a single number from the document (no temperature,
    // wind, fog, clouds, symbol or kept amount) has no rating: the rating's
    // defaults alone would make it a perfect 10.
    const bool ofDay = known && d.datesPositions.contains(ForecastReader::numericDayKey(d.dates.at(pos)));
    const bool rateable = !std::isnan(in.T) || !std::isnan(wind) || !std::isnan(fogAt) || !std::isnan(fogMean)
                          || !std::isnan(cloudsAt) || !std::isnan(clouds) || !std::isnan(in.S)
                          || (ofDay && !std::isnan(in.P));
    // Without its temperature a day is not rated at all: the temperature
    // rate would count as nothing, and a cold or hot day would rate as a
    // confident fine one.
    s.rating = rateable && !std::isnan(in.T) ? rateWeather(in) : unrated();
    s.ratingColor = ratingColor(s.rating.rating);
    s.hasNumbers = rateable || !std::isnan(direction) || !std::isnan(s.dewpoint)
                   || (pos >= 0 && pos < d.humidity.size() && !std::isnan(textToNumber(d.humidity.at(pos))));
    return s;
}

DayLights daylightOfDocument(const ForecastData &d, double lat, double lon, const QTimeZone &zone, bool approximate)
{
    const auto [earliest, latest] = std::minmax_element(d.dates.cbegin(), d.dates.cend());
    if (earliest == d.dates.cend())
        return {};
    const QDate first = earliest->date().addDays(-1);
    const int days = int(std::clamp<qint64>(first.daysTo(latest->date()) + 2, 1, 60));
    return daylightFor(lat, lon, zone, first, days, approximate);
}

bool hasAnythingToShow(const ForecastData &d)
{
    // Two temperatures at least: the curve needs two points, and the
    // temperature is what every panel leads with.
    const auto finite = std::count_if(d.temperature.cbegin(), d.temperature.cend(),
                                      [](const QString &text) { return std::isfinite(textToNumber(text)); });
    return finite >= 2;
}

// A day's position is the ordinal of its first point at or after 12:00, and
// the panel reads the point after it. When that point is on the next day
// (the day's last hour, or the document's last point), the panel reads the
// chosen point itself, so that each panel stays on its own day.
int panelPoint(const ForecastData &d, int ordinal)
{
    if (ordinal < 1 || ordinal > d.dates.size())
        return ordinal;
    if (ordinal == d.dates.size() || d.dates.at(ordinal).date() != d.dates.at(ordinal - 1).date())
        return ordinal - 1;
    return ordinal;
}

double numberAt(const QStringList &list, qsizetype index)
{
    return index >= 0 && index < list.size() ? textToNumber(list.at(index)) : kNaN;
}

double meanOf(const QStringList &list)
{
    if (list.isEmpty())
        return kNaN;
    double sum = 0;
    for (const QString &text : list)
        sum += textToNumber(text);
    return sum / double(list.size());
}

} // namespace teesky
