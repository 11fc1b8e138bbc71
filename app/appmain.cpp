// TeeSky: golf course weather forecasts.
#include "app/benchreport.h"
#include "app/core/appsettings.h"
#include "app/core/colorscheme.h"
#include "app/core/deeptrace.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/screenshotdriver.h"
#include "app/singleinstance.h"
#include "device/locationfetcher.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QStandardPaths>
#include <QDir>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QTextStream>

using teesky::AppSettings;

namespace {

// The command line's options, for the app and for answering --help early.
struct Options
{
    const QCommandLineOption service{QStringLiteral("service"), QStringLiteral("Forecast service base address."),
                                     QStringLiteral("URL")};
    const QCommandLineOption device{QStringLiteral("device"),
                                    QStringLiteral("Device profile WIDTHxHEIGHT@DPI (default 720x1280@320)."),
                                    QStringLiteral("PROFILE")};
    const QCommandLineOption os{QStringLiteral("os"), QStringLiteral("Runtime version text, e.g. \"AND 11\" or \"IOS 9\"."),
                                QStringLiteral("TEXT")};
    const QCommandLineOption storeDir{QStringLiteral("store-dir"),
                                      QStringLiteral("Folder for the local store and icon files."), QStringLiteral("DIR")};
    const QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                        QStringLiteral("Run offscreen, write a PNG of the settled window and exit."),
                                        QStringLiteral("FILE")};
    const QCommandLineOption search{QStringLiteral("search"), QStringLiteral("With --screenshot: type this text."),
                                    QStringLiteral("TEXT")};
    const QCommandLineOption pick{QStringLiteral("pick"), QStringLiteral("With --screenshot: pick the N-th row."),
                                  QStringLiteral("N")};
    const QCommandLineOption exitDelay{QStringLiteral("exit-delay"),
                                       QStringLiteral("Milliseconds in the background before the app ends."),
                                       QStringLiteral("MS")};
    const QCommandLineOption position{QStringLiteral("position"),
                                      QStringLiteral("Give the phone this position instead of asking the system."),
                                      QStringLiteral("LAT,LON")};
    const QCommandLineOption nmea{QStringLiteral("nmea"),
                                  QStringLiteral("Replay this NMEA 0183 log as the phone's position source."),
                                  QStringLiteral("FILE")};
    const QCommandLineOption background{QStringLiteral("background"),
                                        QStringLiteral("Show background N (0-7) instead of one picked at random."),
                                        QStringLiteral("N")};
    const QCommandLineOption benchReport{QStringLiteral("bench-report"),
                                         QStringLiteral("Print start-up time, peak memory and idle CPU, then exit.")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QStringLiteral("Golf course weather forecasts."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({service, device, os, storeDir, screenshot, search, pick, exitDelay, position, nmea, background, benchReport});
    }
};

// Answers --help and --version without a display: a plain core application
// parses the command line, prints and exits.
void answerWithoutDisplay(int argc, char *argv[])
{
    static const QStringList printing{QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-?"),
                                      QStringLiteral("--help-all"), QStringLiteral("-v"), QStringLiteral("--version")};
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i)
        asked = printing.contains(QString::fromLocal8Bit(argv[i]));
    if (!asked)
        return;
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TeeSky"));
    QCoreApplication::setApplicationVersion(teesky::main::getAppVersion());
    QCommandLineParser parser;
    Options().addTo(parser);
    parser.process(core); // prints and exits; a bad option exits with its message
    std::exit(0);
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    // Our debug lines only when QT_LOGGING_RULES asks for them (it wins
    // over these rules); warnings stay.
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=false"));
    answerWithoutDisplay(argc, argv);
    // A screenshot needs no screen: without a display it is taken offscreen.
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]).startsWith(QLatin1String("--screenshot")) && !hasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TeeSky"));
    // No organisation name: the storage folders are .../TeeSky, not .../TeeSky/TeeSky.
    QApplication::setOrganizationDomain(QStringLiteral("teesky.org"));
    QApplication::setApplicationVersion(teesky::main::getAppVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.teesky.TeeSky"));

    teesky::registerAppFonts();

    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    parser.process(app);
    const auto &[service, device, os, storeDir, screenshot, search, pick, exitDelay, position, nmea, background,
                 benchReport] = options;

    QTextStream err(stderr);
    // The default folders of earlier versions, one level deeper, move up.
    const auto locations = parser.value(storeDir).isEmpty()
        ? QList<QStandardPaths::StandardLocation>{QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation}
        : QList<QStandardPaths::StandardLocation>{QStandardPaths::AppConfigLocation};
    for (const auto location : locations) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (const int moved = teesky::moveStorageFrom(QDir(folder).filePath(QStringLiteral("TeeSky")), folder))
            qCInfo(teesky::lcApp) << "Moved" << moved << "entries of an earlier version into" << folder;
    }
    AppSettings settings = AppSettings::fromBuild();
    const QStringList analyticsFrom = settings.applyAnalyticsOverrides(QProcessEnvironment::systemEnvironment());
    if (!analyticsFrom.isEmpty())
        qCDebug(teesky::lcApp).noquote() << "Analytics settings from" << analyticsFrom.join(QStringLiteral(", "));
    if (parser.isSet(service))
        settings.serviceBase = parser.value(service);
    if (parser.isSet(device) && !teesky::parseDeviceProfile(parser.value(device), &settings.deviceSize, &settings.deviceDpi)) {
        err << "--device wants WIDTHxHEIGHT@DPI, e.g. 720x1280@320" << Qt::endl;
        return 2;
    }
    settings.osText = parser.value(os);
    // Without a profile the app lays itself out for the real screen and window.
    settings.deviceFromScreen = !parser.isSet(device);
    settings.phoneShell = QGuiApplication::platformName() == QLatin1String("android")
                          || QGuiApplication::platformName() == QLatin1String("ios");
    settings.storeDir = parser.value(storeDir);
    if (parser.isSet(exitDelay))
        settings.exitDelayMs = std::max(0, parser.value(exitDelay).toInt());
    if (parser.isSet(background)) {
        bool ok = false;
        settings.backgroundIndex = parser.value(background).toInt(&ok);
        if (!ok || settings.backgroundIndex < 0 || settings.backgroundIndex > 7) {
            err << "--background wants a number from 0 to 7" << Qt::endl;
            return 2;
        }
    }
    settings.screenshotFile = parser.value(screenshot);
    settings.searchText = parser.value(search);
    settings.pickRow = parser.value(pick).toInt();
    if (parser.isSet(position)) {
        const QStringList parts = parser.value(position).split(QLatin1Char(','));
        bool latOk = false, lonOk = false;
        const double lat = parts.value(0).toDouble(&latOk);
        const double lon = parts.value(1).toDouble(&lonOk);
        if (parts.size() != 2 || !latOk || !lonOk || std::abs(lat) > 90 || std::abs(lon) > 180) {
            err << "--position wants LAT,LON in decimal degrees, e.g. 56.34,-2.80" << Qt::endl;
            return 2;
        }
        settings.positionSource = [lat, lon] { return teesky::locationFetcher::nmeaFixSource(lat, lon); };
    }
    if (parser.isSet(nmea)) {
        const QString file = parser.value(nmea);
        if (!QFileInfo(file).isReadable()) {
            err << "--nmea wants a readable NMEA 0183 log file" << Qt::endl;
            return 2;
        }
        settings.positionSource = [file] { return teesky::locationFetcher::nmeaLogSource(file); };
    }

    // One window per store: a later start raises the first and hands it its
    // search. Scripted runs (screenshots, benchmarks) stand alone.
    teesky::SingleInstance instance(settings.storageFolder());
    if (settings.screenshotFile.isEmpty() && !parser.isSet(benchReport)) {
        if (instance.handOver(settings.searchText, settings.pickRow)) {
            err << "TeeSky already runs on this store: its window was raised." << Qt::endl;
            return 0;
        }
        instance.listen();
    }

    teesky::main root(settings);
    root.setWindowTitle(QStringLiteral("TeeSky"));
    QObject::connect(&instance, &teesky::SingleInstance::requested, &root, [&root](const QString &search, int pick) {
        root.setWindowState(root.windowState() & ~Qt::WindowMinimized);
        root.show();
        root.raise();
        root.activateWindow();
        root.takeRequest(search, pick);
    });
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!settings.deviceFromScreen) {
        root.setFixedSize(settings.deviceSize); // a device profile is a screen of that size
    } else {
        root.setMinimumSize(240, 320);
        root.resize(teesky::phoneWindowSize(screen ? screen->availableGeometry().size() : QSize(),
                                            root.isPhoneShell()));
    }
    QObject::connect(&root, &teesky::main::exitRequested, &app, [] { QApplication::exit(0); });

    std::unique_ptr<teesky::BenchReport> report;
    if (parser.isSet(benchReport))
        report = std::make_unique<teesky::BenchReport>(&root, settings.searchText, settings.pickRow);
    std::unique_ptr<teesky::ScreenshotDriver> driver;
    if (!settings.screenshotFile.isEmpty()) {
        driver = std::make_unique<teesky::ScreenshotDriver>(&root, settings.screenshotFile, settings.searchText,
                                                            settings.pickRow);
        QObject::connect(driver.get(), &teesky::ScreenshotDriver::finished, &app,
                         [](int code) { QApplication::exit(code); });
    }
    if (settings.deviceFromScreen && root.isPhoneShell())
        root.showFullScreen();
    else
        root.show();
    return app.exec();
}
