#pragma once

#include <QByteArray>

namespace teesky::server {

// Weather symbol numbers as the forecast documents use them: 1..50 by day,
// and 100 more for the same weather with the moon in place of the sun.
bool isKnownSymbol(int number);
bool symbolHasSun(int number);
QByteArray symbolId(int number);
QByteArray symbolCode(int number);
QByteArray beaufortName(int beaufort);

// The symbol drawn as a PNG of size × size pixels; empty for an unknown number.
QByteArray symbolPng(int number, int size = 80);

} // namespace teesky::server
