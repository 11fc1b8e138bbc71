// The comparison in the running app against the bundled service: from the
// search screen's Compare to every row settled, a row opening its course,
// back to the search, and a resize keeping the day.
#include "app/main.h"
#include "common/serviceprocess.h"
#include "forecast/comparescreen.h"
#include "search/favourites.h"
#include "search/searchcourse.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

class TestCompare : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fromCompareToACourseAndBack();
    void backAndResize();
    void needsTwoFavourites();

private:
    // The app up on its search screen with these favourites.
    // followWindow: laid out for the window's size, as without --device.
    bool start(const QStringList &favourites, bool followWindow = false);
    CompareScreen *openCompare();

    ServiceProcess m_service;
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main> m_root;
};

void TestCompare::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_service.start({QStringLiteral("--now"), QStringLiteral("2026-06-15T09:00:00Z")}));
}

void TestCompare::init()
{
    m_store = std::make_unique<QTemporaryDir>();
}

void TestCompare::cleanup()
{
    m_root.reset();
}

bool TestCompare::start(const QStringList &favourites, bool followWindow)
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = m_service.baseUrl();
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("LNX 6.1");
    parseDeviceProfile(QStringLiteral("720x1280@320"), &settings.deviceSize, &settings.deviceDpi);
    settings.deviceFromScreen = followWindow;
    m_root = std::make_unique<main>(settings);
    m_root->resize(settings.deviceSize);
    QSignalSpy shown(m_root.get(), &main::searchShown);
    m_root->show();
    QApplication::setActiveWindow(m_root.get());
    if (!shown.wait(10000))
        return false;
    for (const QString &id : favourites) {
        const QJsonArray course = QJsonDocument::fromJson(
            httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body).array();
        if (!Favourites::toggle(m_root->localStore(), course, m_root->tracker()))
            return false;
    }
    m_root->searchScreen()->procesFavList();
    return true;
}

CompareScreen *TestCompare::openCompare()
{
    auto *search = qobject_cast<searchCourse *>(m_root->searchScreen());
    if (!search || !search->compareButton())
        return nullptr;
    QSignalSpy settled(m_root.get(), &main::compareShown);
    QTest::mouseClick(search->compareButton(), Qt::LeftButton);
    if (!m_root->compareUp() || !settled.wait(10000))
        return nullptr;
    return m_root->compareScreen();
}

void TestCompare::fromCompareToACourseAndBack()
{
    QVERIFY(start({QStringLiteral("1000"), QStringLiteral("1001"), QStringLiteral("1002")}));
    CompareScreen *screen = openCompare();
    QVERIFY(screen);
    QVERIFY(!m_root->viewport()->isVisible());
    QVERIFY(screen->isVisible() && screen->geometry() == m_root->rect());
    const QList<CompareRowItem *> items = screen->rowItems();
    QCOMPARE(items.size(), 3);
    for (const CompareRowItem *item : items) {
        QCOMPARE(item->row().state, CompareRow::State::Ready);
        QVERIFY(!item->row().days.isEmpty());
    }
    // The keyboard is on the comparison, not in the hidden search field.
    QVERIFY(screen->isAncestorOf(QApplication::focusWidget()));

    // A row opens its course as a pick from the search does.
    screen->setDay(1);
    CompareRowItem *row = screen->rowItems().at(1);
    const QString id = row->row().courseId;
    QSignalSpy forecast(m_root.get(), &main::forecastShown);
    QTest::mouseClick(row, Qt::LeftButton);
    QVERIFY(forecast.wait(10000));
    QVERIFY(!m_root->compareUp());
    QCOMPARE(m_root->courseObj().id, id);

    // Back from that forecast: the comparison again, on the same day,
    // without asking the service again; back once more: the search.
    QSignalSpy compare(m_root.get(), &main::compareShown);
    m_root->backKey();
    QVERIFY(compare.size() == 1 || compare.wait(5000));
    QVERIFY(m_root->compareUp());
    QCOMPARE(m_root->compareScreen()->day(), 1);
    QCOMPARE(m_root->compareScreen()->rowItems().size(), 3);
    QVERIFY(!m_root->viewport()->isVisible());
    QSignalSpy search(m_root.get(), &main::searchShown);
    m_root->backKey();
    QVERIFY(search.size() == 1 || search.wait(5000));
    QVERIFY(!m_root->compareUp());
    QVERIFY(m_root->viewport()->isVisible());

    // A course picked from the search afterwards goes back to the search.
    QSignalSpy again(m_root.get(), &main::forecastShown);
    m_root->loadCourseForecast(QString::fromUtf8(
        httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=1000")).body));
    QVERIFY(again.wait(10000));
    m_root->backKey();
    QVERIFY(!m_root->compareUp());
    QVERIFY(m_root->viewport()->isVisible());
}

void TestCompare::backAndResize()
{
    QVERIFY(start({QStringLiteral("1000"), QStringLiteral("1001")}, true));
    CompareScreen *screen = openCompare();
    QVERIFY(screen);
    screen->setDay(2);

    // A new window size makes the screen again, on the same day.
    QSignalSpy relaid(m_root.get(), &main::relaidOut);
    m_root->resize(1280, 720);
    QVERIFY(relaid.wait(5000));
    QVERIFY(m_root->compareUp());
    QCOMPARE(m_root->compareScreen()->day(), 2);
    QCOMPARE(m_root->compareScreen()->rowItems().size(), 2);
    QCOMPARE(m_root->compareScreen()->geometry(), m_root->rect());
    QVERIFY(!m_root->viewport()->isVisible()); // the search never shows through

    // Back (the phone's key or Escape) returns to the search screen.
    QSignalSpy search(m_root.get(), &main::searchShown);
    m_root->backKey();
    QCOMPARE(search.size(), 1);
    QVERIFY(!m_root->compareUp());
    QVERIFY(m_root->viewport()->isVisible());
}

void TestCompare::needsTwoFavourites()
{
    QVERIFY(start({QStringLiteral("1000")}));
    m_root->openCompare();
    QVERIFY(!m_root->compareUp());
    QVERIFY(m_root->viewport()->isVisible());
}

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
