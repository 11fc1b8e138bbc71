// TeeSky: golf course weather forecasts.
#include "app/appoptions.h"
#include "app/benchreport.h"
#include "app/core/appsettings.h"
#include "app/core/colorscheme.h"
#include "app/core/deeptrace.h"
#include "app/core/language.h"
#include "app/main.h"
#include "app/platform.h"
#include "app/screenshotdriver.h"
#include "app/singleinstance.h"
#include "device/locationfetcher.h"

#include <QApplication>
#include <QLocale>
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
    // The options are checked before the application (and its display)
    // exists: a wrong value ends the program the same way with or without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    AppSettings fromBuild = AppSettings::fromBuild();
    const QStringList analyticsFrom = fromBuild.applyAnalyticsOverrides(QProcessEnvironment::systemEnvironment());
    teesky::ReadOptions options = teesky::readAppOptions(arguments, fromBuild);
    if (!options.error.isEmpty() && !options.helpOrVersion) {
        QTextStream(stderr) << options.error << Qt::endl;
        return 2;
    }
    if (options.helpOrVersion) {
        // Answered without a display: a plain core application prints and exits.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("TeeSky"));
        QCoreApplication::setApplicationVersion(teesky::main::getAppVersion());
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral("Golf course weather forecasts."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions(teesky::appOptions());
        parser.process(core); // prints and exits
        return 0;
    }
    // A screenshot needs no screen: without a display it is taken offscreen.
    if (!options.settings.screenshotFile.isEmpty() && !hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TeeSky"));
    // No organisation name: the storage folders are .../TeeSky, not .../TeeSky/TeeSky.
    QApplication::setOrganizationDomain(QStringLiteral("teesky.org"));
    QApplication::setApplicationVersion(teesky::main::getAppVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.teesky.TeeSky"));

    teesky::language::install(options.language.isEmpty()
                                  ? teesky::language::fromUiLanguages(QLocale::system().uiLanguages())
                                  : options.language);
    teesky::registerAppFonts();

    QTextStream err(stderr);
    AppSettings settings = options.settings;
    // The default folders of earlier versions, one level deeper, move up.
    const auto locations = settings.storeDir.isEmpty()
        ? QList<QStandardPaths::StandardLocation>{QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation}
        : QList<QStandardPaths::StandardLocation>{QStandardPaths::AppConfigLocation};
    for (const auto location : locations) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (const int moved = teesky::moveStorageFrom(QDir(folder).filePath(QStringLiteral("TeeSky")), folder))
            qCInfo(teesky::lcApp) << "Moved" << moved << "entries of an earlier version into" << folder;
    }
    if (!analyticsFrom.isEmpty())
        qCDebug(teesky::lcApp).noquote() << "Analytics settings from" << analyticsFrom.join(QStringLiteral(", "));
    settings.phoneShell = QGuiApplication::platformName() == QLatin1String("android")
                          || QGuiApplication::platformName() == QLatin1String("ios");

    // One window per store: a later start raises the first and hands it its
    // search. Scripted runs (screenshots, benchmarks) stand alone.
    teesky::SingleInstance instance(settings.storageFolder());
    if (settings.screenshotFile.isEmpty() && !options.benchReport) {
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
    if (options.benchReport)
        report = std::make_unique<teesky::BenchReport>(&root, settings.searchText, settings.pickRow);
    std::unique_ptr<teesky::ScreenshotDriver> driver;
    if (!settings.screenshotFile.isEmpty()) {
        driver = std::make_unique<teesky::ScreenshotDriver>(&root, settings.screenshotFile, settings.searchText,
                                                            settings.pickRow);
        driver->setSuggestForm(settings.suggestForm);
        QObject::connect(driver.get(), &teesky::ScreenshotDriver::finished, &app,
                         [](int code) { QApplication::exit(code); });
    }
    if (settings.deviceFromScreen && root.isPhoneShell())
        root.showFullScreen();
    else
        root.show();
    return app.exec();
}
