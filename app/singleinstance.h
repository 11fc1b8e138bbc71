#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace teesky {

// One app per store: the first start listens on a local socket named after
// its store folder; a later start with the same folder hands its request
// (the text to search, the row to pick) to the first and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &storageFolder, QObject *parent = nullptr);

    // True when another instance took the request: this one should end.
    bool handOver(const QString &search, int pick);
    // Listens for later starts; false (logged) when the socket cannot be made.
    bool listen();

    static QString socketName(const QString &storageFolder);

signals:
    void requested(const QString &search, int pick);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace teesky
