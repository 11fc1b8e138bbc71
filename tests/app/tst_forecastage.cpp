// What a golfer is told when the forecast is not fresh from the service: a
// failing service told apart from no connection, a kept forecast that can be
// asked for again, the service's own old copy, an old kept forecast cut to
// what is still to come, and a message that never leaves a dead end.
#include "app/loadbar.h"
#include "app/main.h"
#include "common/logcapture.h"
#include "common/serviceprocess.h"
#include "device/locationfetcher.h"
#include "forecast/courseforecast.h"
#include "forecast/dayforecast.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {
// Ten times the transfer timeout set in makeRoot(), so a load that has to time out first still
// fits.
constexpr int kWait = 15000;
} // namespace

// Puts the app through a service whose options change while the app runs. serve() restarts it on
// one port with a fault or another clock, and the root, which knows only the address, meets the
// new behaviour on its next request.
class TestForecastAge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failingServiceIsNotOffline_data();
    void failingServiceIsNotOffline();
    void keptForecastAsksAgain();
    void staleCopyIsMarked();
    void oldKeptForecast_data();
    void oldKeptForecast();
    void closeNeverLeavesADeadEnd();

private:
    // Without options the service is healthy.
    bool serve(const QStringList &options = {});
    std::unique_ptr<main> makeRoot();
    bool openOldCourse(main *root);
    QPushButton *messageButton(main *root, const QString &text) const;
    // Null if any step failed. The screen belongs to the root and should not be used once another
    // forecast has replaced it.
    courseForecast *keepOnce(main *root);

    ServiceProcess m_service;
    int m_port = 0;
    // New for each test and row, so only a forecast kept in the same test can be found.
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestForecastAge::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.app.debug=true"));
    QVERIFY(m_service.start());
    // This first start names no port; the number it got is kept and handed to every later start.
    m_port = QUrl(m_service.baseUrl()).port();
    m_service.stop();
}

void TestForecastAge::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    g_log.clear();
    qInstallMessageHandler(capture);
}

void TestForecastAge::cleanup()
{
    m_service.stop();
    qInstallMessageHandler(nullptr);
}

// Stops first, so it can be called at any point, before the first start or under a running app.
// serve({"--fault", "forecast=500"}) runs the service with "--port", the kept number and those
// two.
bool TestForecastAge::serve(const QStringList &options)
{
    m_service.stop();
    return m_service.start(QStringList{QStringLiteral("--port"), QString::number(m_port)} + options);
}

std::unique_ptr<main> TestForecastAge::makeRoot()
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("IOS 9,0"); // no interstitials in the way
    settings.transferTimeoutMs = 1500;
    // An empty script: no position is ever reported, so these tests run without a nearby list.
    settings.positionSource = [] { return new ScriptedPositionSource(QList<QGeoPositionInfo>{}); };
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    root->show();
    return root;
}

// Returns once a row is picked, before any answer has come. Callers make their spies beforehand
// and wait for the outcome.
bool TestForecastAge::openOldCourse(main *root)
{
    auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
    if (!screen)
        return false;
    screen->typeSearch(QStringLiteral("old course"));
    if (!QTest::qWaitFor([screen] { return !screen->resultsList()->rows().isEmpty(); }, 3000))
        return false;
    return screen->pickRow(1);
}

// Looks only beneath _loadbar, so the "Try again" on a kept forecast, reached through retryButton,
// is not taken for the one in a message.
QPushButton *TestForecastAge::messageButton(main *root, const QString &text) const
{
    for (QPushButton *b : root->_loadbar->findChildren<QPushButton *>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

// The search screen, then the Old Course's forecast shown (and so kept).
courseForecast *TestForecastAge::keepOnce(main *root)
{
    // Call this straight after makeRoot(): wait() needs a new signal, so on a root whose search
    // screen is already up it would run out and give null. The three steps run in order and stop
    // at the first that fails.
    QSignalSpy searchShown(root, &main::searchShown);
    QSignalSpy forecastShown(root, &main::forecastShown);
    if (!searchShown.wait(kWait) || !openOldCourse(root) || !forecastShown.wait(kWait))
        return nullptr;
    return qobject_cast<courseForecast *>(root->forecastScreen());
}

// The same request fails in two ways, an error answer and a dropped connection, and each has its
// own words. Only the start of the text is compared, since a course name or a time may follow.
void TestForecastAge::failingServiceIsNotOffline_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("told"); // the start of the message or the kept forecast's note
    const QString service = QStringLiteral("The service is not answering right now");
    QTest::newRow("course list 500") << "courseList=500" << false << service;
    QTest::newRow("course list, no connection") << "courseList=drop" << false
                                                << "The course list could not be loaded. Check your connection";
    QTest::newRow("course 500") << "course=500" << false << service;
    QTest::newRow("forecast 500") << "forecast=500" << false << service;
    QTest::newRow("forecast, no connection") << "forecast=drop" << false << "The forecast for";
    // With a forecast kept, the same fault gives a note on the forecast where the row without one
    // gives a message.
    QTest::newRow("forecast 500, kept forecast") << "forecast=500" << true
                                                 << "The service is not answering right now: forecast from ";
    QTest::newRow("forecast, no connection, kept forecast") << "forecast=drop" << true << "Offline: forecast from ";
}

void TestForecastAge::failingServiceIsNotOffline()
{
    QFETCH(QString, fault);
    QFETCH(bool, kept);
    QFETCH(QString, told);
    const bool list = fault.startsWith(QLatin1String("courseList"));
    // The course list is loaded at the start, so its fault has to be in place before the root
    // exists. Other faults wait until the search screen is up.
    QVERIFY(list ? serve({QStringLiteral("--fault"), fault}) : serve());
    auto root = makeRoot();
    QSignalSpy searchShown(root.get(), &main::searchShown);
    if (kept) {
        QVERIFY(keepOnce(root.get()));
        root->initSearchScreen();
    } else if (!list) {
        // Kept rows have waited for this inside keepOnce(), and a row with a broken course list
        // never gets a search screen.
        QVERIFY(searchShown.wait(kWait));
    }
    // Made only now, so the forecast shown by keepOnce() is not counted as the answer under the
    // fault.
    QSignalSpy failure(root.get(), &main::failureShown);
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    if (!list) {
        QVERIFY(serve({QStringLiteral("--fault"), fault}));
        QVERIFY(openOldCourse(root.get()));
    }
    if (kept) {
        QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 1, kWait);
        auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
        QVERIFY(screen->offlineNote && screen->offlineNote->isVisible());
        QVERIFY2(screen->offlineNote->text().startsWith(told), qPrintable(screen->offlineNote->text()));
        // The note alone is not enough: a kept forecast must also offer a way to ask again.
        QVERIFY(screen->retryButton && screen->retryButton->isVisible());
        QVERIFY(failure.isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(failure.count(), 1, kWait);
        const QString message = failure.first().first().toString();
        QVERIFY2(message.startsWith(told), qPrintable(message));
        QVERIFY(messageButton(root.get(), QStringLiteral("Try again")));
    }
}

void TestForecastAge::keptForecastAsksAgain()
{
    // A kept forecast shown for a failing service; once it answers again,
    // "Try again" on the forecast brings the new one.
    QVERIFY(serve());
    auto root = makeRoot();
    QVERIFY(keepOnce(root.get()));
    root->initSearchScreen();
    QVERIFY(serve({QStringLiteral("--fault"), QStringLiteral("forecast=500")}));
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    QVERIFY(openOldCourse(root.get()));
    QVERIFY(forecastShown.wait(kWait));
    auto *kept = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(kept && kept->retryButton);
    // Healthy again before the click, which sends the new request at once.
    QVERIFY(serve());
    QTest::mouseClick(kept->retryButton, Qt::LeftButton);
    // The kept forecast was the first signal on this spy, the one fetched by the button is the
    // second.
    QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 2, kWait);
    auto *fresh = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(fresh && fresh != kept && fresh->isVisible());
    QVERIFY(!fresh->offlineNote);
    // The kept screen has to be removed, not left hidden behind the new one.
    QCOMPARE(root->findChildren<ForecastScreenBase *>().size(), 1);
}

void TestForecastAge::staleCopyIsMarked()
{
    // The service answers from its copy of two hours ago: the forecast says
    // from when, as a kept one does, and is no kept one (nothing to retry).
    QVERIFY(serve({QStringLiteral("--fault"), QStringLiteral("forecast=stale:7200")}));
    auto root = makeRoot();
    // Taken before the load, so the time in the note can be this one less two hours or slightly
    // later, not earlier.
    const QDateTime asked = QDateTime::currentDateTime();
    courseForecast *screen = keepOnce(root.get());
    QVERIFY(screen);
    QVERIFY(screen->offlineNote && screen->offlineNote->isVisible());
    const QString note = screen->offlineNote->text();
    const QDateTime from = asked.addSecs(-7200);
    // Asked at 14:30, the note should say "Forecast from 12:30". Asked at 01:10, the copy is from
    // the day before, and only the opening words are compared, as the note may then word the time
    // differently.
    const QString expected = from.date() == QDate::currentDate()
        ? QStringLiteral("Forecast from ") + from.toString(QStringLiteral("HH:mm"))
        : QStringLiteral("Forecast from ");
    // The minute may turn while the forecast loads.
    QVERIFY2(note == expected || note == QStringLiteral("Forecast from ") + from.addSecs(60).toString(QStringLiteral("HH:mm"))
                 || (!expected.contains(QLatin1Char(':')) && note.startsWith(expected)),
             qPrintable(note));
    QVERIFY(!screen->retryButton);
    // Fresh forecasts say nothing.
    root->initSearchScreen();
    // The same root asks a healthy service, so a note left over from the stale copy would show up
    // here.
    QVERIFY(serve());
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    QVERIFY(openOldCourse(root.get()));
    QVERIFY(forecastShown.wait(kWait));
    QVERIFY(!qobject_cast<courseForecast *>(root->forecastScreen())->offlineNote);
}

void TestForecastAge::oldKeptForecast_data()
{
    // The rows lie on either side of the forecast's reach: after two days part of it is still to
    // come, after ten nothing is.
    QTest::addColumn<int>("daysAgo"); // the service's clock when the forecast was kept
    QTest::newRow("two days ago: today on") << 2;
    QTest::newRow("ten days ago: nothing left") << 10;
}

void TestForecastAge::oldKeptForecast()
{
    QFETCH(int, daysAgo);
    // The service is started with its clock in the past, so the forecast it gives, and the app
    // keeps, begins that many days ago. The app itself runs on today's clock throughout.
    const QString then = QDateTime::currentDateTimeUtc().addDays(-daysAgo).toString(Qt::ISODate);
    QVERIFY(serve({QStringLiteral("--now"), then}));
    auto root = makeRoot();
    QVERIFY(keepOnce(root.get()));
    root->initSearchScreen();

    // Restarted without --now and with the forecast dropped, so the app can only fall back on what
    // it kept.
    QVERIFY(serve({QStringLiteral("--fault"), QStringLiteral("forecast=drop")}));
    QSignalSpy failure(root.get(), &main::failureShown);
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    QVERIFY(openOldCourse(root.get()));
    QTRY_VERIFY_WITH_TIMEOUT(failure.count() + forecastShown.count() > 0, kWait);
    // St Andrews' clock, which the document's stamps are written in.
    const QDateTime there = QDateTime::currentDateTime().toTimeZone(QTimeZone("Europe/London"));
    // Any bound between the two rows would do, as daysAgo is 2 or 10. The older forecast must give
    // a message with a retry and no screen, because cutting off the past would leave it empty.
    if (daysAgo >= 9) {
        QCOMPARE(forecastShown.count(), 0);
        QVERIFY(!root->forecastScreen());
        const QString message = failure.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("too old")), qPrintable(message));
        QVERIFY(messageButton(root.get(), QStringLiteral("Try again")));
        return;
    }
    QCOMPARE(failure.count(), 0);
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen && screen->offlineNote);
    QVERIFY(!screen->sessions().isEmpty());
    // The panels from today, the strip from the current hour.
    QCOMPARE(screen->sessions().first()->summary().date.date(), there.date());
    // The panels must follow day by day: k = 1 is tomorrow, k = 2 the day after, with no gap where
    // past days were cut.
    for (int k = 1; k < screen->sessions().size(); ++k)
        QCOMPARE(screen->sessions().at(k)->summary().date.date(), there.date().addDays(k));
    // The current hour still counts as to come: at 14:37 there, a block stamped 14:00 is accepted
    // and one stamped 13:00 is not.
    const QDateTime hour(there.date(), QTime(there.time().hour(), 0));
    QVERIFY(!screen->data().precipDates.isEmpty());
    const QDateTime firstBlock = screen->data().precipDates.first();
    // Rebuilt from date and time alone, as the hour above is, so two clock readings are compared
    // whatever zone the stamp carries.
    QVERIFY2(QDateTime(firstBlock.date(), firstBlock.time()) >= hour && firstBlock.date() == there.date(),
             qPrintable(firstBlock.toString(Qt::ISODate)));
}

void TestForecastAge::closeNeverLeavesADeadEnd()
{
    // At start, with no service, nothing lies behind the message: Close ends
    // the app (what closing a phone app that cannot start does).
    QVERIFY(serve({QStringLiteral("--fault"), QStringLiteral("courseList=drop")}));
    auto root = makeRoot();
    QSignalSpy failure(root.get(), &main::failureShown);
    // Close only asks for the exit by signal, so the test can go on after the click.
    QSignalSpy exit(root.get(), &main::exitRequested);
    QVERIFY(failure.wait(kWait));
    QPushButton *close = messageButton(root.get(), QStringLiteral("Close"));
    QVERIFY(close);
    // The button reads "Close" in both situations; this description is what tells a screen reader
    // user that here it ends the app.
    QCOMPARE(close->accessibleDescription(), QStringLiteral("Closes TeeSky"));
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(exit.count(), 1);

    // Over the search screen, Close leaves the search to pick again.
    QVERIFY(serve({QStringLiteral("--fault"), QStringLiteral("forecast=500")}));
    // The new root is built before the old one is destroyed by the assignment. The spies above
    // stay tied to the old root, so new ones are needed.
    root = makeRoot();
    QSignalSpy searchShown(root.get(), &main::searchShown);
    QSignalSpy failure2(root.get(), &main::failureShown);
    QSignalSpy exit2(root.get(), &main::exitRequested);
    QVERIFY(searchShown.wait(kWait));
    QVERIFY(openOldCourse(root.get()));
    QVERIFY(failure2.wait(kWait));
    // Looked up again, because the earlier button went with the first root.
    close = messageButton(root.get(), QStringLiteral("Close"));
    QVERIFY(close);
    QCOMPARE(close->accessibleDescription(), QStringLiteral("Closes this message"));
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(exit2.count(), 0);
    // Close must uncover a search screen that can be used, and the steps below prove it by opening
    // the same course once the service is well.
    QVERIFY(root->viewport()->isVisible() && root->searchScreen()->isVisible());
    QVERIFY(serve());
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    QVERIFY(openOldCourse(root.get()));
    QVERIFY(forecastShown.wait(kWait));
}

QTEST_MAIN(TestForecastAge)
#include "tst_forecastage.moc"
