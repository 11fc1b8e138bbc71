#pragma once

#include "daylight.h"
#include "golfrating.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QtNumeric>

namespace teesky {

// One favourite's figures for one day of the comparison, in the course's
// own clock.
struct CompareDay
{
    QDate date;
    GolfRating rating = unrated(); // not rated: shown as "N/A", grey
    QColor ratingColor;
    QTime bestTeeTime;             // start of the best four-hour round; invalid when none
    double highest = qQNaN();      // the day's highest temperature, °C
    int windForce = -1;            // Beaufort as the day panel shows it; -1 when unknown
    double gust = qQNaN();         // the day's strongest gust, m/s
    double daylightRain = qQNaN(); // mm over the daylight hours (sunrise to sunset)
    DayLight daylight;
};

// One favourite in the comparison: its figures for today, tomorrow and the
// day after (fewer when its forecast has fewer days), or why there are none.
struct CompareRow
{
    enum class State { Loading, Ready, Failed };

    QString courseId;
    QString name;
    QString town;
    QString courseData; // the favourite's course answer (JSON array text), to open it
    State state = State::Loading;
    QString failure;    // why there are no figures, for Failed
    bool kept = false;  // the figures come from the offline copy
    QList<CompareDay> days;
};

// How many days the comparison offers: today, tomorrow, the day after.
constexpr int kCompareDays = 3;

} // namespace teesky
