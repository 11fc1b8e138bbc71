#include "localstore.h"

#include "keptfiles.h"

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
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return;
    QString problem;
    // Read only from a regular file of ours; a folder, device or link at the
    // store's place is neither read nor moved.
    const std::optional<QByteArray> bytes = readOurFile(m_path, kMaxBytes, &problem);
    if (bytes) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
        if (doc.isObject()) {
            m_values = doc.object();
            return;
        }
        problem = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object");
    } else if (!notOurFile(m_path).isEmpty()) {
        qCWarning(lcApp).noquote() << "Local store" << m_path << "not read:" << problem << "- left as it is, starting empty";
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
