#include "uvmodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace teesky::server {

double uvIndex(double lat, const QDate &date, double cloudFraction)
{
    const double declination = 23.44 * std::sin(2 * std::numbers::pi * (284 + date.dayOfYear()) / 365.0);
    const double elevation = 90.0 - std::fabs(lat - declination);
    if (elevation <= 0)
        return 0;
    const double mu = std::sin(elevation * std::numbers::pi / 180);
    // The usual clear-sky fit for 300 DU of ozone, scaled for the thicker
    // ozone layer away from the tropics, then a cloud modification factor.
    const double ozone = 300.0 + 1.2 * std::fabs(lat);
    const double clear = 12.5 * std::pow(mu, 2.42) * std::pow(ozone / 300.0, -1.23);
    const double c = std::clamp(cloudFraction, 0.0, 1.0);
    const double cloudFactor = 1.0 - 0.75 * std::pow(c, 3.4);
    return std::round(clear * cloudFactor * 10) / 10;
}

} // namespace teesky::server
