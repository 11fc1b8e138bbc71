#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace teesky {

// One day's daylight at a course, in the course's own clock. Near the poles
// the sun may not rise or not set on a day: the missing time stays invalid and
// the kind says which.
struct DayLight
{
    enum class Kind { RisesAndSets, PolarDay, PolarNight, RisesOnly, SetsOnly };

    QDate date;
    QDateTime sunrise; // invalid when the sun does not rise that day
    QDateTime sunset;  // invalid when it does not set that day
    Kind kind = Kind::RisesAndSets;
    bool approximate = false; // on the course's solar clock: it has no known zone
};

using DayLights = QList<DayLight>;

// Sunrise and sunset for `days` days from `first` at a position (degrees,
// east and north positive), in `zone` (the device's when invalid), from
// the sun's altitude (every crossing of the standard horizon), to the minute. A day's sunset is the one
// that ends the light its sunrise begins, so at high latitudes in summer it
// may fall after midnight, on the next date. A position out of range gives
// an empty list.
DayLights daylightFor(double lat, double lon, const QTimeZone &zone, QDate first, int days, bool approximate = false);

// A course's clock. The phone's zone never stands in for a course's: without
// a zone this system knows, its solar offset (longitude / 15, rounded to the
// hour) gives a clock that is only about right, and times on it are marked.
struct CourseClock
{
    QTimeZone zone;
    bool approximate = false;
};
// The clock of a course record's `timezone` (an IANA name) at longitude `lon`
// (UTC for a longitude without a number).
CourseClock courseClock(const std::optional<QString> &name, double lon);

// A sunrise or sunset as the panels show it: "06:12", "≈06:12" on an
// approximate clock, a dash for none.
QString sunTimeText(const QDateTime &time, bool approximate);

// The entry for `date`; a default DayLight (invalid date) when there is none.
DayLight daylightOn(const DayLights &days, QDate date);

} // namespace teesky
