#pragma once

#include <QDate>

namespace teesky::server {

// Clear-sky UV index from the sun's elevation at local noon, lowered by the
// day's cloud cover (0..1), rounded to one decimal.
double uvIndex(double lat, const QDate &date, double cloudFraction);

} // namespace teesky::server
