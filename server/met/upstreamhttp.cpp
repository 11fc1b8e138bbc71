/*
 * Turns positions, Retry-After headers and response bodies into the values used for upstream
 * requests and caching. upstreamPoint refuses bad positions, rounds both coordinates with
 * roundToDecimals and builds the key from the rounded values, so requests for almost the same
 * place share one key. The functions keep no state; the current time comes from the caller.
 */
#include "upstreamhttp.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace teesky::server {

double roundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Floor after adding 0.5 moves halves upwards for negatives too: with 0 decimals, 2.5 gives 3
    // and -2.5 gives -2.
    const double rounded = std::floor(value * scale + 0.5) / scale;
    return rounded == 0 ? 0.0 : rounded; // no "-0"
}

QString fourDecimals(double value)
{
    QString text = QString::number(roundToDecimals(value, 4), 'f', 4);
    // The point from the fixed format stops this loop, so "60.0000" becomes "60." and then "60",
    // not "6".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

std::optional<UpstreamPoint> upstreamPoint(double lat, double lon)
{
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return std::nullopt;
    UpstreamPoint point;
    point.lat = roundToDecimals(lat, 4);
    point.lon = roundToDecimals(lon, 4);
    point.key = fourDecimals(point.lat) + QLatin1Char(',') + fourDecimals(point.lon);
    return point;
}

std::optional<qint64> retryAfterSeconds(const QByteArray &value, const QDateTime &now)
{
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool number = false;
    const qint64 seconds = trimmed.toLongLong(&number);
    if (number)
        return seconds >= 0 ? std::optional<qint64>(seconds) : std::nullopt;
    const QDateTime at = parseHttpDate(trimmed);
    if (!at.isValid())
        return std::nullopt;
    // A date already past gives 0, not a negative wait.
    return std::max<qint64>(0, now.secsTo(at));
}

QByteArray entityTag(const QByteArray &body)
{
    return '"' + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex().left(24) + '"';
}

} // namespace teesky::server
