/*
 * Keeps one JSON object in memory beside its file and takes the file as the newer side whenever
 * its stamp differs. The constructor settles the path before open() does the first read. Loads,
 * checks and saves all pass through refresh(); a save then edits a copy, writes it and only
 * afterwards replaces the values in memory. m_values and m_stamp are mutable because const reads
 * may take in another writer's changes.
 */
#include "localstore.h"

#include "keptfiles.h"

#include "deeptrace.h"
#include "savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace teesky {

namespace {
// The file's content when it is a JSON object; nothing otherwise.
std::optional<QJsonObject> readObject(const QString &path, QString *problem)
{
    // Read only from a regular file of ours: never a folder, device or link.
    const std::optional<QByteArray> bytes = readOurFile(path, LocalStore::kMaxBytes, problem);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
    if (doc.isObject())
        return doc.object();
    *problem = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
    return std::nullopt;
}
} // namespace

const QRegularExpression &LocalStore::ourFileNames()
{
    // Matched after sweepSaveLeftovers() has cut the random suffix, so TeeSky.json.Ab12Cd is
    // tested as TeeSky.json. The anchors keep out longer names that merely contain one of these.
    static const QRegularExpression names(
        QStringLiteral("^(TeeSky\\.json|courselist\\.kept|analytics-client|[0-9]+\\.png)$"));
    return names;
}

LocalStore::LocalStore(const QString &name, const QString &dir)
{
    const QString folder = dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dir;
    QString why;
    // A folder that can't be made is only logged: the store starts empty, and a later save tries
    // to make the folder again.
    if (!makeFolder(folder, &why))
        qCWarning(lcApp).noquote() << "Local store:" << why;
    m_path = QDir(folder).filePath(name + QStringLiteral(".json"));
    open();
}

LocalStore::Stamp LocalStore::stamp() const
{
    const QFileInfo info(m_path);
    if (!info.exists())
        return {-1, -1, -1};
    // The inode helps tell apart two saves of equal size within the same millisecond; off Unix it
    // stays 0 and time and size decide.
    qint64 inode = 0;
#ifdef Q_OS_UNIX
    struct stat st{};
    if (::stat(QFile::encodeName(m_path).constData(), &st) == 0)
        inode = qint64(st.st_ino);
#endif
    return {info.lastModified().toMSecsSinceEpoch(), info.size(), inode};
}

void LocalStore::refresh() const
{
    const Stamp now = stamp();
    if (now == m_stamp)
        return;
    // Set before the read, so a file that doesn't read is tried and logged once, not at each load,
    // until it changes again. A file that vanished leaves the values in memory as they were,
    // without a warning.
    m_stamp = now;
    QString problem;
    if (const auto values = readObject(m_path, &problem)) {
        m_values = *values;
    } else if (now[0] >= 0) {
        // Kept as read before: a half-written file of another writer is not ours to judge here.
        qCWarning(lcApp).noquote() << "Local store" << m_path << "changed and did not read (" << problem
                                   << "); keeping the values read before";
    }
}

void LocalStore::open()
{
    // exists() follows links, so a dangling link counts as absent; the second test sends it on to
    // the checks below.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return;
    QString problem;
    // Taken before the read: after a write that lands in between, this older stamp makes the next
    // refresh() read again.
    const auto before = stamp();
    if (const auto values = readObject(m_path, &problem)) {
        m_values = *values;
        m_stamp = before;
        return;
    }
    // A folder, device or link at the store's place is neither read nor moved.
    if (!notOurFile(m_path).isEmpty()) {
        qCWarning(lcApp).noquote() << "Local store" << m_path << "not read:" << problem << "- left as it is, starting empty";
        m_stamp = before;
        return;
    }
    // Keep the damaged file for inspection and start empty.
    QString why;
    m_movedAside = moveAsideDamaged(m_path, QStringLiteral(".corrupt-"), &why);
    if (m_movedAside.isEmpty())
        qCWarning(lcApp).noquote() << "Local store" << m_path << "did not parse (" << problem << "):" << why << "- starting empty";
    else
        qCWarning(lcApp) << "Local store" << m_path << "did not parse (" << problem << "); moved to" << m_movedAside
                         << "and starting empty";
}

bool LocalStore::saveLocalItem(const QString &key, const QJsonValue &value)
{
    // One writer at a time; what another wrote since our last read is read
    // first, and only this key changes.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(2000))
        qCWarning(lcApp) << "Local store" << m_path << "is locked by another writer (" << lock.error()
                         << "); saving" << key.left(40) << "without the lock";
    refresh();
    QJsonObject next = m_values;
    // Inserting an undefined value would remove the key from a QJsonObject; null keeps it, so
    // checkLocalItem() still answers true.
    next.insert(key, value.isUndefined() ? QJsonValue(QJsonValue::Null) : value);
    const QByteArray bytes = QJsonDocument(next).toJson(QJsonDocument::Compact);
    if (bytes.size() > kMaxBytes) {
        qCWarning(lcApp) << "Not saving" << key.left(40) << ": the store would be" << bytes.size()
                         << "bytes, more than the" << kMaxBytes << "that are read back";
        return false;
    }
    QString error;
    if (!saveFileWhole(m_path, bytes, &error)) {
        qCWarning(lcApp) << "Could not save" << key << "to" << m_path << ":" << error;
        return false;
    }
    m_values = next;
    // Stamped while the lock object is still in scope, so the next refresh() doesn't read our own
    // write back.
    m_stamp = stamp();
    return true;
}

QJsonValue LocalStore::loadLocalItem(const QString &key) const
{
    refresh();
    return m_values.contains(key) ? m_values.value(key) : QJsonValue(QJsonValue::Undefined);
}

bool LocalStore::checkLocalItem(const QString &key) const
{
    refresh();
    return m_values.contains(key);
}

} // namespace teesky
