/*
 * Keeps symbol images as PNG files in one folder, using the checked file name as the only key.
 * fileNameFor() turns an address into that name, and an empty result makes both load() and store()
 * stop early. Nothing is cached in memory, so each load() reads the disk again.
 */
#include "iconstore.h"

#include "app/core/keptfiles.h"

#include "forecastlog.h"

#include "app/core/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace teesky {

QString IconStore::fileNameFor(const QString &address)
{
    static const QRegularExpression lastSegment(QStringLiteral("(?:\\\\|\\/)([^\\\\\\/]*)$"));
    static const QRegularExpression symbolFile(QStringLiteral("^[0-9]+\\.png$"));
    const QString name = lastSegment.match(address).captured(1);
    // "icons/12.png" gives "12.png"; "icons/12.png?x=1" gives nothing, and neither does a bare
    // "12.png", as a separator is required.
    if (!symbolFile.match(name).hasMatch())
        return {};
    return name;
}

QImage IconStore::load(const QString &fileName) const
{
    if (fileName.isEmpty() || m_directory.isEmpty())
        return {};
    const QString path = QDir(m_directory).filePath(fileName);
    const QFileInfo info(path);
    // The size is checked before decoding, so a stub or a file above 2 MiB is never handed to the
    // image reader.
    if (!info.exists() || info.size() < kSmallestKept || info.size() > 2 * 1024 * 1024)
        return {};
    // A folder, device or link at an icon's place is not one of ours.
    if (const QString what = notOurFile(path); !what.isEmpty()) {
        qCDebug(lcForecast).noquote() << "Icon" << path << "not read: it is" << what;
        return {};
    }
    return QImage(path, "PNG");
}

QString IconStore::store(const QImage &image, const QString &fileName) const
{
    if (fileName.isEmpty() || image.isNull() || m_directory.isEmpty())
        return {};
    const QString path = QDir(m_directory).filePath(fileName);
    const QFileInfo existing(path);
    // An empty result therefore also means "already kept", not just failure. A file of 99 bytes is
    // replaced, one of 100 stays.
    if (existing.exists() && existing.size() >= kSmallestKept)
        return {};
    // exists() follows links and is false for a dangling one, hence the separate link test.
    if (existing.exists() || existing.isSymLink()) {
        if (const QString what = notOurFile(path); !what.isEmpty()) {
            qCDebug(lcForecast).noquote() << "Icon" << path << "not stored: its place holds" << what;
            return {};
        }
    }
    if (QString why; !makeFolder(m_directory, &why)) {
        qCDebug(lcForecast).noquote() << "Cannot create the icon folder:" << why;
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so a failed encoding leaves the icon's file untouched.
    if (!image.save(&buffer, "PNG"))
        return {};
    QString error;
    if (!saveFileWhole(path, png, &error)) {
        qCDebug(lcForecast) << "Cannot store icon" << error;
        return {};
    }
    qCDebug(lcForecast).noquote() << QStringLiteral("stored @ ") + path;
    return path;
}

} // namespace teesky
