#include "numbers.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace teesky {

double roundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

double round2(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return roundHalfUp(x * scale) / scale;
}

QString numberText(double x)
{
    if (x == 0)
        return QStringLiteral("0"); // also for -0
    // Never "inf" or "1e+06": a number without a value has no text here, and
    // a large one is written out in full.
    if (!std::isfinite(x))
        return QStringLiteral("N/A");
    return QString::number(x, 'f', QLocale::FloatingPointShortest);
}

double textToNumber(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace teesky
