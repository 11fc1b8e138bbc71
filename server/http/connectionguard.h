#pragma once

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

namespace teesky::server {

// The request limits of the service, held per connection: a request's line
// and headers at most kMaxRequestHeadBytes (else 431), a request complete
// within kRequestTimeoutMs of its first byte and a connection idle at most
// kIdleTimeoutMs between requests (else closed), and at most
// kMaxConnections open at once (more are answered 503 and closed).
class GuardedTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr int kMaxConnections = 1000;
    static constexpr qint64 kMaxRequestHeadBytes = 16 * 1024;
    static constexpr int kRequestTimeoutMs = 5000;
    static constexpr int kIdleTimeoutMs = 30000;

    explicit GuardedTcpServer(QObject *parent = nullptr) : QTcpServer(parent) {}
    void setTls(const QSslConfiguration &configuration) { m_tls = configuration; m_useTls = true; }
    int openConnections() const { return m_open; }

    // The endpoints call this when a whole request has arrived on socket.
    static void requestComplete(QTcpSocket *socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class ConnectionGuard;
    QSslConfiguration m_tls;
    bool m_useTls = false;
    int m_open = 0;
};

class ConnectionGuard : public QObject
{
    Q_OBJECT
public:
    ConnectionGuard(QTcpSocket *socket, GuardedTcpServer *server);
    ~ConnectionGuard() override;
    void requestComplete();

private:
    void bytesArrived();
    void written();
    void refuse(const QByteArray &status);

    QTcpSocket *m_socket;
    QPointer<GuardedTcpServer> m_server;
    QTimer m_timer;
    qint64 m_headBytes = 0;
    bool m_inRequest = false;
    bool m_refused = false;
};

} // namespace teesky::server
