#include "common/serviceprocess.h"
#include "service/courserecords.h"
#include "service/loaderkit.h"
#include "service/serviceendpoints.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace teesky;
using teesky::test::ServiceProcess;

class TestLoaderKit : public QObject
{
    Q_OBJECT
private slots:
    void singleLoaderSucceeds();
    void failuresFinishOnce_data();
    void failuresFinishOnce();
    void badAddressFinishesLater();
    void queueCompletesOnceWithEveryItem();
    void queueRespectsConnectionLimit();
    void emptiedQueueDropsLateAnswers();
    void sendOnceIsNotRepeatedOnADroppedConnection_data();
    void sendOnceIsNotRepeatedOnADroppedConnection();

private:
    QNetworkAccessManager m_network;
};

void TestLoaderKit::singleLoaderSucceeds()
{
    ServiceProcess service;
    QVERIFY(service.start());
    Loader loader(&m_network, QStringLiteral("courseList"), ServiceEndpoints(service.baseUrl()).courseList());
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QVERIFY(loader.isLoading());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QVERIFY2(loader.succeeded(), qPrintable(loader.error().message));
    QCOMPARE(loader.httpStatus(), 200);
    const auto courses = parseCourseList(loader.data());
    QVERIFY(courses.ok());
    QVERIFY(courses.value.size() > 300);
}

void TestLoaderKit::failuresFinishOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("500") << QStringLiteral("courseList=500") << int(LoadError::HttpStatus) << 5000;
    QTest::newRow("dropped") << QStringLiteral("courseList=drop") << int(LoadError::Network) << 5000;
    QTest::newRow("too slow") << QStringLiteral("courseList=delay:4000") << int(LoadError::Timeout) << 400;
    QTest::newRow("too big") << QStringLiteral("courseList=huge") << int(LoadError::TooLarge) << 10000;
}

void TestLoaderKit::failuresFinishOnce()
{
    QFETCH(QString, fault);
    QFETCH(int, kind);
    QFETCH(int, timeoutMs);
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--fault"), fault}));
    Loader loader(&m_network, QStringLiteral("courseList"), ServiceEndpoints(service.baseUrl()).courseList());
    loader.setTransferTimeout(timeoutMs);
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QVERIFY(finished.wait(15000));
    QTest::qWait(50); // nothing more may follow
    QCOMPARE(finished.count(), 1);
    QVERIFY(!loader.succeeded());
    QCOMPARE(int(loader.error().kind), kind);
    QVERIFY(!loader.error().message.isEmpty());
    QVERIFY(!loader.isLoading());
}

void TestLoaderKit::badAddressFinishesLater()
{
    Loader loader(&m_network, QStringLiteral("entry1"), ServiceEndpoints(QStringLiteral("http://h.example")).symbolIcon(QStringLiteral("../x")));
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QCOMPARE(finished.count(), 0); // never from inside start()
    QVERIFY(finished.wait(1000));
    QCOMPARE(int(loader.error().kind), int(LoadError::BadAddress));
}

void TestLoaderKit::queueCompletesOnceWithEveryItem()
{
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--fault"), QStringLiteral("uv=500")}));
    const ServiceEndpoints e(service.baseUrl());
    LoaderQueue queue(&m_network);
    queue.append(QStringLiteral("loadedCourseForecast"), e.forecast(QStringLiteral("56.343"), QStringLiteral("-2.803")),
                 AnswerLimit::kDocument);
    queue.append(QStringLiteral("loadedCourseUV"), e.uvIndex(QStringLiteral("-2.803"), QStringLiteral("56.343")));
    QSignalSpy complete(&queue, &LoaderQueue::complete);
    queue.start();
    QVERIFY(complete.wait(10000));
    QTest::qWait(50);
    QCOMPARE(complete.count(), 1);
    QVERIFY(queue.isDone());
    QVERIFY(queue.item(QStringLiteral("loadedCourseForecast"))->succeeded());
    QVERIFY(queue.item(QStringLiteral("loadedCourseForecast"))->data().startsWith("<?xml"));
    QCOMPARE(int(queue.item(QStringLiteral("loadedCourseUV"))->error().kind), int(LoadError::HttpStatus));
    QCOMPARE(queue.item(QStringLiteral("nothing")), nullptr);
}

void TestLoaderKit::queueRespectsConnectionLimit()
{
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--fault"), QStringLiteral("course=delay:150")}));
    const ServiceEndpoints e(service.baseUrl());
    LoaderQueue queue(&m_network, 2);
    for (int i = 0; i < 5; ++i)
        queue.append(QStringLiteral("c%1").arg(i), e.course(QString::number(1000 + i)));
    int most = 0;
    for (Loader *loader : queue.items()) {
        connect(loader, &Loader::finished, this, [&] { most = std::max(most, queue.running()); });
    }
    QSignalSpy complete(&queue, &LoaderQueue::complete);
    queue.start();
    QCOMPARE(queue.running(), 2);
    QVERIFY(complete.wait(10000));
    QVERIFY(most <= 2);
    for (Loader *loader : queue.items())
        QVERIFY(loader->data().startsWith("[{"));
}

void TestLoaderKit::emptiedQueueDropsLateAnswers()
{
    ServiceProcess service;
    QVERIFY(service.start({QStringLiteral("--fault"), QStringLiteral("forecast=delay:300")}));
    const ServiceEndpoints e(service.baseUrl());
    LoaderQueue queue(&m_network);
    queue.append(QStringLiteral("loadedCourseForecast"), e.forecast(QStringLiteral("1"), QStringLiteral("2")));
    QSignalSpy complete(&queue, &LoaderQueue::complete);
    queue.start();
    QTest::qWait(50);
    queue.empty();
    QCOMPARE(queue.size(), 0);
    QTest::qWait(600);
    QCOMPARE(complete.count(), 0);

    // The queue is usable again for the next course.
    queue.append(QStringLiteral("loadedCourseUV"), e.uvIndex(QStringLiteral("2"), QStringLiteral("1")));
    queue.start();
    QVERIFY(complete.wait(10000));
    QCOMPARE(complete.count(), 1);
    QVERIFY(queue.item(QStringLiteral("loadedCourseUV"))->succeeded());
}

void TestLoaderKit::sendOnceIsNotRepeatedOnADroppedConnection_data()
{
    QTest::addColumn<bool>("once");
    QTest::addColumn<int>("requests");
    QTest::newRow("plain GET is sent again by Qt") << false << 2;
    QTest::newRow("send once") << true << 1;
}

// A server that reads each request and closes the connection without an
// answer, as the service's "drop" fault does.
void TestLoaderKit::sendOnceIsNotRepeatedOnADroppedConnection()
{
    QFETCH(bool, once);
    QFETCH(int, requests);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int seen = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [&seen, socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++seen;
                socket->abort();
                socket->deleteLater();
            });
        }
    });
    QNetworkAccessManager network;
    const ServiceEndpoints e(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
    Loader loader(&network, QStringLiteral("suggestion"),
                  e.suggestCourse(QStringLiteral("Oak"), QStringLiteral("NL"), QStringLiteral("Jan"), QStringLiteral("j@x.nl")));
    loader.setSendOnce(once);
    QSignalSpy finished(&loader, &Loader::finished);
    loader.start();
    QVERIFY(finished.wait(10000));
    QVERIFY(!loader.succeeded());
    QCOMPARE(int(loader.error().kind), int(LoadError::Network));
    QCOMPARE(seen, requests);
}

QTEST_GUILESS_MAIN(TestLoaderKit)
#include "tst_loaderkit.moc"
