// Every endpoint the app calls, against every fault the bundled service can
// make: no crash, no hang, a clear message where the flow stops, the search
// screen still works, the store is intact, and trying again succeeds once the
// service is well again.
#include "app/core/localstore.h"
#include "app/loadbar.h"
#include "app/main.h"
#include "common/logcapture.h"
#include "common/serviceprocess.h"
#include "device/locationfetcher.h"
#include "forecast/courseforecast.h"
#include "forecast/dayart.h"
#include "forecast/dayforecast.h"
#include "search/coursesuggester.h"
#include "search/favourites.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"
#include "service/loaderkit.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <cstdio>

using namespace teesky;
using namespace teesky::test;

namespace {
QStringList g_seen; // what the user saw, row by row, for the report
// Each goes to the service as the part after "endpoint=". fault() expects a failed load for
// delay:4000 just as for the others, so kTimeoutMs has to stay well below that delay.
const QStringList kModes{"500", "drop", "delay:4000", "truncate", "invalid", "empty", "huge"};
constexpr int kTimeoutMs = 1500;
} // namespace

// Runs the app's root object against a service process that is stopped and started again on one
// port. A root made before a restart therefore reaches the new service at the old address, which
// is how a test breaks or mends the service under a running app.
class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fault_data();
    void fault();
    void keptForecastWhenOffline();
    void tricklingAnswerFailsAsATimeout();

private:
    bool startFaulty(const QString &endpoint, const QString &mode);
    bool heal();
    std::unique_ptr<main> makeRoot(bool position = false);
    void seedStore();
    void checkStoreIntact();
    QPushButton *retryButton(main *root) const;
    bool openFirstRow(main *root, const QString &text);
    // Holds one text per test, a later call replacing an earlier one; cleanup() moves it to the
    // report.
    void see(const QString &what) { m_seen = what; }

    ServiceProcess m_service;
    // Zero until initTestCase() has run. Both the service's arguments and the root's address are
    // built from it, so the two meet.
    int m_port = 0;
    // Replaced before each test and each table row, so a forecast kept in one row cannot turn up
    // in the next and hide a failure.
    std::unique_ptr<QTemporaryDir> m_store;
    // Shared by the whole run, and passed to the faulty and the healed service alike.
    QTemporaryDir m_suggestions;
    QString m_seen;
};

void TestFaults::initTestCase()
{
    // Moves Qt's standard paths to test locations, away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.app.debug=true")); // page views
    // A free port, kept for the faulty and the healthy service in turn.
    QVERIFY(m_service.start());
    m_port = QUrl(m_service.baseUrl()).port();
    m_service.stop();
}

void TestFaults::cleanupTestCase()
{
    // Straight to the output: the report is for people, not the log.
    std::printf("What the user saw:\n%s\n", qPrintable(g_seen.join(QLatin1Char('\n'))));
    std::fflush(stdout);
}

// Qt Test calls this before every table row, not once per function. The log is emptied before the
// handler goes in, so a test sees only its own messages.
void TestFaults::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    m_seen.clear();
    g_log.clear();
    qInstallMessageHandler(capture);
}

// Runs after a failed check as well, so a service left running by an early return is stopped
// before the next row wants the port.
void TestFaults::cleanup()
{
    // A test without a table has no data tag and is reported under its function name. A test that
    // failed before calling see() adds no line.
    if (!m_seen.isEmpty())
        g_seen << QStringLiteral("%1 | %2").arg(QString::fromLatin1(QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction()), m_seen);
    m_service.stop();
    qInstallMessageHandler(nullptr);
}

// A server of the test's own that answers every request with one byte every
// 100 ms of a far longer body: Qt's idle timeout never fires; the deadline
// (short for the test) does, and the app fails as on a timeout, with
// "Try again" that asks again.
void TestFaults::tricklingAnswerFailsAsATimeout()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // A QPointer turns null when its socket is destroyed, and the timer below tests for that and
    // for a live connection before it writes.
    QList<QPointer<QTcpSocket>> sockets;
    int requests = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(&server);
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &sockets, &requests] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++requests;
                // The body opens an array and then gets only blanks, which JSON allows there, so
                // the parser is given nothing to reject. At one byte per 100 ms, 1,200,000 bytes
                // would take over 33 hours.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1200000\r\n\r\n[");
                sockets.append(socket);
            });
        }
    });
    QTimer trickle;
    connect(&trickle, &QTimer::timeout, this, [&sockets] {
        for (const QPointer<QTcpSocket> &socket : std::as_const(sockets)) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write(" ");
        }
    });
    trickle.start(100);
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("IOS 9,0");
    // Bytes come 100 ms apart, far inside the 5000 ms idle limit, so of the two limits only the
    // 1500 ms deadline can end this answer.
    settings.transferTimeoutMs = 5000;
    settings.requestDeadlineMs = 1500;
    settings.positionSource = [] { return new ScriptedPositionSource(QList<QGeoPositionInfo>{}); };
    main root(settings);
    root.resize(settings.deviceSize);
    root.show();
    QSignalSpy failure(&root, &main::failureShown);
    QTRY_COMPARE_WITH_TIMEOUT(failure.count(), 1, 10000);
    QPushButton *retry = retryButton(&root);
    QVERIFY(retry);
    // Taken before the click, so requests of the first load cannot pass for the one the button
    // makes.
    const int before = requests;
    retry->click();
    QTRY_COMPARE_WITH_TIMEOUT(failure.count(), 2, 10000);
    QVERIFY(requests > before);
    QVERIFY(retryButton(&root));
}

// Does not stop a running service: callers do that first, as the port can serve only one. For
// "course" and "500" the last argument is "course=500".
bool TestFaults::startFaulty(const QString &endpoint, const QString &mode)
{
    return m_service.start({QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--suggestions"),
                            m_suggestions.filePath(QStringLiteral("s.json")), QStringLiteral("--fault"),
                            endpoint + QLatin1Char('=') + mode});
}

// Brings the service back on the same port without a fault. Tests also call it as their first
// start, when there is nothing to stop.
bool TestFaults::heal()
{
    m_service.stop();
    return m_service.start({QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--suggestions"),
                            m_suggestions.filePath(QStringLiteral("s.json"))});
}

// Returns a root that is already shown and has begun to load, though its answers are handled only
// once the event loop runs. Callers can therefore attach their signal spies right after this call
// and miss nothing.
std::unique_ptr<main> TestFaults::makeRoot(bool position)
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("IOS 9,0"); // no interstitials in the way
    settings.transferTimeoutMs = kTimeoutMs;
    // The flag is captured by value because the settings keep this function after makeRoot() has
    // returned. Only the "nearby" rows ask for a fix; elsewhere the script is empty.
    settings.positionSource = [position] {
        return new ScriptedPositionSource(position ? QList{ScriptedPositionSource::fix(56.34, -2.8)}
                                                   : QList<QGeoPositionInfo>{});
    };
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    root->show();
    return root;
}

// A favourite and the °F scale, which no fault may damage.
void TestFaults::seedStore()
{
    // A store object of its own, gone at the end of this function, before the app opens the same
    // folder.
    LocalStore store(QStringLiteral("TeeSky"), m_store->path());
    QJsonArray course{QJsonObject{{"ID", 1000}, {"coursename", "The Old Course"}, {"town", "St Andrews"}}};
    Favourites::toggle(store, course, nullptr);
    store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F"));
}

// Opens the store anew, so it reads what reached the folder and not what the app held in memory.
// Exactly one row is expected, which catches a doubled favourite as well as a lost one. A failed
// QCOMPARE leaves only this helper, so fault() calls it last.
void TestFaults::checkStoreIntact()
{
    LocalStore store(QStringLiteral("TeeSky"), m_store->path());
    QCOMPARE(store.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    QCOMPARE(Favourites::rows(store).size(), 1);
}

// Hidden buttons are passed over, so one left from an earlier message does not count. The result
// is null when no message offers a retry, so callers wait for failureShown first.
QPushButton *TestFaults::retryButton(main *root) const
{
    for (QPushButton *b : root->_loadbar->findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("Try again") && b->isVisible())
            return b;
    }
    return nullptr;
}

// True means only that a row was picked: the forecast or the failure comes later, by signal. It is
// false without a search screen, or when typing brings no row within three seconds.
bool TestFaults::openFirstRow(main *root, const QString &text)
{
    auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
    if (!screen)
        return false;
    screen->typeSearch(text);
    if (!QTest::qWaitFor([screen] { return !screen->resultsList()->rows().isEmpty(); }, 3000))
        return false;
    return screen->pickRow(1);
}

void TestFaults::fault_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("kept"); // the course's forecast was shown (and kept) before
    // Seven endpoints times seven modes give 49 rows; the kept forecasts below add four, 53 in
    // all.
    for (const char *endpoint : {"courseList", "nearby", "course", "forecast", "uv", "icon", "suggest"}) {
        for (const QString &mode : kModes)
            QTest::addRow("%s %s", endpoint, qPrintable(mode)) << QString::fromLatin1(endpoint) << mode << false;
    }
    for (const char *mode : {"drop", "truncate", "invalid", "empty"})
        QTest::addRow("forecast %s, kept forecast", mode) << QStringLiteral("forecast") << QString::fromLatin1(mode) << true;
}

// The store is seeded, the service started and the root made; then one branch per endpoint checks
// what that fault may cost the user. Faults in what the flow needs must show a message and succeed
// on retry, while faults in extras must pass without one. Every row that gets through its branch
// ends in the same check of search and store.
void TestFaults::fault()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, mode);
    QFETCH(bool, kept);
    seedStore();
    // A kept row starts on a healthy service, because the forecast has to be shown once before
    // there is one to fall back on. Its fault is switched on further down.
    QVERIFY(kept ? heal() : startFaulty(endpoint, mode));
    auto root = makeRoot(endpoint == QLatin1String("nearby"));
    QSignalSpy failure(root.get(), &main::failureShown);
    QSignalSpy searchShown(root.get(), &main::searchShown);
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    // Ten times kTimeoutMs, to leave room for several requests one after another.
    const int wait = 15000;
    if (kept) {
        // Shown once while the service was well: kept for a later failure.
        QTRY_VERIFY_WITH_TIMEOUT(searchShown.count() == 1, wait);
        QVERIFY(openFirstRow(root.get(), QStringLiteral("old course")));
        QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 1, wait);
        root->initSearchScreen();
        // Cleared after the return to the search screen, so nothing from the healthy visit is
        // counted. The kept branch below relies on it when it expects no searchShown at all.
        forecastShown.clear();
        searchShown.clear();
        m_service.stop();
        QVERIFY(startFaulty(endpoint, mode));
    }

    if (endpoint == QLatin1String("courseList")) {
        // An empty list ("[]") is no list either: nothing could be found in it.
        QTRY_VERIFY_WITH_TIMEOUT(failure.count() + searchShown.count() > 0, wait);
        // The wait ends on either signal and the exact counts come after it, so a search screen
        // shown by mistake fails at once instead of using up the 15 seconds.
        QCOMPARE(failure.count(), 1);
        QCOMPARE(searchShown.count(), 0);
        // The first argument of failureShown is the message the user reads.
        see(failure.first().first().toString());
        // Healed before the click, since the click asks again straight away. The root still uses
        // the same address.
        QVERIFY(heal());
        QTest::mouseClick(retryButton(root.get()), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(searchShown.count(), 1, wait);
    } else if (endpoint == QLatin1String("nearby")) {
        QTRY_VERIFY_WITH_TIMEOUT(searchShown.count() == 1, wait);
        // A failed nearby request gives no failure signal, so its end is read from the loader of
        // that name. Without this wait the empty list below would prove nothing: the answer might
        // still be on its way.
        const auto nearbyDone = [&root] {
            const QList<Loader *> loaders = root->findChildren<Loader *>();
            return std::any_of(loaders.begin(), loaders.end(), [](Loader *l) {
                return l->name() == QLatin1String("nearbyCourses") && l->isDone();
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(nearbyDone(), wait); // answered, failed or timed out
        auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
        QVERIFY(screen->resultsList()->rows().isEmpty());
        QVERIFY(!screen->resultsList()->isVisible()); // no empty box
        QVERIFY(failure.isEmpty());
        see(QStringLiteral("search screen without the nearby list"));
    } else if (endpoint == QLatin1String("course")) {
        QTRY_VERIFY_WITH_TIMEOUT(searchShown.count() == 1, wait);
        auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
        QVERIFY(openFirstRow(root.get(), QStringLiteral("old course")));
        // Copied after the pick and before the failure arrives, to show that the failure leaves
        // the list as it was.
        const QList<ListRow> rows = screen->resultsArr();
        QTRY_COMPARE_WITH_TIMEOUT(failure.count(), 1, wait);
        // Only this mode is a proper answer that names no course, so only here are the typed text
        // and the rows checked as well. The retry below is the same for all modes.
        if (mode == QLatin1String("empty")) { // "[]": no such course; what was typed stays
            QCOMPARE(screen->input()->text(), QStringLiteral("old course"));
            QCOMPARE(screen->resultsList()->rows(), rows);
            QVERIFY(screen->resultsList()->isVisible());
            see(failure.first().first().toString() + QStringLiteral(" (typed text and rows kept)"));
        } else {
            see(failure.first().first().toString());
        }
        QVERIFY(heal());
        QTest::mouseClick(retryButton(root.get()), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 1, wait);
    } else if (kept) {
        // Emptied so that the page views compared further down are those of this opening alone,
        // not of the healthy visit.
        g_log.clear();
        QVERIFY(openFirstRow(root.get(), QStringLiteral("old course")));
        QTRY_VERIFY_WITH_TIMEOUT(failure.count() + forecastShown.count() > 0, wait);
        QVERIFY(failure.isEmpty());
        QTRY_VERIFY(root->forecastScreen() && root->forecastScreen()->isVisible());
        auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
        QVERIFY(screen->offlineNote && screen->offlineNote->isVisible());
        // The kept forecast alone: no search screen drawn through it.
        QVERIFY(!root->viewport()->isVisible());
        QVERIFY(!root->_loadbar->isVisible());
        QCOMPARE(searchShown.count(), 0);
        // findChildren() also finds hidden widgets, so a size of one proves that the screen of the
        // first visit is gone and not merely covered.
        QCOMPARE(root->findChildren<ForecastScreenBase *>().size(), 1);
        QCOMPARE(g_log.filter(QStringLiteral("Page view: ")), QStringList{QStringLiteral("Page view: CourseForecast")});
        see(QStringLiteral("the kept forecast alone, marked \"%1\"").arg(screen->offlineNote->text()));
    } else if (endpoint == QLatin1String("forecast") || endpoint == QLatin1String("uv")) {
        QTRY_VERIFY_WITH_TIMEOUT(searchShown.count() == 1, wait);
        QVERIFY(openFirstRow(root.get(), QStringLiteral("old course")));
        QTRY_VERIFY_WITH_TIMEOUT(failure.count() + forecastShown.count() > 0, wait);
        if (endpoint == QLatin1String("uv")) {
            // The UV list only adds to the panels: the new forecast shows, fresh,
            // with no UV number, whatever became of the list.
            QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 1, wait);
            QVERIFY(failure.isEmpty());
            auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
            QVERIFY(!screen->offlineNote);
            // The panel's text has to end in N/A for every UV fault, a late or broken list
            // included.
            QVERIFY(screen->sessions().first()->upperSession()->label("UVText")->text().endsWith(QStringLiteral("N/A")));
            see(QStringLiteral("forecast, UV shown as N/A"));
        } else {
            // Nothing was kept for this course in the fresh store, so the fault has to stop the
            // flow, with no forecast screen left half built.
            QCOMPARE(failure.count(), 1);
            QVERIFY(!root->forecastScreen());
            see(failure.first().first().toString());
            QVERIFY(heal());
            QTest::mouseClick(retryButton(root.get()), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 1, wait);
        }
    } else if (endpoint == QLatin1String("icon")) {
        QTRY_VERIFY_WITH_TIMEOUT(searchShown.count() == 1, wait);
        QVERIFY(openFirstRow(root.get(), QStringLiteral("old course")));
        // Symbols are extras: whatever the fault, the forecast has to appear, and with no message.
        QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 1, wait);
        QVERIFY(failure.isEmpty());
        see(QStringLiteral("forecast without weather symbols"));
    } else if (endpoint == QLatin1String("suggest")) {
        QTRY_VERIFY_WITH_TIMEOUT(searchShown.count() == 1, wait);
        auto *form = qobject_cast<courseSuggester *>(root->searchScreen()->courseSugg());
        form->show();
        // Sets all four fields each time, so the second sending does not depend on what the form
        // keeps after a failed one.
        const auto fill = [form] {
            form->field(QStringLiteral("courssename_txt"))->setText(QStringLiteral("Oak & Pine"));
            form->field(QStringLiteral("country_txt"))->setText(QStringLiteral("Netherlands"));
            form->field(QStringLiteral("name_txt"))->setText(QStringLiteral("Jan"));
            form->field(QStringLiteral("email_txt"))->setText(QStringLiteral("jan@example.org"));
            QTest::mouseClick(form->button(QStringLiteral("send_btn")), Qt::LeftButton);
        };
        fill();
        QTRY_COMPARE_WITH_TIMEOUT(form->msg_txt()->text(), QStringLiteral("Something went wrong. Please try again later!"),
                                  wait);
        see(form->msg_txt()->text());
        QVERIFY(heal());
        // HIDE_ME is taken as the sign of success: the form asks to be put away once its
        // suggestion has gone through.
        QSignalSpy hidden(form, &courseSuggester::HIDE_ME);
        fill();
        QVERIFY(hidden.wait(wait));
    }

    // The search screen still answers, and nothing stored was damaged.
    if (root->forecastScreen())
        root->initSearchScreen();
    {
        auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
        QVERIFY(screen);
        // Another course than the one opened above, so rows left from that search are not what the
        // test is after.
        screen->typeSearch(QStringLiteral("troon"));
        QTRY_VERIFY(!screen->resultsList()->rows().isEmpty());
    }
    // The root goes first, so whatever it writes while closing is in the store before the check
    // reads it.
    root.reset();
    checkStoreIntact();
}

// Follows one root from a fresh forecast to a kept one and on to a course without one, and checks
// the wording of the note, which fault() only reports.
void TestFaults::keptForecastWhenOffline()
{
    QVERIFY(heal());
    auto root = makeRoot();
    QSignalSpy searchShown(root.get(), &main::searchShown);
    QVERIFY(searchShown.wait(10000));
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    QVERIFY(openFirstRow(root.get(), QStringLiteral("old course")));
    QVERIFY(forecastShown.wait(10000));
    QVERIFY(!qobject_cast<courseForecast *>(root->forecastScreen())->offlineNote);
    root->initSearchScreen();

    // The forecast service goes down: the kept forecast shows, marked offline.
    m_service.stop();
    QVERIFY(startFaulty(QStringLiteral("forecast"), QStringLiteral("drop")));
    QSignalSpy failure(root.get(), &main::failureShown);
    QVERIFY(openFirstRow(root.get(), QStringLiteral("old course")));
    // This spy is not cleared: the healthy visit counted one, the kept forecast makes it two.
    QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 2, 10000);
    QVERIFY(failure.isEmpty());
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen->offlineNote && screen->offlineNote->isVisible());
    QVERIFY(screen->offlineNote->text().startsWith(QStringLiteral("Offline: forecast from ")));
    QCOMPARE(screen->sessions().size(), 3);
    see(screen->offlineNote->text());

    // Another course was never kept: the message as before.
    root->initSearchScreen();
    // What was kept belongs to its course: the Old Course's forecast must not be shown for Troon.
    QVERIFY(openFirstRow(root.get(), QStringLiteral("troon")));
    QTRY_COMPARE_WITH_TIMEOUT(failure.count(), 1, 10000);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
