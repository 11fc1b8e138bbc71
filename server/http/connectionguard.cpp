#include "connectionguard.h"

#include <QLoggingCategory>
#include <QSslSocket>
#include <QTcpSocket>

namespace teesky::server {

Q_LOGGING_CATEGORY(lcConnections, "teesky.server.connections")

namespace {

QByteArray closingAnswer(const QByteArray &status)
{
    const QByteArray body = status + '\n';
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n" + body;
}

} // namespace

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = m_useTls ? new QSslSocket(this) : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // An answer leaves in several writes (head, then body chunks): without
    // this, Nagle holds the last one back until the peer's delayed ACK (40 ms).
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (m_open >= kMaxConnections) {
        qCWarning(lcConnections) << "refused a connection: already" << m_open << "open";
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (!m_useTls)
            socket->write(closingAnswer("503 Service Unavailable"));
        socket->disconnectFromHost();
        QTimer::singleShot(1000, socket, [socket] { socket->abort(); });
        return;
    }
    if (m_useTls) {
        auto *tls = static_cast<QSslSocket *>(socket);
        tls->setSslConfiguration(m_tls);
        tls->startServerEncryption();
    }
    // Connected before the HTTP server's own slots, so the guard sees bytes first.
    new ConnectionGuard(socket, this);
    addPendingConnection(socket);
}

void GuardedTcpServer::requestComplete(QTcpSocket *socket)
{
    if (auto *guard = socket->findChild<ConnectionGuard *>(QString(), Qt::FindDirectChildrenOnly))
        guard->requestComplete();
}

ConnectionGuard::ConnectionGuard(QTcpSocket *socket, GuardedTcpServer *server)
    : QObject(socket), m_socket(socket), m_server(server)
{
    ++server->m_open;
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_inRequest) {
            qCDebug(lcConnections) << "request not complete in time from" << m_socket->peerAddress();
            refuse("408 Request Timeout");
        } else {
            m_socket->disconnectFromHost();
        }
    });
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::bytesArrived);
    connect(socket, &QTcpSocket::bytesWritten, this, &ConnectionGuard::written);
    m_inRequest = true; // a new connection is a request on its way
    m_timer.start(GuardedTcpServer::kRequestTimeoutMs);
}

ConnectionGuard::~ConnectionGuard()
{
    if (m_server)
        --m_server->m_open;
}

void ConnectionGuard::bytesArrived()
{
    if (m_refused) {
        m_socket->readAll(); // nothing more is read
        return;
    }
    if (!m_inRequest) {
        m_inRequest = true;
        m_headBytes = 0;
        m_timer.start(GuardedTcpServer::kRequestTimeoutMs);
    }
    // The HTTP server reads all that came at each readyRead, so what is
    // available now is new.
    m_headBytes += m_socket->bytesAvailable();
    if (m_headBytes > GuardedTcpServer::kMaxRequestHeadBytes) {
        qCDebug(lcConnections) << "request head over" << GuardedTcpServer::kMaxRequestHeadBytes << "bytes from"
                               << m_socket->peerAddress();
        refuse("431 Request Header Fields Too Large");
    }
}

void ConnectionGuard::requestComplete()
{
    m_inRequest = false;
    m_headBytes = 0;
    // No limit while the answer is made; the idle time starts once it is sent.
    m_timer.stop();
}

void ConnectionGuard::written()
{
    if (!m_inRequest && !m_refused && m_socket->bytesToWrite() == 0)
        m_timer.start(GuardedTcpServer::kIdleTimeoutMs);
}

void ConnectionGuard::refuse(const QByteArray &status)
{
    m_refused = true;
    m_timer.stop();
    m_socket->readAll();
    m_socket->write(closingAnswer(status));
    m_socket->disconnectFromHost();
    // A peer that reads nothing does not hold the connection open.
    QTimer::singleShot(2000, m_socket, [socket = m_socket] { socket->abort(); });
}

} // namespace teesky::server
