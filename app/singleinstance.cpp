/*
 * Lets a second start on the same store pass its request to the first over a local socket. Both
 * sides derive the socket's name from the folder and user, so no other agreement is needed. Call
 * handOver first and listen when it returns false: listen removes an existing socket of that name,
 * which would cut off a running instance. The request is one line of JSON, and the listener turns
 * it into the requested signal.
 */
#include "singleinstance.h"

#include "app/core/deeptrace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace teesky {

namespace {
constexpr int kConnectMs = 500;
constexpr int kMaxRequestBytes = 64 * 1024;
} // namespace

SingleInstance::SingleInstance(const QString &storageFolder, QObject *parent)
    : QObject(parent), m_name(socketName(storageFolder))
{
}

QString SingleInstance::socketName(const QString &storageFolder)
{
    // The same folder however it was spelled; the user's name keeps users apart.
    const QString folder = QFileInfo(storageFolder).absoluteFilePath();
    // The zero byte keeps folder and user apart: without it, "/a" with "bc" and "/ab" with "c"
    // would give the same key.
    const QByteArray key = QDir::cleanPath(folder).toUtf8() + '\0' + qgetenv("USER");
    // Twenty-four hex digits plus the prefix make 31 characters however long the folder is, which
    // fits the short limit on socket paths.
    return QStringLiteral("teesky-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

bool SingleInstance::handOver(const QString &search, int pick)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    const QJsonObject request{{QStringLiteral("search"), search}, {QStringLiteral("pick"), pick}};
    // The line break marks the end of the request for the listener. Compact JSON has none inside,
    // as line breaks in the search text are escaped.
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    // True means the bytes were written to the socket; no answer from the other instance is
    // awaited.
    if (!socket.waitForBytesWritten(kConnectMs)) {
        qCWarning(lcApp).noquote() << "Another TeeSky on this store did not take the request:" << socket.errorString();
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // Has to be set before listen, which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a killed instance (handOver found nobody behind it).
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name)) {
        qCWarning(lcApp).noquote() << "Later starts on this store cannot reach this one:" << m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client = QPointer<QLocalSocket>(client)] {
                if (!client)
                    return;
                // Checked on each arrival, before looking for a line, so a sender that never ends
                // its line cannot fill memory.
                if (client->bytesAvailable() > kMaxRequestBytes) {
                    client->abort();
                    return;
                }
                // A request may arrive in pieces; the rest triggers readyRead again.
                if (!client->canReadLine())
                    return;
                // Text that is not a JSON object gives an empty object, and the request goes out
                // as an empty search with pick 0.
                const QJsonObject request = QJsonDocument::fromJson(client->readLine()).object();
                // The cut to 80 characters is for the log; the signal carries the full text.
                qCDebug(lcApp).noquote() << "Another start on this store handed over: search"
                                         << request.value(QStringLiteral("search")).toString().left(80) << "pick"
                                         << request.value(QStringLiteral("pick")).toInt();
                emit requested(request.value(QStringLiteral("search")).toString(),
                               request.value(QStringLiteral("pick")).toInt());
                client->disconnectFromServer();
            });
        }
    });
    return true;
}

} // namespace teesky
