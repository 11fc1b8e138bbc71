/*
 * Answers what the app needs to know about its surroundings: the system it runs on, its own
 * version, a lasting analytics id, and where its files live. The version text feeds the choice of
 * system, which in turn gives the short code. Failures to read or write are not passed on as
 * errors: the functions return an empty text, a fresh id or a lower count.
 */
#include "platform.h"

#include "app/core/appsettings.h"
#include "app/core/deeptrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <QUuid>
#include <QXmlStreamReader>

namespace teesky {

QString runtimeVersionText(const AppSettings &settings)
{
    // A text from the settings wins over the kernel's, which lets a caller pose as another system;
    // the benchmark passes "LNX 6.1".
    if (!settings.osText.isEmpty())
        return settings.osText;
    return QStringLiteral("LNX ") + QSysInfo::kernelVersion();
}

OperatingSystem operatingSystemOf(const QString &runtimeVersion, bool adfree)
{
    // The match is case-sensitive and may sit anywhere in the text. "LNX 6.1" holds none of the
    // three marks, so the ad-free flag decides.
    if (runtimeVersion.contains(QLatin1String("IOS")))
        return OperatingSystem::Ios;
    if (runtimeVersion.contains(QLatin1String("QNX")))
        return OperatingSystem::BlackBerry;
    if (runtimeVersion.contains(QLatin1String("AND")))
        return OperatingSystem::Android;
    return adfree ? OperatingSystem::Ios : OperatingSystem::Other;
}

QString operatingSystemCode(OperatingSystem os)
{
    switch (os) {
    case OperatingSystem::Ios:
        return QStringLiteral("IOS");
    case OperatingSystem::BlackBerry:
        return QStringLiteral("BB");
    case OperatingSystem::Android:
        return QStringLiteral("ANDROID");
    case OperatingSystem::Other:
        break;
    }
    return QString();
}

QString appVersionFromDescriptor()
{
    QFile file(QStringLiteral(":/app/teesky-app.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    const QString ns = QStringLiteral("http://teesky.example/app/1.0");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("versionNumber") && xml.namespaceUri() == ns)
            return xml.readElementText().trimmed();
        // The root element is entered rather than skipped, so the loop goes on with its children.
        // Other elements are skipped whole, including a versionNumber from a foreign namespace,
        // and a nested one inside them is not found.
        if (xml.name() != QLatin1String("application"))
            xml.skipCurrentElement();
    }
    return QString();
}

QString analyticsClientId(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("analytics-client"));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromLatin1(file.readAll()).trimmed();
        // A damaged or empty file does not parse as a UUID and is replaced below by a new id.
        if (!QUuid::fromString(id).isNull())
            return id;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(folder);
    // QSaveFile puts the file in place at commit, so an interrupted write leaves no half id. If
    // writing fails, the id is still returned but the next call makes a different one.
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(id.toLatin1());
        out.commit();
    }
    return id;
}

int moveStorageFrom(const QString &oldFolder, const QString &newFolder)
{
    QDir old(oldFolder);
    // An empty path has to be caught here because QDir would take it as the current directory and
    // its entries would be moved.
    if (oldFolder.isEmpty() || !old.exists() || QFileInfo(oldFolder).isSymLink())
        return 0;
    QDir().mkpath(newFolder);
    int moved = 0;
    const QFileInfoList entries = old.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = QDir(newFolder).filePath(entry.fileName());
        // exists() follows links and says false for a dangling one, so the link test is needed to
        // notice that the name is taken.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            qCWarning(lcApp) << "Not moving" << entry.filePath() << ":" << target << "is already there";
            continue;
        }
        if (QFile::rename(entry.filePath(), target))
            ++moved;
        else
            qCWarning(lcApp) << "Could not move" << entry.filePath() << "to" << target;
    }
    if (old.isEmpty())
        old.rmdir(oldFolder);
    return moved;
}

} // namespace teesky
