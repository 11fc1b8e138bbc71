#pragma once

#include "forecastelements.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace teesky {

// What the forecast screen reads out of one forecast document. Value lists
// hold the attribute texts exactly as the document has them; positions and
// ordinals count from 1.
// The values the hourly grade reads of one point entry, each from the
// point itself: NaN where the point has no such element. The value lists
// hold only the points that carry an element, so a position in them is no
// hour.
struct PointReadings
{
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    double temperature = kNone;
    double windSpeed = kNone; // Beaufort
    double windGust = kNone;  // m/s
    double fog = kNone;
    double cloudiness = kNone;
};

struct ForecastData
{
    QList<QDateTime> dates;
    QList<PointReadings> pointReadings; // alongside dates
    QStringList temperature;
    QStringList windDirection;
    QStringList windSpeed; // Beaufort numbers
    QStringList humidity;
    QStringList pressure;
    QStringList cloudiness;
    QStringList fog;
    QStringList lowClouds;
    QStringList mediumClouds;
    QStringList highClouds;
    QStringList dewpointTemperature;
    QStringList precipitation; // millimetres
    QStringList windGust;      // m/s; empty for a document without gusts
    QList<QDateTime> precipDates;
    QStringList forecastSymbols;
    QMap<qint64, QString> forecastSymbolsByDate; // period start (ms since epoch) -> symbol
    QList<int> dayForecastPositions;
    QMap<int, QList<int>> datesPositions;                       // numeric day key -> ordinals
    QMap<QString, QMap<QString, QStringList>> valuesPerDate;    // text day key -> element -> texts
    QList<double> graphTempArr;
    QList<double> graphWindArr;

    // Reader state, kept for diagnostics.
    QMap<double, int> forecastGaps; // duration in hours -> precipitation elements
    QList<double> gapNo;            // distinct durations in text order

    QStringList &list(PointElement element);
    const QStringList &list(PointElement element) const;
    // The list of point values named by a document element, or nullptr.
    QStringList *pointList(QStringView element);
    const QStringList *pointList(QStringView element) const;
};

// Reads a forecast document in two passes (durations and day positions, then
// values) into ForecastData. A document that does not fit is rejected with a
// reason instead of leaving the screen waiting.
class ForecastReader
{
public:
    static constexpr qint64 millisecondsPerHour = 1000 * 60 * 60;

    bool processForecast(const QByteArray &document);
    // The clock a document is read against: one whose every time stamp is
    // more than a year from it is rejected. None (the default) checks nothing.
    void setClock(const QDateTime &clock) { m_clock = clock; }
    // The device's clock; TEESKY_NOW (an ISO time) stands in for it where a
    // test pins the service's clock.
    static QDateTime deviceClock();
    const QString &error() const { return m_error; }
    const ForecastData &data() const { return m_data; }
    ForecastData &data() { return m_data; }

    void saveToDateArray(const QDateTime &time, const QString &value, const QString &elementName);
    void buildTemperatureArray();
    void buildWindArray();

    // The first time stamp in the text as a local clock reading in the
    // device's zone; an invalid QDateTime when there is none.
    static QDateTime parseDateString(QStringView text);
    // Sorted by each number's shortest decimal text, adjacent equals removed.
    static QList<double> &removeDuplicates(QList<double> &list);

    static QString textDayKey(const QDateTime &time);  // 21 May -> "21-4"
    static QString textDayKey(int day, int month0);
    static int numericDayKey(const QDateTime &time);   // 21 May -> 25
    static constexpr int numericDayKey(int day, int month0) { return day + month0; }
    static bool hasDigit(QStringView text);             // "[0-9]"
    static bool isAmount(QStringView text);             // "[0-9]+.[0-9]"

private:
    ForecastData m_data;
    QString m_error;
    QDateTime m_clock;
    QList<double> m_temperatureValues; // the temperature texts as numbers
    QList<double> m_windValues;
};

} // namespace teesky
