/*
 * Rates a day for golf from 1 to 10 and gives ratings and UV indexes their texts and colours.
 * rateWeather turns each input into a partial rate, sums them from 10 and keeps both the exact sum
 * and the whole rating. A day without numbers takes unrated instead, whose rating 0 leads to "N/A"
 * and grey.
 */
#include "golfrating.h"

#include "app/core/numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace teesky {

const QList<int> &thunderSymbols()
{
    static const QList<int> symbols = [] {
        QList<int> s{6, 11, 14};
        for (int n = 20; n <= 34; ++n)
            s.append(n);
        s.append(129);
        return s;
    }();
    return symbols;
}

GolfRating rateWeather(double P, double W, double F, double S, double T, double C, const QList<int> &thunder)
{
    GolfRating r;
    const bool hasT = !std::isnan(T);

    // Rain weighs more in the cold: 1.2 at 12 degrees gives 4.8, rounded to 5, so -5; at 25
    // degrees it gives -3. Adding 0.0 turns a negative zero into a plain one.
    const double factor = hasT && T < 14 ? 4.0 : hasT && T < 20 ? 3.5 : 2.5;
    r.precipRate = std::isnan(P) ? 0 : -roundHalfUp(P * factor) + 0.0;

    // A force off the Beaufort scale is read as the nearest end of it.
    const double force = std::isnan(W) ? 0 : std::clamp(W, 0.0, kMaxBeaufort);
    // Force 3 and below cost nothing; force 5 gives -2 / 1.3 = -1.54, rounded to -2.
    r.windRate = force > 3 ? roundHalfUp(-(force - 3) / 1.3) : 0;
    r.fogRate = std::isnan(F) ? 0 : roundHalfUp(F / 100 * 5);

    // From 8 to 15 degrees no branch applies and the rate stays 0. The tests run in order: T < 8
    // is reached only from 0 up.
    if (!hasT)
        r.tempRate = 0;
    else if (T > 32)
        r.tempRate = -(std::pow(T - 32, 0.9) / 2.5);
    else if (T > 15)
        r.tempRate = T / 15;
    else if (T < 0)
        r.tempRate = T;
    else if (T < 8)
        r.tempRate = -1.5;

    const int symbol = clampedWhole(S, -1000000, 1000000, -1);
    // Comparing back with S rejects fractions and NaN, so 6.5 does not pass for symbol 6.
    r.thunderRate = double(symbol) == S && thunder.contains(symbol) ? -4 : 0;
    r.cloudsRate = std::isnan(C) ? 0 : (hasT && T < 10 ? C / 50 : C / 75);

    // With P 0.5, W 4, F 0, S 3, T 18 and C 75 this is 10 - 2 - 1 + 0 + 1.2 + 0 - 1 = 7.2, rated
    // 7.
    double R = 10 + r.precipRate + r.windRate + r.fogRate + r.tempRate + r.thunderRate - r.cloudsRate;
    R = std::clamp(R, 1.0, 10.0);
    // A day with any rain never gets the full 10.
    if (R == 10 && P > 0)
        R = 9;
    // Infinite inputs can cancel out to NaN, which must be replaced before the result is stored.
    if (std::isnan(R))
        R = 1;
    r.combined = R;
    r.rating = clampedWhole(roundHalfUp(R), 1, 10, 1);
    return r;
}

GolfRating unrated()
{
    GolfRating r;
    r.combined = std::numeric_limits<double>::quiet_NaN();
    r.rating = 0;
    r.rated = false;
    return r;
}

QString ratingText(const GolfRating &rating)
{
    return rating.rated ? QString::number(rating.rating)
                        //: Not available: a value the forecast lacks; little room
                        : QCoreApplication::translate("teesky::Forecast", "N/A");
}

QColor ratingColor(int rating)
{
    if (rating < 1 || rating > 10)
        return QColor(0x999999);
    if (rating <= 2)
        return QColor(0xFF3333);
    if (rating <= 4)
        return QColor(0xFF9933);
    if (rating <= 6)
        return QColor(0xFFFF33);
    return QColor(0x99CC66);
}

UvLevel uvLevel(double uvIndex)
{
    if (std::isnan(uvIndex))
        return {QCoreApplication::translate("teesky::Forecast", "N/A"), QColor(0x999999)}; // no number to place on the scale
    // Rounding first leaves no gaps between the whole-number bands: 2.4 is Low, 2.5 becomes 3 and
    // is Medium.
    const double rounded = roundHalfUp(uvIndex);
    if (rounded >= 0 && rounded <= 2)
        //: UV level of the UV index (WHO scale); shown after the number, little room
        return {QCoreApplication::translate("teesky::UvLevel", "Low"), QColor(0x99CC66)};
    if (rounded >= 3 && rounded <= 5)
        return {QCoreApplication::translate("teesky::UvLevel", "Medium"), QColor(0xFFFF33)};
    if (rounded >= 6 && rounded <= 7)
        return {QCoreApplication::translate("teesky::UvLevel", "High"), QColor(0xFF9933)};
    if (rounded >= 8 && rounded <= 10)
        return {QCoreApplication::translate("teesky::UvLevel", "Very High"), QColor(0xFF3333)};
    return {QCoreApplication::translate("teesky::UvLevel", "Extreme"), QColor(0x6666CC)};
}

} // namespace teesky
