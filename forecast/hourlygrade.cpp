#include "hourlygrade.h"

#include "app/core/numbers.h"
#include "daysummary.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace teesky {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A clock reading without a zone: the strip's hours are the document's
// clock readings, and daylight is read on the course's clock, which the
// strip's hours share.
QDateTime clock(const QDateTime &t)
{
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

struct Span
{
    QDateTime from, to; // clock readings
};

// The daylight of the given days as clock spans, those that touch merged:
// a sun that rises and does not set runs on into the next day's light.
QList<Span> daylightSpans(const DayLights &days)
{
    QList<Span> spans;
    for (const DayLight &d : days) {
        const QDateTime midnight(d.date, QTime(0, 0), Qt::UTC);
        const QDateTime nextMidnight = midnight.addDays(1);
        Span s;
        switch (d.kind) {
        case DayLight::Kind::RisesAndSets:
            if (!d.sunrise.isValid() || !d.sunset.isValid())
                continue;
            s = {clock(d.sunrise), clock(d.sunset)};
            break;
        case DayLight::Kind::PolarDay: s = {midnight, nextMidnight}; break;
        case DayLight::Kind::PolarNight: continue;
        case DayLight::Kind::RisesOnly:
            if (!d.sunrise.isValid())
                continue;
            s = {clock(d.sunrise), nextMidnight};
            break;
        case DayLight::Kind::SetsOnly:
            if (!d.sunset.isValid())
                continue;
            s = {midnight, clock(d.sunset)};
            break;
        }
        if (!s.from.isValid() || !s.to.isValid() || s.to <= s.from)
            continue;
        spans.append(s);
    }
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.from < b.from; });
    QList<Span> merged;
    for (const Span &s : std::as_const(spans)) {
        if (!merged.isEmpty() && s.from <= merged.last().to)
            merged.last().to = std::max(merged.last().to, s.to);
        else
            merged.append(s);
    }
    return merged;
}

bool inDaylight(const QList<Span> &spans, const QDateTime &from, const QDateTime &to)
{
    return std::any_of(spans.cbegin(), spans.cend(), [&](const Span &s) { return s.from <= from && to <= s.to; });
}

} // namespace

int beaufortOf(double mps)
{
    if (std::isnan(mps))
        return -1;
    // Upper limits of forces 0 to 11, m/s.
    static constexpr std::array<double, 12> limits = {0.5, 1.6, 3.4, 5.5, 8.0, 10.8, 13.9, 17.2, 20.8, 24.5, 28.5, 32.7};
    const auto it = std::upper_bound(limits.begin(), limits.end(), mps);
    return int(it - limits.begin());
}

QList<HourGrade> hourlyGrades(const ForecastData &d)
{
    QList<HourGrade> out;
    const qsizetype periods = std::min(d.precipitation.size(), d.precipDates.size());
    if (periods < 2)
        return out;
    // The point entry of each instant; the lists run alongside dates as the
    // panels read them.
    QHash<qint64, qsizetype> pointAt;
    for (qsizetype j = d.dates.size() - 1; j >= 0; --j)
        pointAt.insert(d.dates.at(j).toMSecsSinceEpoch(), j);
    const double L = double(d.precipitation.size());

    for (qsizetype i = 0; i + 1 < periods; ++i) {
        const QDateTime &start = d.precipDates.at(i);
        if (start.secsTo(d.precipDates.at(i + 1)) != 3600)
            continue;
        const qint64 ms = start.toMSecsSinceEpoch();
        const qsizetype j = pointAt.value(ms, -1);
        const PointReadings own = j >= 0 && j < d.pointReadings.size() ? d.pointReadings.at(j) : PointReadings{};
        const QMap<QString, QStringList> day = d.valuesPerDate.value(ForecastReader::textDayKey(start));

        HourGrade h;
        h.block = int(i);
        h.start = start;
        RatingInputs &in = h.inputs;
        // The hour's share of its day's measure: the P its day would have if
        // every period of the day were like this one.
        const double dayPeriods = double(d.datesPositions.value(ForecastReader::numericDayKey(start)).size());
        in.P = textToNumber(d.precipitation.at(i)) / (0.4 * L) * 3 * dayPeriods;
        const double wind = own.windSpeed;
        in.W = std::isnan(wind) ? 0 : roundHalfUp(wind);
        h.gust = own.windGust;
        if (!std::isnan(h.gust) && h.gust >= 0)
            in.W = std::max(in.W, double(beaufortOf(h.gust / kGustFactor)));
        in.S = textToNumber(d.forecastSymbolsByDate.value(ms));
        in.T = own.temperature;
        // Fog and clouds as the day's rating takes them when missing.
        in.F = own.fog;
        if (std::isnan(in.F))
            in.F = meanOf(day.value(elementKey(PointElement::Fog)));
        if (std::isnan(in.F))
            in.F = 0;
        in.C = own.cloudiness;
        if (std::isnan(in.C))
            in.C = meanOf(day.value(elementKey(PointElement::Cloudiness)));
        if (std::isnan(in.C))
            in.C = cloudsOfSymbol(in.S);
        if (std::isnan(in.C))
            in.C = 0;
        h.grade = rateWeather(in);
        h.thunder = h.grade.thunderRate < 0;
        out.append(h);
    }
    return out;
}

double strongestGust(const ForecastData &d, int pos)
{
    if (pos < 0 || pos >= d.dates.size())
        return kNaN;
    const QStringList gusts = d.valuesPerDate.value(ForecastReader::textDayKey(d.dates.at(pos)))
                                  .value(elementKey(PointElement::WindGust));
    double best = kNaN;
    for (const QString &text : gusts) {
        const double v = textToNumber(text);
        if (std::isfinite(v) && v >= 0 && (std::isnan(best) || v > best))
            best = v;
    }
    return best;
}

QTime bestTeeTime(const QList<HourGrade> &hours, const DayLights &daylight, QDate day)
{
    const QList<Span> light = daylightSpans(daylight);
    struct Round
    {
        QTime start;
        int sum = 0; // of the whole-number grades: the mean times four
        bool thunder = false;
    };
    QList<Round> rounds;
    for (qsizetype i = 0; i + kRoundHours <= hours.size(); ++i) {
        const QDateTime from = clock(hours.at(i).start);
        if (from.date() != day)
            continue;
        Round r{from.time()};
        bool whole = true;
        for (int k = 0; k < kRoundHours && whole; ++k) {
            const HourGrade &h = hours.at(i + k);
            whole = clock(h.start) == from.addSecs(3600 * k) && h.grade.rated;
            r.sum += h.grade.rating;
            r.thunder = r.thunder || h.thunder;
        }
        if (whole && inDaylight(light, from, from.addSecs(3600 * kRoundHours)))
            rounds.append(r);
    }
    const bool dry = std::any_of(rounds.cbegin(), rounds.cend(), [](const Round &r) { return !r.thunder; });
    const Round *best = nullptr;
    for (const Round &r : std::as_const(rounds)) {
        if (dry && r.thunder)
            continue;
        if (!best || r.sum > best->sum) // the earlier start stays on a tie
            best = &r;
    }
    return best ? best->start : QTime();
}

} // namespace teesky
