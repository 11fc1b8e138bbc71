#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace teesky {

// The app's small persistent key-value store: one JSON file, rewritten
// atomically at every save so a crash never leaves a torn file. Values keep
// their JSON shape, null included.
class LocalStore
{
public:
    // The largest store that is read back; a save that would be larger is
    // refused, so the app never writes a store it will not read.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    // name is the store's name ("TeeSky"); dir empty means the app data folder.
    explicit LocalStore(const QString &name, const QString &dir = QString());

    // False, with the store as it was on disk and in memory, when the file
    // could not be written in full or would be larger than kMaxBytes.
    bool saveLocalItem(const QString &key, const QJsonValue &value);
    QJsonValue loadLocalItem(const QString &key) const; // undefined when absent
    bool checkLocalItem(const QString &key) const;

    QString path() const { return m_path; }
    // Where a store that did not parse was moved, if that happened at opening.
    QString movedAside() const { return m_movedAside; }

private:
    void open();

    QString m_path;
    QString m_movedAside;
    QJsonObject m_values;
};

} // namespace teesky
