// teesky-service --threads N: every serving thread answers from the store,
// whichever of them the kernel hands a connection to.
#include "common/childprocess.h"
#include "common/serviceprocess.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using teesky::test::ServiceProcess;

namespace {

// One GET on a connection of its own (so connections spread over the threads):
// the status line and the body.
QPair<QByteArray, QByteArray> getOnNewConnection(const QUrl &base, const QByteArray &path)
{
    // Local to the call, so no connection outlives it and the next call has to open a new one.
    QTcpSocket socket;
    socket.connectToHost(base.host(), quint16(base.port()));
    if (!socket.waitForConnected(5000))
        return {};
    // Asking for a close lets the end of the connection mark the end of the answer, so no length
    // has to be parsed.
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    // Ends when the service closes, or when nothing arrives for 5 s.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        reply += socket.readAll();
    reply += socket.readAll();
    const qsizetype headEnd = reply.indexOf("\r\n\r\n");
    // Without a complete head the result is a pair of empty strings, which fails the caller's
    // comparison of the status line.
    if (headEnd < 0)
        return {};
    // The 4 skips the blank line's "\r\n\r\n". "HTTP/1.1 200 OK\r\nA: b\r\n\r\n[]" gives "HTTP/1.1
    // 200 OK" and "[]".
    return {reply.left(reply.indexOf("\r\n")), reply.mid(headEnd + 4)};
}

} // namespace

// One test runs several threads on an imported database, the other checks that they are refused
// without one.
class TestServingThreads : public QObject
{
    Q_OBJECT

private slots:
    void everyThreadAnswersFromTheStore()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString db = dir.filePath(QStringLiteral("courses.db"));
        QProcess import;
        teesky::test::startBuilt(import, QStringLiteral(TEESKY_SERVICE_PROGRAM),
                                 {QStringLiteral("--db"), db, QStringLiteral("import"), QStringLiteral("--country"),
                                  QStringLiteral("GB"), QStringLiteral(TEESKY_IMPORT_DATA "/courses.osm")});
        // The import has to be over, and successful, before the service opens the same database.
        QVERIFY(import.waitForFinished(60000));
        QCOMPARE(import.exitCode(), 0);

        ServiceProcess service;
        QVERIFY(service.start({QStringLiteral("--db"), db, QStringLiteral("--threads"), QStringLiteral("3")}));
        const QUrl base(service.baseUrl());
        const auto first = getOnNewConnection(base, "/golf/getCourseList.php");
        QCOMPARE(first.first, QByteArray("HTTP/1.1 200 OK"));
        // A name from the imported file, so the list comes from the store and not from generated
        // courses.
        QVERIFY(first.second.contains("Old Links"));
        // Enough connections that each of the three threads gets some.
        for (int i = 0; i < 24; ++i) {
            const auto list = getOnNewConnection(base, "/golf/getCourseList.php");
            QCOMPARE(list.first, QByteArray("HTTP/1.1 200 OK"));
            // Byte for byte the same as the first answer, whichever thread gave it.
            QCOMPARE(list.second, first.second);
            const auto detail = getOnNewConnection(base, "/golf/getCourse.php?n=1");
            QCOMPARE(detail.first, QByteArray("HTTP/1.1 200 OK"));
            QVERIFY2(detail.second.contains("\"timezone\":\"Europe/London\""), detail.second.constData());
        }
    }

    // No --db is given, so there is no store to share. The program must say so and exit with code
    // 2 instead of serving with fewer threads.
    void threadsNeedTheStore()
    {
        QProcess service;
        teesky::test::startBuilt(service, QStringLiteral(TEESKY_SERVICE_PROGRAM),
                                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--threads"),
                                  QStringLiteral("2")});
        // Fails if the program is still running after 30 s, which is what happens if it starts
        // serving.
        QVERIFY(service.waitForFinished(30000));
        QCOMPARE(service.exitCode(), 2);
        QVERIFY(service.readAllStandardError().contains("--threads above 1 needs the store"));
    }
};

QTEST_MAIN(TestServingThreads)
#include "tst_servingthreads.moc"
