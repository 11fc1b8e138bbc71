/*
 * Settings build up in layers: build-time constants first, then an optional INI file, then
 * environment variables, each later source replacing only the analytics values it supplies. The
 * list handed back names the sources, so it can be logged without showing a value. A device
 * profile is parsed from text on its own; putting the result into the settings is left to the
 * caller.
 */
#include "appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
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
    // Fields not set here keep their initialisers from the header.
    s.serviceBase = ServiceEndpoints::defaultBaseAddress();
    s.analyticsPropertyId = QStringLiteral(TEESKY_GA_PROPERTY);
    s.analyticsApiSecret = QStringLiteral(TEESKY_GA_SECRET);
    s.analyticsEndpoint = QStringLiteral(TEESKY_GA_ENDPOINT);
    s.bannerID = QStringLiteral("ca-app-pub-0000000000000000/0000000001");
    s.interstID = QStringLiteral("ca-app-pub-0000000000000000/0000000002");
    s.adfree = false;
    return s;
}

QStringList AppSettings::applyAnalyticsOverrides(const QProcessEnvironment &env)
{
    QStringList from;
    // A path given by the variable is used even if nothing is there, so a mistyped one is reported
    // below; the default file is taken only if it exists, so its absence stays silent.
    QString file = env.value(QStringLiteral("TEESKY_ANALYTICS_FILE"));
    if (file.isEmpty()) {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        if (!config.isEmpty() && QFileInfo::exists(QDir(config).filePath(QStringLiteral("analytics.ini"))))
            file = QDir(config).filePath(QStringLiteral("analytics.ini"));
    }
    auto take = [](QString *setting, const QString &value) {
        if (!value.isEmpty())
            *setting = value.trimmed();
        return !value.isEmpty();
    };
    if (!file.isEmpty()) {
        if (!QFileInfo(file).isReadable()) {
            from << QStringLiteral("%1 (not readable, ignored)").arg(file);
        } else {
            QSettings ini(file, QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("analytics"));
            // The |= makes take run for each key; with || the first value found would keep the
            // later ones from being read.
            bool any = take(&analyticsPropertyId, ini.value(QStringLiteral("property")).toString());
            any |= take(&analyticsApiSecret, ini.value(QStringLiteral("secret")).toString());
            any |= take(&analyticsEndpoint, ini.value(QStringLiteral("endpoint")).toString());
            if (any)
                from << file;
        }
    }
    bool any = take(&analyticsPropertyId, env.value(QStringLiteral("TEESKY_GA_PROPERTY")));
    any |= take(&analyticsApiSecret, env.value(QStringLiteral("TEESKY_GA_SECRET")));
    any |= take(&analyticsEndpoint, env.value(QStringLiteral("TEESKY_GA_ENDPOINT")));
    if (any)
        from << QStringLiteral("the environment");
    return from;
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
    // 90x1280@320 fits the pattern but fails here on its width. Both outputs are written only
    // after this check, so a false return leaves them untouched.
    if (w < 100 || h < 100 || w > 8192 || h > 8192 || d < 50 || d > 1200)
        return false;
    *size = QSize(w, h);
    *dpi = d;
    return true;
}

} // namespace teesky
