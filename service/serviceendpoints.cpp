/*
 * Builds the web addresses of the service's requests from one base address. The constructor checks
 * the base and keeps it encoded in m_base; the request methods append a fixed path to it and,
 * where needed, a percent-encoded query. A refused base leaves m_base empty, and then every
 * request method returns an empty QUrl, which a Loader reports as BadAddress without sending
 * anything.
 */
#include "serviceendpoints.h"

#include "servicelog.h"

#include <QHostAddress>
#include <QLocale>

#include <cmath>

namespace teesky {

namespace {
// Longest symbol number accepted; real numbers have at most three digits.
constexpr qsizetype kMaxSymbolDigits = 6;
}

ServiceEndpoints::ServiceEndpoints(const QString &baseAddress)
{
    const QUrl url(baseAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    // Paths are appended to the end of the base, so a query or fragment there would swallow them.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.hasQuery() || url.hasFragment()) {
        qCWarning(lcService) << "Unusable service base address" << baseAddress;
        return;
    }
    m_base = url.toEncoded();
    // The appended paths begin with a slash: "host/x//" is kept as "host/x", giving
    // "host/x/golf/...".
    while (m_base.endsWith('/'))
        m_base.chop(1);
    if (scheme == QLatin1String("http") && !isLoopback(url.host()))
        qCInfo(lcService) << "Service base address" << url.host() << "is plain HTTP: what the app sends travels in the clear";
}

bool ServiceEndpoints::isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress parses only literal addresses and looks no name up, so any host name but
    // localhost ends as null here and counts as not loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString ServiceEndpoints::defaultBaseAddress()
{
#ifdef TEESKY_SERVICE_BASE
    return QStringLiteral(TEESKY_SERVICE_BASE);
#else
    return QStringLiteral("https://forecast.teesky.example");
#endif
}

QUrl ServiceEndpoints::build(const char *path, QueryItems query) const
{
    if (m_base.isEmpty())
        return {};
    QByteArray encoded = m_base + path;
    char separator = '?';
    for (const auto &[key, value] : query) {
        encoded += separator;
        encoded += key;
        encoded += '=';
        // Only values are encoded: an ID "a&b" becomes n=a%26b and stays one item. Paths and keys
        // go in as they stand, so they must already be valid in a URL.
        encoded += QUrl::toPercentEncoding(value);
        separator = '&';
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QUrl ServiceEndpoints::courseList() const
{
    return build("/golf/getCourseList.php");
}

QUrl ServiceEndpoints::nearbyCourses(const QString &lat, const QString &lon) const
{
    return build("/golf/getNearbyCourses.php", {{"lat", lat}, {"lon", lon}});
}

QUrl ServiceEndpoints::course(const QString &id) const
{
    return build("/golf/getCourse.php", {{"n", id}});
}

QUrl ServiceEndpoints::forecast(const QString &lat, const QString &lon) const
{
    return build("/golf/cacheForecast.php", {{"lat", lat}, {"lon", lon}});
}

// Longitude comes first here, unlike in forecast() and nearbyCourses(); both are QString, so the
// compiler will not notice a swap.
QUrl ServiceEndpoints::uvIndex(const QString &lon, const QString &lat) const
{
    return build("/golf/getUVi.php", {{"lon", lon}, {"lat", lat}});
}

QUrl ServiceEndpoints::suggestCourse(const QString &courseName, const QString &country,
                                     const QString &yourName, const QString &email) const
{
    return build("/golf/suggestCourse.php",
                 {{"CourseName", courseName}, {"cc", country}, {"nm", yourName}, {"em", email}});
}

QString ServiceEndpoints::decimalText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    // The fewest digits that read back as the same double, without an exponent: 0.00001 stays
    // "0.00001", not "1e-05".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool ServiceEndpoints::isSymbolNumber(QStringView symbol)
{
    if (symbol.isEmpty() || symbol.size() > kMaxSymbolDigits)
        return false;
    // ASCII digits only, since QChar::isDigit() would also accept digits of other scripts, which
    // toLatin1() in symbolIcon() cannot represent.
    for (QChar c : symbol) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QUrl ServiceEndpoints::symbolIcon(const QString &symbol) const
{
    // The symbol goes into the path unencoded, so this check is what keeps out "/", "?" or "%".
    if (!isSymbolNumber(symbol)) {
        qCDebug(lcService) << "Refusing icon address for symbol" << symbol.left(40);
        return {};
    }
    if (m_base.isEmpty())
        return {};
    return QUrl::fromEncoded(m_base + "/img/states/" + symbol.toLatin1() + ".png",
                             QUrl::StrictMode);
}

} // namespace teesky
