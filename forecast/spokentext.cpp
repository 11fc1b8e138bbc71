#include "spokentext.h"

#include "app/core/displaylocale.h"
#include "app/core/numbers.h"
#include "forecastreader.h"
#include "hourlygrade.h"
#include "service/courserecords.h"

#include <cmath>

namespace teesky::SpokenText {

namespace {

QString number(double x)
{
    QString text = DisplayLocale::number(x);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

// Beaufort numbers above 0 come from somewhere; calm has no direction.
QString wind(int force, double direction, bool withDirection)
{
    QString text = QStringLiteral("wind %1 Beaufort").arg(force);
    if (withDirection && force > 0)
        text += QStringLiteral(" from the ") + compassPoint(direction);
    return text;
}

QString percentText(const QString &shown)
{
    return shown == QLatin1String("N/A") ? QStringLiteral("not known") : shown;
}

} // namespace

QString temperature(double celsius, TemperatureScale scale)
{
    if (!std::isfinite(celsius))
        return QStringLiteral("not known");
    // The registry's own rounding, so the text says what the panel shows.
    const double shown = scale == TemperatureScale::Celsius ? round2(celsius, 1) : round2(celsius * 1.8 + 32, 1);
    return number(shown) + (scale == TemperatureScale::Celsius ? QStringLiteral(" °C") : QStringLiteral(" °F"));
}

QString compassPoint(double degrees)
{
    static const char *const points[] = {"north", "north-east", "east", "south-east",
                                         "south", "south-west", "west", "north-west"};
    if (!std::isfinite(degrees))
        return QStringLiteral("north");
    const double turned = std::fmod(std::fmod(degrees, 360) + 360, 360);
    return QLatin1String(points[int(std::floor(turned / 45 + 0.5)) % 8]);
}

QString panelName(const DaySummary &day, TemperatureScale scale)
{
    QStringList parts;
    parts << (day.rating.rated ? QStringLiteral("golf %1 of 10").arg(day.rating.rating) : QStringLiteral("golf not rated"));
    parts << (std::isnan(day.temperature) ? QStringLiteral("highest temperature not known")
                                          : QStringLiteral("highest ") + temperature(day.temperature, scale));
    QString windPart = wind(day.windForce, day.windDirection, true);
    // In Beaufort like the wind, with the metres per second the panel shows too.
    if (std::isfinite(day.gust))
        windPart += QStringLiteral(", gusts up to %1 Beaufort, ").arg(beaufortOf(day.gust)) + number(round2(day.gust, 1))
            + QStringLiteral(" m/s");
    parts << windPart;
    // The UV text is the value as given and its level: "1.2 Low".
    const QString uv = day.uv.trimmed();
    const qsizetype blank = uv.indexOf(QLatin1Char(' '));
    const bool uvKnown = blank > 0 && !std::isnan(DisplayLocale::shownToNumber(uv.left(blank)));
    parts << (uvKnown ? QStringLiteral("UV ") + uv.left(blank) + QLatin1Char(' ') + uv.mid(blank + 1).toLower()
                      : QStringLiteral("UV not known"));
    if (day.bestTeeTime.isValid())
        parts << QStringLiteral("best tee time ") + DisplayLocale::time(day.bestTeeTime);
    const QString title = day.day.isEmpty() ? QStringLiteral("A forecast day") : day.day;
    return title + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString panelDescription(const DaySummary &day, TemperatureScale scale)
{
    QStringList parts;
    parts << QStringLiteral("Humidity ") + percentText(day.humidity);
    parts << QStringLiteral("cloudiness ") + percentText(day.cloudiness);
    parts << QStringLiteral("dew point ") + temperature(day.dewpoint, scale);
    const DayLight &light = day.daylight;
    if (light.date.isValid()) {
        switch (light.kind) {
        case DayLight::Kind::PolarDay: parts << QStringLiteral("the sun does not set"); break;
        case DayLight::Kind::PolarNight: parts << QStringLiteral("the sun does not rise"); break;
        default:
            if (light.sunrise.isValid())
                parts << QStringLiteral("sunrise ") + (light.approximate ? QStringLiteral("about ") : QString())
                             + DisplayLocale::time(light.sunrise.time());
            if (light.sunset.isValid())
                parts << QStringLiteral("sunset ") + (light.approximate ? QStringLiteral("about ") : QString())
                             + DisplayLocale::time(light.sunset.time())
                             + (light.sunset.date() > light.date ? QStringLiteral(" the next day") : QString());
            break;
        }
    }
    return parts.join(QStringLiteral(", ")) + QStringLiteral(". Enter switches the details between the rating and the UV level.");
}

QString blockName(const StripBlock &block, const ForecastData &data, TemperatureScale scale)
{
    QStringList parts;
    parts << (block.amount > 0 ? number(block.amount) + QStringLiteral(" mm rain") : QStringLiteral("no rain"));
    // The point at the block's start carries its temperature and wind; a
    // start between points (the first period often is) takes the nearest
    // point within three hours.
    qsizetype at = data.dates.indexOf(block.start);
    if (at < 0) {
        qint64 best = 3 * 3600 + 1;
        for (qsizetype i = 0; i < data.dates.size(); ++i) {
            const qint64 apart = std::abs(data.dates.at(i).secsTo(block.start));
            if (apart < best) {
                best = apart;
                at = i;
            }
        }
    }
    if (at >= 0) {
        const double celsius = at < data.temperature.size() ? textToNumber(data.temperature.at(at)) : qQNaN();
        if (!std::isnan(celsius))
            parts << temperature(celsius, scale);
        const double force = at < data.windSpeed.size() ? textToNumber(data.windSpeed.at(at)) : qQNaN();
        if (!std::isnan(force)) {
            const double direction = at < data.windDirection.size() ? textToNumber(data.windDirection.at(at)) : qQNaN();
            parts << wind(clampedWhole(roundHalfUp(force), 0, 17), direction, !std::isnan(direction));
        }
    }
    // Every period of the first day is "Today", as the strip's first one is.
    const bool today = block.index == 0 || (!data.precipDates.isEmpty() && block.start.date() == data.precipDates.first().date());
    return StripLayout::dayLabel(today ? 0 : block.index, block.start) + QLatin1Char(' ') + StripLayout::hourLabel(block.start)
        + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString stripDescription(int blocks)
{
    return QStringLiteral("%1 forecast periods; the left and right arrow keys move through them").arg(blocks);
}

Control headerControl(HeaderButton::Kind kind, const CourseDetail &course, bool favourite, TemperatureScale scale)
{
    switch (kind) {
    case HeaderButton::SearchBack:
        return {QStringLiteral("Back to the search"), QStringLiteral("Leaves this forecast for the course search")};
    case HeaderButton::Phone:
        return {QStringLiteral("Call the course"), QStringLiteral("Calls ") + course.phone};
    case HeaderButton::Web:
        return {QStringLiteral("Open the course's web site"), QStringLiteral("Opens ") + course.homepage + QStringLiteral(" in the browser")};
    case HeaderButton::TempScale:
        return scale == TemperatureScale::Celsius
            ? Control{QStringLiteral("Show temperatures in Fahrenheit"), QStringLiteral("Temperatures are in Celsius now")}
            : Control{QStringLiteral("Show temperatures in Celsius"), QStringLiteral("Temperatures are in Fahrenheit now")};
    case HeaderButton::FavoriteArea:
        return favourite ? Control{QStringLiteral("Remove from favorites"), QStringLiteral("This course is a favorite")}
                         : Control{QStringLiteral("Add to favorites"), QStringLiteral("This course is not a favorite")};
    }
    return {};
}

} // namespace teesky::SpokenText
