#include "common/logcapture.h"
#include "device/locationfetcher.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace teesky;
using namespace teesky::test;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TestLocationFetcher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void accuracy_data();
    void accuracy();
    void firstFixOnly();
    void mutedUntilAFix_data();
    void mutedUntilAFix();
};

void TestLocationFetcher::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    qInstallMessageHandler(capture);
}

void TestLocationFetcher::accuracy_data()
{
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<double>("vertical");
    QTest::addColumn<bool>("counts");
    QTest::newRow("149 / 150") << 149.0 << 150.0 << false;
    QTest::newRow("150 / 149") << 150.0 << 149.0 << false;
    QTest::newRow("149 / 149") << 149.0 << 149.0 << true;
    QTest::newRow("vertical NaN") << 10.0 << kNaN << false;
    QTest::newRow("horizontal NaN") << kNaN << 10.0 << false;
    QTest::newRow("no vertical accuracy") << 10.0 << -1.0 << false; // -1: attribute left out
}

void TestLocationFetcher::accuracy()
{
    QFETCH(double, horizontal);
    QFETCH(double, vertical);
    QFETCH(bool, counts);
    QGeoPositionInfo update = ScriptedPositionSource::fix(56.34, -2.8, horizontal, vertical);
    if (vertical < 0)
        update.removeAttribute(QGeoPositionInfo::VerticalAccuracy);
    auto *source = new ScriptedPositionSource;
    locationFetcher fetcher(source);
    QSignalSpy detected(&fetcher, &locationFetcher::POSITION_DETECTED);
    source->push(update);
    QCOMPARE(detected.count(), counts ? 1 : 0);
    QCOMPARE(fetcher.position().latitude.has_value(), counts);
    QCOMPARE(fetcher.isListening(), !counts);
}

void TestLocationFetcher::firstFixOnly()
{
    g_log.clear();
    QPointer<ScriptedPositionSource> source = new ScriptedPositionSource;
    locationFetcher fetcher(source);
    QCOMPARE(source->updateInterval(), locationFetcher::kUpdateIntervalMs);
    QVERIFY(source->isRunning());
    QVERIFY(fetcher.GPSActive());
    QSignalSpy detected(&fetcher, &locationFetcher::POSITION_DETECTED);
    source->push(ScriptedPositionSource::fix(56.34, -2.8, 200, 200)); // not accurate: still listening
    QCOMPARE(detected.count(), 0);
    source->push(ScriptedPositionSource::fix(56.34, -2.8));
    source->push(ScriptedPositionSource::fix(40.0, 3.0)); // after the fix: not handled
    QCOMPARE(detected.count(), 1);
    QCOMPARE(*fetcher.position().latitude, 56.34);
    QCOMPARE(*fetcher.position().longitude, -2.8);
    QVERIFY(!source->isRunning());
    QVERIFY(g_log.contains(QStringLiteral("Processing location: 56.34 / -2.8")));
    QTRY_VERIFY(source.isNull()); // the source is dropped
}

void TestLocationFetcher::mutedUntilAFix_data()
{
    QTest::addColumn<bool>("deniedOnceRunning");
    QTest::newRow("muted at start") << false;
    QTest::newRow("denied once updates started") << true; // how phone sources report it
}

void TestLocationFetcher::mutedUntilAFix()
{
    QFETCH(bool, deniedOnceRunning);
    g_log.clear();
    auto *source = new ScriptedPositionSource({ScriptedPositionSource::fix(51.5, -0.12)});
    source->setMuted(!deniedOnceRunning);
    locationFetcher fetcher(source);
    if (deniedOnceRunning) {
        QVERIFY(fetcher.GPSActive());
        source->deny();
        source->deny(); // a second notice changes nothing
    }
    QVERIFY(!fetcher.GPSActive());
    QCOMPARE(g_log.filter(QStringLiteral("Geolocation is muted")).size(), 1);
    QVERIFY(!fetcher.position().latitude && !fetcher.position().longitude);
    QSignalSpy detected(&fetcher, &locationFetcher::POSITION_DETECTED);
    QVERIFY(detected.wait(2000)); // the scripted fix plays at the interval
    QVERIFY(fetcher.GPSActive());
    QCOMPARE(*fetcher.position().latitude, 51.5);
}

QTEST_GUILESS_MAIN(TestLocationFetcher)
#include "tst_locationfetcher.moc"
