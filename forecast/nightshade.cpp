/*
 * Turns sunrise and sunset into the pixel ranges of the strip to be shaded as night. The days'
 * light is gathered into spans of clock seconds, and what they leave between the first day's
 * midnight and the end of the last day is night. Each block is then cut against that night, and
 * the overlaps are mapped onto the block's width. No state is kept between calls.
 */
#include "nightshade.h"

#include <algorithm>

namespace teesky {

namespace {

// A clock reading as a number of seconds, whatever its zone: the strip's
// hours are the document's readings, the sun's times are the course's.
qint64 reading(QDate date, QTime time)
{
    // UTC has no daylight-saving jumps, so each day counts 86400 seconds and readings can be
    // subtracted.
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

qint64 reading(const QDateTime &t)
{
    return reading(t.date(), t.time());
}

struct Span
{
    qint64 from;
    qint64 to;
};

// The hours of sunlight: each day's light from its sunrise to its sunset.
QList<Span> lightOf(const DayLights &days)
{
    QList<Span> light;
    for (const DayLight &d : days) {
        const qint64 start = reading(d.date, QTime(0, 0));
        const qint64 end = reading(d.date.addDays(1), QTime(0, 0));
        switch (d.kind) {
        case DayLight::Kind::RisesAndSets:
            if (d.sunrise.isValid() && d.sunset.isValid())
                light.append({reading(d.sunrise), reading(d.sunset)});
            break;
        case DayLight::Kind::RisesOnly:
            if (d.sunrise.isValid())
                light.append({reading(d.sunrise), end});
            break;
        case DayLight::Kind::SetsOnly:
            if (d.sunset.isValid())
                light.append({start, reading(d.sunset)});
            break;
        case DayLight::Kind::PolarDay:
            light.append({start, end});
            break;
        case DayLight::Kind::PolarNight:
            break;
        }
    }
    // nightSpans walks these spans forward once and needs them ordered by start.
    std::sort(light.begin(), light.end(), [](const Span &a, const Span &b) { return a.from < b.from; });
    return light;
}

} // namespace

QList<NightSpan> nightSpans(const QList<StripBlock> &blocks, double blockWidth, const DayLights &daylight)
{
    QList<NightSpan> out;
    QList<DayLight> days;
    for (const DayLight &d : daylight) {
        if (d.date.isValid())
            days.append(d);
    }
    if (days.isEmpty() || blocks.isEmpty() || !(blockWidth > 0))
        return out;
    std::sort(days.begin(), days.end(), [](const DayLight &a, const DayLight &b) { return a.date < b.date; });
    const qint64 known = reading(days.first().date, QTime(0, 0));
    const qint64 knownEnd = reading(days.last().date.addDays(1), QTime(0, 0));

    // Night is what the covered days leave unlit.
    QList<Span> night;
    qint64 at = known;
    for (const Span &lit : lightOf(days)) {
        if (lit.from > at)
            night.append({at, std::min(lit.from, knownEnd)});
        // Light that runs past midnight can overlap the next span; max keeps the mark from moving
        // back.
        at = std::max(at, lit.to);
    }
    if (at < knownEnd)
        night.append({at, knownEnd});

    auto add = [&out](double from, double to) {
        // Pieces under half a pixel are dropped, and one that starts less than that after the last
        // is joined to it.
        if (to - from < 0.5)
            return;
        if (!out.isEmpty() && from - out.last().to < 0.5)
            out.last().to = std::max(out.last().to, to);
        else
            out.append({from, to});
    };
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const StripBlock &b = blocks.at(i);
        if (!b.start.isValid())
            continue;
        const qint64 a = reading(b.start);
        qint64 z = 0;
        if (i + 1 < blocks.size() && blocks.at(i + 1).start.isValid())
            z = reading(blocks.at(i + 1).start);
        else if (i > 0 && blocks.at(i - 1).start.isValid())
            z = a + (a - reading(blocks.at(i - 1).start));
        // z - a divides below and must be above 0, so a block with no later end counts as one
        // hour.
        if (z <= a)
            z = a + 3600;
        for (const Span &n : std::as_const(night)) {
            const qint64 from = std::max(a, n.from);
            const qint64 to = std::min(z, n.to);
            // A block from 06:00 to 12:00, 60 px wide, with night until 08:00 is shaded over its
            // first 60 * 2 / 6 = 20 px.
            if (from < to)
                add(b.x + blockWidth * double(from - a) / double(z - a), b.x + blockWidth * double(to - a) / double(z - a));
        }
    }
    return out;
}

} // namespace teesky
