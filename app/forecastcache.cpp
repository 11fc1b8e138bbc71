#include "forecastcache.h"

#include "app/core/keptfiles.h"

#include "app/core/deeptrace.h"
#include "app/core/savefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace teesky {

namespace {
// The largest files read back: a document or a UV list is far smaller.
constexpr qint64 kMaxDocument = 8 * 1024 * 1024;
constexpr qint64 kMaxUv = 1024 * 1024;

// A kept file of ours within its limit; a device, pipe, folder or link at its
// place is never opened.
std::optional<QByteArray> readFile(const QString &path, qint64 limit)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return std::nullopt;
    QString why;
    std::optional<QByteArray> bytes = readOurFile(path, limit, &why);
    if (!bytes)
        qCDebug(lcApp).noquote() << "Kept forecast file" << path << "not read:" << why;
    return bytes;
}
} // namespace

ForecastCache::ForecastCache(const QString &directory, int maxCourses)
    : m_directory(directory), m_maxCourses(std::max(1, maxCourses))
{
    // Copies that a save killed half-way left behind.
    static const QRegularExpression ours(QStringLiteral("^[0-9a-f]{40}\\.(xml|uv\\.json|course\\.json|saved)$"));
    sweepSaveLeftovers(m_directory, ours);
}

QString ForecastCache::keyFor(const QString &courseId)
{
    return QString::fromLatin1(QCryptographicHash::hash(courseId.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool ForecastCache::save(const QString &courseId, const QByteArray &document, const QByteArray &uv,
                         const QDateTime &savedAt, const QByteArray &course)
{
    if (courseId.isEmpty())
        return false;
    if (QString why; !makeFolder(m_directory, &why)) {
        qCDebug(lcApp).noquote() << "Could not keep the forecast of course" << courseId.left(40) << ":" << why;
        return false;
    }
    const QDir dir(m_directory);
    const QString key = keyFor(courseId);
    // All three are written in full before any old file goes, so a full disk
    // keeps the previous entry whole. The stamp goes first and comes back
    // last: an entry counts only while it is there.
    const QString stamp = dir.filePath(key + QStringLiteral(".saved"));
    QString error;
    QList<FileContent> files{{dir.filePath(key + QStringLiteral(".xml")), document},
                             {dir.filePath(key + QStringLiteral(".uv.json")), uv}};
    if (!course.isEmpty())
        files.append({dir.filePath(key + QStringLiteral(".course.json")), course});
    files.append({stamp, savedAt.toString(Qt::ISODateWithMs).toLatin1()});
    const bool ok = saveFilesWhole(files, &error, [&stamp] { QFile::remove(stamp); });
    if (!ok)
        qCDebug(lcApp) << "Could not keep the forecast of course" << courseId.left(40) << ":" << error;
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
    const auto course = readFile(dir.filePath(key + QStringLiteral(".course.json")), kMaxUv);
    return Entry{*document, *uv, savedAt, course.value_or(QByteArray())};
}

void ForecastCache::prune() const
{
    // Oldest first out, by the time each entry was saved (its stamp), not by
    // file times: those are coarse and change when files are copied.
    QDir dir(m_directory);
    struct Stamp
    {
        QString key;
        QDateTime savedAt; // invalid for an unreadable stamp: goes first
    };
    QList<Stamp> stamps;
    for (const QString &name : dir.entryList({QStringLiteral("*.saved")}, QDir::Files)) {
        const QString key = name.chopped(int(qstrlen(".saved")));
        const auto text = readFile(dir.filePath(name), 100);
        stamps.append({key, text ? QDateTime::fromString(QString::fromLatin1(*text), Qt::ISODateWithMs) : QDateTime()});
    }
    if (stamps.size() <= m_maxCourses)
        return;
    std::sort(stamps.begin(), stamps.end(), [](const Stamp &a, const Stamp &b) {
        if (a.savedAt.isValid() != b.savedAt.isValid())
            return a.savedAt.isValid();
        if (a.savedAt != b.savedAt)
            return a.savedAt > b.savedAt;
        return a.key < b.key;
    });
    for (qsizetype i = m_maxCourses; i < stamps.size(); ++i) {
        for (const char *suffix : {".saved", ".xml", ".uv.json", ".course.json"})
            dir.remove(stamps[i].key + QLatin1String(suffix));
    }
}

} // namespace teesky
