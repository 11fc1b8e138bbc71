/*
 * Turns the argument list into a ReadOptions without needing a display. The list from appOptions
 * feeds a QCommandLineParser whose parse, unlike process, neither prints nor exits, so a failure
 * comes back as text in error. The values are then checked one option after another on a local
 * copy of the settings, and the first bad one ends the reading. That copy reaches the result only
 * at the end, so a result with an error holds default settings.
 */
#include "appoptions.h"

#include "app/core/language.h"
#include "app/core/screenmetrics.h"
#include "device/locationfetcher.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>

namespace teesky {

QList<QCommandLineOption> appOptions()
{
    // With a value name the option takes an argument; without one it is a plain switch, as suggest
    // and bench-report are.
    auto o = [](const char *name, const char *help, const char *value = nullptr) {
        return value ? QCommandLineOption(QLatin1String(name), QLatin1String(help), QLatin1String(value))
                     : QCommandLineOption(QLatin1String(name), QLatin1String(help));
    };
    return {o("service", "Forecast service base address.", "URL"),
            o("device", "Device profile WIDTHxHEIGHT@DPI (default 720x1280@320).", "PROFILE"),
            o("os", "Runtime version text, e.g. \"AND 11\" or \"IOS 9\".", "TEXT"),
            o("store-dir", "Folder for the local store and icon files.", "DIR"),
            o("screenshot", "Run offscreen, write a PNG of the settled window and exit.", "FILE"),
            o("search", "With --screenshot: type this text.", "TEXT"),
            o("pick", "With --screenshot: pick the N-th row (1 to 1000).", "N"),
            o("suggest", "With --screenshot: open the course suggestion form."),
            o("exit-delay", "Milliseconds in the background before the app ends.", "MS"),
            o("position", "Give the phone this position instead of asking the system.", "LAT,LON"),
            o("nmea", "Replay this NMEA 0183 log as the phone's position source.", "FILE"),
            o("background", "Show background N (0-7) instead of one picked at random.", "N"),
            o("bench-report", "Print start-up time, peak memory and idle CPU, then exit."),
            QCommandLineOption(QStringLiteral("lang"),
                               QStringLiteral("Show the app in this language: %1 (default: the system's).")
                                   .arg(language::known().join(QStringLiteral(", "))),
                               QStringLiteral("CODE"))};
}

QString readPick(const QString &text, int *row)
{
    // The row is written only on success, so a refused text leaves the caller's number as it was.
    // "7" gives 7, also with spaces around it; "0", "1001" and "2.5" are refused. The message
    // quotes at most 40 characters of the text.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > kMaxPick)
        return QStringLiteral("--pick wants a row number from 1 to %1, not \"%2\"").arg(kMaxPick).arg(text.left(40));
    *row = n;
    return {};
}

QString readPosition(const QString &text, double *lat, double *lon)
{
    // parts.value gives an empty string for a missing part, so "56.34" alone fails on lonOk
    // instead of reading past the list. "56.34,-2.80" gives a = 56.34 and b = -2.80, "95,0" is
    // refused for its latitude, and a third part is refused by the size.
    const QStringList parts = text.split(QLatin1Char(','));
    bool latOk = false, lonOk = false;
    const double a = parts.value(0).toDouble(&latOk);
    const double b = parts.value(1).toDouble(&lonOk);
    // toDouble reads "nan" and "inf" as numbers.
    if (parts.size() != 2 || !latOk || !lonOk || !std::isfinite(a) || !std::isfinite(b) || std::abs(a) > 90
        || std::abs(b) > 180)
        return QStringLiteral("--position wants LAT,LON in decimal degrees, e.g. 56.34,-2.80");
    *lat = a;
    *lon = b;
    return {};
}

ReadOptions readAppOptions(const QStringList &arguments, AppSettings settings)
{
    ReadOptions out;
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = appOptions();
    parser.addOptions(options);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    auto fail = [&out](const QString &why) {
        out.error = why;
        return out;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // addHelpOption returns the help option alone; help-all comes along with it and has to be
    // asked for by name.
    if (parser.isSet(help) || parser.isSet(version) || parser.isSet(QStringLiteral("help-all"))) {
        out.helpOrVersion = true;
        return out;
    }
    auto value = [&parser](const char *name) { return parser.value(QLatin1String(name)); };
    auto isSet = [&parser](const char *name) { return parser.isSet(QLatin1String(name)); };
    if (isSet("service"))
        settings.serviceBase = value("service");
    if (isSet("device") && !parseDeviceProfile(value("device"), &settings.deviceSize, &settings.deviceDpi))
        return fail(QStringLiteral("--device wants WIDTHxHEIGHT@DPI, e.g. 720x1280@320"));
    // Without a profile the app lays itself out for the real screen and window.
    settings.deviceFromScreen = !isSet("device");
    // An absent option reads as an empty string, which replaces what the settings came with. The
    // service address above is guarded by isSet so that the incoming one survives.
    settings.osText = value("os");
    settings.storeDir = value("store-dir");
    if (isSet("exit-delay")) {
        bool ok = false;
        // A text that is no number gives 0, which is within range, so ok has to be tested too.
        const int ms = value("exit-delay").toInt(&ok);
        if (!ok || ms < 0)
            return fail(QStringLiteral("--exit-delay wants a number of milliseconds, 0 or more"));
        settings.exitDelayMs = ms;
    }
    if (isSet("background")) {
        bool ok = false;
        // Written straight into the local settings; a bad index goes no further, as fail returns
        // out without them.
        settings.backgroundIndex = value("background").toInt(&ok);
        if (!ok || settings.backgroundIndex < 0 || settings.backgroundIndex > 7)
            return fail(QStringLiteral("--background wants a number from 0 to 7"));
    }
    settings.screenshotFile = value("screenshot");
    settings.searchText = value("search");
    settings.suggestForm = isSet("suggest");
    if (isSet("pick")) {
        if (const QString why = readPick(value("pick"), &settings.pickRow); !why.isEmpty())
            return fail(why);
    }
    if (isSet("position")) {
        double lat = 0, lon = 0;
        if (const QString why = readPosition(value("position"), &lat, &lon); !why.isEmpty())
            return fail(why);
        // Captured by value: the function is called later, when lat and lon are gone.
        settings.positionSource = [lat, lon] { return locationFetcher::nmeaFixSource(lat, lon); };
    }
    if (isSet("nmea")) {
        const QString file = value("nmea");
        if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
            return fail(QStringLiteral("--nmea wants a readable NMEA 0183 log file"));
        // Comes after --position, so the log wins when both are given, though a wrong position
        // still ends the reading.
        settings.positionSource = [file] { return locationFetcher::nmeaLogSource(file); };
    }
    if (isSet("lang")) {
        QString why;
        out.language = language::fromOption(value("lang"), &why);
        if (!why.isEmpty())
            return fail(why);
    }
    out.benchReport = isSet("bench-report");
    out.settings = std::move(settings);
    return out;
}

} // namespace teesky
