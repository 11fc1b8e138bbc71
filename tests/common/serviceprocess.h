#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace teesky::test {

// Runs the bundled forecast service on a free loopback port for one test.
class ServiceProcess
{
public:
    ServiceProcess() = default;
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // Starts the service with these extra options; false (and a warning)
    // when it did not announce its address in time.
    bool start(const QStringList &arguments = {});
    void stop();

    QString baseUrl() const { return m_baseUrl; }
    QByteArray errors() const;

private:
    QProcess m_process;
    QString m_baseUrl;
};

struct HttpResult
{
    int status = 0;
    QByteArray body;
    QString error; // empty when the transfer itself worked
    qint64 elapsedMs = 0;
};

// One GET, waited for in a local event loop.
HttpResult httpGet(const QString &url, int timeoutMs = 20000);

// A file of the test data folder, read whole.
QByteArray testData(const QString &name);
QString testDataPath(const QString &name);

} // namespace teesky::test
