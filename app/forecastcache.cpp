#include "forecastcache.h"

#include "deeptrace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace teesky {

namespace {
// The largest files read back: a document or a UV list is far smaller.
constexpr qint64 kMaxDocument = 8 * 1024 * 1024;
constexpr qint64 kMaxUv = 1024 * 1024;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<QByteArray> readFile(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    return file.readAll();
}
} // namespace

ForecastCache::ForecastCache(const QString &directory, int maxCourses)
    : m_directory(directory), m_maxCourses(std::max(1, maxCourses))
{
}

QString ForecastCache::keyFor(const QString &courseId)
{
    return QString::fromLatin1(QCryptographicHash::hash(courseId.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool ForecastCache::save(const QString &courseId, const QByteArray &document, const QByteArray &uv,
                         const QDateTime &savedAt)
{
    if (courseId.isEmpty() || !QDir().mkpath(m_directory))
        return false;
    const QDir dir(m_directory);
    const QString key = keyFor(courseId);
    // The stamp file is written last: an entry counts only once it is there.
    QFile::remove(dir.filePath(key + QStringLiteral(".saved")));
    const bool ok = writeFile(dir.filePath(key + QStringLiteral(".xml")), document)
        && writeFile(dir.filePath(key + QStringLiteral(".uv.json")), uv)
        && writeFile(dir.filePath(key + QStringLiteral(".saved")), savedAt.toString(Qt::ISODateWithMs).toLatin1());
    if (!ok)
        qCDebug(lcApp) << "Could not keep the forecast of course" << courseId.left(40);
    prune();
    return ok;
}

std::optional<ForecastCache::Entry> ForecastCache::load(const QString &courseId) const
{
    const QDir dir(m_directory);
    const QString key = keyFor(courseId);
    const auto stamp = readFile(dir.filePath(key + QStringLiteral(".saved")), 100);
    if (!stamp)
        return std::nullopt;
    const auto document = readFile(dir.filePath(key + QStringLiteral(".xml")), kMaxDocument);
    const auto uv = readFile(dir.filePath(key + QStringLiteral(".uv.json")), kMaxUv);
    const QDateTime savedAt = QDateTime::fromString(QString::fromLatin1(*stamp), Qt::ISODateWithMs);
    if (!document || !uv || !savedAt.isValid())
        return std::nullopt;
    return Entry{*document, *uv, savedAt};
}

void ForecastCache::prune() const
{
    // Oldest first out, by the time each entry was saved.
    QDir dir(m_directory);
    const QFileInfoList stamps = dir.entryInfoList({QStringLiteral("*.saved")}, QDir::Files, QDir::Time);
    for (qsizetype i = m_maxCourses; i < stamps.size(); ++i) {
        const QString key = stamps[i].completeBaseName();
        for (const char *suffix : {".saved", ".xml", ".uv.json"})
            dir.remove(key + QLatin1String(suffix));
    }
}

} // namespace teesky
