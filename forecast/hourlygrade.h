#pragma once

#include "daylight.h"
#include "forecastreader.h"
#include "golfrating.h"

#include <QDateTime>
#include <QList>
#include <QTime>
#include <QtNumeric>

namespace teesky {

// One hour of the hourly part of a forecast, graded like a day of such hours
// (docs/hourly-grade.md).
struct HourGrade
{
    int block = 0;          // the kept period, and the strip block that shows it
    QDateTime start;        // a local clock reading, as the strip's hours
    RatingInputs inputs;    // W is the wind the grade counted: the mean's force or the gust's
    double gust = qQNaN();  // m/s; NaN when the hour has none
    GolfRating grade;
    bool thunder = false;
};

// A gust counts as the mean wind that usually carries it: gusts run about
// this many times the mean wind.
inline constexpr double kGustFactor = 1.5;
// A round of golf.
inline constexpr int kRoundHours = 4;

// The Beaufort force of a wind in m/s (the WMO scale, 0 to 12); -1 without a number.
int beaufortOf(double mps);

// Every kept period that the next kept one follows one hour later: the
// hourly part of the document, in strip order.
QList<HourGrade> hourlyGrades(const ForecastData &data);

// The day's strongest gust in m/s, of the day of dates[pos]; NaN when the
// document gives that day none.
double strongestGust(const ForecastData &data, int pos);

// The start of the best four-hour round on `day`: every hour of it graded,
// the whole round in daylight, no thunder hour where another start has none,
// then the highest mean grade, then the earlier start. Invalid when no start
// qualifies.
QTime bestTeeTime(const QList<HourGrade> &hours, const DayLights &daylight, QDate day);

} // namespace teesky
