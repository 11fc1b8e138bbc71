#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>

namespace teesky {

// Whole-number rounding with halves toward plus infinity: 2.5 -> 3, -2.5 -> -2.
double roundHalfUp(double x);
// roundHalfUp(x * 10^decimals) / 10^decimals.
double round2(double x, int decimals);
// The shortest decimal text of a number: 12.3, 4, -0.5, 1000000, never in
// exponent form; "N/A" for NaN and infinities.
QString numberText(double x);
// A text read as a number the way the forecast data needs it: surrounding
// blanks allowed, anything else NaN.
double textToNumber(QStringView text);

// x as a whole number of type I (the fraction cut off), clamped to [lo, hi]
// before the conversion, which is undefined outside I's range; NaN gives
// ifNaN. Every number from a document or a record goes through this on its
// way to an integer.
template <typename I = int>
constexpr I clampedWhole(double x, I lo = std::numeric_limits<I>::min(), I hi = std::numeric_limits<I>::max(),
                         I ifNaN = 0)
{
    if (std::isnan(x))
        return ifNaN;
    // double(hi) may round up past hi (2^63 for qint64), so compare with >=.
    if (x >= double(hi))
        return hi;
    if (x <= double(lo))
        return lo;
    return static_cast<I>(x);
}

} // namespace teesky
