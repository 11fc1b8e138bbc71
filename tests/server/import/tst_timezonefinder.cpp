/*
 * Checks that TimezoneFinder turns positions into the right zone names, from single known places
 * to thousands of points near borders. initTestCase() loads the real data once into m_finder and
 * the later slots only query it; if the load fails, Qt Test skips them. Some tests ask for the
 * exact name, while the bulk ones also accept another zone that shows the same clock, as judged by
 * offsets(). The test of damaged files uses a finder of its own.
 */
#include "import/timezonefinder.h"

#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <QTimeZone>

#include <thread>

using namespace teesky::server;

namespace {

// The offsets a zone has in January and in July, the clock a course shows.
QPair<int, int> offsets(const QString &zone)
{
    // Seconds east of UTC, winter and summer as the north has them: Europe/Berlin gives 3600 and
    // 7200. The dates are fixed so the result does not depend on the day of the run. Zones that
    // differ only in the date of the change count as equal.
    const QTimeZone tz(zone.toUtf8());
    const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime july(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
    return {tz.offsetFromUtc(january), tz.offsetFromUtc(july)};
}

} // namespace

class TestTimezoneFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void knownPlaces_data();
    void knownPlaces();
    void outOfRange();
    void zonesKnownHere();
    void borderSamples();
    void realCourses();
    void threads();
    void damagedFile_data();
    void damagedFile();

private:
    // Shared by the slots and not changed after initTestCase(), which is also what threads()
    // relies on.
    TimezoneFinder m_finder;
};

void TestTimezoneFinder::initTestCase()
{
    QString error;
    QVERIFY2(m_finder.load(QStringLiteral(TEESKY_TZDATA), &error), qPrintable(error));
    // A lower bound and not an exact number, so that newer boundary data with a few more zones
    // still passes.
    QVERIFY(m_finder.zoneCount() > 250);
}

void TestTimezoneFinder::knownPlaces_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("zone");
    QTest::newRow("Pebble Beach") << 36.568 << -121.95 << "America/Los_Angeles";
    QTest::newRow("St Andrews") << 56.343 << -2.803 << "Europe/London";
    QTest::newRow("Augusta") << 33.503 << -82.020 << "America/New_York";
    QTest::newRow("Phoenix, no summer time") << 33.45 << -112.07 << "America/Phoenix";
    QTest::newRow("Indianapolis") << 39.77 << -86.16 << "America/Indiana/Indianapolis";
    QTest::newRow("Munich") << 48.137 << 11.575 << "Europe/Berlin";
    QTest::newRow("Melbourne") << -37.81 << 144.96 << "Australia/Melbourne";
    QTest::newRow("Kolkata") << 22.57 << 88.36 << "Asia/Kolkata";
    QTest::newRow("Chatham Islands") << -43.95 << -176.55 << "Pacific/Chatham";
    // Across the border from each other, a few kilometres apart.
    QTest::newRow("El Paso") << 31.77 << -106.44 << "America/Denver";
    QTest::newRow("Ciudad Juarez") << 31.69 << -106.42 << "America/Ciudad_Juarez";
    // Strasbourg and Kehl are 0.063 degrees of longitude apart, under 5 km, and keep the same
    // clock. Only the comparison of names can tell this pair apart.
    QTest::newRow("Strasbourg") << 48.573 << 7.752 << "Europe/Paris";
    QTest::newRow("Kehl") << 48.573 << 7.815 << "Europe/Berlin";
    // At sea the zone follows from the longitude: -40 / 15 is -2.67, rounded to -3. Names under
    // Etc have their sign reversed, so three hours behind UTC is GMT+3.
    QTest::newRow("mid Atlantic") << 30.0 << -40.0 << "Etc/GMT+3";
    QTest::newRow("Gulf of Guinea") << 0.5 << 0.5 << "Etc/GMT";
}

void TestTimezoneFinder::knownPlaces()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, zone);
    QCOMPARE(m_finder.zoneAt(lat, lon), zone);
}

// Every zone the data can answer is one this system's tzdata knows, so a
// course's clock is never an unknown zone (a newer boundary set with a zone
// the tzdata lacks shows here).
void TestTimezoneFinder::zonesKnownHere()
{
    QStringList unknown;
    for (const QString &zone : m_finder.zones())
        if (!QTimeZone(zone.toUtf8()).isValid())
            unknown << zone;
    // One step per 15 degrees, from -180 to 180. Both ends are the same meridian, yet -180 must
    // give -12 hours and 180 must give +12.
    for (int hours = -12; hours <= 12; ++hours) {
        const QString sea = m_finder.zoneAt(-55, hours * 15.0);  // the Southern Ocean
        // These zones have a fixed offset, so the current time will do on any day. At 5 hours the
        // longitude is 75 and the offset must be 18000 seconds.
        if (!QTimeZone(sea.toUtf8()).isValid() || QTimeZone(sea.toUtf8()).offsetFromUtc(QDateTime::currentDateTimeUtc()) != hours * 3600)
            unknown << sea + u'@' + QString::number(hours);
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u' ')));
}

void TestTimezoneFinder::outOfRange()
{
    QCOMPARE(m_finder.zoneAt(91, 0), QString());
    QCOMPARE(m_finder.zoneAt(0, -181), QString());
    // NaN is neither below nor above a limit, so a plain range check of the form lat < -90 or lat
    // > 90 would let it pass.
    QCOMPARE(m_finder.zoneAt(qQNaN(), 0), QString());
    // The limits themselves are valid positions and must get an answer.
    QVERIFY(!m_finder.zoneAt(90, 180).isEmpty());
    QVERIFY(!m_finder.zoneAt(-90, -180).isEmpty());
}

// Land points within about 2 km of a zone border, with the zone that the
// boundary data's own polygons give (border-samples.txt, made with the
// data): the clocks must agree for at least 99.9 % of them.
void TestTimezoneFinder::borderSamples()
{
    QFile file(QStringLiteral(TEESKY_TZSAMPLES));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    int total = 0, sameZone = 0, sameClock = 0;
    QHash<QString, QPair<int, int>> clocks;
    // Keeps the offsets by zone name, since the same few zones come up again and again. It returns
    // a copy: the second of two calls may insert and move the entries of the hash.
    const auto clock = [&](const QString &zone) {
        auto it = clocks.find(zone);
        if (it == clocks.end())
            it = clocks.insert(zone, offsets(zone));
        return *it;
    };
    while (!file.atEnd()) {
        // A line holds latitude, longitude and zone. Lines with another number of fields are
        // passed over and not counted.
        const QList<QByteArray> parts = file.readLine().trimmed().split(' ');
        if (parts.size() != 3)
            continue;
        const QString expected = QString::fromUtf8(parts[2]);
        const QString got = m_finder.zoneAt(parts[0].toDouble(), parts[1].toDouble());
        ++total;
        sameZone += got == expected;
        // Equal names settle it without a look at the clocks, so sameClock is never below
        // sameZone.
        sameClock += got == expected || clock(got) == clock(expected);
    }
    // Guards the share below: with nothing read, 0 >= 0 would pass. It also comes before the
    // divisions by total.
    QVERIFY(total >= 10000);
    qInfo("border samples: %d, same zone %.3f %%, same January and July offsets %.3f %%", total,
          100.0 * sameZone / total, 100.0 * sameClock / total);
    // With 10000 samples at most 10 may disagree.
    QVERIFY2(sameClock >= total * 0.999, qPrintable(QString::number(total - sameClock) + u" disagree"));
}

// The bundled list of real courses with the zones kept for them.
void TestTimezoneFinder::realCourses()
{
    QFile file(QStringLiteral(TEESKY_IMPORT_DATA "/real-courses.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int total = 0;
    QStringList wrong;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Fields are split at a bar, in the order name, latitude, longitude, zone.
        const QList<QByteArray> parts = line.split('|');
        if (line.startsWith('#') || parts.size() != 4)
            continue;
        ++total;
        const QString expected = QString::fromUtf8(parts[3]);
        const QString got = m_finder.zoneAt(parts[1].toDouble(), parts[2].toDouble());
        // Another name is accepted if its January and July offsets agree.
        if (got != expected && offsets(got) != offsets(expected))
            wrong << QString::fromUtf8(parts[0]) + u' ' + got + QStringLiteral(" for ") + expected;
    }
    // The number is exact because malformed lines are skipped silently and would show only here.
    // Adding or removing a course means changing it.
    QCOMPARE(total, 352);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void TestTimezoneFinder::threads()
{
    // Reads from several threads at once give what one thread gets.
    const auto work = [this](int seed) {
        int same = 0;
        for (int i = 0; i < 2000; ++i) {
            // Spreads the points over latitudes -60 to 69 and longitudes -180 to 179. With seed 0,
            // step 1 gives -23 and -127. The seed shifts the points from thread to thread.
            const double lat = -60 + (i * 37 + seed) % 130;
            const double lon = -180 + (i * 53 + seed * 7) % 360;
            // Asks twice for the same point, so an answer disturbed by another thread lowers the
            // count below 2000.
            same += m_finder.zoneAt(lat, lon) == m_finder.zoneAt(lat, lon);
        }
        return same;
    };
    std::vector<std::thread> threads;
    // Sized before the threads start, so nothing is moved while they write, and each has an
    // element to itself.
    std::vector<int> results(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { results[size_t(t)] = work(t); });
    // Joined before any check: a failing QCOMPARE returns at once, and destroying a thread that is
    // still joinable ends the program.
    for (auto &t : threads)
        t.join();
    for (const int r : results)
        QCOMPARE(r, 2000);
}

void TestTimezoneFinder::damagedFile_data()
{
    // How many bytes of the real data are copied. The last row only cuts something if the data is
    // longer than that.
    QTest::addColumn<int>("keep");
    QTest::newRow("empty") << 0;
    QTest::newRow("header only") << 64;
    QTest::newRow("cut short") << 1000000;
}

void TestTimezoneFinder::damagedFile()
{
    QFETCH(int, keep);
    QFile source(QStringLiteral(TEESKY_TZDATA));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.tstz"));
    QFile cut(path);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(source.read(keep));
    // Closing writes out what is still buffered, so load() sees all the bytes that were kept.
    cut.close();
    TimezoneFinder finder;
    QString error;
    QVERIFY(!finder.load(path, &error));
    QVERIFY(!error.isEmpty());
    // After a failed load the finder must answer with nothing, not from parts it had already read.
    // The point lies near Munich, where the full data gives a zone.
    QCOMPARE(finder.zoneAt(48.1, 11.5), QString());
}

QTEST_GUILESS_MAIN(TestTimezoneFinder)
#include "tst_timezonefinder.moc"
