/*
 * Puts a day, a strip period or a header button into the words a screen reader speaks. For days
 * and periods, phrases are gathered in a list, joined with commas and set into a sentence with a
 * title or a closing hint. Figures that are missing are either spoken as not known or left out.
 * The functions keep no state, and wording is looked up in the translator at each call, so it
 * follows the language then in use.
 */
#include "spokentext.h"

#include "app/core/numbers.h"
#include "forecastreader.h"
#include "hourlygrade.h"
#include "service/courserecords.h"

#include <QCoreApplication>

#include <cmath>

namespace teesky::SpokenText {

namespace {

// Swaps a leading hyphen for the minus sign U+2212; the rest of numberText's result stays as it
// is.
QString number(double x)
{
    QString text = numberText(x);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

// Beaufort numbers above 0 come from somewhere; calm has no direction.
QString wind(int force, double direction, bool withDirection)
{
    QString text = QCoreApplication::translate("teesky::SpokenText", "wind %1 Beaufort").arg(force);
    if (withDirection && force > 0)
        text = QCoreApplication::translate("teesky::SpokenText", "%1 from the %2").arg(text, compassPoint(direction));
    return text;
}

// A text counts as missing only if it equals the translation of "N/A" in the teesky::Forecast
// context; any other text is returned unchanged.
QString percentText(const QString &shown)
{
    return shown == QCoreApplication::translate("teesky::Forecast", "N/A") ? QCoreApplication::translate("teesky::SpokenText", "not known") : shown;
}

} // namespace

// Fahrenheit is worked out from the Celsius value as given and rounded only afterwards: -0.7 gives
// 30.74, then 30.7. NaN or an infinity gives the words for not known, without a unit.
QString temperature(double celsius, TemperatureScale scale)
{
    if (!std::isfinite(celsius))
        return QCoreApplication::translate("teesky::SpokenText", "not known");
    // The registry's own rounding, so the text says what the panel shows.
    const double shown = scale == TemperatureScale::Celsius ? round2(celsius, 1) : round2(celsius * 1.8 + 32, 1);
    return number(shown) + (scale == TemperatureScale::Celsius ? QStringLiteral(" °C") : QStringLiteral(" °F"));
}

// Each point stands for the 45 degrees centred on it. 22.5 / 45 + 0.5 is 1 and gives north-east;
// 350 gives floor(8.28) = 8, which % 8 turns back into north.
QString compassPoint(double degrees)
{
    // The macro only marks the words for the translation tools; the lookup happens at the return.
    // The order must stay clockwise from north, as the index counts steps of 45 degrees.
    static const char *const points[] = {
        QT_TRANSLATE_NOOP("teesky::SpokenText", "north"),      QT_TRANSLATE_NOOP("teesky::SpokenText", "north-east"),
        QT_TRANSLATE_NOOP("teesky::SpokenText", "east"),       QT_TRANSLATE_NOOP("teesky::SpokenText", "south-east"),
        QT_TRANSLATE_NOOP("teesky::SpokenText", "south"),      QT_TRANSLATE_NOOP("teesky::SpokenText", "south-west"),
        QT_TRANSLATE_NOOP("teesky::SpokenText", "west"),       QT_TRANSLATE_NOOP("teesky::SpokenText", "north-west")};
    // NaN and infinity must leave here, since the conversion to int below is undefined for them.
    if (!std::isfinite(degrees))
        return QCoreApplication::translate("teesky::SpokenText", points[0]);
    // The inner fmod keeps the sign, so 360 is added and fmod taken again: -45 becomes 315,
    // north-west.
    const double turned = std::fmod(std::fmod(degrees, 360) + 360, 360);
    return QCoreApplication::translate("teesky::SpokenText", points[int(std::floor(turned / 45 + 0.5)) % 8]);
}

// A missing rating, temperature or UV value keeps its place with a phrase of its own, while gusts
// and the best tee time are left out when there are none.
QString panelName(const DaySummary &day, TemperatureScale scale)
{
    QStringList parts;
    parts << (day.rating.rated ? QCoreApplication::translate("teesky::SpokenText", "golf %1 of 10").arg(day.rating.rating)
                              : QCoreApplication::translate("teesky::SpokenText", "golf not rated"));
    parts << (std::isnan(day.temperature) ? QCoreApplication::translate("teesky::SpokenText", "highest temperature not known")
                                          : QCoreApplication::translate("teesky::SpokenText", "highest %1").arg(temperature(day.temperature, scale)));
    QString windPart = wind(day.windForce, day.windDirection, true);
    // In Beaufort like the wind, with the metres per second the panel shows too.
    if (std::isfinite(day.gust))
        windPart = QCoreApplication::translate("teesky::SpokenText", "%1, gusts up to %2 Beaufort, %3 m/s")
                       .arg(windPart, QString::number(beaufortOf(day.gust)), number(round2(day.gust, 1)));
    parts << windPart;
    // The UV text is the value as given and its level: "1.2 Low".
    const QString uv = day.uv.trimmed();
    // In "1.2 Low" the blank is at 3, which gives "1.2" and "low". A value without a level has no
    // blank (-1) and is spoken as not known, as is one whose first word is no number.
    const qsizetype blank = uv.indexOf(QLatin1Char(' '));
    const bool uvKnown = blank > 0 && !std::isnan(textToNumber(uv.left(blank)));
    parts << (uvKnown ? QCoreApplication::translate("teesky::SpokenText", "UV %1 %2").arg(uv.left(blank), uv.mid(blank + 1).toLower())
                      : QCoreApplication::translate("teesky::SpokenText", "UV not known"));
    if (day.bestTeeTime.isValid())
        parts << QCoreApplication::translate("teesky::SpokenText", "best tee time %1").arg(day.bestTeeTime.toString(QStringLiteral("HH:mm")));
    const QString title = day.day.isEmpty() ? QCoreApplication::translate("teesky::SpokenText", "A forecast day") : day.day;
    // One arg call with both texts fills the places in a single pass, so a % and digit inside the
    // title or parts is not taken for a place.
    return QCoreApplication::translate("teesky::SpokenText", "%1: %2").arg(title, parts.join(QStringLiteral(", ")));
}

QString panelDescription(const DaySummary &day, TemperatureScale scale)
{
    QStringList parts;
    parts << QCoreApplication::translate("teesky::SpokenText", "Humidity %1").arg(percentText(day.humidity));
    parts << QCoreApplication::translate("teesky::SpokenText", "cloudiness %1").arg(percentText(day.cloudiness));
    parts << QCoreApplication::translate("teesky::SpokenText", "dew point %1").arg(temperature(day.dewpoint, scale));
    const DayLight &light = day.daylight;
    if (light.date.isValid()) {
        switch (light.kind) {
        case DayLight::Kind::PolarDay: parts << QCoreApplication::translate("teesky::SpokenText", "the sun does not set"); break;
        case DayLight::Kind::PolarNight: parts << QCoreApplication::translate("teesky::SpokenText", "the sun does not rise"); break;
        // Covers the kinds with a sunrise, a sunset or both; each time is spoken only if valid, so
        // either may stand alone.
        default:
            if (light.sunrise.isValid())
                parts << (light.approximate ? QCoreApplication::translate("teesky::SpokenText", "sunrise about %1") : QCoreApplication::translate("teesky::SpokenText", "sunrise %1"))
                             .arg(light.sunrise.time().toString(QStringLiteral("HH:mm")));
            // Light can last past midnight: for the day of the 21st, a sunset at 00:20 on the 22nd
            // is told as "sunset 00:20 the next day".
            if (light.sunset.isValid())
                parts << (light.sunset.date() > light.date
                              ? (light.approximate ? QCoreApplication::translate("teesky::SpokenText", "sunset about %1 the next day")
                                                   : QCoreApplication::translate("teesky::SpokenText", "sunset %1 the next day"))
                              : (light.approximate ? QCoreApplication::translate("teesky::SpokenText", "sunset about %1") : QCoreApplication::translate("teesky::SpokenText", "sunset %1")))
                             .arg(light.sunset.time().toString(QStringLiteral("HH:mm")));
            break;
        }
    }
    return QCoreApplication::translate("teesky::SpokenText", "%1. Enter switches the details between the rating and the UV level.")
        .arg(parts.join(QStringLiteral(", ")));
}

// The rain comes from the block itself, temperature and wind from the data lists, all read at one
// index. With no point near enough, only the rain is spoken.
QString blockName(const StripBlock &block, const ForecastData &data, TemperatureScale scale)
{
    QStringList parts;
    parts << (block.amount > 0 ? QCoreApplication::translate("teesky::SpokenText", "%1 mm rain").arg(number(block.amount)) : QCoreApplication::translate("teesky::SpokenText", "no rain"));
    // The point at the block's start carries its temperature and wind; a
    // start between points (the first period often is) takes the nearest
    // point within three hours.
    qsizetype at = data.dates.indexOf(block.start);
    if (at < 0) {
        // One second over three hours, with a strict comparison, lets a point exactly 10800 s away
        // still count. Of two equally far points the first in the list wins: for 09:30 with points
        // at 08:00 and 11:00, that is 08:00.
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
        // The value lists may be shorter than dates, so each is checked before it is indexed; a
        // missing entry becomes NaN and its part is left out.
        const double celsius = at < data.temperature.size() ? textToNumber(data.temperature.at(at)) : qQNaN();
        if (!std::isnan(celsius))
            parts << temperature(celsius, scale);
        const double force = at < data.windSpeed.size() ? textToNumber(data.windSpeed.at(at)) : qQNaN();
        if (!std::isnan(force)) {
            const double direction = at < data.windDirection.size() ? textToNumber(data.windDirection.at(at)) : qQNaN();
            // Without a direction the wind is still spoken, only without its compass point.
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
    return QCoreApplication::translate("teesky::SpokenText", "%1 forecast periods; the left and right arrow keys move through them").arg(blocks);
}

// For the two switches the name tells what pressing does and the description the present state: in
// Celsius, the name offers Fahrenheit.
Control headerControl(HeaderButton::Kind kind, const CourseDetail &course, bool favourite, TemperatureScale scale)
{
    switch (kind) {
    case HeaderButton::SearchBack:
        return {QCoreApplication::translate("teesky::SpokenText", "Back to the search"), QCoreApplication::translate("teesky::SpokenText", "Leaves this forecast for the course search")};
    case HeaderButton::Phone:
        return {QCoreApplication::translate("teesky::SpokenText", "Call the course"), QCoreApplication::translate("teesky::SpokenText", "Calls %1").arg(course.phone)};
    case HeaderButton::Web:
        return {QCoreApplication::translate("teesky::SpokenText", "Open the course's web site"), QCoreApplication::translate("teesky::SpokenText", "Opens %1 in the browser").arg(course.homepage)};
    case HeaderButton::TempScale:
        return scale == TemperatureScale::Celsius
            ? Control{QCoreApplication::translate("teesky::SpokenText", "Show temperatures in Fahrenheit"), QCoreApplication::translate("teesky::SpokenText", "Temperatures are in Celsius now")}
            : Control{QCoreApplication::translate("teesky::SpokenText", "Show temperatures in Celsius"), QCoreApplication::translate("teesky::SpokenText", "Temperatures are in Fahrenheit now")};
    case HeaderButton::FavoriteArea:
        return favourite ? Control{QCoreApplication::translate("teesky::SpokenText", "Remove from favorites"), QCoreApplication::translate("teesky::SpokenText", "This course is a favorite")}
                         : Control{QCoreApplication::translate("teesky::SpokenText", "Add to favorites"), QCoreApplication::translate("teesky::SpokenText", "This course is not a favorite")};
    }
    // Reached only by a kind that has no case above; both texts are then empty.
    return {};
}

} // namespace teesky::SpokenText
