#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>

class QRegularExpression;

namespace teesky {

// The app's small persistent key-value store: one JSON file, rewritten
// atomically at every save so a crash never leaves a torn file. Values keep
// their JSON shape, null included. Another process may share the file (a
// second window on the same folder): reads pick up its changes, and a save
// reads the file again under a lock and changes only the key it saves, so
// it never writes over a change it has not read.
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

    // The names of the files a save of ours writes in a store folder, for
    // sweeping the copies a killed save left behind.
    static const QRegularExpression &ourFileNames();

private:
    void open();
    // Reads the file again when it changed since it was last read or written.
    void refresh() const;
    // The file's identity as far as a change goes: time, size and inode
    // (every save of ours renames a new file into place).
    using Stamp = std::array<qint64, 3>;
    Stamp stamp() const;

    QString m_path;
    QString m_movedAside;
    mutable QJsonObject m_values;
    mutable Stamp m_stamp{-1, -1, -1};
};

} // namespace teesky
