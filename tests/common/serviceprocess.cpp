/*
 * Starts the forecast service as a child process, learns its address from what it prints, and
 * gives tests blocking helpers to fetch from it and to read data files. start() ends a former run
 * first, then collects standard output until the address line is complete; stop() clears the
 * address again, so a failed start leaves it empty.
 */
#include "serviceprocess.h"

#include "childprocess.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QFile>
#include <QtTest/QTest>

namespace teesky::test {

namespace {
constexpr int kStartTimeoutMs = 15000;
}

ServiceProcess::~ServiceProcess()
{
    stop();
}

bool ServiceProcess::start(const QStringList &arguments)
{
    stop();
    // A service on a pinned clock: the app in this process (and the ones it
    // starts) reads its documents against the same clock.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--now")); at >= 0 && at + 1 < arguments.size())
        qputenv("TEESKY_NOW", arguments.at(at + 1).toLatin1());
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 lets the system pick a free port, which is why the address must be read from the
    // output.
    startBuilt(m_process, QStringLiteral(TEESKY_SERVICE_PROGRAM),
               QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        qWarning() << "forecast service did not start:" << m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(kStartTimeoutMs);
    QByteArray out;
    while (!deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        // Collected over several reads, as one read may end in the middle of the line; the newline
        // shows that the address is whole.
        out += m_process.readAllStandardOutput();
        const qsizetype at = out.indexOf("listening on ");
        const qsizetype end = out.indexOf('\n', at);
        if (at >= 0 && end > at) {
            // 13 is the length of "listening on ".
            m_baseUrl = QString::fromLatin1(out.mid(at + 13, end - at - 13)).trimmed();
            return true;
        }
    }
    qWarning() << "forecast service gave no address:" << out << m_process.readAllStandardError();
    return false;
}

void ServiceProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            // Asked to end first, and killed if still running after 5 seconds.
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    m_baseUrl.clear();
}

QByteArray ServiceProcess::errors() const
{
    // Reading takes the text out of the process's buffer, so a second call returns just what came
    // since.
    return const_cast<QProcess &>(m_process).readAllStandardError();
}

HttpResult httpGet(const QString &url, int timeoutMs)
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeoutMs);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    HttpResult result;
    result.elapsedMs = clock.elapsed();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    // An HTTP error such as 404 has a status, so it leaves error empty; a refused connection has
    // none and fills it.
    if (reply->error() != QNetworkReply::NoError && result.status == 0)
        result.error = reply->errorString();
    delete reply;
    return result;
}

QString testDataPath(const QString &name)
{
    return QStringLiteral(TEESKY_TEST_DATA) + QLatin1Char('/') + name;
}

QByteArray testData(const QString &name)
{
    QFile file(testDataPath(name));
    if (!file.open(QIODevice::ReadOnly))
        qWarning() << "missing test data" << name;
    return file.readAll();
}

} // namespace teesky::test
