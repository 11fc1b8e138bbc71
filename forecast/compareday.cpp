/*
 * Turns a forecast document and its UV list into figures per day. compareDays reads the document,
 * works out daylight and hourly grades once, then summarises the days inside its window and has
 * daylightRain add up the rain, using the period lengths from periodHours. keptFromNow is a step
 * for callers to run beforehand: it trims document and UV list together, because compareDays
 * matches the two by position.
 */
#include "compareday.h"

#include "app/core/numbers.h"
#include "daysummary.h"
#include "forecastlog.h"
#include "forecastreader.h"
#include "hourlygrade.h"
#include "keptforecast.h"
#include "service/courserecords.h"

#include <algorithm>
#include <cmath>

namespace teesky {

namespace {

// A clock reading without its zone: the document's stamps and the sun's
// times compare as readings of the course's clock.
QDateTime reading(const QDateTime &t)
{
    // Relabels without converting: 06:30 at two hours ahead of UTC becomes 06:30 UTC, not 04:30.
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

// The hours of each kept period, as the reader chose them: its durations in
// text order, each while fewer periods are kept than it counted.
QList<double> periodHours(const ForecastData &d, qsizetype periods)
{
    QList<double> hours;
    hours.reserve(periods);
    qsizetype next = 0;
    double current = d.gapNo.isEmpty() ? 1.0 : d.gapNo.first();
    for (qsizetype i = 0; i < periods; ++i) {
        // The counts are compared with the period's index, not added up. With durations 1 and 3
        // counted 4 and 10, periods 0 to 3 last 1 hour, periods 4 to 9 last 3, and later ones stay
        // at 3.
        while (next < d.gapNo.size() && d.forecastGaps.value(d.gapNo.at(next)) <= i)
            ++next;
        if (next < d.gapNo.size())
            current = d.gapNo.at(next); // past the last, the reader keeps the one it had
        hours.append(current);
    }
    return hours;
}

} // namespace

double daylightRain(const ForecastData &d, const DayLight &light)
{
    const qsizetype periods = std::min(d.precipitation.size(), d.precipDates.size());
    if (!light.date.isValid() || periods == 0)
        return qQNaN();
    const QDateTime midnight(light.date, QTime(0, 0), Qt::UTC);
    QDateTime from, to;
    switch (light.kind) {
    // Without daylight the answer is a known 0, even if the periods do not reach this day.
    case DayLight::Kind::PolarNight: return 0;
    case DayLight::Kind::PolarDay: from = midnight; to = midnight.addDays(1); break;
    case DayLight::Kind::RisesOnly: from = reading(light.sunrise); to = midnight.addDays(1); break;
    case DayLight::Kind::SetsOnly: from = midnight; to = reading(light.sunset); break;
    case DayLight::Kind::RisesAndSets: from = reading(light.sunrise); to = reading(light.sunset); break;
    }
    if (!from.isValid() || !to.isValid() || !(from < to))
        return qQNaN();
    const QList<double> hours = periodHours(d, periods);
    double sum = 0;
    bool covered = false;
    for (qsizetype i = 0; i < periods; ++i) {
        const double amount = textToNumber(d.precipitation.at(i));
        const QDateTime start = reading(d.precipDates.at(i));
        const qint64 length = qint64(hours.at(i) * 3600);
        if (std::isnan(amount) || length <= 0)
            continue;
        const QDateTime end = start.addSecs(length);
        // Negative when the two spans do not meet. A period from 05:00 to 08:00 with 3 mm and
        // sunrise at 06:00 has 7200 of its 10800 seconds inside, so it adds 2 mm.
        const qint64 inside = std::max(start, from).secsTo(std::min(end, to));
        if (inside > 0) {
            sum += amount * double(inside) / double(length);
            covered = true;
        }
    }
    // The flag tells a dry day, which gives 0, from one without usable periods.
    return covered ? sum : qQNaN();
}

KeptNow keptFromNow(const QByteArray &document, const QList<UvEntry> &uv, const QDateTime &clockNow)
{
    KeptNow kept{forecastFromNow(document, clockNow), uv};
    // The UV list's entries are the document's days from its first: those
    // that passed go with them.
    ForecastReader before, after;
    if (before.processForecast(document) && after.processForecast(kept.document) && !before.data().dates.isEmpty()
        && !after.data().dates.isEmpty()) {
        // If the document began on the 3rd and now begins on the 5th, two UV entries are dropped.
        // The clamp keeps the count within the list; when either document does not read, the list
        // stays whole.
        const qint64 passed = before.data().dates.first().date().daysTo(after.data().dates.first().date());
        kept.uv = kept.uv.mid(std::clamp<qint64>(passed, 0, kept.uv.size()));
    }
    return kept;
}

QList<CompareDay> compareDays(const QByteArray &document, const QList<UvEntry> &uv, const CourseDetail &course,
                              const QDateTime &now)
{
    const double lon = textToNumber(course.lon);
    const CourseClock clock = courseClock(course.timezone, lon);
    const QDateTime clockNow = courseClockNow(clock.zone, now);
    ForecastReader reader;
    reader.setClock(now);
    if (document.isEmpty() || !reader.processForecast(document) || !hasAnythingToShow(reader.data())) {
        qCDebug(lcForecast) << "Nothing to compare for course" << course.id << reader.error();
        return {};
    }
    const ForecastData &d = reader.data();
    const QDate today = clockNow.date();
    // Today is the first day of the window, so the last one lies kCompareDays - 1 days ahead.
    const DayLights daylight = daylightOfDocument(d, textToNumber(course.lat), lon, clock.zone, clock.approximate,
                                                  today.addDays(kCompareDays - 1));
    const QList<HourGrade> grades = hourlyGrades(d);

    QList<CompareDay> days;
    const QList<int> &positions = d.dayForecastPositions;
    // k also counts the days skipped below, which keeps the UV entries in step with the document's
    // days.
    for (qsizetype k = 0; k < positions.size() && days.size() < kCompareDays; ++k) {
        const int pos = panelPoint(d, positions.at(k));
        // A UV list shorter than the document leaves the remaining days with an empty entry.
        const UvEntry uvOfDay = k < uv.size() ? uv.at(k) : UvEntry{QString(), qQNaN()};
        const DaySummary s = summarizeDay(d, pos, uvOfDay, daylight);
        const QDate date = s.date.date();
        const qint64 ahead = today.daysTo(date);
        if (!date.isValid() || ahead < 0 || ahead >= kCompareDays)
            continue;
        CompareDay day;
        day.date = date;
        day.rating = s.rating;
        day.ratingColor = s.ratingColor;
        day.bestTeeTime = bestTeeTime(grades, daylight, date);
        day.highest = s.temperature;
        const bool windKnown = !std::isnan(meanOf(d.valuesPerDate.value(ForecastReader::textDayKey(s.date))
                                                      .value(QStringLiteral("windSpeed"))));
        // -1 marks an unknown wind, which a force of 0 would pass off as calm.
        day.windForce = windKnown ? s.windForce : -1;
        day.gust = s.gust;
        day.daylight = s.daylight;
        day.daylightRain = daylightRain(d, s.daylight);
        days.append(day);
    }
    return days;
}

} // namespace teesky
