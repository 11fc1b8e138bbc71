#pragma once

#include <QString>
#include <QStringView>

namespace teesky {

// Whole-number rounding with halves toward plus infinity: 2.5 -> 3, -2.5 -> -2.
double roundHalfUp(double x);
// roundHalfUp(x * 10^decimals) / 10^decimals.
double round2(double x, int decimals);
// The shortest decimal text of a number: 12.3, 4, -0.5.
QString numberText(double x);
// A text read as a number the way the forecast data needs it: surrounding
// blanks allowed, anything else NaN.
double textToNumber(QStringView text);

} // namespace teesky
