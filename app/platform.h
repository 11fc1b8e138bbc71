#pragma once

#include <QString>

namespace teesky {

struct AppSettings;

// The systems the app tells apart. Everything that is not iOS takes the
// non-iOS paths (advertising, layout).
enum class OperatingSystem { Ios, BlackBerry, Android, Other };

// The runtime's version text on this machine, in the phone runtimes' form.
QString runtimeVersionText(const AppSettings &settings);
// Tested in this order: "IOS", "QNX", "AND"; otherwise iOS for an ad-free build.
OperatingSystem operatingSystemOf(const QString &runtimeVersion, bool adfree);
// The code the rest of the app and its log lines know: "IOS", "BB", "ANDROID" or "".
QString operatingSystemCode(OperatingSystem os);

// The version number of the app's descriptor, empty when it cannot be read.
QString appVersionFromDescriptor();
// A stable, random id for analytics, kept beside the store.
QString analyticsClientId(const QString &folder);

// Earlier versions kept their files one folder deeper (organisation and
// application name were both "TeeSky"): moves every entry of oldFolder up
// into newFolder, leaving in place (and logging) any entry whose name is
// already taken there, and removes oldFolder once it is empty. Returns how
// many entries were moved.
int moveStorageFrom(const QString &oldFolder, const QString &newFolder);

} // namespace teesky
