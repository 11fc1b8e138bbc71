#pragma once

#include "service/loaderkit.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QGeoPositionInfoSource;
class QProcessEnvironment;
class QWidget;

namespace teesky {

class AdExtension;

// The settings of a build, with the command line's overrides. Secrets (the
// analytics API secret) are never written to the log.
struct AppSettings
{
    QString serviceBase;           // forecast service base address
    QString analyticsPropertyId;   // Google Analytics measurement id; empty: hits go to the log
    QString analyticsApiSecret;
    QString analyticsEndpoint;     // Measurement Protocol collect address
    QString bannerID;
    QString interstID;
    bool adfree = false;
    int exitDelayMs = 120000;      // deactivation to exit
    int transferTimeoutMs = kTransferTimeoutMs; // a stalled answer is given up after this
    int requestDeadlineMs = 0; // a whole transfer's limit for every request; 0: each kind's own (Deadline)
    int detailsDemoDelayMs = 25000; // day panels show their details by themselves
    int caretRestMs = 10000;       // a caret stops blinking after this long without input
    QString storeDir;              // empty: the app data folder
    // Where the store, kept icons and forecasts live: storeDir or the app data folder.
    QString storageFolder() const;

    // Device profile: the screen the app lays itself out for. deviceFromScreen:
    // none was given, the window's size and the real screen's density count.
    bool deviceFromScreen = false;
    QSize deviceSize{720, 1280};
    double deviceDpi = 320;
    QString osText;                // runtime version text; empty: this machine's
    bool phoneShell = false;       // the platform backgrounds apps (set for Android and iOS platforms)

    int backgroundIndex = -1;      // the background shown; -1: one picked at random
    QString screenshotFile;
    QString searchText;
    int pickRow = 0;               // 1-based; 0: none
    bool suggestForm = false;      // a screenshot of the suggestion form

    // Where positions come from; empty: the system's default source.
    std::function<QGeoPositionInfoSource *()> positionSource;
    // The advertising extension, shown over the host; empty: the simulator.
    std::function<AdExtension *(QWidget *host)> adExtension;
    int adRetryFirstMs = 1000;     // failed ad set-up is tried again after this,
    int adRetryMaxMs = 60000;      // doubling up to this

    static AppSettings fromBuild();
    // The run's analytics settings over the build's: first the INI file
    // named by TEESKY_ANALYTICS_FILE (or analytics.ini in the app's config
    // folder), keys property, secret and endpoint under [analytics]; then
    // TEESKY_GA_PROPERTY, TEESKY_GA_SECRET and TEESKY_GA_ENDPOINT. Empty
    // values leave a setting as it was. Returns where values came from, for
    // the log; never a value.
    QStringList applyAnalyticsOverrides(const QProcessEnvironment &env);
};

// Parses WIDTHxHEIGHT@DPI, e.g. 720x1280@320.
bool parseDeviceProfile(const QString &text, QSize *size, double *dpi);

} // namespace teesky
