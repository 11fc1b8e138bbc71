/*
 * Supplies the settings an app starts from, picks the storage folder and checks device profile
 * texts. At start-up the result of fromBuild goes through the option reader, which replaces single
 * fields.
 */
#include "appsettings.h"

#include <QStandardPaths>

#include "service/serviceendpoints.h"

#include <QRegularExpression>

namespace teesky {

QString AppSettings::storageFolder() const
{
    return storeDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : storeDir;
}

AppSettings AppSettings::fromBuild()
{
    AppSettings s;
    s.serviceBase = ServiceEndpoints::defaultBaseAddress();
#ifdef TEESKY_GA_PROPERTY
    s.analyticsPropertyId = QStringLiteral(TEESKY_GA_PROPERTY);
#endif
#ifdef TEESKY_GA_SECRET
    s.analyticsApiSecret = QStringLiteral(TEESKY_GA_SECRET);
#endif
    s.analyticsEndpoint = QStringLiteral("https://www.google-analytics.com/mp/collect");
    s.bannerID = QStringLiteral("ca-app-pub-0000000000000000/0000000001");
    s.interstID = QStringLiteral("ca-app-pub-0000000000000000/0000000002");
    s.adfree = false;
    return s;
}

bool parseDeviceProfile(const QString &text, QSize *size, double *dpi)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2,5})x(\\d{2,5})@(\\d{2,4}(\\.\\d+)?)$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).toInt();
    const double d = m.captured(3).toDouble();
    // The pattern limits only the number of digits, so the ranges are checked here: "99x1280@320"
    // matches but is refused for its width, while "720x1280@320" gives 720 by 1280 at 320. Size
    // and dpi are written after this check, so a refused text leaves both untouched.
    if (w < 100 || h < 100 || w > 8192 || h > 8192 || d < 50 || d > 1200)
        return false;
    *size = QSize(w, h);
    *dpi = d;
    return true;
}

} // namespace teesky
