// TeeSky: golf course weather forecasts.
#include "app/appoptions.h"
#include "app/benchreport.h"
#include "app/core/appsettings.h"
#include "app/core/colorscheme.h"
#include "app/core/deeptrace.h"
#include "app/main.h"
#include "app/screenshotdriver.h"
#include "device/locationfetcher.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QTextStream>

using teesky::AppSettings;

int main(int argc, char *argv[])
{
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

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TeeSky"));
    QApplication::setOrganizationName(QStringLiteral("TeeSky"));
    QApplication::setApplicationVersion(teesky::main::getAppVersion());
    if (options.helpOrVersion) {
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral("Golf course weather forecasts."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions(teesky::appOptions());
        parser.process(app); // prints and exits
        return 0;
    }
    teesky::registerAppFonts();
    if (!analyticsFrom.isEmpty())
        qCDebug(teesky::lcApp).noquote() << "Analytics settings from" << analyticsFrom.join(QStringLiteral(", "));
    AppSettings settings = options.settings;

    teesky::main root(settings);
    root.setWindowTitle(QStringLiteral("TeeSky"));
    root.setFixedSize(settings.deviceSize);
    QObject::connect(&root, &teesky::main::exitRequested, &app, [] { QApplication::exit(0); });

    std::unique_ptr<teesky::BenchReport> report;
    if (options.benchReport)
        report = std::make_unique<teesky::BenchReport>(&root, settings.searchText, settings.pickRow);
    std::unique_ptr<teesky::ScreenshotDriver> driver;
    if (!settings.screenshotFile.isEmpty()) {
        driver = std::make_unique<teesky::ScreenshotDriver>(&root, settings.screenshotFile, settings.searchText,
                                                            settings.pickRow);
        QObject::connect(driver.get(), &teesky::ScreenshotDriver::finished, &app,
                         [](int code) { QApplication::exit(code); });
    }
    root.show();
    return app.exec();
}
