/*
 * Checks that a forecast saved to disk comes back unchanged, that only a set number of entries
 * stays, and that odd ids or damaged files are coped with. Each test works in its own temporary
 * folder, saves through the cache and reads back with load(), whose result is empty when there is
 * no entry. Where the files themselves matter, the tests look into the folder directly and use
 * keyFor() to get from a course id to the base name of its files.
 */
#include "app/forecastcache.h"
#include "common/notours.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;

class TestForecastCache : public QObject
{
    Q_OBJECT
private slots:
    void keepsAndReadsBack();
    void boundedToTheNewest_data();
    void boundedToTheNewest();
    void hostileIdsStayInTheFolder_data();
    void hostileIdsStayInTheFolder();
    void halfWrittenEntryIsNoEntry();
    void notOursIsLeftAlone_data() { teesky::test::notOursRows(); }
    void notOursIsLeftAlone();
};

void TestForecastCache::keepsAndReadsBack()
{
    QTemporaryDir dir;
    // The subfolder does not exist yet: load() has to answer with no entry, and the first save()
    // has to create it.
    ForecastCache cache(dir.filePath(QStringLiteral("forecasts")));
    QVERIFY(!cache.load(QStringLiteral("1000")));
    // The 120 milliseconds are there on purpose: the comparison of savedAt below fails if the
    // stamp is kept in whole seconds.
    const QDateTime at(QDate(2026, 12, 23), QTime(9, 14, 5, 120));
    QVERIFY(cache.save(QStringLiteral("1000"), "<weatherdata/>", "[]", at));
    const auto entry = cache.load(QStringLiteral("1000"));
    QVERIFY(entry);
    QCOMPARE(entry->document, QByteArray("<weatherdata/>"));
    QCOMPARE(entry->uv, QByteArray("[]"));
    QCOMPARE(entry->savedAt, at);
    QVERIFY(!cache.load(QStringLiteral("1001")));
    QVERIFY(cache.save(QStringLiteral("1000"), "<new/>", "[1]", at.addSecs(60)));
    QCOMPARE(cache.load(QStringLiteral("1000"))->document, QByteArray("<new/>"));
    QVERIFY(entry->course.isEmpty());
    // With the course's record, which opens it without the network.
    QVERIFY(cache.save(QStringLiteral("1000"), "<new/>", "[1]", at.addSecs(90), R"([{"ID":1000}])"));
    QCOMPARE(cache.load(QStringLiteral("1000"))->course, QByteArray(R"([{"ID":1000}])"));
}

void TestForecastCache::boundedToTheNewest_data()
{
    // Course i is saved i-th, with the saved time start + offsets[i] seconds;
    // the three newest saved times stay, however the files were written.
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("in saving order") << QList<int>{0, 1, 2, 3, 4} << QStringList{"2", "3", "4"};
    // Course 0 is saved at +3, 1 at +0, 2 at +4, 3 at +1 and 4 at +2 seconds, so the newest three
    // are 2, 0 and 4.
    QTest::newRow("saved times out of order") << QList<int>{3, 0, 4, 1, 2} << QStringList{"0", "2", "4"};
    QTest::newRow("newest written first") << QList<int>{4, 3, 2, 1, 0} << QStringList{"0", "1", "2"};
}

void TestForecastCache::boundedToTheNewest()
{
    QFETCH(QList<int>, offsets);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    ForecastCache cache(dir.path(), 3);
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0; i < offsets.size(); ++i)
        QVERIFY(cache.save(QString::number(i), "doc", "[]", start.addSecs(offsets[i]), "[{}]"));
    for (int i = 0; i < offsets.size(); ++i) {
        const QString id = QString::number(i);
        QVERIFY2(bool(cache.load(id)) == kept.contains(id), qPrintable(id));
    }
    // Three entries of four files make 12, so a file left over from a dropped entry shows up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3 * 4); // the course records go with their entries
}

void TestForecastCache::hostileIdsStayInTheFolder_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("parent folders") << "../../x";
    QTest::newRow("absolute path") << "/etc/passwd";
    // The NUL is put in with arg() because a plain C string would end at it, leaving just "1".
    QTest::newRow("nul") << QStringLiteral("1%1").arg(QChar(0));
    QTest::newRow("very long") << QString(5000, QLatin1Char('9'));
}

void TestForecastCache::hostileIdsStayInTheFolder()
{
    QFETCH(QString, id);
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("forecasts"));
    ForecastCache cache(folder);
    QVERIFY(cache.save(id, "doc", "[]"));
    QVERIFY(cache.load(id));
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("forecasts")});
    // An entry saved without a course record is three files, and all of them must be in the folder
    // whatever the id holds.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
}

void TestForecastCache::halfWrittenEntryIsNoEntry()
{
    QTemporaryDir dir;
    ForecastCache cache(dir.path());
    QVERIFY(cache.save(QStringLiteral("7"), "doc", "[]"));
    // One of the three files goes missing; the document and the stamp alone must not count as an
    // entry.
    QFile::remove(QDir(dir.path()).filePath(ForecastCache::keyFor(QStringLiteral("7")) + QStringLiteral(".uv.json")));
    QVERIFY(!cache.load(QStringLiteral("7")));
}

QTEST_GUILESS_MAIN(TestForecastCache)
// A folder, link or pipe in place of a kept forecast's file: the entry is
// none (no hang on a pipe, no endless read of /dev/zero) and the thing stays.
void TestForecastCache::notOursIsLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir, outside;
    ForecastCache cache(dir.path());
    QVERIFY(cache.save(QStringLiteral("7"), "<doc/>", "[]"));
    const QString document = QDir(dir.path()).filePath(ForecastCache::keyFor(QStringLiteral("7")) + QStringLiteral(".xml"));
    // The name has to be free before something else can be put there. The other files of the entry
    // stay, so the refusal below is due to the document alone.
    QVERIFY(QFile::remove(document));
    QVERIFY(teesky::test::makeNotOurs(kind, document, outside.path()));
    QVERIFY(!cache.load(QStringLiteral("7")));
    QVERIFY(teesky::test::notOursUntouched(kind, document, outside.path()));
}

#include "tst_forecastcache.moc"
