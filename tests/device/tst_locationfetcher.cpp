#include "common/logcapture.h"
#include "device/locationfetcher.h"

#include <QSignalSpy>
#include <QTemporaryFile>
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
    void nmeaWalk();
    void nmeaAccuracy_data();
    void nmeaAccuracy();
    void nmeaFixFromPosition();
    void nmeaSentenceSets_data();
    void nmeaSentenceSets();
};

void TestLocationFetcher::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    qInstallMessageHandler(capture);
    // QtPositioning hides its hardware plugins (NMEA, GeoClue) from QtTest
    // runs; the NMEA reader is what these tests exercise.
    qunsetenv("QT_QTESTLIB_RUNNING");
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

// Qt's NMEA reader on a log of a walk from the first tee: two epochs without a
// fix, one 149 m across but 150 m up, one 150 m across, then 9 m / 14 m.
void TestLocationFetcher::nmeaWalk()
{
    g_log.clear();
    QGeoPositionInfoSource *source = locationFetcher::nmeaLogSource(QStringLiteral(TEESKY_TEST_DATA "/nmea/old-course-walk.nmea"));
    QVERIFY2(source, qPrintable(g_log.join(u'\n')));
    locationFetcher fetcher(source);
    QSignalSpy detected(&fetcher, &locationFetcher::POSITION_DETECTED);
    QVERIFY(detected.wait(20000));
    // The fifth epoch: 5620.5920 N, 00248.1712 W.
    QVERIFY(std::abs(*fetcher.position().latitude - (56 + 20.5920 / 60)) < 1e-7);
    QVERIFY(std::abs(*fetcher.position().longitude + (2 + 48.1712 / 60)) < 1e-7);
    QVERIFY(g_log.contains(QStringLiteral("Processing location: 56.3432 / -2.802853333")));
}

// The 150 m rule on what the plugin makes of a receiver's dilutions of
// precision: a first epoch at one place with the row's figures, then an
// accurate one elsewhere. The fix is at the first place only if it counts.
void TestLocationFetcher::nmeaAccuracy_data()
{
    QTest::addColumn<double>("hdop");
    QTest::addColumn<double>("vdop");
    QTest::addColumn<bool>("withGsa");
    QTest::addColumn<bool>("counts");
    // 5 m range error: 2 * 14.9 * 5 = 149 m, 2 * 15 * 5 = 150 m.
    QTest::newRow("149 m / 150 m") << 14.9 << 15.0 << true << false;
    QTest::newRow("150 m / 149 m") << 15.0 << 14.9 << true << false;
    QTest::newRow("149 m / 149 m") << 14.9 << 14.9 << true << true;
    QTest::newRow("10 m / 10 m") << 1.0 << 1.0 << true << true;
    QTest::newRow("no vertical dilution (no GSA)") << 1.0 << 1.0 << false << false;
}

void TestLocationFetcher::nmeaAccuracy()
{
    QFETCH(double, hdop);
    QFETCH(double, vdop);
    QFETCH(bool, withGsa);
    QFETCH(bool, counts);
    QByteArray first = locationFetcher::nmeaFix(56.34, -2.80, hdop, vdop, QTime(9, 0, 0, 0));
    if (!withGsa) {
        QList<QByteArray> lines = first.split('\n');
        lines.removeIf([](const QByteArray &line) { return line.startsWith("$GPGSA"); });
        first = lines.join('\n');
    }
    QTemporaryDir dir;
    QFile log(dir.filePath(QStringLiteral("walk.nmea")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(first + locationFetcher::nmeaFix(51.5, -0.12, 1, 1, QTime(9, 0, 0, 100))
              + locationFetcher::nmeaFix(51.5, -0.12, 1, 1, QTime(9, 0, 0, 200)));
    log.close();
    QGeoPositionInfoSource *source = locationFetcher::nmeaLogSource(log.fileName());
    QVERIFY(source);
    locationFetcher fetcher(source);
    QSignalSpy detected(&fetcher, &locationFetcher::POSITION_DETECTED);
    QVERIFY(detected.wait(10000));
    QCOMPARE(qRound(*fetcher.position().latitude * 100), counts ? 5634 : 5150);
}

// --position gives the app a one-fix log through the same reader.
void TestLocationFetcher::nmeaFixFromPosition()
{
    locationFetcher fetcher(locationFetcher::nmeaFixSource(-33.8688, 151.2093));
    QSignalSpy detected(&fetcher, &locationFetcher::POSITION_DETECTED);
    QVERIFY(detected.wait(10000));
    QVERIFY(std::abs(*fetcher.position().latitude + 33.8688) < 1e-6);
    QVERIFY(std::abs(*fetcher.position().longitude - 151.2093) < 1e-6);
}

// Receivers send different sets of sentences per epoch: with a ZDA (date
// and time) among them, or GGA and GSA without RMC. Each set that carries a
// position and both dilutions gives the fix.
void TestLocationFetcher::nmeaSentenceSets_data()
{
    QTest::addColumn<bool>("rmc");
    QTest::addColumn<bool>("zda");
    QTest::newRow("GGA, GSA, RMC and ZDA") << true << true;
    QTest::newRow("ZDA first, then GGA, GSA and RMC") << true << true;
    QTest::newRow("ZDA first, of the next second") << true << true;
    QTest::newRow("GGA and GSA, no RMC") << false << false;
    QTest::newRow("GGA, GSA and ZDA, no RMC") << false << true;
}

void TestLocationFetcher::nmeaSentenceSets()
{
    QFETCH(bool, rmc);
    QFETCH(bool, zda);
    const bool zdaFirst = QByteArray(QTest::currentDataTag()).startsWith("ZDA first");
    const auto sentence = [](const QByteArray &body) -> QByteArray {
        char sum = 0;
        for (char c : body)
            sum ^= c;
        return '$' + body + '*' + QByteArray::number(uchar(sum), 16).rightJustified(2, '0').toUpper() + "\r\n";
    };
    QByteArray log;
    for (int i = 0; i < 4; ++i) {
        const QTime t(8, 1, i);
        QByteArray epoch;
        for (const QByteArray &line : locationFetcher::nmeaFix(56.343, -2.803, 1.2, 1.6, t).split('\n')) {
            if (line.trimmed().isEmpty() || (!rmc && line.startsWith("$GPRMC")))
                continue;
            epoch += line + '\n';
        }
        const QTime stamped = QByteArray(QTest::currentDataTag()).endsWith("next second") ? t.addSecs(1) : t;
        const QByteArray date = sentence("GPZDA," + stamped.toString(QStringLiteral("HHmmss")).toLatin1() + ",15,06,2024,,");
        if (zda)
            epoch = zdaFirst ? date + epoch : epoch + date;
        log += epoch;
    }
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(log);
    file.close();
    locationFetcher fetcher(locationFetcher::nmeaLogSource(file.fileName()));
    QSignalSpy detected(&fetcher, &locationFetcher::POSITION_DETECTED);
    QVERIFY(detected.wait(10000));
    QVERIFY(std::abs(*fetcher.position().latitude - 56.343) < 1e-6);
    QVERIFY(std::abs(*fetcher.position().longitude + 2.803) < 1e-6);
}

QTEST_GUILESS_MAIN(TestLocationFetcher)
#include "tst_locationfetcher.moc"
