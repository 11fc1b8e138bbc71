// The advertising controller over the simulated extension, alone and in the
// controller's screen flow against the bundled service; and the nearby list.
#include "app/core/displaytext.h"
#include "app/loadbar.h"
#include "app/benchreport.h"
#include "app/main.h"
#include "common/logcapture.h"
#include "common/serviceprocess.h"
#include "device/advertisement_admob.h"
#include "device/locationfetcher.h"
#include "device/simulatedads.h"
#include "search/favourites.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"
#include "service/loaderkit.h"

#include <QPushButton>
#include <QScrollArea>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QAccessible>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

// The services are started once and shared by the tests, while init() gives each row an empty log
// and a new store folder. Tests of the controller alone build a SimulatedAdExtension on the stack;
// those of the screen flow build the whole app with makeRoot() and reach the extension through
// m_extension.
class TestAdvertising : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failuresAreRetriedWithGrowingDelays();
    void lastingFailureWaitsForTheNextForecast();
    void closingTheInterstitial_data();
    void closingTheInterstitial();
    void noInterstitialActsAsClosed_data();
    void noInterstitialActsAsClosed();
    void bannerFollowsTheScreens();
    void backFromABuildingForecastShowsAnInterstitial();
    void backOnSearchEndsAfterTheInterstitial();
    void interstitialStaysOnTop();
    void noAdvertising_data();
    void noAdvertising();
    void nearbyHandOver_data();
    void nearbyHandOver();

private:
    std::unique_ptr<main> makeRoot(const QString &service, const QString &os = QStringLiteral("LNX 6.1"),
                                   bool adfree = false, bool position = false);
    QByteArray courseAnswer(const QString &id) const;

    ServiceProcess m_service;
    ServiceProcess m_slowIcons;
    ServiceProcess m_slowCourseList;
    ServiceProcess m_slowNearby;
    std::unique_ptr<QTemporaryDir> m_store;
    // Set by the factory in makeRoot() when the app asks for an extension. It stays null until
    // then, which is how noAdvertising() knows that none was made.
    SimulatedAdExtension *m_extension = nullptr;
};

void TestAdvertising::initTestCase()
{
    // Keeps standard paths away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // Several tests compare debug lines, so these must be switched on for capture() to see them.
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    QVERIFY(m_service.start());
    // A minute is longer than the waits in the test that uses this service, so its forecast stays
    // in the building state.
    QVERIFY(m_slowIcons.start({QStringLiteral("--fault"), QStringLiteral("icon=delay:60000")}));
    // This service and the next delay opposite answers, so nearbyHandOver() can choose whether the
    // course list or the nearby courses come last.
    QVERIFY(m_slowCourseList.start({QStringLiteral("--fault"), QStringLiteral("courseList=delay:1500")}));
    QVERIFY(m_slowNearby.start({QStringLiteral("--fault"), QStringLiteral("nearby=delay:1500")}));
}

void TestAdvertising::init()
{
    g_log.clear();
    qInstallMessageHandler(capture);
    // Replacing the old folder removes it from disk, and no favourite or setting is carried from
    // one row to the next.
    m_store = std::make_unique<QTemporaryDir>();
    m_extension = nullptr;
}

void TestAdvertising::cleanup()
{
    qInstallMessageHandler(nullptr);
}

std::unique_ptr<main> TestAdvertising::makeRoot(const QString &service, const QString &os, bool adfree, bool position)
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = service;
    settings.storeDir = m_store->path();
    settings.osText = os;
    settings.adfree = adfree;
    // Far longer than a test runs, so that a pending exit can be observed without the app ending
    // under it.
    settings.exitDelayMs = 100000;
    // The flag is captured by value because the app may call this after makeRoot() has returned.
    // Without a position the source has no fix to play.
    settings.positionSource = [position] {
        return new ScriptedPositionSource(position ? QList{ScriptedPositionSource::fix(56.34, -2.8)}
                                                   : QList<QGeoPositionInfo>{});
    };
    // The app makes its extension when it needs one; the pointer is noted here on the way, for the
    // test to look at.
    settings.adExtension = [this](QWidget *host) {
        m_extension = new SimulatedAdExtension(host, 100);
        return m_extension;
    };
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    root->show();
    return root;
}

QByteArray TestAdvertising::courseAnswer(const QString &id) const
{
    // Fetched from the service without delays, whichever one the app under test talks to.
    return httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body;
}

void TestAdvertising::failuresAreRetriedWithGrowingDelays()
{
    QWidget host;
    SimulatedAdExtension extension(&host, 50);
    // Three failures and a success make the 4 initialise calls expected below; two failures and a
    // success make the 3 cache calls.
    extension.failInitialisations = 3;
    extension.failCaching = 2;
    advertisement_admob ad(&extension, QStringLiteral("inter"), QStringLiteral("banner"));
    // The wait doubles from the first figure up to the second: 20, 40, then 80 cut to 50.
    ad.setRetryDelays(20, 50);
    QTRY_VERIFY_WITH_TIMEOUT(ad.hasInterstitial(), 3000);
    QCOMPARE(extension.initialiseCalls(), 4);
    QCOMPARE(extension.cacheCalls(), 3);
    // The whole list is compared, so a retry too many or a delay out of order fails as well.
    QCOMPARE(g_log.filter(QStringLiteral("Advertising: ")).filter(QStringLiteral("failed")),
             (QStringList{"Advertising: initialisation failed, again in 20 ms",
                          "Advertising: initialisation failed, again in 40 ms",
                          "Advertising: initialisation failed, again in 50 ms",
                          // the delay starts over once initialised
                          "Advertising: caching failed, again in 20 ms",
                          "Advertising: caching failed, again in 40 ms"}));
}

// Without a network the set-up keeps failing: after the longest wait the
// app stops trying on a timer, and the next forecast tries again.
void TestAdvertising::lastingFailureWaitsForTheNextForecast()
{
    QWidget host;
    SimulatedAdExtension extension(&host, 50);
    // More failures than the test can reach, so set-up does not succeed until the count is put
    // back to 0.
    extension.failInitialisations = 1000;
    advertisement_admob ad(&extension, QStringLiteral("inter"), QStringLiteral("banner"));
    // The waits are 20 and 40 ms. The failure after the 40 ms wait, the longest, is the third, and
    // it parks the retries.
    ad.setRetryDelays(20, 40);
    QTRY_VERIFY_WITH_TIMEOUT(ad.retriesParked(), 3000);
    QCOMPARE(g_log.filter(QStringLiteral("Advertising: ")).filter(QStringLiteral("failed")),
             (QStringList{"Advertising: initialisation failed, again in 20 ms",
                          "Advertising: initialisation failed, again in 40 ms",
                          "Advertising: initialisation failed, again at the next forecast"}));
    // Taken once the retries are parked, as the base for both later checks: no further call during
    // the idle spell, and exactly one after resumeRetries().
    const int calls = extension.initialiseCalls();
    TimerWatch timers;
    timers.start();
    QTest::qWait(300); // the idle spell watched: several of the longest waits
    timers.stop();
    // Checked besides the number of calls, since a timer that fires without calling the extension
    // would still wake the app. The message names what the timers belonged to.
    QVERIFY2(timers.count() == 0, qPrintable(timers.receivers()));
    QCOMPARE(extension.initialiseCalls(), calls);

    extension.failInitialisations = 0;
    ad.resumeRetries();
    QTRY_VERIFY(ad.hasInterstitial());
    QCOMPARE(extension.initialiseCalls(), calls + 1);
    QVERIFY(!ad.retriesParked());
}

void TestAdvertising::closingTheInterstitial_data()
{
    QTest::addColumn<bool>("exitAfter");
    QTest::addColumn<int>("key"); // 0: a tap
    QTest::newRow("the app goes on") << false << 0;
    QTest::newRow("the app ends") << true << 0;
    // Enter presses the focused Close as Space does.
    QTest::newRow("Return, the app goes on") << false << int(Qt::Key_Return);
    QTest::newRow("Enter, the app ends") << true << int(Qt::Key_Enter);
}

void TestAdvertising::closingTheInterstitial()
{
    QFETCH(bool, exitAfter);
    QFETCH(int, key);
    QWidget host;
    host.resize(400, 700);
    SimulatedAdExtension extension(&host, 50);
    advertisement_admob ad(&extension, QStringLiteral("inter"), QStringLiteral("banner"));
    QTRY_VERIFY(ad.hasInterstitial());
    // Set before the interstitial is shown, as it decides what closing leads to.
    ad.exitAfterInter = exitAfter;
    // Both spies are in place before anything is shown, so that no signal is missed.
    QSignalSpy closed(&ad, &advertisement_admob::closedInterstitial);
    QSignalSpy exit(&ad, &advertisement_admob::exitRequested);
    ad.showInterstitial();
    QTRY_VERIFY(extension.interstitial());
    // It has to fill the host, or the app could be tapped beside it.
    QCOMPARE(extension.interstitial()->geometry(), host.rect());
    // A screen reader says what Close does.
    QCOMPARE(QAccessible::queryAccessibleInterface(extension.closeButton())->text(QAccessible::Description),
             QStringLiteral("Closes the advertisement and goes back to the app"));
    // Read after the first interstitial is cached, so the one extra call counted below is the
    // refill that closing sets off.
    const int cachesBefore = extension.cacheCalls();
    if (key)
        QTest::keyClick(extension.closeButton(), Qt::Key(key));
    else
        QTest::mouseClick(extension.closeButton(), Qt::LeftButton);
    QTRY_COMPARE(closed.count(), 1);
    // Compared at once: the exit has to be asked for by the time the closing is seen. The row
    // where the app goes on expects none.
    QCOMPARE(exit.count(), exitAfter ? 1 : 0);
    QCOMPARE(extension.cacheCalls(), cachesBefore + 1); // a new one for the next time
    QTRY_VERIFY(ad.hasInterstitial());
}

void TestAdvertising::noInterstitialActsAsClosed_data()
{
    QTest::addColumn<bool>("cached");
    QTest::newRow("none cached") << false;
    QTest::newRow("showing fails") << true;
}

void TestAdvertising::noInterstitialActsAsClosed()
{
    QFETCH(bool, cached);
    QWidget host;
    SimulatedAdExtension extension(&host, 50);
    // The two rows fail at different steps. Either caching keeps failing and there is nothing to
    // show, or an interstitial is cached and showing it fails.
    extension.failCaching = cached ? 0 : 1000;
    extension.failShowing = cached;
    advertisement_admob ad(&extension, QStringLiteral("inter"), QStringLiteral("banner"));
    // Ten seconds, so that no retry comes in the middle of the test.
    ad.setRetryDelays(10000, 10000);
    // The other row waits for the log line instead, because hasInterstitial() is false both before
    // caching has failed and after it.
    if (cached)
        QTRY_VERIFY(ad.hasInterstitial());
    else
        QTRY_VERIFY(!g_log.filter(QStringLiteral("caching failed")).isEmpty());
    ad.exitAfterInter = true;
    QSignalSpy closed(&ad, &advertisement_admob::closedInterstitial);
    QSignalSpy exit(&ad, &advertisement_admob::exitRequested);
    ad.showInterstitial();
    // Without these signals a caller that waits for the interstitial to close would be stuck, and
    // an app about to end would stay open.
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(exit.count(), 1);
    QVERIFY(!extension.interstitial());
}

void TestAdvertising::bannerFollowsTheScreens()
{
    auto root = makeRoot(m_service.baseUrl());
    QTRY_VERIFY(root->searchScreen());
    QVERIFY(!root->ad()); // none before the first forecast
    // The spy is made before the load, and a new one for each course, so the wait is for this
    // forecast and not for an earlier one.
    const auto openCourse = [&](const char *id) {
        QSignalSpy shown(root.get(), &main::forecastShown);
        root->loadCourseForecast(QString::fromUtf8(courseAnswer(QLatin1String(id))));
        return shown.wait(15000);
    };
    QVERIFY(openCourse("1000"));
    QVERIFY(root->ad() && m_extension);
    QVERIFY(!m_extension->banner()); // the first forecast shows none
    root->initSearchScreen();
    QVERIFY(m_extension->banner() && m_extension->banner()->isVisible());
    // On the search screen the banner sits at the top edge, across the full width.
    QCOMPARE(m_extension->banner()->y(), 0);
    QCOMPARE(m_extension->banner()->width(), root->width());
    // The y of a banner that touches the lower edge: a height of 700 and a banner of 50 would give
    // 650.
    const int bottom = root->height() - m_extension->banner()->height();
    QVERIFY(openCourse("1001"));
    QCOMPARE(m_extension->banner()->y(), bottom);
    // The second forecast must reuse the controller of the first.
    QCOMPARE(root->findChildren<advertisement_admob *>().size(), 1); // made once

    // The comparison's header is at the top: the banner goes below, and
    // back to the top with the search.
    root->initSearchScreen();
    // The store is new for this test, so neither course is a favourite yet when it is toggled.
    for (const char *id : {"1000", "1001"})
        Favourites::toggle(root->localStore(), QJsonDocument::fromJson(courseAnswer(QLatin1String(id))).array(),
                           root->tracker());
    root->openCompare();
    QVERIFY(root->compareUp());
    QCOMPARE(m_extension->banner()->y(), bottom);
    root->closeCompare();
    QCOMPARE(m_extension->banner()->y(), 0);
}

void TestAdvertising::backFromABuildingForecastShowsAnInterstitial()
{
    auto root = makeRoot(m_slowIcons.baseUrl());
    QTRY_VERIFY(root->searchScreen());
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1000"))));
    QTRY_VERIFY_WITH_TIMEOUT(root->forecastScreen(), 10000); // built, hidden: icons never come
    QVERIFY(!root->forecastScreen()->isVisible());
    // The controller is made while the forecast is still building, so an interstitial can be ready
    // before the icons are.
    QTRY_VERIFY(root->ad() && root->ad()->hasInterstitial());

    // Back drops the unfinished forecast and uncovers the search; the interstitial comes over it.
    QTest::keyClick(root.get(), Qt::Key_Back);
    QVERIFY(!root->forecastScreen());
    QVERIFY(root->viewport()->isVisible());
    QTRY_VERIFY(m_extension->interstitial());
    QVERIFY(!root->keysHandled());
    // Back from a forecast leads to the search, so closing the interstitial must not end the app.
    QCOMPARE(root->ad()->exitAfterInter, false);
    QTest::keyClick(root.get(), Qt::Key_Back); // not handled while the interstitial covers the app
    QVERIFY(!root->isExitPending());

    QSignalSpy exit(root.get(), &main::exitRequested);
    QTest::mouseClick(m_extension->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(root->keysHandled());
    // Nothing signals that an exit did not happen, so a short spell is watched. QTRY_COMPARE with
    // 0 would pass at once.
    QTest::qWait(50);
    QCOMPARE(exit.count(), 0);
}

void TestAdvertising::backOnSearchEndsAfterTheInterstitial()
{
    auto root = makeRoot(m_service.baseUrl());
    QTRY_VERIFY(root->searchScreen());
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1000"))));
    QVERIFY(shown.wait(15000));
    // Goes to the search directly and not with Back, which would show an interstitial on leaving
    // the forecast.
    root->initSearchScreen();
    QTRY_VERIFY(root->ad()->hasInterstitial());

    QSignalSpy exit(root.get(), &main::exitRequested);
    QTest::keyClick(root.get(), Qt::Key_Back);
    QTRY_VERIFY(m_extension->interstitial());
    // The same key on the search screen means leaving the app, so this time the flag is set. The
    // exit itself waits for Close.
    QVERIFY(root->ad()->exitAfterInter);
    QVERIFY(!root->isExitPending()); // no timer: the interstitial decides
    QCOMPARE(exit.count(), 0);
    QTest::mouseClick(m_extension->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(exit.count(), 1);
}

// What a tap at this point of the app would reach.
static bool coveredByInterstitial(main *root, SimulatedAdExtension *extension, QPoint at)
{
    // childAt() gives the topmost visible child, which may be a widget inside the interstitial
    // such as its Close button; hence the ancestor check. It is null where the point hits nothing
    // but the root.
    QWidget *top = root->childAt(at);
    return top && (top == extension->interstitial() || extension->interstitial()->isAncestorOf(top));
}

void TestAdvertising::interstitialStaysOnTop()
{
    auto root = makeRoot(m_service.baseUrl());
    QTRY_VERIFY(root->searchScreen());
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1000"))));
    QVERIFY(shown.wait(15000));
    QTRY_VERIFY(root->ad()->hasInterstitial());

    // Back from the forecast: the interstitial, then the banner moves to the top.
    QTest::keyClick(root.get(), Qt::Key_Back);
    QTRY_VERIFY(m_extension->interstitial() && m_extension->interstitial()->isVisible());
    QVERIFY(m_extension->banner() && m_extension->banner()->isVisible());
    // Kept as a point, since the banner may be moved later: this spot at the top is one where the
    // banner and the interstitial compete.
    const QPoint bannerTop = m_extension->banner()->geometry().center();
    const QPoint middle = root->rect().center();
    QTRY_VERIFY(coveredByInterstitial(root.get(), m_extension, bannerTop));
    QVERIFY(coveredByInterstitial(root.get(), m_extension, middle));

    // Whatever the app raises or adds meanwhile stays below it.
    root->showFailure(QStringLiteral("A message"), [] {});
    // A new child is placed above its siblings when added, and this one covers the whole app. The
    // root owns it and deletes it.
    QWidget *late = new QWidget(root.get());
    late->setGeometry(root->rect());
    late->show();
    // Tried repeatedly, because the interstitial may get back on top only after events have been
    // handled.
    QTRY_VERIFY(coveredByInterstitial(root.get(), m_extension, middle));
    QTRY_VERIFY(coveredByInterstitial(root.get(), m_extension, root->_loadbar->geometry().center()));
    // The banner moves to the bottom, so its position is read afresh in the check that follows.
    root->ad()->replaceBanner(root->ad()->bannerID, AdExtension::BannerSize::SmartBanner, AdExtension::HAlign::Center,
                              AdExtension::VAlign::Bottom);
    QTRY_VERIFY(coveredByInterstitial(root.get(), m_extension, m_extension->banner()->geometry().center()));
}

void TestAdvertising::noAdvertising_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("adfree");
    // Two separate reasons to show no advertising: the system text, and the ad-free setting on a
    // system that would otherwise have it.
    QTest::newRow("iOS") << "IOS 9,0" << false;
    QTest::newRow("ad-free build") << "LNX 6.1" << true;
}

void TestAdvertising::noAdvertising()
{
    QFETCH(QString, os);
    QFETCH(bool, adfree);
    auto root = makeRoot(m_service.baseUrl(), os, adfree);
    QTRY_VERIFY(root->searchScreen());
    // Holds in both rows: the ad-free app reports IOS too, though its system text is "LNX 6.1".
    QCOMPARE(root->getOS(), QStringLiteral("IOS"));
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1000"))));
    QVERIFY(shown.wait(15000));
    QVERIFY(!root->ad());
    // The factory was not even called, so no extension exists behind a missing controller.
    QVERIFY(!m_extension);
    QTest::keyClick(root.get(), Qt::Key_Back); // back to search, no interstitial
    QVERIFY(root->keysHandled());
    // With no interstitial to decide, the exit timer takes over. The long delay set in makeRoot()
    // keeps it pending here.
    QTest::keyClick(root.get(), Qt::Key_Back); // on search: the exit timer
    QVERIFY(root->isExitPending());
}

void TestAdvertising::nearbyHandOver_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    // A late course list holds back the search screen, so the nearby answer arrives first and has
    // to be kept for it.
    QTest::newRow("answer before the search screen") << "slowCourseList" << "";
    QTest::newRow("answer after the search screen") << "slowNearby" << "";
    QTest::newRow("typed text wins") << "slowNearby" << "troon";
}

void TestAdvertising::nearbyHandOver()
{
    QFETCH(QString, which);
    QFETCH(QString, typed);
    const bool slowList = which == QLatin1String("slowCourseList");
    // The one test that gives the app a position, which is what makes it ask for nearby courses.
    auto root = makeRoot((slowList ? m_slowCourseList : m_slowNearby).baseUrl(), QStringLiteral("LNX 6.1"), false, true);
    // Looks the loader up by name among the root's children, and gives null until the request has
    // been made.
    const auto nearbyLoader = [&root]() -> Loader * {
        for (Loader *loader : root->findChildren<Loader *>()) {
            if (loader->name() == QLatin1String("nearbyCourses"))
                return loader;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(nearbyLoader(), 5000);
    Loader *nearby = nearbyLoader();
    // Connected after the controller's hand-over, so it has run when this fires.
    QSignalSpy arrived(nearby, &Loader::finished);
    QTRY_VERIFY_WITH_TIMEOUT(root->searchScreen(), 10000);
    auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(screen);
    if (slowList) {
        QVERIFY(!g_log.filter(QStringLiteral("Processing location: 56.34 / -2.8")).isEmpty());
        // Confirms that the row really produced its order of events; otherwise the check of the
        // list would prove nothing about the hand-over.
        QVERIFY(nearby->isDone()); // the nearby answer came before the search screen
    } else {
        QVERIFY(!nearby->isDone()); // the nearby answer is still on its way
        QVERIFY(screen->resultsList()->rows().isEmpty());
        if (!typed.isEmpty()) {
            // The typed search has to have its rows before the nearby answer comes, within the
            // 1500 ms delay, so that there is something to overwrite.
            screen->typeSearch(typed);
            QTRY_VERIFY(!screen->resultsList()->rows().isEmpty());
        }
        // wait() needs a signal still to come, which the isDone() check above has made sure of.
        QVERIFY(arrived.wait(5000));
    }
    if (typed.isEmpty()) {
        // With nothing typed, the 50 nearby courses fill the list in either order of arrival.
        QTRY_COMPARE_WITH_TIMEOUT(screen->resultsList()->rows().size(), 50, 5000);
        QCOMPARE(screen->resultsList()->rows().first().label, DisplayText::row(QStringLiteral("The Old Course"), QStringLiteral("St Andrews")));
    } else {
        // Read without waiting: the hand-over has already run, so rows it had replaced would show
        // here.
        QVERIFY(screen->resultsList()->rows().first().label.contains(QStringLiteral("Troon")));
    }
}

// Makes the QApplication that the widgets in these tests need.
QTEST_MAIN(TestAdvertising)
#include "tst_advertising.moc"
