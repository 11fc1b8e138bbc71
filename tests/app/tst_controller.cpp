// The application controller's screen flow against the bundled service.
#include "common/logcapture.h"
#include "app/loadbar.h"
#include "app/forecastcache.h"
#include "app/main.h"
#include "forecast/courseforecast.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"
#include "common/serviceprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {
// Takes the app's root object from its start through search, forecast and back, and checks each
// step by its signals, its widgets and the lines it logs. One healthy service is shared by the
// tests, and those that need a fault start one of their own. Roots made by makeRoot() within one
// test share its store directory, while init() gives the next test an empty one and clears the
// log. linesStarting() reads page views, events and loads from that log, in order and without
// their prefix. Spies are set up before the step they watch, as show() and loadCourseForecast()
// set the loading going.
QStringList linesStarting(const QString &prefix)
{
    QStringList out;
    for (const QString &line : std::as_const(g_log)) {
        if (line.startsWith(prefix))
            out << line.mid(prefix.size());
    }
    return out;
}
} // namespace

class TestController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startUp();
    void courseFlowAndBack();
    void backKeyCases();
    void deactivateActivate();
    void operatingSystem_data();
    void operatingSystem();
    void storedScaleAndToggle();
    void failedCourseListOffersRetry();
    void failedForecastKeepsSearchUsable();
    void failureBoxFitsItsText_data();
    void documentWithNothingToShow_data();
    void documentWithNothingToShow();
    void screenThatCannotShowItsForecast_data();
    void screenThatCannotShowItsForecast();
    void pickWhileAForecastIsUp_data();
    void pickWhileAForecastIsUp();
    void failureBoxFitsItsText();

private:
    // Empty arguments choose the defaults: a desktop system text and the device size the build
    // settings bring.
    std::unique_ptr<main> makeRoot(const QString &service, const QString &os = QString(),
                                   const QString &device = QString());
    QByteArray courseAnswer(const QString &id);

    ServiceProcess m_service;
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestController::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The tests count debug lines of the app's own categories, so these have to be switched on.
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    QVERIFY(m_service.start());
}

void TestController::init()
{
    g_log.clear();
    qInstallMessageHandler(capture);
    m_store = std::make_unique<QTemporaryDir>();
}

// A test's roots are local to it and so already gone, which means that what they log while closing
// still reaches the capture handler.
void TestController::cleanup()
{
    qInstallMessageHandler(nullptr);
}

std::unique_ptr<main> TestController::makeRoot(const QString &service, const QString &os, const QString &device)
{
    AppSettings settings = AppSettings::fromBuild();
    if (!device.isEmpty())
        parseDeviceProfile(device, &settings.deviceSize, &settings.deviceDpi);
    settings.serviceBase = service;
    settings.storeDir = m_store->path();
    // Short enough for a test to wait for, yet long enough to call the exit off again before it
    // happens.
    settings.exitDelayMs = 150;
    settings.osText = os.isEmpty() ? QStringLiteral("LNX 6.1") : os;
    auto root = std::make_unique<main>(settings);
    // Sized before it is shown, so the start-up already lays out for the device's size.
    root->resize(settings.deviceSize);
    return root;
}

// Asks the healthy service, even in tests whose root talks to a faulty one. The fault then touches
// only what the app loads itself.
QByteArray TestController::courseAnswer(const QString &id)
{
    return httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body;
}

void TestController::startUp()
{
    auto root = makeRoot(m_service.baseUrl());
    QSignalSpy search(root.get(), &main::searchShown);
    // The first page view is already logged by the constructor, before anything is shown.
    QCOMPARE(linesStarting(QStringLiteral("Page view: ")), QStringList{QStringLiteral("App Init: V0.1.0 S: PlayStore")});
    QVERIFY(!root->isInitialized());
    root->show();
    // Checked without waiting: the first show() does the initialising itself, and the loading bar
    // is up when it returns.
    QVERIFY(root->isInitialized());
    QVERIFY(root->_loadbar->isVisible());
    // 150 dp * 320 / 160 = 300 px.
    QCOMPARE(root->_loadbar->width(), 300); // 150 dp at 320 dpi
    QVERIFY(search.wait(10000));
    QVERIFY(!root->_loadbar->isVisible());
    QCOMPARE(root->viewport()->geometry(), QRect(-2, 80, 720, 1200));
    QVERIFY(root->courses().size() > 300);
    QVERIFY(root->searchScreen());
    QCOMPARE(root->searchScreen()->parentWidget(), root->container());
    // Eight backgrounds, 0 to 7.
    QVERIFY(root->currentBackground() >= 0 && root->currentBackground() < 8);
    QCOMPARE(linesStarting(QStringLiteral("Page view: ")),
             (QStringList{QStringLiteral("App Init: V0.1.0 S: PlayStore"), QStringLiteral("Search")}));
    QCOMPARE(main::getAppVersion(), QStringLiteral("0.1.0"));
}

// Opens one course, goes back, opens another. The second forecast must start from empty
// temperature fields, and the course list must have been loaded only once over the whole run.
void TestController::courseFlowAndBack()
{
    auto root = makeRoot(m_service.baseUrl());
    QSignalSpy search(root.get(), &main::searchShown);
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->show();
    QVERIFY(search.wait(10000));

    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1000"))));
    // The switch from search to loading bar happens within the call, before any answer can have
    // arrived.
    QVERIFY(root->_loadbar->isVisible());
    QVERIFY(!root->viewport()->isVisible());
    QVERIFY(shown.wait(10000));
    // Guarded, because going back deletes the screen: the pointer turning null below is the proof.
    QPointer<ForecastScreenBase> first = root->forecastScreen();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), root.get());
    QVERIFY(!root->_loadbar->isVisible());
    QVERIFY(root->temperaturesAndField().size() >= 3);
    const QList<QLabel *> labels = first->findChildren<QLabel *>();
    // One label with a Celsius reading is enough to show that the forecast was filled in with the
    // scale a new store starts with.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *l) { return l->text().endsWith(QStringLiteral("°C")); }));
    QCOMPARE(linesStarting(QStringLiteral("Page view: ")).last(), QStringLiteral("CourseForecast"));
    QCOMPARE(linesStarting(QStringLiteral("Event: ")).last(),
             QStringLiteral("LoadCourse / LoadCourse / The Old Course @ St Andrews, United Kingdom"));

    // Back to search removes the forecast; a second course builds a new one
    // without asking for the course list again.
    QTest::keyClick(root.get(), Qt::Key_Escape);
    // Waits, as the screen need not be deleted within the key event itself.
    QTRY_VERIFY(first.isNull());
    QVERIFY(root->viewport()->isVisible());
    QCOMPARE(linesStarting(QStringLiteral("Page view: ")).last(), QStringLiteral("Search"));
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1001"))));
    QCOMPARE(root->temperaturesAndField().size(), 0); // emptied for the new course
    // The spy already holds the first forecast's signal. wait() returns only for a new one.
    QVERIFY(shown.wait(10000));
    QVERIFY(root->forecastScreen());
    QCOMPARE(root->courseObj().id, QStringLiteral("1001"));
    const QStringList loads = linesStarting(QStringLiteral("Loading "));
    QCOMPARE(std::count_if(loads.begin(), loads.end(), [](const QString &l) { return l.startsWith(QLatin1String("\"courseList\"")); }), 1);
}

void TestController::backKeyCases()
{
    // Before the course list has arrived the last case applies: exit later.
    ServiceProcess slow;
    // The course list is held for three seconds, so the key press just after show() surely comes
    // before it.
    QVERIFY(slow.start({QStringLiteral("--fault"), QStringLiteral("courseList=delay:3000")}));
    auto root = makeRoot(slow.baseUrl());
    QSignalSpy exit(root.get(), &main::exitRequested);
    root->show();
    QTest::keyClick(root.get(), Qt::Key_Back);
    QVERIFY(root->isExitPending());
    // The exit follows after the 150 ms that makeRoot() sets.
    QVERIFY(exit.wait(2000));
    QCOMPARE(linesStarting(QStringLiteral("Event: ")).last(), QStringLiteral("Deactivate / Deactivate / Deactivate app"));

    // While a forecast is still building, back returns to the search screen.
    auto second = makeRoot(m_service.baseUrl());
    QSignalSpy search(second.get(), &main::searchShown);
    second->show();
    QVERIFY(search.wait(10000));
    second->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1002"))));
    // Waits for the screen to exist, not for forecastShown, because the case is about a forecast
    // that is still being built.
    QTRY_VERIFY_WITH_TIMEOUT(second->forecastScreen(), 10000);
    second->backKey();
    QVERIFY(!second->forecastScreen());
    QVERIFY(second->viewport()->isVisible());
    QVERIFY(!second->isExitPending());
    QTest::keyClick(second.get(), Qt::Key_Menu); // prevented, nothing happens
    QVERIFY(!second->isExitPending());
}

// Deactivating starts the delayed exit and activating calls it off. Two rounds show that the
// second works like the first, and the last deactivation, left alone, shows that the exit does
// still come.
void TestController::deactivateActivate()
{
    auto root = makeRoot(m_service.baseUrl());
    QSignalSpy exit(root.get(), &main::exitRequested);
    root->show();
    for (int cycle = 0; cycle < 2; ++cycle) {
        root->handleDeactivate();
        QVERIFY(root->isExitPending());
        root->handleActivate();
        QVERIFY(!root->isExitPending());
    }
    // Twice the exit delay of 150 ms, so an exit that had not been called off would have come by
    // now.
    QTest::qWait(300);
    QCOMPARE(exit.count(), 0);
    const QStringList events = linesStarting(QStringLiteral("Event: "));
    QCOMPARE(events.count(QStringLiteral("Deactivate / Deactivate / Deactivate app")), 2);
    QCOMPARE(events.count(QStringLiteral("Reactivate / Reactivate / Reactivate app")), 2);
    root->handleDeactivate();
    QVERIFY(exit.wait(1000));
}

void TestController::operatingSystem_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("adfree");
    QTest::addColumn<QString>("code");
    QTest::newRow("Android") << "AND 11,1,102" << false << "ANDROID";
    QTest::newRow("iOS") << "IOS 9,0" << false << "IOS";
    QTest::newRow("QNX") << "QNX 10" << false << "BB";
    QTest::newRow("desktop") << "LNX 6.1" << false << "";
    // The ad-free setting alone turns a desktop, which otherwise has an empty code, into IOS.
    QTest::newRow("desktop ad-free") << "LNX 6.1" << true << "IOS";
    // Three systems are named in the text and IOS comes second, so the result does not depend on
    // which stands first.
    QTest::newRow("iOS wins") << "IOS QNX AND" << false << "IOS";
}

void TestController::operatingSystem()
{
    QFETCH(QString, os);
    QFETCH(bool, adfree);
    QFETCH(QString, code);
    AppSettings settings = AppSettings::fromBuild();
    settings.osText = os;
    settings.adfree = adfree;
    settings.storeDir = m_store->path();
    // Never shown and const: the code is worked out from the settings alone, without any start-up
    // or service.
    const main root(settings);
    QCOMPARE(root.getOS(), code);
    QCOMPARE(root.isIos(), code == QLatin1String("IOS"));
}

void TestController::storedScaleAndToggle()
{
    {
        auto root = makeRoot(m_service.baseUrl());
        root->show();
        QCOMPARE(root->tempScale(), QStringLiteral("C"));
        QLabel field;
        // The value is handed over in Celsius. After the toggle the label reads 21 * 9 / 5 + 32 =
        // 69.8.
        root->storeTemperatureField(&field, 21);
        root->toggleTempScale();
        QCOMPARE(field.text(), QStringLiteral("69.8°F"));
        QVERIFY(!root->_loadbar->isVisible());
    }
    // The first root is gone by now, so the scale can only come from the store directory the two
    // share.
    auto again = makeRoot(m_service.baseUrl());
    again->show();
    QCOMPARE(again->tempScale(), QStringLiteral("F")); // kept across a restart
    QLabel field;
    again->storeTemperatureField(&field, -3.25);
    again->toggleTempScale();
    // The app starts in Fahrenheit here, so the toggle brings back the Celsius value as it was
    // stored. -3.25 lies exactly between two one-decimal numbers, and -3.2 is the one expected.
    QCOMPARE(field.text(), QStringLiteral("-3.2°C"));
    QCOMPARE(again->loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("C"));
}

void TestController::failedCourseListOffersRetry()
{
    ServiceProcess broken;
    QVERIFY(broken.start({QStringLiteral("--fault"), QStringLiteral("courseList=500")}));
    const QString address = broken.baseUrl();
    const QString port = address.section(QLatin1Char(':'), -1);
    auto root = makeRoot(address);
    QSignalSpy failure(root.get(), &main::failureShown);
    QSignalSpy search(root.get(), &main::searchShown);
    root->show();
    QVERIFY(failure.wait(10000));
    QVERIFY(root->_loadbar->isShowingMessage());
    QVERIFY(root->_loadbar->messageText().contains(QLatin1String("course list")));

    // The service is well again on the same port: trying again works.
    QVERIFY(broken.start({QStringLiteral("--port"), port}));
    // Sends the button's signal directly, so this checks what a retry does and not the click
    // itself.
    emit root->_loadbar->retryClicked();
    QVERIFY(search.wait(10000));
    QVERIFY(root->courses().size() > 300);
    QVERIFY(!root->_loadbar->isVisible());
}

// Two ways to fail: a document the app cannot use, which is known only after loading, and a course
// answer that breaks off, which is known at once.
void TestController::failedForecastKeepsSearchUsable()
{
    ServiceProcess broken;
    QVERIFY(broken.start({QStringLiteral("--fault"), QStringLiteral("forecast=invalid")}));
    auto root = makeRoot(broken.baseUrl());
    QSignalSpy search(root.get(), &main::searchShown);
    QSignalSpy failure(root.get(), &main::failureShown);
    root->show();
    QVERIFY(search.wait(10000));
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1000"))));
    QVERIFY(failure.wait(10000));
    // The message names the course, so it is clear which pick failed.
    QVERIFY(failure.last().at(0).toString().contains(QLatin1String("The Old Course")));
    QVERIFY(root->viewport()->isVisible());
    QVERIFY(!root->forecastScreen());
    // Short course answers never reach the flow; a broken one says so.
    root->loadCourseForecast(QStringLiteral("[{\"broken\""));
    // Checked without waiting: the broken answer is refused within the call, before anything is
    // loaded.
    QCOMPARE(failure.count(), 2);
}

void TestController::failureBoxFitsItsText_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("course");
    const QString longName = QStringLiteral("The Royal and Ancient Championship Links of the Kingdom of Fife at Saint Andrews Bay");
    // 13 characters 400 times over, 5200 in all, far more than any of these screens could show.
    const QString hugeName = QStringLiteral("Verylongname ").repeated(400);
    for (const char *device : {"720x1280@320", "1080x1920@420", "1200x1920@240", "480x800@240"}) {
        QTest::addRow("%s, four lines", device) << device << "The Old Course";
        QTest::addRow("%s, long name", device) << device << longName;
        QTest::addRow("%s, 5000 characters", device) << device << hugeName;
    }
}

// The failure message is read whole: the box grows with its text, stays on
// the screen, and the buttons stand below the text.
void TestController::failureBoxFitsItsText()
{
    QFETCH(QString, device);
    QFETCH(QString, course);
    ServiceProcess broken;
    QVERIFY(broken.start({QStringLiteral("--fault"), QStringLiteral("forecast=500")}));
    auto root = makeRoot(broken.baseUrl(), QString(), device);
    QSignalSpy search(root.get(), &main::searchShown);
    QSignalSpy failure(root.get(), &main::failureShown);
    root->show();
    QVERIFY(search.wait(10000));
    // Built by hand because the name has to vary. The ID and coordinates give the app enough to
    // ask for a forecast, which the service then refuses.
    QJsonObject record{{"ID", 1000}, {"coursename", course}, {"town", "St Andrews"}, {"country", "United Kingdom"},
                       {"lat", 56.343}, {"lon", -2.803}};
    root->loadCourseForecast(QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson()));
    QVERIFY(failure.wait(10000));
    const QString message = failure.last().at(0).toString();
    // The words may open the sentence or stand inside it, so upper and lower case are treated
    // alike.
    QVERIFY(message.contains(QStringLiteral("the forecast for "), Qt::CaseInsensitive));
    QVERIFY(message.size() < 200); // a name no screen can show is shortened

    Loadbar *box = root->_loadbar;
    auto *text = box->findChild<QLabel *>();
    QVERIFY(text && text->isVisible());
    QCOMPARE(text->text(), message);
    // heightForWidth() is the height the wrapped text needs at the label's present width. Were it
    // more than the label has, lines would be cut off.
    QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
             qPrintable(QStringLiteral("text needs %1 px, has %2").arg(text->heightForWidth(text->width())).arg(text->height())));
    // The course name comes from data, and as plain text nothing in it is taken for markup.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    // Both geometries are relative to their parent, so the text is held against the box and the
    // box against the root.
    QVERIFY(box->rect().contains(text->geometry()));
    QVERIFY(root->rect().contains(box->geometry()));
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
        QVERIFY(button->isVisible());
        QVERIFY(box->rect().contains(button->geometry()));
        QVERIFY(button->y() >= text->geometry().bottom());
    }
    // Not much taller than the text needs.
    QVERIFY(box->height() < text->heightForWidth(text->width()) + box->findChild<QPushButton *>()->height() + box->width() / 4);
}

// A forecast document of hourly points, each with one precipitation hour.
static QByteArray pointsDocument(int points, const QString &value)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<weatherdata created=\"2026-05-21T06:00:00Z\">"
                                 "<meta><model name=\"x\" from=\"2026-05-21T06:00:00Z\" to=\"2026-05-22T00:00:00Z\"/></meta>"
                                 "<product class=\"pointData\">");
    // The first point is at 06:00 and they go on hourly within one day. At most 18 points fit, as
    // the last is then at 23:00 and the next would get the hour 24.
    for (int i = 0; i < points; ++i) {
        const QString at = QStringLiteral("2026-05-21T%1:00:00Z").arg(6 + i, 2, 10, QLatin1Char('0'));
        // The precipitation hour ends at its point: for i = 0 it runs from 05:00 to 06:00.
        const QString before = QStringLiteral("2026-05-21T%1:00:00Z").arg(5 + i, 2, 10, QLatin1Char('0'));
        // From and to are the same moment, which marks a point and not a span. One value fills
        // each reading, so "NaN" leaves the point without a usable number.
        xml += QStringLiteral("<time datatype=\"forecast\" from=\"%1\" to=\"%1\"><location latitude=\"56.3\" longitude=\"-2.8\">"
                              "<temperature unit=\"celsius\" value=\"%2\"/><windDirection deg=\"%2\"/>"
                              "<windSpeed mps=\"%2\" beaufort=\"%2\"/><humidity value=\"%2\"/><pressure value=\"%2\"/>"
                              "<cloudiness percent=\"%2\"/><fog percent=\"%2\"/><dewpointTemperature value=\"%2\"/>"
                              "</location></time>")
                   .arg(at, value);
        xml += QStringLiteral("<time datatype=\"forecast\" from=\"%1\" to=\"%2\"><location latitude=\"56.3\" longitude=\"-2.8\">"
                              "<precipitation unit=\"mm\" value=\"%3\"/><symbol id=\"Sun\" number=\"1\"/></location></time>")
                   .arg(before, at, value);
    }
    xml += QStringLiteral("</product></weatherdata>\n");
    return xml.toUtf8();
}

void TestController::documentWithNothingToShow_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("kept"); // a good forecast of the course was shown before
    QTest::addColumn<bool>("shown");
    const QList<std::pair<const char *, QByteArray>> documents{
        {"zero entries", pointsDocument(0, QStringLiteral("1"))},
        {"a single point", pointsDocument(1, QStringLiteral("12.5"))},
        {"all values NaN", pointsDocument(12, QStringLiteral("NaN"))},
    };
    // Each document is tried without and with an earlier good forecast, as the outcome differs: a
    // failure message, or the kept forecast with its offline note.
    for (const auto &[name, document] : documents) {
        QTest::addRow("%s", name) << document << false << false;
        QTest::addRow("%s, kept forecast", name) << document << true << false;
    }
    // Two points are the fewest shown to be enough, where a single one is not. This document has
    // to replace the kept one.
    QTest::newRow("two points") << pointsDocument(2, QStringLiteral("12.5")) << true << true;
}

// A document with nothing to show is a failure: the message with "Try
// again", or the kept forecast, which it does not replace.
void TestController::documentWithNothingToShow()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, kept);
    QFETCH(bool, shown);
    QTemporaryDir pinned;
    ServiceProcess service;
    // The folder is empty at first, and the service then gives a forecast good enough to show and
    // keep. Once forecast.xml lies in it, the service serves that file instead.
    QVERIFY(service.start({QStringLiteral("--forecast-dir"), pinned.path()}));
    auto root = makeRoot(service.baseUrl(), QStringLiteral("IOS 9,0"));
    QSignalSpy search(root.get(), &main::searchShown);
    QSignalSpy failure(root.get(), &main::failureShown);
    QSignalSpy forecast(root.get(), &main::forecastShown);
    root->show();
    QVERIFY(search.wait(10000));
    const QString course = QString::fromUtf8(courseAnswer(QStringLiteral("1000")));
    if (kept) {
        root->loadCourseForecast(course);
        QVERIFY(forecast.wait(10000));
        // Back to the search first, because a course picked while a forecast is up is ignored.
        root->initSearchScreen();
    }
    const ForecastCache cache(QDir(m_store->path()).filePath(QStringLiteral("forecasts")));
    const auto before = cache.load(QStringLiteral("1000"));
    QCOMPARE(bool(before), kept);

    QFile file(QDir(pinned.path()).filePath(QStringLiteral("forecast.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(document) == document.size());
    file.close();
    // Drops the signal of the first load, so the count below belongs to the second.
    forecast.clear();
    root->loadCourseForecast(course);
    // Either outcome ends the wait, so a wrong one fails in the checks below and not by running
    // into the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(failure.count() + forecast.count() > 0, 10000);
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    if (shown) {
        // No offline note means that the document was just loaded and is not the kept copy.
        QVERIFY(failure.isEmpty() && screen && !screen->offlineNote);
        QCOMPARE(cache.load(QStringLiteral("1000"))->document, document);
        return;
    }
    if (kept) {
        QVERIFY(failure.isEmpty());
        QVERIFY(screen && screen->offlineNote && screen->offlineNote->isVisible());
        QVERIFY(screen->sessions().size() == 3);
    } else {
        QCOMPARE(failure.count(), 1);
        QVERIFY(failure.first().first().toString().contains(QStringLiteral("The Old Course")));
        QVERIFY(root->_loadbar->isShowingMessage());
        QVERIFY(!root->forecastScreen());
        QVERIFY(root->viewport()->isVisible());
    }
    // What was kept stays as it was.
    const auto after = cache.load(QStringLiteral("1000"));
    QCOMPARE(bool(after), kept);
    if (kept)
        QCOMPARE(after->document, before->document);
}

namespace {
// A forecast screen that finds it cannot show its document, as the real one
// does when its reader refuses it.
class FailingScreen : public ForecastScreenBase
{
public:
    explicit FailingScreen(QWidget *parent) : ForecastScreenBase(parent)
    {
        // Sent from the event loop, not from the constructor: whoever makes the screen can connect
        // to failed() only after it has been built.
        QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("The forecast could not be read.")); });
    }
    void splitBitmap() override {}
};
} // namespace

void TestController::screenThatCannotShowItsForecast_data()
{
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing kept") << false;
    QTest::newRow("kept forecast") << true;
}

// From the failed screen straight to the kept forecast or to the message:
// no search page in between, one page view.
void TestController::screenThatCannotShowItsForecast()
{
    QFETCH(bool, kept);
    auto root = makeRoot(m_service.baseUrl(), QStringLiteral("IOS 9,0"));
    QSignalSpy search(root.get(), &main::searchShown);
    QSignalSpy failure(root.get(), &main::failureShown);
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->show();
    QVERIFY(search.wait(10000));
    const QString course = QString::fromUtf8(courseAnswer(QStringLiteral("1000")));
    if (kept) {
        root->loadCourseForecast(course);
        QVERIFY(shown.wait(10000));
        // Leaves the first forecast, which has now been kept, so that the next load is not turned
        // away.
        root->initSearchScreen();
        shown.clear();
    }
    int made = 0;
    // The kept forecast's screen comes from this factory too. So only the first screen made fails,
    // and a second, if there is one, is real. The counter is held by reference and has to live as
    // long as loads can happen.
    root->setForecastFactory([&made](const QByteArray &document, const CourseDetail &detail, const QList<UvEntry> &uv,
                                     main *r) -> ForecastScreenBase * {
        if (made++ == 0)
            return new FailingScreen(r);
        return new courseForecast(document, detail, uv, r);
    });
    // From here the spy and the log show only what the failing load does. A search signal now
    // would mean the search page came up in between.
    search.clear();
    g_log.clear();
    root->loadCourseForecast(course);
    QTRY_VERIFY_WITH_TIMEOUT(failure.count() + shown.count() > 0, 10000);
    QCOMPARE(search.count(), 0);
    // The failed screen has to be gone by now. Only the one for the kept forecast may be left.
    QCOMPARE(root->findChildren<ForecastScreenBase *>().size(), kept ? 1 : 0);
    QCOMPARE(linesStarting(QStringLiteral("Page view: ")), QStringList{QStringLiteral("CourseForecast")});
    if (kept) {
        QVERIFY(failure.isEmpty());
        QVERIFY(!root->viewport()->isVisible());
        auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
        QVERIFY(screen && screen->isVisible() && screen->offlineNote);
    } else {
        QCOMPARE(failure.first().first().toString(), QStringLiteral("The forecast could not be read."));
        QVERIFY(root->viewport()->isVisible());
        QVERIFY(!root->forecastScreen());
    }
}

void TestController::pickWhileAForecastIsUp_data()
{
    QTest::addColumn<bool>("building");
    QTest::newRow("forecast shown") << false;
    QTest::newRow("forecast still building") << true;
}

// The search field under a forecast can still take input; a pick that comes
// through it never stacks a second forecast screen.
void TestController::pickWhileAForecastIsUp()
{
    QFETCH(bool, building);
    // Started only for the building case. Its icons are held for a minute, longer than the waits
    // here, so the forecast stays unfinished.
    ServiceProcess slowIcons;
    if (building)
        QVERIFY(slowIcons.start({QStringLiteral("--fault"), QStringLiteral("icon=delay:60000")}));
    auto root = makeRoot(building ? slowIcons.baseUrl() : m_service.baseUrl());
    QSignalSpy search(root.get(), &main::searchShown);
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->show();
    QVERIFY(search.wait(10000));
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1000"))));
    if (building)
        QTRY_VERIFY_WITH_TIMEOUT(root->forecastScreen(), 10000);
    else
        QVERIFY(shown.wait(10000));
    const QPointer<ForecastScreenBase> first = root->forecastScreen();

    auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
    for (int pick = 1; pick <= 3; ++pick) {
        if (building) {
            // The held icons fill the connections to the host: the course
            // answer is handed over directly, as the search screen does.
            root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1001"))));
        } else {
            screen->typeSearch(QStringLiteral("troon"));
            QTRY_VERIFY(!screen->resultsList()->rows().isEmpty());
            QVERIFY(screen->pickRow(1));
        }
        // Each refused pick logs one line, so the number of lines must equal the number of picks
        // so far. It also makes sure a pick has been dealt with before the next.
        QTRY_COMPARE_WITH_TIMEOUT(g_log.filter(QStringLiteral("while a forecast is up")).size(), pick, 10000);
    }
    // The same object as before the picks, so the first screen was neither replaced nor built
    // again.
    QCOMPARE(root->forecastScreen(), first.data());
    QCOMPARE(root->findChildren<ForecastScreenBase *>().size(), 1);
    QCOMPARE(root->courseObj().id, QStringLiteral("1000"));
    // A finished forecast is visible and one still waiting for its icons is not. The picks must
    // not have changed that.
    QCOMPARE(root->forecastScreen()->isVisible(), !building);
    QVERIFY(!root->viewport()->isVisible());

    // Back on search, a pick opens its course as always.
    root->initSearchScreen();
    // The old screen has to be gone before the next pick, or the single screen counted at the end
    // would prove nothing.
    QTRY_VERIFY(first.isNull());
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(QStringLiteral("1001"))));
    QTRY_VERIFY_WITH_TIMEOUT(root->forecastScreen(), 10000);
    QCOMPARE(root->courseObj().id, QStringLiteral("1001"));
    QCOMPARE(root->findChildren<ForecastScreenBase *>().size(), 1);
}

QTEST_MAIN(TestController)
#include "tst_controller.moc"
