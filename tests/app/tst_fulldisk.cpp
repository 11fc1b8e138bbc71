// Saves on a full disk: each one reports the failure and leaves the earlier
// file whole. The disk is filled by the write() of common/diskfull.cpp.
#include "app/core/localstore.h"
#include "app/forecastcache.h"
#include "common/diskfull.h"
#include "forecast/iconstore.h"
#include "server/http/forecastserver.h"
#include "service/serviceendpoints.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using teesky::test::DiskFull;

namespace {
QByteArray contents(const QString &path)
{
    // The marker text keeps a file that cannot be opened apart from an empty one, so comparing
    // before and after also notices a file that appeared or vanished.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A folder holds only the named files: no temporary copy stays behind.
QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, since a temporary copy may have a name that starts with a dot.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

// The tests share one pattern: save with space, note what is on disk, save again while a DiskFull
// object is in scope, then compare. The inner block around DiskFull matters, because its end gives
// the space back before the checks and the later saves. Each row uses its own temporary folder.
class TestFullDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void store_data();
    void store();
    void keptForecast_data();
    void keptForecast();
    void keptIcon_data();
    void keptIcon();
    void suggestions_data();
    void suggestions();
};

void TestFullDisk::store_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<int>("valueLength");
    // A small save sits in Qt's write buffer until commit() flushes it; a
    // large one goes to the file at once.
    QTest::newRow("full, small save") << qint64(0) << 1;
    // 200000 characters are more than the write buffer holds, so the failure comes during the
    // write and not at the final flush.
    QTest::newRow("full, large save") << qint64(0) << 200000;
    QTest::newRow("room for part of a small save") << qint64(12) << 1;
    // The first 70000 bytes fit and the rest does not, so a partly written file exists when the
    // save fails.
    QTest::newRow("room for part of a large save") << qint64(70000) << 200000;
}

void TestFullDisk::store()
{
    QFETCH(qint64, room);
    QFETCH(int, valueLength);
    QTemporaryDir dir;
    {
        // This store is gone before the next one is made, so the second store starts from the file
        // and not from shared memory.
        LocalStore store(QStringLiteral("TeeSky"), dir.path());
        QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));
        QVERIFY(store.saveLocalItem(QStringLiteral("favorites"), QJsonObject{{QStringLiteral("0"), QJsonArray{QJsonObject{{QStringLiteral("ID"), 12}}}}}));
    }
    const QString path = QDir(dir.path()).filePath(QStringLiteral("TeeSky.json"));
    const QByteArray before = contents(path);

    LocalStore store(QStringLiteral("TeeSky"), dir.path());
    // The count runs on through the whole program, so each row compares with its own starting
    // value instead of zero.
    const int refused = DiskFull::refusedWrites();
    {
        const DiskFull full(dir.path(), room);
        QVERIFY(!store.saveLocalItem(QStringLiteral("tempScale"), QString(valueLength, QLatin1Char('C'))));
        // The first save changed a value that exists; this one adds a new key, which must not
        // linger in memory after the refusal.
        QVERIFY(!store.saveLocalItem(QStringLiteral("weatherDetailsFound"), QStringLiteral("true")));
    }
    // Proves that the saves failed for lack of space. Without it, a save refused for some other
    // reason would pass the test too.
    QVERIFY(DiskFull::refusedWrites() > refused);
    QCOMPARE(contents(path), before);
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("TeeSky.json")});
    // The run goes on with what is on disk.
    QCOMPARE(store.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    QVERIFY(!store.checkLocalItem(QStringLiteral("weatherDetailsFound")));
    // A fresh store reads the file as the next start would, so this checks the disk where the
    // lines above check the running store.
    const LocalStore next(QStringLiteral("TeeSky"), dir.path());
    QCOMPARE(next.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    QVERIFY(next.checkLocalItem(QStringLiteral("favorites")));
    // With space again, saving works.
    QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("C")));
    QCOMPARE(LocalStore(QStringLiteral("TeeSky"), dir.path()).loadLocalItem(QStringLiteral("tempScale")).toString(),
             QStringLiteral("C"));
}

void TestFullDisk::keptForecast_data()
{
    QTest::addColumn<qint64>("room");
    const QByteArray document(30000, 'd');
    QTest::newRow("nothing fits") << qint64(0);
    QTest::newRow("part of the document") << qint64(1000);
    // One byte is left after the 30000 of the document, too little for the three bytes of "[2]".
    QTest::newRow("the document, not the UV list") << qint64(document.size() + 1);
    // The document and "[2]" take 30003 bytes, so one byte is left when the stamp is written.
    QTest::newRow("all but the stamp") << qint64(document.size() + 4);
}

void TestFullDisk::keptForecast()
{
    QFETCH(qint64, room);
    QTemporaryDir dir;
    ForecastCache cache(dir.path());
    const QDateTime first(QDate(2026, 12, 23), QTime(9, 0));
    QVERIFY(cache.save(QStringLiteral("1000"), "<weatherdata>old</weatherdata>", "[1]", first));
    const QStringList files = filesIn(dir.path());

    const int refused = DiskFull::refusedWrites();
    {
        const DiskFull full(dir.path(), room);
        // Document, UV list and time all differ from the first save, so a mix of old and new parts
        // is caught below whichever part failed.
        QVERIFY(!cache.save(QStringLiteral("1000"), QByteArray(30000, 'd'), "[2]", first.addSecs(3600)));
    }
    QVERIFY(DiskFull::refusedWrites() > refused);
    const auto kept = cache.load(QStringLiteral("1000"));
    QVERIFY(kept);
    // All three parts must come from the first save. A new document beside the old UV list would
    // load without complaint but belong to two different forecasts.
    QCOMPARE(kept->document, QByteArray("<weatherdata>old</weatherdata>"));
    QCOMPARE(kept->uv, QByteArray("[1]"));
    QCOMPARE(kept->savedAt, first);
    QCOMPARE(filesIn(dir.path()), files);
}

void TestFullDisk::keptIcon_data()
{
    QTest::addColumn<QByteArray>("earlier"); // "<missing>": no earlier file
    QTest::addColumn<qint64>("room");
    QTest::newRow("new icon, full") << QByteArray("<missing>") << qint64(0);
    // 60 bytes take the start of the PNG but not all of it; the cut-off piece must not stay under
    // the icon's name.
    QTest::newRow("new icon, room for a part") << QByteArray("<missing>") << qint64(60);
    // The 40 bytes are no image, yet they must survive: a failed save leaves whatever was there,
    // readable or not.
    QTest::newRow("short earlier file, full") << QByteArray(40, 'x') << qint64(0);
}

void TestFullDisk::keptIcon()
{
    QFETCH(QByteArray, earlier);
    QFETCH(qint64, room);
    QTemporaryDir dir;
    const IconStore icons(dir.path());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("3.png"));
    if (earlier != "<missing>") {
        // The file is closed at the end of this block, which flushes the bytes to disk before the
        // space runs out.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QImage icon(80, 80, QImage::Format_ARGB32);
    icon.fill(QColor(250, 200, 20));

    const int refused = DiskFull::refusedWrites();
    {
        const DiskFull full(dir.path(), room);
        // store() returns the path of the kept file, and an empty string when it could not keep
        // it.
        QVERIFY(icons.store(icon, QStringLiteral("3.png")).isEmpty());
    }
    QVERIFY(DiskFull::refusedWrites() > refused);
    QCOMPARE(contents(path), earlier);
    // With no earlier file the folder must be empty again; otherwise it holds just the earlier
    // one.
    QCOMPARE(filesIn(dir.path()).size(), earlier == "<missing>" ? 0 : 1);
    // With space again the icon is kept, and reads back.
    QCOMPARE(icons.store(icon, QStringLiteral("3.png")), path);
    QCOMPARE(icons.load(QStringLiteral("3.png")).size(), icon.size());
}

void TestFullDisk::suggestions_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("full") << qint64(0);
    QTest::newRow("room for a part") << qint64(100);
}

void TestFullDisk::suggestions()
{
    QFETCH(qint64, room);
    QTemporaryDir dir;
    teesky::server::ServerOptions options;
    options.suggestionsFile = dir.filePath(QStringLiteral("suggestions.json"));
    teesky::server::ForecastServer server(options);
    // The requests are handed straight to answer(), so this address only serves to build them.
    const ServiceEndpoints e(QStringLiteral("http://127.0.0.1:1"));
    teesky::server::Endpoint endpoint;
    const auto suggest = [&](const QString &name) {
        return server.answer(e.suggestCourse(name, QStringLiteral("Netherlands"), QStringLiteral("Jan"),
                                             QStringLiteral("jan@example.org")),
                             &endpoint);
    };
    // A body of "1" means the suggestion was taken. This first one also creates the file that has
    // to survive the full disk.
    QCOMPARE(suggest(QStringLiteral("Oak Links")).body, QByteArray("1"));
    const QByteArray before = contents(options.suggestionsFile);

    const int refused = DiskFull::refusedWrites();
    {
        const DiskFull full(dir.path(), room);
        const teesky::server::Answer refusedAnswer = suggest(QStringLiteral("Pine Links"));
        // The sender must be told: an error status, and a body that cannot be mistaken for the "1"
        // of success.
        QCOMPARE(refusedAnswer.status, 500);
        QVERIFY(refusedAnswer.body != "1");
    }
    QVERIFY(DiskFull::refusedWrites() > refused);
    QCOMPARE(contents(options.suggestionsFile), before);
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("suggestions.json")});
    // The refused one is not kept in memory either: the next save holds two.
    QCOMPARE(suggest(QStringLiteral("Birch Links")).body, QByteArray("1"));
    const QJsonArray all = QJsonDocument::fromJson(contents(options.suggestionsFile)).array();
    // Oak Links and Birch Links. Had Pine Links stayed in memory, this save would have written
    // three, with Pine Links at index 1.
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(1).toObject().value(QLatin1String("CourseName")).toString(), QStringLiteral("Birch Links"));
}

// No GUI application is needed, as QImage and QColor work without one, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
