#include "localstore.h"

#include "deeptrace.h"
#include "savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace teesky {

LocalStore::LocalStore(const QString &name, const QString &dir)
{
    const QString folder = dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dir;
    QDir().mkpath(folder);
    m_path = QDir(folder).filePath(name + QStringLiteral(".json"));
    open();
}

void LocalStore::open()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else if (file.size() > kMaxBytes) {
        // Not written by us: it is moved aside rather than read.
        problem = QStringLiteral("too large");
    } else {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (doc.isObject()) {
            m_values = doc.object();
            return;
        }
        problem = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
    }
    file.close();
    // Keep the damaged file for inspection and start empty.
    m_movedAside = m_path + QStringLiteral(".corrupt-")
                   + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (!QFile::rename(m_path, m_movedAside))
        m_movedAside.clear();
    qCWarning(lcApp) << "Local store" << m_path << "did not parse (" << problem << "); moved to" << m_movedAside
                     << "and starting empty";
}

bool LocalStore::saveLocalItem(const QString &key, const QJsonValue &value)
{
    QJsonObject next = m_values;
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
    return true;
}

QJsonValue LocalStore::loadLocalItem(const QString &key) const
{
    return m_values.contains(key) ? m_values.value(key) : QJsonValue(QJsonValue::Undefined);
}

bool LocalStore::checkLocalItem(const QString &key) const
{
    return m_values.contains(key);
}

} // namespace teesky
