#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace teesky {

// The six inputs of a day's golf rating; NaN where a value has no number.
struct RatingInputs
{
    double P = 0; // precipitation measure
    double W = 0; // wind force, Beaufort, rounded mean of the day
    double F = 0; // fog at the reference time, percent
    double S = 0; // weather symbol number at the reference time
    double T = 0; // the day's highest temperature, °C
    double C = 0; // cloudiness at the reference time, percent
};

struct GolfRating
{
    double precipRate = 0;
    double windRate = 0;
    double fogRate = 0;
    double tempRate = 0;
    double thunderRate = 0;
    double cloudsRate = 0;
    double combined = 0; // R before the final rounding
    int rating = 1;      // 1..10, or 0 when not rated
    bool rated = true;   // false for a day without a number to rate
};

// The rating of a day that has no number to rate: shown as "N/A", grey.
GolfRating unrated();
// The rating as the panel shows it: the number, or "N/A" when not rated.
QString ratingText(const GolfRating &rating);

// The Beaufort scale runs from 0 to 17; the rating clamps a force to it.
constexpr double kMaxBeaufort = 17;

// Symbol numbers that carry thunder: 6, 11, 14, 20 to 34 and 129.
const QList<int> &thunderSymbols();

// Starts from 10: rain, wind and thunder take off, temperature adds or takes
// off, clouds take off and fog adds. Missing inputs count as giving nothing;
// a wind force is clamped to the Beaufort scale; inputs whose sum has no
// number rate 1.
GolfRating rateWeather(double P, double W, double F, double S, double T, double C,
                       const QList<int> &thunder = thunderSymbols());
inline GolfRating rateWeather(const RatingInputs &in)
{
    return rateWeather(in.P, in.W, in.F, in.S, in.T, in.C);
}

// The band colour of a rating 1..10; grey for anything else (not rated).
QColor ratingColor(int rating);

struct UvLevel
{
    QString text;
    QColor color;
};
// The level of a UV index, rounded to a whole number (halves up) first.
UvLevel uvLevel(double uvIndex);

} // namespace teesky
