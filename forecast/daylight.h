#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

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
};

using DayLights = QList<DayLight>;

// Sunrise and sunset for `days` days from `first` at a position (degrees,
// east and north positive), in `zone`.
DayLights daylightFor(double lat, double lon, const QTimeZone &zone, QDate first, int days);

} // namespace teesky
