#include "daylight.h"

namespace teesky {

// Stand-in until the solar computation lands: a fixed 06:00-18:00 day.
DayLights daylightFor(double, double, const QTimeZone &zone, QDate first, int days)
{
    DayLights out;
    for (int i = 0; i < days; ++i) {
        const QDate d = first.addDays(i);
        out.append({d, QDateTime(d, QTime(6, 0), zone), QDateTime(d, QTime(18, 0), zone), DayLight::Kind::RisesAndSets});
    }
    return out;
}

} // namespace teesky
