#pragma once

#include "server/sources/httpdate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace teesky::server {

// A position rounded to 4 decimals, halves up: what the upstream is sent and
// what keys the cache.
struct UpstreamPoint
{
    double lat = 0;
    double lon = 0;
    QString key; // "59.9139,10.7522": at most 4 decimals, no trailing zeros
};

double roundToDecimals(double value, int decimals);
// Nothing for a position that is not a number or out of range.
std::optional<UpstreamPoint> upstreamPoint(double lat, double lon);
// The shortest text of a number rounded to 4 decimals ("10.75", "60", "-70.1235").
QString fourDecimals(double value);

// Retry-After as seconds or an HTTP date, counted from now; nothing when
// absent or unreadable.
std::optional<qint64> retryAfterSeconds(const QByteArray &value, const QDateTime &now);

// A strong entity tag of the bytes we send.
QByteArray entityTag(const QByteArray &body);

} // namespace teesky::server
