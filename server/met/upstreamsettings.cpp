/*
 * Checks the upstream settings and builds the User-Agent from them. The checks run in order and
 * the first problem found is the one returned, so later checks can rely on earlier ones.
 * upstreamUserAgent does no checking itself and expects settings that passed.
 */
#include "upstreamsettings.h"

#include <cmath>

#ifndef TEESKY_SERVICE_VERSION
// Used when the build does not define a version.
#define TEESKY_SERVICE_VERSION "0.1"
#endif

namespace teesky::server {

QString upstreamSettingsProblem(const UpstreamSettings &settings)
{
    const QString contact = settings.contact.trimmed();
    if (contact.isEmpty()) {
        return QStringLiteral("the forecast upstream needs a contact (--contact, an e-mail address or web page): "
                              "its terms refuse clients that do not say who runs them");
    }
    // A line break inside the contact would end the header early, so control characters are
    // refused along with non-ASCII ones.
    for (const QChar c : contact) {
        // The contact goes in a request header as it stands.
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return QStringLiteral("the contact must be printable ASCII (it is sent in the User-Agent header)");
    }
    if (contact.size() > 200)
        return QStringLiteral("the contact is longer than 200 characters");
    const QString scheme = settings.base.scheme();
    if (!settings.base.isValid() || settings.base.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return QStringLiteral("the upstream address must be an http or https URL, not \"%1\"")
            .arg(settings.base.toDisplayString());
    }
    // NaN needs the isfinite test, since it compares false with everything and would pass "<= 0".
    if (!std::isfinite(settings.requestsPerSecond) || settings.requestsPerSecond <= 0 || settings.burst < 1)
        return QStringLiteral("the upstream request rate must be above 0 per second");
    if (settings.transferTimeout.count() <= 0 || settings.deadline.count() <= 0)
        return QStringLiteral("the upstream timeouts must be above 0");
    if (settings.backoffFirst.count() <= 0 || settings.backoffCap < settings.backoffFirst)
        return QStringLiteral("the upstream back-off must start above 0 and not exceed its cap");
    return {};
}

QByteArray upstreamUserAgent(const UpstreamSettings &settings)
{
    // Trimmed as in the check, so what was checked is what is sent; for ASCII text toLatin1 loses
    // nothing.
    return "TeeSky-service/" TEESKY_SERVICE_VERSION " " + settings.contact.trimmed().toLatin1();
}

} // namespace teesky::server
