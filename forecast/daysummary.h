#pragma once

#include "daylight.h"
#include "forecastreader.h"
#include "golfrating.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QtNumeric>

namespace teesky {

struct UvEntry;

// Everything one day panel shows, worked out from the reader's lists
// without any widget.
struct DaySummary
{
    int pos = 0;
    QDateTime date;
    QString day;                 // "Monday 5-7"
    QString symbol;              // forecastSymbols[pos]
    double temperature = 0;      // the day's highest, °C; NaN without temperatures
    int windForce = 0;           // Beaufort
    double windDirection = 0;    // plain mean in degrees
    QString humidity;            // "81.3%" or "N/A"
    QString cloudiness;          // "35%" or "N/A"
    double dewpoint = 0;         // °C; NaN when missing
    QString uv;                  // "2.5 Medium"
    QColor uvColor;
    RatingInputs inputs;
    GolfRating rating;           // not rated for a day without numbers
    QColor ratingColor;
    bool hasNumbers = false;     // the panel shows at least one number of the document
    DayLight daylight;           // sunrise and sunset at the course, in its clock
    double gust = qQNaN();       // the day's strongest gust, m/s; NaN when the document has none
    QTime bestTeeTime;           // start of the day's best four-hour round; invalid when none
};

// The day names as headings show them, Sunday first, in the default
// locale's language (DisplayLocale).
QStringList dayNamesFULL();

// `daylight` holds the course's sunrise and sunset by date; the day's entry
// goes into the summary (none when the list has no entry for the date).
DaySummary summarizeDay(const ForecastData &data, int pos, const UvEntry &uv, const DayLights &daylight = {});

// Sunrise and sunset at a course for the document's days, from the day before
// its first date to the day after its last (its dates are the course's days:
// the document is written in the course's clock). until: the last day wanted,
// when before the document's last (the sun's walk is most of the work).
DayLights daylightOfDocument(const ForecastData &data, double lat, double lon, const QTimeZone &zone,
                             bool approximate = false, QDate until = QDate());

// Whether a screen built from the document shows a forecast: at least two
// points with a temperature. A document without is as good as none.
bool hasAnythingToShow(const ForecastData &data);

// Cloud cover (percent) that a symbol stands for; NaN for a symbol without one.
double cloudsOfSymbol(double symbol);

// The number a text of the list stands for (NaN when there is none), and
// the mean of a list's numbers (NaN for an empty list).
double numberAt(const QStringList &list, qsizetype index);
// The point a day panel reads, from the day's position (an ordinal) in
// dayForecastPositions.
int panelPoint(const ForecastData &d, int ordinal);
double meanOf(const QStringList &list);

// The precipitation measure P of the day of dates[pos].
double precipitationMeasure(const ForecastData &data, int pos);

} // namespace teesky
